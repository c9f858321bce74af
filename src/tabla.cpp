/*
 * Keeps a table of marked cells by column and applies the firing rule to it. A column is either a
 * run of words in bitTar or an ascending list of rows in listaTar; bejegyzes tells which, unless
 * mindBit is set, when it stays empty. A list that outgrows listaKorlat is turned into a bit
 * column by bitOszloppa, and nothing turns it back. Appending to listaTar or bitTar may move the
 * block, so pointers into it must be taken again afterwards.
 */
#include "tabla.h"

#include <algorithm>
#include <new>

#include "bitek.h"

Tabla::Tabla(std::int32_t sorDarab, std::int32_t oszlopDarab, std::size_t bitOszlopKeret)
    : sorDarab(sorDarab), oszlopDarab(oszlopDarab), szoDb((static_cast<std::size_t>(sorDarab) + 63) / 64) {
  std::size_t oszlopok = static_cast<std::size_t>(oszlopDarab);
  // A listed row takes 4 bytes and a word 8, so this many rows fill as much as one bit column: 130
  // rows give 3 words and a limit of 6, 24 bytes either way.
  listaKorlat = 2 * szoDb;
  // Dividing instead of multiplying keeps this test itself from overflowing; a table too large to
  // measure starts with lists.
  bool tulNagy = szoDb != 0 && oszlopok > SIZE_MAX / sizeof(std::uint64_t) / szoDb;
  mindBit = !tulNagy && oszlopok * szoDb * sizeof(std::uint64_t) <= bitOszlopKeret;
  if (mindBit) {
    // Sized, then cleared in one go: the allocator leaves new elements as
    // they are, and a fill becomes one memset.
    bitTar.resize(oszlopok * szoDb);
    std::fill(bitTar.begin(), bitTar.end(), 0);
    return;
  }
  bejegyzes.resize(oszlopok);
  listak.assign(oszlopok, Lista{0, 0, 0});
  // Column o starts with list o; the flag tells this index from an offset in bitTar.
  for (std::size_t o = 0; o < oszlopok; ++o)
    bejegyzes[o] = o | listaJel;
}

void Tabla::listaCsere(Oszlop o, const std::uint32_t *sorok, std::size_t db) {
  Lista &l = lista(o);
  if (db > l.kapacitas) {
    // A new place at the end of the block, with room to grow; the old one
    // is left unused.
    std::size_t kapacitas = std::max<std::size_t>(2 * db, 2);
    l.eleje = listaTar.size();
    l.kapacitas = static_cast<std::uint32_t>(kapacitas);
    listaTar.resize(listaTar.size() + kapacitas);
  }
  // The source must lie outside listaTar, as the resize above may have moved that block.
  std::copy(sorok, sorok + db, listaTar.data() + l.eleje);
  l.db = static_cast<std::uint32_t>(db);
}

void Tabla::jelol(std::size_t sor, Oszlop o) {
  // mindBit is tested first because bejegyzes is empty when it is set, and bitOszlop would read
  // past its end.
  if (mindBit || bitOszlop(o)) {
    bitek(o)[sor / 64] |= std::uint64_t{1} << (sor % 64);
    return;
  }
  const Lista &l = lista(o);
  auto r = static_cast<std::uint32_t>(sor);
  const std::uint32_t *eleje = l.begin(listaTar), *vege = l.end(listaTar);
  // When rows come in ascending order, the last row alone shows that r is new and the search is
  // skipped.
  if (l.db != 0 && vege[-1] >= r && std::binary_search(eleje, vege, r))
    return;
  if (l.db < l.kapacitas && (l.db == 0 || vege[-1] < r)) {
    listaTar[l.eleje + l.db] = r;
    ++lista(o).db;
  } else {
    // A row that belongs further forward, or a full list, goes through a sorted copy, made before
    // listaCsere can move the block.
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
  // Both in ascending order: merge.
  std::vector<std::uint32_t> uj;
  // The size of the union. With the list {3, 70} and the rows {3, 5}, kozos is 1 and osszes 2, so
  // the new list is {3, 5, 70} and 1 is returned.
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
  std::size_t kezdet = bitTar.size();
  // The new words come uninitialised, so they are cleared before the list's rows are set in them.
  bitTar.resize(kezdet + szoDb);
  std::fill(bitTar.begin() + static_cast<std::ptrdiff_t>(kezdet), bitTar.end(), 0);
  for (const std::uint32_t *p = l.begin(listaTar); p != l.end(listaTar); ++p)
    bitTar[kezdet + *p / 64] |= std::uint64_t{1} << (*p % 64);
  // The list's place in the block is left unused.
  bejegyzes[static_cast<std::size_t>(o)] = kezdet;
}
