#include "tabla.h"

#include <algorithm>
#include <new>

#include "bitek.h"

namespace {

int bitDb(std::uint64_t szo) {
#ifdef _MSC_VER
  return static_cast<int>(__popcnt(static_cast<unsigned>(szo)) + __popcnt(static_cast<unsigned>(szo >> 32)));
#else
  return __builtin_popcountll(szo);
#endif
}

} // namespace

Tabla::Tabla(std::int32_t sorDb, std::int32_t oszlopDb)
    : sorDb(sorDb), oszlopDb(oszlopDb), szoDb((static_cast<std::size_t>(sorDb) + 63) / 64) {
  std::size_t oszlopok = static_cast<std::size_t>(oszlopDb);
  listaHatar = 2 * szoDb;
  bool tulNagy = szoDb != 0 && oszlopok > SIZE_MAX / sizeof(std::uint64_t) / szoDb;
  mindBit = !tulNagy && oszlopok * szoDb * sizeof(std::uint64_t) <= bitOszlopKeret;
  if (mindBit) {
    // Sized, then cleared in one go: the allocator leaves new elements as
    // they are, and a fill becomes one memset.
    bitTar.resize(oszlopok * szoDb);
    std::fill(bitTar.begin(), bitTar.end(), 0);
    return;
  }
  hely.resize(oszlopok);
  listak.resize(oszlopok);
  for (std::size_t o = 0; o < oszlopok; ++o)
    hely[o] = o | listaJel;
}

void Tabla::jelol(std::size_t sor, Oszlop o) {
  if (mindBit || bitOszlop(o)) {
    bitek(o)[sor / 64] |= std::uint64_t{1} << (sor % 64);
    return;
  }
  std::vector<std::uint32_t> &sorok = lista(o);
  if (sorok.empty() || sorok.back() < sor)
    sorok.push_back(static_cast<std::uint32_t>(sor));
  else if (!std::binary_search(sorok.begin(), sorok.end(), static_cast<std::uint32_t>(sor)))
    sorok.insert(std::lower_bound(sorok.begin(), sorok.end(), static_cast<std::uint32_t>(sor)),
                 static_cast<std::uint32_t>(sor));
  if (sorok.size() > listaHatar)
    bitOszloppa(o);
}

bool Tabla::tartalmaz(Oszlop o, std::size_t sor) const {
  if (mindBit || bitOszlop(o))
    return (bitek(o)[sor / 64] >> (sor % 64)) & 1;
  const std::vector<std::uint32_t> &sorok = lista(o);
  return std::binary_search(sorok.begin(), sorok.end(), static_cast<std::uint32_t>(sor));
}

std::int32_t Tabla::cella(std::int32_t sor, Oszlop o) const {
  if (!oszlop(o) || sor < 0 || sor >= sorDb)
    return -1;
  return tartalmaz(o, static_cast<std::size_t>(sor)) ? o + 1 : -1;
}

void Tabla::mindenSor(std::uint64_t *sorok) const {
  std::fill(sorok, sorok + szoDb, ~std::uint64_t{0});
  if (sorDb % 64)
    sorok[szoDb - 1] = (std::uint64_t{1} << (sorDb % 64)) - 1;
}

std::int32_t Tabla::elsoTeljesSor() const {
  if (sorDb == 0)
    return -1;
  // With a list column, only its rows can be complete: follow them through
  // the other columns.
  const std::vector<std::uint32_t> *legrovidebb = nullptr;
  for (Oszlop o = 0; !mindBit && o < oszlopDb; ++o)
    if (!bitOszlop(o) && (!legrovidebb || lista(o).size() < legrovidebb->size()))
      legrovidebb = &lista(o);
  if (legrovidebb) {
    std::vector<std::uint32_t> jeloltek = *legrovidebb;
    for (Oszlop o = 0; o < oszlopDb && !jeloltek.empty(); ++o)
      jeloltek.erase(std::remove_if(jeloltek.begin(), jeloltek.end(),
                                    [&](std::uint32_t sor) { return !tartalmaz(o, sor); }),
                     jeloltek.end());
    return jeloltek.empty() ? -1 : static_cast<std::int32_t>(jeloltek.front());
  }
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

// The rows of the shortest list among the columns, kept where every other
// column has them too.
bool Tabla::balSoraiListaval(const std::vector<Oszlop> &bal, std::uint64_t *sorok) const {
  Oszlop legrovidebb = -1;
  for (Oszlop o : bal)
    if (!bitOszlop(o) && (legrovidebb < 0 || lista(o).size() < lista(legrovidebb).size()))
      legrovidebb = o;
  std::fill(sorok, sorok + szoDb, 0);
  bool van = false;
  for (std::uint32_t sor : lista(legrovidebb)) {
    bool mind =
        std::all_of(bal.begin(), bal.end(), [&](Oszlop o) { return o == legrovidebb || tartalmaz(o, sor); });
    if (mind)
      sorok[sor / 64] |= std::uint64_t{1} << (sor % 64);
    van = van || mind;
  }
  return van;
}

std::size_t Tabla::listaAlkalmaz(const std::uint64_t *sorok, Oszlop y) {
  std::vector<std::uint32_t> &cel = lista(y);
  std::size_t kozos = 0;
  for (std::uint32_t sor : cel)
    kozos += (sorok[sor / 64] >> (sor % 64)) & 1;
  if (kozos == 0)
    return 0;
  std::size_t osszes = 0;
  for (std::size_t w = 0; w < szoDb; ++w)
    osszes += static_cast<std::size_t>(bitDb(sorok[w]));
  if (osszes == kozos)
    return 0;
  // Both in ascending order: merge.
  std::vector<std::uint32_t> uj;
  uj.reserve(cel.size() + osszes - kozos);
  auto c = cel.begin();
  for (std::size_t w = 0; w < szoDb; ++w)
    for (std::uint64_t bitek = sorok[w]; bitek != 0; bitek &= bitek - 1) {
      auto sor = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(alsoBit(bitek)));
      while (c != cel.end() && *c < sor)
        uj.push_back(*c++);
      if (c != cel.end() && *c == sor)
        ++c;
      uj.push_back(sor);
    }
  uj.insert(uj.end(), c, cel.end());
  cel.swap(uj);
  if (cel.size() > listaHatar)
    bitOszloppa(y);
  return osszes - kozos;
}

void Tabla::bitOszloppa(Oszlop o) {
  std::vector<std::uint32_t> sorok;
  sorok.swap(lista(o));
  std::size_t kezdet = bitTar.size();
  bitTar.resize(kezdet + szoDb);
  std::fill(bitTar.begin() + static_cast<std::ptrdiff_t>(kezdet), bitTar.end(), 0);
  for (std::uint32_t sor : sorok)
    bitTar[kezdet + sor / 64] |= std::uint64_t{1} << (sor % 64);
  hely[static_cast<std::size_t>(o)] = kezdet;
}
