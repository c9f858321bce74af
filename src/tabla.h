#pragma once

#include <cstddef>
#include <cstdint>

#include "memoria.h"
#include "tarolas.h"

// The tableau: one bit per cell (set = distinguished), column by column, so
// that a dependency works on 64 rows with one word operation. A cell once
// distinguished stays so.
class Tabla {
public:
  Tabla() = default;
  // sorDb rows and oszlopDb columns, no cell distinguished; bad_alloc when it
  // cannot be held.
  Tabla(std::int32_t sorDb, std::int32_t oszlopDb);

  std::int32_t sorokSzama() const { return sorDb; }
  std::int32_t oszlopokSzama() const { return oszlopDb; }
  // Words per column.
  std::size_t szavak() const { return szoDb; }
  bool oszlop(Oszlop o) const { return o >= 0 && o < oszlopDb; }

  void jelol(std::size_t sor, Oszlop o) { bitek(o)[sor / 64] |= std::uint64_t{1} << (sor % 64); }
  // -1 when the cell is not distinguished, the column number + 1 when it is;
  // -1 also for a place outside the tableau, such as a name that is no column.
  std::int32_t cella(std::int32_t sor, Oszlop o) const;
  // The first row distinguished in every column, or -1.
  std::int32_t elsoTeljesSor() const;

  // The firing rule, in two steps. First the rows distinguished on all of
  // the columns `bal` (every row when it is empty) go to `sorok`, one bit a
  // row; returns whether there is any. Then alkalmaz(sorok, y): when some of
  // those rows is distinguished in y too, y becomes distinguished in all of
  // them. Returns how many words of column y changed, 0 when none did. W is
  // the number of words per column when it is fixed (1 to 8: the loops
  // unroll), or 0.
  template <std::size_t W, typename Lista> bool balSorai(const Lista &bal, std::uint64_t *sorok) const {
    const std::size_t db = W != 0 ? W : szoDb;
    if (bal.size() == 0) {
      mindenSor(sorok);
      return sorDb > 0;
    }
    const std::uint64_t *elso = bitek(bal[0]);
    for (std::size_t w = 0; w < db; ++w)
      sorok[w] = elso[w];
    for (std::size_t i = 1; i < bal.size(); ++i) {
      const std::uint64_t *oszlopBitek = bitek(bal[i]);
      for (std::size_t w = 0; w < db; ++w)
        sorok[w] &= oszlopBitek[w];
    }
    std::uint64_t van = 0;
    for (std::size_t w = 0; w < db; ++w)
      van |= sorok[w];
    return van != 0;
  }

  template <std::size_t W> std::size_t alkalmaz(const std::uint64_t *sorok, Oszlop y) {
    const std::size_t db = W != 0 ? W : szoDb;
    std::uint64_t *cel = bitek(y);
    std::uint64_t kozos = 0, uj = 0;
    for (std::size_t w = 0; w < db; ++w) {
      kozos |= sorok[w] & cel[w];
      uj |= sorok[w] & ~cel[w];
    }
    if (kozos == 0 || uj == 0)
      return 0;
    std::size_t valtozott = 0;
    for (std::size_t w = 0; w < db; ++w) {
      valtozott += (sorok[w] & ~cel[w]) != 0;
      cel[w] |= sorok[w];
    }
    return valtozott;
  }

private:
  std::uint64_t *bitek(Oszlop o) { return cellak.data() + static_cast<std::size_t>(o) * szoDb; }
  const std::uint64_t *bitek(Oszlop o) const { return cellak.data() + static_cast<std::size_t>(o) * szoDb; }
  void mindenSor(std::uint64_t *sorok) const;

  std::int32_t sorDb = 0;
  std::int32_t oszlopDb = 0;
  std::size_t szoDb = 0;
  Vektor<std::uint64_t> cellak;
};
