#include "tabla.h"

#include <algorithm>
#include <new>
#include <vector>

#include "bitek.h"

Tabla::Tabla(std::int32_t sorDb, std::int32_t oszlopDb)
    : sorDb(sorDb), oszlopDb(oszlopDb), szoDb((static_cast<std::size_t>(sorDb) + 63) / 64) {
  std::size_t oszlopok = static_cast<std::size_t>(oszlopDb);
  if (szoDb != 0 && oszlopok > SIZE_MAX / sizeof(std::uint64_t) / szoDb)
    throw std::bad_alloc();
  // Sized, then cleared in one go: the allocator leaves new elements as
  // they are, and a fill becomes one memset.
  cellak.resize(oszlopok * szoDb);
  std::fill(cellak.begin(), cellak.end(), 0);
}

std::int32_t Tabla::cella(std::int32_t sor, Oszlop o) const {
  if (!oszlop(o) || sor < 0 || sor >= sorDb)
    return -1;
  auto r = static_cast<std::size_t>(sor);
  return (bitek(o)[r / 64] >> (r % 64)) & 1 ? o + 1 : -1;
}

void Tabla::mindenSor(std::uint64_t *sorok) const {
  std::fill(sorok, sorok + szoDb, ~std::uint64_t{0});
  if (sorDb % 64)
    sorok[szoDb - 1] = (std::uint64_t{1} << (sorDb % 64)) - 1;
}

std::int32_t Tabla::elsoTeljesSor() const {
  if (sorDb == 0)
    return -1;
  std::vector<std::uint64_t> mind(szoDb);
  mindenSor(mind.data());
  auto ures = [&] { return std::all_of(mind.begin(), mind.end(), [](std::uint64_t w) { return w == 0; }); };
  for (Oszlop o = 0; o < oszlopDb && !ures(); ++o) {
    const std::uint64_t *oszlopBitek = bitek(o);
    for (std::size_t w = 0; w < szoDb; ++w)
      mind[w] &= oszlopBitek[w];
  }
  for (std::size_t w = 0; w < szoDb; ++w)
    if (mind[w])
      return static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(alsoBit(mind[w])));
  return -1;
}
