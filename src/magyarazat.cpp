#include "magyarazat.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

Tablakep pillanatkep(const Tabla &tabla) {
  Tablakep t(static_cast<std::size_t>(tabla.sorokSzama()));
  for (std::int32_t i = 0; i < tabla.sorokSzama(); ++i)
    for (Oszlop j = 0; j < tabla.oszlopokSzama(); ++j)
      t[static_cast<std::size_t>(i)].push_back(tabla.cella(i, j) == -1 ? static_cast<int>(i) + 1 : 0);
  return t;
}

// The rows whose cell in column y is distinguished.
std::vector<std::int32_t> oszlopSorai(const Tabla &tabla, Oszlop y) {
  std::vector<std::int32_t> sorok;
  for (std::int32_t i = 0; i < tabla.sorokSzama(); ++i)
    if (tabla.cella(i, y) != -1)
      sorok.push_back(i);
  return sorok;
}

// Each dependency line, up to the limit, with the records the reader makes
// of it.
void fuggosegSzovegek(const Ellenorzo &e, Magyarazat &m, std::size_t limit) {
  e.fuggosegenkent([&](const FF &) {
    ++m.rekordDb;
    return true;
  });
  std::size_t listazott = 0;
  std::vector<std::string_view> bal, jobb;
  auto nemOszlop = [&](std::string_view nev) { return e.oszlopSzama(nev) == m.oszlopDb; };
  fuggosegSzovegenkent(e.fuggosegSzakasz(), [&](std::size_t szam, std::string_view szovegSor) {
    if (listazott >= std::min(m.rekordDb, limit))
      return false;
    fuggosegReszei(szovegSor, bal, jobb);
    // Before the section: one line per row and the empty line.
    FuggosegSzoveg fs{static_cast<std::size_t>(m.sorDb) + 1 + szam, szovegSor, {}};
    for (std::string_view y : jobb) {
      FuggosegSzoveg::Rekord r{bal, y, {}};
      for (std::string_view nev : r.bal)
        if (nemOszlop(nev) && std::find(r.idegen.begin(), r.idegen.end(), nev) == r.idegen.end())
          r.idegen.push_back(nev);
      if (nemOszlop(y) && std::find(r.idegen.begin(), r.idegen.end(), y) == r.idegen.end())
        r.idegen.push_back(y);
      fs.rekordok.push_back(std::move(r));
    }
    listazott += jobb.size();
    m.fuggosegSzovegek.push_back(std::move(fs));
    return true;
  });
}

// Passes over all records in input order, as the test is defined, with
// sorraFeltetel, recording every change. Past the limits the fast chase of
// dontes finishes the work: it reaches the same final cells.
void kovetkeztetes(Ellenorzo &e, Magyarazat &m, const Korlatok &korlatok) {
  const Tabla &tabla = e.tablaja();
  std::uint64_t munka = 0;
  bool valtozott = true;
  while (valtozott && !m.csonka) {
    valtozott = false;
    ++m.menetDb;
    e.fuggosegenkent([&](const FF &f) {
      munka += (f.bal.size() + f.jobb.size() + 2) * (tabla.szavak() + 1) +
               f.jobb.size() * static_cast<std::size_t>(m.sorDb);
      if (munka > korlatok.munka || m.lepesek.size() >= korlatok.lepes) {
        m.csonka = true;
        return false;
      }
      std::vector<std::vector<std::int32_t>> elotte;
      for (Oszlop y : f.jobb)
        elotte.push_back(oszlopSorai(tabla, y));
      if (!e.sorraFeltetel(f))
        return true;
      valtozott = true;
      Lepes lepes{m.menetDb, f, {}};
      for (std::size_t k = 0; k < f.jobb.size(); ++k) {
        std::vector<std::int32_t> utana = oszlopSorai(tabla, f.jobb[k]), uj;
        std::set_difference(utana.begin(), utana.end(), elotte[k].begin(), elotte[k].end(),
                            std::back_inserter(uj));
        if (!uj.empty())
          lepes.nyeresek.push_back({f.jobb[k], std::move(uj)});
      }
      m.lepesek.push_back(std::move(lepes));
      return true;
    });
  }
  e.dontes();
}

} // namespace

Tankonyvi tankonyviKovetkeztetes(Tablakep t, const std::vector<FF> &rekordok, std::size_t lepesLimit) {
  Tankonyvi eredmeny;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const FF &f : rekordok) {
      auto y = static_cast<std::size_t>(f.jobb[0]);
      // The first row with each combination of left-hand symbols.
      std::map<std::vector<int>, std::size_t> elso;
      for (std::size_t r = 0; r < t.size(); ++r) {
        std::vector<int> kulcs;
        for (Oszlop x : f.bal)
          kulcs.push_back(t[r][static_cast<std::size_t>(x)]);
        auto [hely, uj] = elso.emplace(kulcs, r);
        if (uj)
          continue;
        int a = t[hely->second][y], b = t[r][y];
        if (a == b)
          continue;
        int marad = std::min(a, b), eltunik = std::max(a, b);
        for (auto &sor : t)
          if (sor[y] == eltunik)
            sor[y] = marad;
        valtozott = true;
        if (++eredmeny.lepesDb <= lepesLimit)
          eredmeny.lepesek.push_back({f, hely->second, r, eltunik, marad});
      }
    }
  }
  eredmeny.vesztesegmentes = std::any_of(t.begin(), t.end(), [](const std::vector<int> &sor) {
    return std::all_of(sor.begin(), sor.end(), [](int c) { return c == 0; });
  });
  eredmeny.vegso = std::move(t);
  return eredmeny;
}

Magyarazat magyarazat(Ellenorzo &e, bool tankonyvi, const Korlatok &korlatok) {
  Magyarazat m;
  m.korlatok = korlatok;
  e.elokeszites();
  const Tabla &tabla = e.tablaja();
  m.sorDb = tabla.sorokSzama();
  m.oszlopDb = tabla.oszlopokSzama();
  m.tablaKicsi = m.sorDb <= korlatok.tablaSor && m.oszlopDb <= korlatok.tablaOszlop;
  fuggosegSzovegek(e, m, korlatok.fuggoseg);
  if (m.tablaKicsi)
    m.jelolt = pillanatkep(tabla);
  kovetkeztetes(e, m, korlatok);
  if (m.tablaKicsi)
    m.vegso = pillanatkep(tabla);
  m.teljesSor = tabla.elsoTeljesSor();

  m.tankonyviKert = tankonyvi;
  m.tankonyviFutott = tankonyvi && m.tablaKicsi && m.rekordDb <= korlatok.tankonyviFuggoseg;
  if (m.tankonyviFutott) {
    std::vector<FF> rekordok;
    e.fuggosegenkent([&](const FF &f) {
      bool oszlopok = std::all_of(f.bal.begin(), f.bal.end(), [&](Oszlop o) { return o < m.oszlopDb; });
      if (oszlopok && f.jobb[0] < m.oszlopDb)
        rekordok.push_back(f);
      return true;
    });
    m.tankonyvi = tankonyviKovetkeztetes(m.jelolt, rekordok, korlatok.lepes);
  }
  return m;
}
