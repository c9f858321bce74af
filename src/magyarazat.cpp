#include "magyarazat.h"

#include <algorithm>
#include <iterator>

#include "bitek.h"

namespace {

// A record of F as the chase takes it, in `ki`, whose room is reused.
void ff(const Feladat &f, const Feladat::Rekord &r, FF &ki) {
  ki.bal.assign(f.balja(r), f.balja(r) + r.balDb);
  ki.jobb.assign(1, r.jobb);
}

Tablakep pillanatkep(const Tabla &tabla) {
  Tablakep t(static_cast<std::size_t>(tabla.sorDb()));
  for (std::int32_t i = 0; i < tabla.sorDb(); ++i)
    for (Oszlop j = 0; j < tabla.oszlopDb(); ++j)
      t[static_cast<std::size_t>(i)].push_back(tabla.cella(i, j) == -1 ? static_cast<int>(i) + 1 : 0);
  return t;
}

// Each dependency line, up to the limit, with its records by name.
void fuggosegSzovegek(const Feladat &fe, Magyarazat &m, std::size_t limit) {
  m.rekordDb = fe.rekordDb;
  std::size_t listazott = 0;
  fe.sorokon([&](std::size_t szam, std::string_view szoveg, const std::vector<std::string_view> &bal,
                 const std::vector<std::string_view> &jobb) {
    if (listazott >= limit)
      return false;
    FuggosegSzoveg fs{szam, szoveg, {}};
    for (std::string_view j : jobb)
      fs.rekordok.push_back({bal, j, fe.idegenNevei(bal, j)});
    listazott += jobb.size();
    m.fuggosegSzovegek.push_back(std::move(fs));
    return true;
  });
}

// Passes over all records in input order, as the test is defined, with
// sorraFeltetel, recording every change. Past the limits the fast chase of
// dontes finishes the work: it reaches the same final cells.
void lepesenkentiKovetes(Ellenorzo &e, Magyarazat &m, const Korlatok &korlatok) {
  const Tabla &tabla = e.tablaja();
  std::uint64_t munka = 0;
  bool valtozott = true;
  FF f({}, {});
  std::vector<std::uint64_t> balSorok(tabla.szavak());
  while (valtozott && !m.csonka) {
    valtozott = false;
    ++m.menetDb;
    for (const Feladat::Rekord &r : m.feladat.rekordok) {
      // The others never fire.
      if (!Feladat::oszlopokon(r))
        continue;
      ff(m.feladat, r, f);
      munka += (f.bal.size() + f.jobb.size() + 2) * (tabla.szavak() + 1) +
               f.jobb.size() * static_cast<std::size_t>(m.sorDb);
      if (munka > korlatok.munka || m.lepesek.size() >= korlatok.lepes) {
        m.csonka = true;
        break;
      }
      // Only the rows distinguished on the left side can change: column y
      // is looked at there, before and after, not down the whole tableau.
      if (!tabla.balSorai<0>(f.bal, balSorok.data()))
        continue;
      auto soraiY = [&](Oszlop y) {
        std::vector<std::int32_t> ki;
        for (std::size_t w = 0; w < balSorok.size(); ++w)
          for (std::uint64_t bitek = balSorok[w]; bitek; bitek &= bitek - 1) {
            auto s = static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(alsoBit(bitek)));
            if (tabla.cella(s, y) != -1)
              ki.push_back(s);
          }
        return ki;
      };
      std::vector<std::vector<std::int32_t>> elotte;
      for (Oszlop y : f.jobb)
        elotte.push_back(soraiY(y));
      if (!e.sorraFeltetel(f))
        continue;
      valtozott = true;
      Lepes lepes{m.menetDb, f, {}};
      for (std::size_t k = 0; k < f.jobb.size(); ++k) {
        std::vector<std::int32_t> utana = soraiY(f.jobb[k]), uj;
        std::set_difference(utana.begin(), utana.end(), elotte[k].begin(), elotte[k].end(),
                            std::back_inserter(uj));
        if (!uj.empty())
          lepes.nyeresek.push_back({f.jobb[k], std::move(uj)});
      }
      m.lepesek.push_back(std::move(lepes));
    }
    // The records past those kept are not known here: dontes goes on.
    if (!m.feladat.teljes)
      m.csonka = true;
  }
  e.dontes();
}

// Where each of the first `limit` records whose names are all columns
// stands in the final tableau, by the firing rule's own first step.
void allasok(const Ellenorzo &e, Magyarazat &m, std::size_t limit) {
  const Tabla &tabla = e.tablaja();
  std::vector<std::uint64_t> sorok(tabla.szavak());
  FF f({}, {});
  // The limit counts every record, those not kept included, as the
  // listing above it does.
  std::vector<std::size_t> megnezendo;
  std::size_t szamolt = 0;
  std::vector<std::string_view> bal, jobb;
  megtartottSzovegSoronkent(m.feladat, [&](std::size_t hanyadik, std::size_t eleje, std::size_t vege) {
    for (std::size_t r = eleje; r < vege && szamolt + (r - eleje) < limit; ++r)
      megnezendo.push_back(r);
    if (eleje == vege)
      m.feladat.oldalai(hanyadik, bal, jobb);
    szamolt += eleje < vege ? vege - eleje : jobb.size();
    return szamolt < limit;
  });
  for (std::size_t i : megnezendo) {
    const Feladat::Rekord &r = m.feladat.rekordok[i];
    if (!Feladat::oszlopokon(r))
      continue;
    ff(m.feladat, r, f);
    Allas allas{f, {}, {}};
    if (tabla.balSorai<0>(f.bal, sorok.data()))
      for (std::int32_t s = 0; s < m.sorDb; ++s)
        if (sorok[static_cast<std::size_t>(s) / 64] >> (s % 64) & 1) {
          allas.balSorok.push_back(s);
          if (tabla.cella(s, f.jobb[0]) != -1)
            allas.jobbSorok.push_back(s);
        }
    m.allasok.push_back(std::move(allas));
  }
}

} // namespace

namespace {

Magyarazat::Bemenet bemenetFajta(std::string_view atirat) {
  std::size_t vezerlo = 0;
  bool ures = true;
  // 64 bytes at a time: the whole input is read once more, a large one in
  // WebAssembly too.
  std::size_t i = 0;
  for (; i + 64 <= atirat.size(); i += 64) {
    const char *p = atirat.data() + i;
    ures = ures && bajtBitek<' ', '\t', '\r', '\n'>(p) == ~std::uint64_t{0};
    // NUL is a control byte too: looked for only in a block that has one.
    if (vanVezerloBajt(p)) {
      if (bajtBitek<'\0'>(p) != 0)
        return Magyarazat::Bemenet::nemSzoveg;
      vezerlo += static_cast<std::size_t>(bitDb(vezerloBitek(p)));
    }
  }
  for (; i < atirat.size(); ++i) {
    const char c = atirat[i];
    if (c == '\0')
      return Magyarazat::Bemenet::nemSzoveg;
    ures = ures && (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    vezerlo += vezerloBajt(c);
  }
  return ures                           ? Magyarazat::Bemenet::ures
         : vezerlo * 10 > atirat.size() ? Magyarazat::Bemenet::nemSzoveg
                                        : Magyarazat::Bemenet::szoveg;
}

// The exercise's other questions, each within its budget.
void elemzesek(Magyarazat &m) {
  const Feladat &f = m.feladat;
  const Korlatok &k = m.korlatok;
  // Without all of F kept, nothing that needs it is answered.
  const bool kerettel = f.teljes && olvasasMunka(f) <= k.elemzesMunka;
  m.vanKetKomponens = f.komponensek.size() == 2 && f.teljes;
  if (!kerettel)
    m.komponensElemzesek = komponensAllapotok(f, k.komponensNev);
  if (!kerettel && !m.vanKetKomponens)
    return;
  Lezaro lezaro(f);
  // One closure, linear in F: no budget.
  if (m.vanKetKomponens)
    m.ketKomponens = ketKomponens(lezaro);
  if (!kerettel)
    return;
  m.zNovekedesek = zNovekedesek(lezaro, k.elemzesMunka, k.fuggoseg);
  m.megorzes = megorzes(lezaro, k.elemzesMunka, k.fuggoseg, &m.zNovekedesek.vegek);
  m.komponensElemzesek = komponensElemzesek(lezaro, k.komponensNev, k.elemzesMunka, k.fedes);
  m.kulcsok = kulcsok(lezaro, k.elemzesMunka, k.komponensNev, m.komponensElemzesek, k.fedes);
  if (!k.tervezes)
    return;
  m.tervezes = tervezes(lezaro, m.kulcsok, k.komponensNev, k.elemzesMunka, k.fedes);
  m.komponensTervek =
      komponensTervek(lezaro, m.komponensElemzesek, k.komponensNev, k.elemzesMunka, k.fedes, k.komponensTerv);
}

} // namespace

IteletOka iteletOka(const Magyarazat &m) {
  return m.teljesSor >= 0 ? IteletOka::teljesSor
         : m.sorDb == 0   ? IteletOka::nincsSor
                          : IteletOka::nincsTeljes;
}

bool iteletekElternek(const Magyarazat &m) {
  return m.tankonyviFutott && m.tankonyvi.vesztesegmentes != (m.teljesSor >= 0);
}

Magyarazat magyarazat(Ellenorzo &e, bool tankonyvi, const Korlatok &korlatok) {
  Magyarazat m;
  m.korlatok = korlatok;
  e.elokeszites();
  const Tabla &tabla = e.tablaja();
  m.sorDb = tabla.sorDb();
  m.oszlopDb = tabla.oszlopDb();
  m.tablaKicsi = m.sorDb <= korlatok.tablaSor && m.oszlopDb <= korlatok.tablaOszlop;
  m.bemenet = bemenetFajta(e.atirat());
  m.feladat = feladat(e.olvasott(), korlatok.modellRekord, korlatok.csonkaRekord);
  m.korlatok.modellRekord = m.feladat.rekordKorlat;
  if (m.feladat.rekordDb > korlatok.osztalyRekord) {
    std::uint64_t aranyos = std::max(korlatok.alap, korlatok.bajtonkent * e.atirat().size());
    m.korlatok.munka = std::min(m.korlatok.munka, aranyos);
    m.korlatok.elemzesMunka = std::min(m.korlatok.elemzesMunka, aranyos);
  }
  figyelmeztetesek(e, m.feladat, korlatok.figyelmeztetes, m.figyelmeztetesek, m.figyelmeztetesDb);
  fuggosegSzovegek(m.feladat, m, korlatok.fuggoseg);
  if (m.tablaKicsi)
    m.jelolt = pillanatkep(tabla);
  lepesenkentiKovetes(e, m, m.korlatok);
  if (m.tablaKicsi)
    m.vegso = pillanatkep(tabla);
  m.teljesSor = tabla.elsoTeljesSor();
  if (m.teljesSor < 0 && m.tablaKicsi)
    allasok(e, m, korlatok.fuggoseg);

  m.tankonyviKert = tankonyvi;
  m.tankonyviFutott = tankonyvi && m.tablaKicsi && m.rekordDb <= korlatok.tankonyviFuggoseg;
  if (m.tankonyviFutott) {
    std::vector<FF> rekordok;
    for (const Feladat::Rekord &r : m.feladat.rekordok)
      if (Feladat::oszlopokon(r)) {
        rekordok.emplace_back(std::vector<Oszlop>{}, std::vector<Oszlop>{});
        ff(m.feladat, r, rekordok.back());
      }
    m.tankonyvi = tankonyviKovetes(m.jelolt, rekordok, korlatok.lepes);
    m.vanEllenpelda = !m.tankonyvi.vesztesegmentes && m.sorDb > 0;
    if (m.vanEllenpelda) {
      std::vector<std::vector<Oszlop>> komponensek;
      for (const Feladat::Komponens &k : m.feladat.komponensek)
        komponensek.push_back(k.oszlopok);
      m.ellenpelda = ellenpelda(m.tankonyvi.vegso, komponensek, rekordok, korlatok.illesztes);
    }
  }
  elemzesek(m);
  return m;
}
