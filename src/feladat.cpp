#include "feladat.h"

#include <algorithm>

std::vector<std::string_view> Feladat::balNevei(const Rekord &r) const {
  std::vector<std::string_view> ki;
  for (std::uint32_t i = 0; i < r.balDb; ++i)
    ki.push_back(oszlopokon(r) ? oszlopok[static_cast<std::size_t>(nevek[r.bal + i])]
                               : szovegek[r.szovegEleje + i]);
  return ki;
}

std::string_view Feladat::jobbNeve(const Rekord &r) const {
  return oszlopokon(r) ? oszlopok[static_cast<std::size_t>(r.jobb)] : szovegek[r.szovegEleje + r.balDb];
}

std::vector<std::string_view> Feladat::idegenNevei(const Rekord &r) const {
  std::vector<std::string_view> ki;
  if (oszlopokon(r))
    return ki;
  for (std::uint32_t i = 0; i <= r.balDb; ++i) {
    Oszlop o = i < r.balDb ? nevek[r.bal + i] : r.jobb;
    std::string_view nev = szovegek[r.szovegEleje + i];
    if (o == oszlopDb() && std::find(ki.begin(), ki.end(), nev) == ki.end())
      ki.push_back(nev);
  }
  return ki;
}

Oszlop Feladat::oszlopa(std::string_view nev) const {
  auto hely = std::lower_bound(oszlopok.begin(), oszlopok.end(), nev);
  return hely != oszlopok.end() && *hely == nev ? static_cast<Oszlop>(hely - oszlopok.begin()) : oszlopDb();
}

void Feladat::ff(const Rekord &r, FF &ki) const {
  ki.bal.assign(balja(r), balja(r) + r.balDb);
  ki.jobb.assign(1, r.jobb);
}

Feladat feladat(const Ellenorzo &e) {
  Feladat f;
  const auto &lista = e.attributumLista();
  f.oszlopok.assign(lista.begin(), lista.end());
  const Oszlop oszlopDb = f.oszlopDb();
  std::vector<bool> latott(f.oszlopok.size());
  // The component lines are the transcript's first lines, one per row.
  SzovegOlvaso olvaso(e.atirat());
  for (std::size_t i = 0; i < static_cast<std::size_t>(e.tablaja().sorokSzama()); ++i) {
    Feladat::Komponens k{e.sorNevei(i), {}, olvaso.kovetkezo()};
    for (std::string_view nev : k.nevek) {
      Oszlop o = e.oszlopSzama(nev);
      k.oszlopok.push_back(o);
      if (!latott[static_cast<std::size_t>(o)]) {
        latott[static_cast<std::size_t>(o)] = true;
        f.elsoSorrend.push_back(o);
      }
    }
    std::sort(k.oszlopok.begin(), k.oszlopok.end());
    k.oszlopok.erase(std::unique(k.oszlopok.begin(), k.oszlopok.end()), k.oszlopok.end());
    f.komponensek.push_back(std::move(k));
  }
  f.helye.resize(f.oszlopok.size());
  for (std::size_t i = 0; i < f.elsoSorrend.size(); ++i)
    f.helye[static_cast<std::size_t>(f.elsoSorrend[i])] = static_cast<Oszlop>(i);

  // Before the dependency section: one line per component and the empty line.
  const std::size_t elotte = f.komponensek.size() + 1;
  std::vector<std::string_view> balSzoveg;
  fuggosegSzovegenkent(e.fuggosegSzakasz(), [&](std::size_t szam, std::string_view szoveg) {
    f.sorok.push_back({elotte + szam, szoveg});
    std::size_t bal = f.nevek.size();
    bool idegen = false;
    balSzoveg.clear();
    fuggosegReszei(
        szoveg,
        [&](std::string_view nev) {
          Oszlop o = e.oszlopSzama(nev);
          idegen = idegen || o == oszlopDb;
          f.nevek.push_back(o);
          balSzoveg.push_back(nev);
        },
        [&](std::string_view nev) {
          Oszlop o = e.oszlopSzama(nev);
          Feladat::Rekord r{f.sorok.size() - 1, bal, static_cast<std::uint32_t>(f.nevek.size() - bal), o,
                            Feladat::nincsSzoveg};
          if (idegen || o == oszlopDb) {
            r.szovegEleje = f.szovegek.size();
            f.szovegek.insert(f.szovegek.end(), balSzoveg.begin(), balSzoveg.end());
            f.szovegek.push_back(nev);
          }
          f.rekordok.push_back(r);
        });
    return true;
  });
  return f;
}
