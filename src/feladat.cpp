#include "feladat.h"

#include <algorithm>
#include <new>

#include "megjelenites.h"

void Feladat::oldalai(std::size_t hanyadik, std::vector<std::string_view> &bal,
                      std::vector<std::string_view> &jobb) const {
  bal.clear();
  jobb.clear();
  const SzovegSor &sor = szovegSorok[hanyadik];
  if (sor.idegen != nincsIdegen) {
    const IdegenSor &i = idegenSorok[sor.idegen];
    auto eleje = idegenNevek.begin() + i.eleje;
    bal.assign(eleje, eleje + i.balDb);
    jobb.assign(eleje + i.balDb, eleje + i.balDb + i.jobbDb);
    return;
  }
  // Every name a column: the records hold them all, one per right-hand name.
  for (std::size_t r = sor.rekordEleje, vege = rekordVege(hanyadik); r < vege; ++r) {
    if (r == sor.rekordEleje)
      for (std::uint32_t k = 0; k < rekordok[r].balDb; ++k)
        bal.push_back(oszlopok[static_cast<std::size_t>(nevek[rekordok[r].bal + k])]);
    jobb.push_back(oszlopok[static_cast<std::size_t>(rekordok[r].jobb)]);
  }
}

std::vector<std::string_view> Feladat::balNevei(const Rekord &r) const {
  std::vector<std::string_view> ki, jobb;
  if (oszlopokon(r)) {
    for (std::uint32_t i = 0; i < r.balDb; ++i)
      ki.push_back(oszlopok[static_cast<std::size_t>(nevek[r.bal + i])]);
    return ki;
  }
  oldalai(r.szovegSorHanyadik, ki, jobb);
  return ki;
}

std::string_view Feladat::jobbNeve(const Rekord &r) const {
  if (oszlopokon(r))
    return oszlopok[static_cast<std::size_t>(r.jobb)];
  const IdegenSor &i = idegenSorok[szovegSorok[r.szovegSorHanyadik].idegen];
  return idegenNevek[i.eleje + i.balDb + r.jobbHanyadik];
}

std::vector<std::string_view> Feladat::idegenNevei(std::vector<std::string_view> bal,
                                                   std::string_view jobb) const {
  std::vector<std::string_view> ki;
  bal.push_back(jobb);
  for (std::string_view nev : bal)
    if (oszlopa(nev) == oszlopDb() && std::find(ki.begin(), ki.end(), nev) == ki.end())
      ki.push_back(nev);
  return ki;
}

Oszlop Feladat::oszlopa(std::string_view nev) const {
  auto talalat = std::lower_bound(oszlopok.begin(), oszlopok.end(), nev);
  return talalat != oszlopok.end() && *talalat == nev ? static_cast<Oszlop>(talalat - oszlopok.begin())
                                                      : oszlopDb();
}

Feladat feladat(const Olvasott &e, std::size_t rekordKorlat, std::size_t csonkaKorlat) {
  Feladat f;
  const auto &lista = e.nevek;
  f.oszlopok.assign(lista.begin(), lista.end());
  const Oszlop oszlopDb = f.oszlopDb();
  std::vector<bool> latott(f.oszlopok.size());
  // The component lines are the transcript's first lines, one per row.
  SzovegOlvaso olvaso(e.atirat);
  for (std::size_t i = 0; i < e.sorok.size(); ++i) {
    Feladat::Komponens k{{}, {}, olvaso.kovetkezo()};
    for (Oszlop o : e.sorok[i]) {
      k.nevek.push_back(f.oszlopok[static_cast<std::size_t>(o)]);
      k.oszlopok.push_back(o);
      if (!latott[static_cast<std::size_t>(o)]) {
        latott[static_cast<std::size_t>(o)] = true;
        f.elsoSorrend.push_back(o);
      }
    }
    if (k.oszlopok.size() * 4 >= latott.size()) {
      // A component of a good part of R: its columns by a pass over R,
      // not a sort.
      std::vector<bool> benne(latott.size());
      for (Oszlop o : k.oszlopok)
        benne[static_cast<std::size_t>(o)] = true;
      k.oszlopok.clear();
      for (std::size_t o = 0; o < benne.size(); ++o)
        if (benne[o])
          k.oszlopok.push_back(static_cast<Oszlop>(o));
    } else {
      std::sort(k.oszlopok.begin(), k.oszlopok.end());
      k.oszlopok.erase(std::unique(k.oszlopok.begin(), k.oszlopok.end()), k.oszlopok.end());
    }
    f.komponensek.push_back(std::move(k));
  }
  f.gorogSzimbolumok = std::any_of(f.oszlopok.begin(), f.oszlopok.end(), szimbolumNev);
  f.elsoSorrendben.resize(f.oszlopok.size());
  for (std::size_t i = 0; i < f.elsoSorrend.size(); ++i)
    f.elsoSorrendben[static_cast<std::size_t>(f.elsoSorrend[i])] = static_cast<Oszlop>(i);

  // Before the dependency section: one line per component and the empty line.
  const std::size_t elotte = f.komponensek.size() + 1;
  const std::string_view szakasz = e.fuggosegSzakasz;
  // Indices are 32 bits, as the checker's own store's are 31.
  auto szamlalo = [](std::size_t n) {
    if (n > UINT32_MAX)
      throw std::bad_alloc();
    return static_cast<std::uint32_t>(n);
  };
  // Every record, in one quick pass. A file with more than the model could
  // hold cannot have all of F kept: then only the first `csonkaKorlat`
  // records are, for the chase's steps.
  f.rekordDb = jobbNevekDb(szakasz);
  if (f.rekordDb > rekordKorlat)
    rekordKorlat = std::min(rekordKorlat, csonkaKorlat);
  f.rekordKorlat = rekordKorlat;
  // A line takes two bytes at least. Room asked for is not touched until
  // written, so this spares the copies of growing, which on a large input
  // cost more in first touches of memory (in WebAssembly most of all) than
  // the writing itself.
  const std::size_t legfeljebb = std::min(rekordKorlat, szakasz.size() / 2 + 1);
  f.rekordok.reserve(legfeljebb);
  f.szovegSorok.reserve(legfeljebb);
  std::vector<std::string_view> sorNevei;
  std::size_t elhagyottNevek = 0;
  fuggosegSzovegenkent(szakasz, [&](std::size_t szam, std::string_view szoveg) {
    // The names of a line that keeps no record (a left-hand name is no
    // column) are kept as read, and count as records do: a file of such
    // lines cannot fill memory with them.
    if (f.rekordok.size() + elhagyottNevek >= rekordKorlat) {
      // The rest, from this line on, is counted only.
      f.teljes = false;
      const auto hol = static_cast<std::size_t>(szoveg.data() - szakasz.data());
      f.maradek = szakasz.substr(hol);
      f.maradekEltolas = elotte + szam - 1;
      return false;
    }
    const std::uint32_t hanyadik = szamlalo(f.szovegSorok.size());
    f.szovegSorok.push_back({elotte + szam, szoveg, Feladat::nincsIdegen, szamlalo(f.rekordok.size())});
    const std::uint32_t bal = szamlalo(f.nevek.size());
    // Once a left-hand name is no column, none of the line's records is
    // in F: the rest is not looked up.
    bool idegenBal = false, idegen = false;
    std::uint32_t jobbHanyadik = 0;
    sorNevei.clear();
    std::size_t balDb = 0;
    fuggosegReszei(
        szoveg,
        [&](std::string_view nev) {
          sorNevei.push_back(nev);
          ++balDb;
          if (idegenBal)
            return;
          Oszlop o = e.oszlopa(nev);
          idegenBal = o == oszlopDb;
          f.nevek.push_back(o);
        },
        [&](std::string_view nev) {
          sorNevei.push_back(nev);
          if (idegenBal) {
            f.nevek.resize(bal);
            return;
          }
          Oszlop o = e.oszlopa(nev);
          idegen = idegen || o == oszlopDb;
          f.rekordok.push_back({hanyadik, bal, static_cast<std::uint32_t>(f.nevek.size() - bal), o,
                                jobbHanyadik++, o != oszlopDb});
        });
    // Names that are no column are kept as read, for the warnings and the
    // listings; a line of columns has its names in its records.
    if (idegenBal || idegen) {
      f.szovegSorok.back().idegen = szamlalo(f.idegenSorok.size());
      f.idegenSorok.push_back({szamlalo(f.idegenNevek.size()), static_cast<std::uint32_t>(balDb),
                               static_cast<std::uint32_t>(sorNevei.size() - balDb)});
      f.idegenNevek.insert(f.idegenNevek.end(), sorNevei.begin(), sorNevei.end());
      if (idegenBal)
        elhagyottNevek += sorNevei.size();
    }
    return true;
  });
  return f;
}
