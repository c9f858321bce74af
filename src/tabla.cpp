#include "tabla.h"

#include <algorithm>
#include <new>

#include "bitek.h"

Tabla::Tabla(std::int32_t sorDarab, std::int32_t oszlopDarab, std::size_t bitOszlopKeret)
    : sorDarab(sorDarab), oszlopDarab(oszlopDarab), szoDb((static_cast<std::size_t>(sorDarab) + 63) / 64) {
  std::size_t oszlopok = static_cast<std::size_t>(oszlopDarab);
  // A list of a sixteenth of a bit column's bytes at most (room to grow
  // included, an eighth): past it a column is a bit column, so that lists
  // that fill up never hold more than their bit columns would.
  listaKorlat = std::max<std::size_t>(szoDb / 8, 2);
  bool tulNagy = szoDb != 0 && oszlopok > SIZE_MAX / sizeof(std::uint64_t) / szoDb;
  mindBit = !tulNagy && oszlopok * szoDb * sizeof(std::uint64_t) <= bitOszlopKeret;
  if (mindBit) {
    // Sized, then cleared in one go: the allocator leaves new elements as
    // they are, and a fill becomes one memset.
    bitTar.resize(oszlopok * szoDb);
    std::fill(bitTar.begin(), bitTar.end(), 0);
    return;
  }
  // Pages of about 2 MB, the size the huge-page hint starts at.
  while (szoDb != 0 &&
         (std::size_t{2} << lapKitevo) * szoDb * sizeof(std::uint64_t) <= (std::size_t{2} << 20))
    ++lapKitevo;
  bejegyzes.resize(oszlopok);
  listak.assign(oszlopok, Lista{0, 0, 0});
  for (std::size_t o = 0; o < oszlopok; ++o)
    bejegyzes[o] = o | listaJel;
}

namespace {

std::size_t kettoHatvanya(std::size_t n) {
  std::size_t k = 0;
  while ((std::size_t{1} << k) < n)
    ++k;
  return k;
}

} // namespace

std::size_t Tabla::helyet(std::size_t kapacitas) {
  const std::size_t k = kettoHatvanya(kapacitas);
  if (k < szabadHelyek.size() && !szabadHelyek[k].empty()) {
    std::size_t eleje = szabadHelyek[k].back();
    szabadHelyek[k].pop_back();
    return eleje;
  }
  std::size_t eleje = listaTar.size();
  listaTar.resize(eleje + kapacitas);
  return eleje;
}

void Tabla::visszaad(std::size_t eleje, std::size_t kapacitas) {
  if (kapacitas == 0)
    return;
  const std::size_t k = kettoHatvanya(kapacitas);
  if (szabadHelyek.size() <= k)
    szabadHelyek.resize(k + 1);
  szabadHelyek[k].push_back(eleje);
}

void Tabla::listaCsere(Oszlop o, const std::uint32_t *sorok, std::size_t db) {
  Lista &l = lista(o);
  if (db > l.kapacitas) {
    // A larger place, with room to grow; the old one is given back.
    std::size_t kapacitas = std::size_t{1} << kettoHatvanya(std::max<std::size_t>(2 * db, 2));
    std::size_t eleje = helyet(kapacitas);
    Lista &uj = lista(o);
    visszaad(uj.eleje, uj.kapacitas);
    uj.eleje = eleje;
    uj.kapacitas = static_cast<std::uint32_t>(kapacitas);
  }
  std::copy(sorok, sorok + db, listaTar.data() + lista(o).eleje);
  lista(o).db = static_cast<std::uint32_t>(db);
}

void Tabla::jelol(std::size_t sor, Oszlop o) {
  if (mindBit || bitOszlop(o)) {
    bitek(o)[sor / 64] |= std::uint64_t{1} << (sor % 64);
    return;
  }
  const Lista &l = lista(o);
  auto r = static_cast<std::uint32_t>(sor);
  const std::uint32_t *eleje = l.begin(listaTar), *vege = l.end(listaTar);
  if (l.db != 0 && vege[-1] >= r && std::binary_search(eleje, vege, r))
    return;
  if (l.db + std::size_t{1} > listaKorlat) {
    // Too long for a list: a bit column at once.
    bitOszloppa(o);
    bitek(o)[sor / 64] |= std::uint64_t{1} << (sor % 64);
    return;
  }
  if (l.db < l.kapacitas && (l.db == 0 || vege[-1] < r)) {
    listaTar[l.eleje + l.db] = r;
    ++lista(o).db;
  } else {
    std::vector<std::uint32_t> uj(eleje, vege);
    uj.insert(std::lower_bound(uj.begin(), uj.end(), r), r);
    listaCsere(o, uj.data(), uj.size());
  }
  if (lista(o).db > listaKorlat)
    bitOszloppa(o);
}

bool Tabla::tartalmaz(Oszlop o, std::size_t sor) const {
  if (mindBit || bitOszlop(o))
    return (bitek(o)[sor / 64] >> (sor % 64)) & 1;
  const Lista &l = lista(o);
  return std::binary_search(l.begin(listaTar), l.end(listaTar), static_cast<std::uint32_t>(sor));
}

std::int32_t Tabla::cella(std::int32_t sor, Oszlop o) const {
  if (!oszlop(o) || sor < 0 || sor >= sorDarab)
    return -1;
  return tartalmaz(o, static_cast<std::size_t>(sor)) ? o + 1 : -1;
}

void Tabla::mindenSor(std::uint64_t *sorok) const {
  std::fill(sorok, sorok + szoDb, ~std::uint64_t{0});
  // 70 rows give 2 words, and 70 % 64 = 6 makes the last one 63, bits 0 to 5, so that no bit
  // stands for a row past the end. For a multiple of 64 the formula would clear a full word.
  if (sorDarab % 64)
    sorok[szoDb - 1] = (std::uint64_t{1} << (sorDarab % 64)) - 1;
}

std::int32_t Tabla::elsoTeljesSor() const {
  if (sorDarab == 0)
    return -1;
  // With a list column, only its rows can be complete: follow them through
  // the other columns.
  const Lista *legrovidebb = nullptr;
  for (Oszlop o = 0; !mindBit && o < oszlopDarab; ++o)
    if (!bitOszlop(o) && (!legrovidebb || lista(o).db < legrovidebb->db))
      legrovidebb = &lista(o);
  if (legrovidebb) {
    // The candidates are ascending and remove_if keeps their order, so the front one left is the
    // first complete row.
    std::vector<std::uint32_t> jeloltek(legrovidebb->begin(listaTar), legrovidebb->end(listaTar));
    for (Oszlop o = 0; o < oszlopDarab && !jeloltek.empty(); ++o)
      jeloltek.erase(std::remove_if(jeloltek.begin(), jeloltek.end(),
                                    [&](std::uint32_t sor) { return !tartalmaz(o, sor); }),
                     jeloltek.end());
    return jeloltek.empty() ? -1 : static_cast<std::int32_t>(jeloltek.front());
  }
  std::vector<std::uint64_t> mind(szoDb);
  mindenSor(mind.data());
  auto ures = [&] { return std::all_of(mind.begin(), mind.end(), [](std::uint64_t w) { return w == 0; }); };
  for (Oszlop o = 0; o < oszlopDarab && !ures(); ++o) {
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
  // At least one column of `bal` must be a list, which balSorai has checked; otherwise -1 would be
  // used as an index below.
  Oszlop legrovidebb = -1;
  for (Oszlop o : bal)
    if (!bitOszlop(o) && (legrovidebb < 0 || lista(o).db < lista(legrovidebb).db))
      legrovidebb = o;
  std::fill(sorok, sorok + szoDb, 0);
  bool van = false;
  const Lista &l = lista(legrovidebb);
  for (const std::uint32_t *p = l.begin(listaTar); p != l.end(listaTar); ++p) {
    std::uint32_t sor = *p;
    bool mind =
        std::all_of(bal.begin(), bal.end(), [&](Oszlop o) { return o == legrovidebb || tartalmaz(o, sor); });
    if (mind)
      sorok[sor / 64] |= std::uint64_t{1} << (sor % 64);
    van = van || mind;
  }
  return van;
}

std::size_t Tabla::listaAlkalmaz(const std::uint64_t *sorok, Oszlop y) {
  const std::uint32_t *celEleje = lista(y).begin(listaTar), *celVege = lista(y).end(listaTar);
  std::size_t kozos = 0;
  for (const std::uint32_t *p = celEleje; p != celVege; ++p)
    kozos += (sorok[*p / 64] >> (*p % 64)) & 1;
  if (kozos == 0)
    return 0;
  std::size_t osszes = 0;
  for (std::size_t w = 0; w < szoDb; ++w)
    osszes += static_cast<std::size_t>(bitDb(sorok[w]));
  if (osszes == kozos)
    return 0;
  // Too long for a list: the rows go straight into a bit column, never
  // through a list of that length first.
  if (static_cast<std::size_t>(celVege - celEleje) + osszes - kozos > listaKorlat) {
    bitOszloppa(y);
    std::uint64_t *cel = bitek(y);
    for (std::size_t w = 0; w < szoDb; ++w)
      cel[w] |= sorok[w];
    return osszes - kozos;
  }
  // Both in ascending order: merge.
  std::vector<std::uint32_t> uj;
  uj.reserve(static_cast<std::size_t>(celVege - celEleje) + osszes - kozos);
  const std::uint32_t *c = celEleje;
  for (std::size_t w = 0; w < szoDb; ++w)
    for (std::uint64_t bitek = sorok[w]; bitek != 0; bitek &= bitek - 1) {
      auto sor = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(alsoBit(bitek)));
      while (c != celVege && *c < sor)
        uj.push_back(*c++);
      if (c != celVege && *c == sor)
        ++c;
      uj.push_back(sor);
    }
  uj.insert(uj.end(), c, celVege);
  listaCsere(y, uj.data(), uj.size());
  if (uj.size() > listaKorlat)
    bitOszloppa(y);
  return osszes - kozos;
}

void Tabla::bitOszloppa(Oszlop o) {
  const Lista &l = lista(o);
  const std::size_t k = bitOszlopDb++;
  if ((k >> lapKitevo) == bitLapok.size()) {
    bitLapok.emplace_back();
    bitLapok.back().assign((std::size_t{1} << lapKitevo) * szoDb, 0);
  }
  std::uint64_t *cel = bitLapok[k >> lapKitevo].data() + (k & ((std::size_t{1} << lapKitevo) - 1)) * szoDb;
  for (const std::uint32_t *p = l.begin(listaTar); p != l.end(listaTar); ++p)
    cel[*p / 64] |= std::uint64_t{1} << (*p % 64);
  visszaad(l.eleje, l.kapacitas);
  bejegyzes[static_cast<std::size_t>(o)] = k;
}
