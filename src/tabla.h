#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "memoria.h"
#include "tarolas.h"

// The tableau, column by column. A column is a bit column (one bit per row,
// set = distinguished), so that a dependency works on 64 rows with one word
// operation; or, while it holds few rows, the list of those rows, so that
// the memory of a tableau with many rows and many columns follows its
// distinguished cells. A cell once distinguished stays so.
class Tabla {
public:
  Tabla() = default;
  // sorDarab rows and oszlopDarab columns, no cell distinguished; bad_alloc when it
  // cannot be held. A tableau of bit columns up to `bitOszlopKeret` bytes is
  // made whole at the start, every column a bit column; a larger one starts
  // with lists.
  Tabla(std::int32_t sorDarab, std::int32_t oszlopDarab, std::size_t bitOszlopKeret);

  std::int32_t sorDb() const { return sorDarab; }
  std::int32_t oszlopDb() const { return oszlopDarab; }
  // Words per bit column, and per set of rows that balSorai gives.
  std::size_t szavak() const { return szoDb; }
  bool oszlop(Oszlop o) const { return o >= 0 && o < oszlopDarab; }

  // Makes a cell distinguished; cheapest when rows come in ascending order,
  // as marking gives them.
  void jelol(std::size_t sor, Oszlop o);
  // -1 when the cell is not distinguished, the column number + 1 when it is;
  // -1 also for a place outside the tableau, such as a name that is no column.
  std::int32_t cella(std::int32_t sor, Oszlop o) const;
  // The first row distinguished in every column, or -1.
  std::int32_t elsoTeljesSor() const;

  // The firing rule, in two steps. First the rows distinguished on all of
  // the columns `bal` (every row when it is empty) go to `sorok`, one bit a
  // row; returns whether there is any. Then alkalmaz(sorok, y): when some of
  // those rows is distinguished in y too, y becomes distinguished in all of
  // them. Returns how much of column y changed (words of a bit column, rows
  // of a list), 0 when nothing did. W is the number of words per column when
  // it is fixed (1 to 8: the loops unroll), or 0.
  template <std::size_t W, typename Lista> bool balSorai(const Lista &bal, std::uint64_t *sorok) const {
    const std::size_t db = W != 0 ? W : szoDb;
    if (bal.size() == 0) {
      mindenSor(sorok);
      return sorDarab > 0;
    }
    if (!mindBit) {
      for (std::size_t i = 0; i < bal.size(); ++i)
        if (!bitOszlop(bal[i]))
          return balSoraiListaval(std::vector<Oszlop>(bal.begin(), bal.end()), sorok);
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
    if (!mindBit && !bitOszlop(y))
      return listaAlkalmaz(sorok, y);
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
  // A list column's entry in `bejegyzes` has this bit set; the rest is its index
  // in `listak`. A bit column's entry is its number among the bit columns,
  // which live in `bitLapok`.
  static constexpr std::size_t listaJel = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

  // Where a list column's rows are in `listaTar`: `db` of them from `eleje`,
  // with room for `kapacitas` in all. All lists share that one block, so that a
  // tableau of many short columns is not as many allocations.
  struct Lista {
    std::size_t eleje;
    std::uint32_t db;
    std::uint32_t kapacitas;
    const std::uint32_t *begin(const Vektor<std::uint32_t> &tar) const { return tar.data() + eleje; }
    const std::uint32_t *end(const Vektor<std::uint32_t> &tar) const { return tar.data() + eleje + db; }
  };

  bool bitOszlop(Oszlop o) const { return (bejegyzes[static_cast<std::size_t>(o)] & listaJel) == 0; }
  std::uint64_t *bitek(Oszlop o) {
    return const_cast<std::uint64_t *>(static_cast<const Tabla *>(this)->bitek(o));
  }
  const std::uint64_t *bitek(Oszlop o) const {
    if (mindBit)
      return bitTar.data() + static_cast<std::size_t>(o) * szoDb;
    const std::size_t k = bejegyzes[static_cast<std::size_t>(o)];
    return bitLapok[k >> lapKitevo].data() + (k & ((std::size_t{1} << lapKitevo) - 1)) * szoDb;
  }
  Lista &lista(Oszlop o) { return listak[bejegyzes[static_cast<std::size_t>(o)] & ~listaJel]; }
  const Lista &lista(Oszlop o) const { return listak[bejegyzes[static_cast<std::size_t>(o)] & ~listaJel]; }
  // Makes the rows of list column o the `db` rows at `sorok`, ascending.
  void listaCsere(Oszlop o, const std::uint32_t *sorok, std::size_t db);
  // A place of `kapacitas` (a power of two) in `listaTar`: one given back
  // before, or a new one at its end.
  std::size_t helyet(std::size_t kapacitas);
  void visszaad(std::size_t eleje, std::size_t kapacitas);
  bool tartalmaz(Oszlop o, std::size_t sor) const;
  void mindenSor(std::uint64_t *sorok) const;
  bool balSoraiListaval(const std::vector<Oszlop> &bal, std::uint64_t *sorok) const;
  std::size_t listaAlkalmaz(const std::uint64_t *sorok, Oszlop y);
  void bitOszloppa(Oszlop o);

  std::int32_t sorDarab = 0;
  std::int32_t oszlopDarab = 0;
  std::size_t szoDb = 0;
  // Every column a bit column, at o * szoDb: no lookup of `bejegyzes` needed.
  bool mindBit = true;
  // A list longer than this becomes a bit column.
  std::size_t listaKorlat = 0;
  Vektor<std::uint64_t> bitTar;
  // A tableau that starts with lists gets its bit columns in pages of
  // 2^lapKitevo columns that never move: a growing block would hold its
  // old and new copy at once.
  std::vector<Vektor<std::uint64_t>> bitLapok;
  std::size_t lapKitevo = 0, bitOszlopDb = 0;
  std::vector<std::size_t> bejegyzes;
  std::vector<Lista> listak;
  Vektor<std::uint32_t> listaTar;
  // Places given back, by the power of two of their size: a list that
  // grows or becomes a bit column leaves its old place for another.
  std::vector<std::vector<std::size_t>> szabadHelyek;
};
