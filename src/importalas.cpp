#include "importalas.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "jelsor.h"
#include "megjelenites.h"

namespace {

using Fajta = Importalt::Uzenet::Fajta;

// ---- Pieces --------------------------------------------------------------

// A run of tokens [eleje, vege), and whether the separator before it and
// the one after it are tight (no space after the comma: A,B).
struct Resz {
  std::size_t eleje, vege;
  bool szorosElotte = false, szorosUtana = false;
};

class Olvaso {
public:
  Olvaso(std::vector<Token> t, Importalt &ki) : t(std::move(t)), ki(ki) {}

  // Where each bracket closes, or an error for each that does not; an
  // error for each mark that has no place in notation.
  bool zarojelek() {
    for (std::size_t i = 0; i < t.size(); ++i) {
      const Token &x = t[i];
      if (x.jel == Jel::majdnem) {
        // A-B, A>B: an arrow half typed.
        std::string javaslat = "->";
        if (i > 0 && t[i - 1].jel == Jel::szo && van(t, i + 1, Jel::szo))
          javaslat = utf8(t[i - 1].szoveg) + "->" + utf8(t[i + 1].szoveg);
        ki.hibak.push_back({Fajta::nyilHelyett, x.szovegSorSzam, x.karakter, utf8(x.szoveg), javaslat});
      } else if (x.jel == Jel::olvashatatlan && idezojel(x.szoveg)) {
        // A quote left open (one closed is a student's answer, taken out
        // before): said once, with what to do.
        if (!idezetVolt)
          ki.hibak.push_back({Fajta::idezet, x.szovegSorSzam, x.karakter, utf8(x.szoveg)});
        idezetVolt = true;
      } else if (x.jel == Jel::olvashatatlan || x.jel == Jel::pont || x.jel == Jel::kerdo) {
        ki.hibak.push_back({Fajta::olvashatatlan, x.szovegSorSzam, x.karakter, utf8(x.szoveg)});
      }
    }
    par.assign(t.size(), 0);
    std::vector<std::size_t> nyitott;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i].jel == Jel::nyito) {
        if (nyitott.size() == Importalt::zarojelMelyseg) {
          ki.hibak.push_back({Fajta::melyZarojel, t[i].szovegSorSzam, t[i].karakter, utf8(t[i].szoveg)});
          return false;
        }
        nyitott.push_back(i);
      } else if (t[i].jel == Jel::zaro) {
        if (nyitott.empty() || t[nyitott.back()].zarojel != t[i].zarojel) {
          ki.hibak.push_back({Fajta::zarojel, t[i].szovegSorSzam, t[i].karakter, utf8(t[i].szoveg)});
          return false;
        }
        par[nyitott.back()] = i;
        nyitott.pop_back();
      }
    }
    if (!nyitott.empty()) {
      const Token &n = t[nyitott.back()];
      ki.hibak.push_back({Fajta::zarojel, n.szovegSorSzam, n.karakter, utf8(n.szoveg)});
      return false;
    }
    return true;
  }

  bool szoros(std::size_t elvalaszto) const {
    return t[elvalaszto].jel == Jel::elvalaszto && elvalaszto + 1 < t.size() &&
           t[elvalaszto + 1].szovegSorSzam == t[elvalaszto].szovegSorSzam &&
           t[elvalaszto + 1].karakter == t[elvalaszto].karakter + 1;
  }

  // Splits [eleje, vege) at separators (and line ends) outside brackets.
  std::vector<Resz> darabok(Resz r, bool sorVegen) const {
    std::vector<Resz> ki;
    Resz d{r.eleje, r.eleje};
    for (std::size_t i = r.eleje; i < r.vege; ++i) {
      if (t[i].jel == Jel::nyito) {
        i = par[i];
      } else if (t[i].jel == Jel::elvalaszto || (sorVegen && t[i].jel == Jel::ujSor)) {
        d.vege = i;
        d.szorosUtana = szoros(i);
        ki.push_back(d);
        d = {i + 1, i + 1, szoros(i)};
      }
    }
    d.vege = r.vege;
    ki.push_back(d);
    // Line ends inside a piece of a set are spaces.
    ki.erase(std::remove_if(ki.begin(), ki.end(), [&](const Resz &x) { return ures(x); }), ki.end());
    return ki;
  }

  // The top level: line by line, each line's pieces.
  std::vector<std::vector<Resz>> szovegSorok() const {
    std::vector<std::vector<Resz>> ki;
    std::size_t kezdet = 0;
    for (std::size_t i = 0; i <= t.size(); ++i) {
      if (i < t.size() && t[i].jel == Jel::nyito) {
        i = par[i];
        continue;
      }
      if (i == t.size() || t[i].jel == Jel::ujSor) {
        ki.push_back(darabok({kezdet, i}, false));
        kezdet = i + 1;
      }
    }
    return ki;
  }

  bool ures(Resz r) const {
    for (std::size_t i = r.eleje; i < r.vege; ++i)
      if (t[i].jel != Jel::ujSor)
        return false;
    return true;
  }

  std::vector<Token> t;
  std::vector<std::size_t> par;
  Importalt &ki;
  bool idezetVolt = false;
};

// A name as read, with where it stands.
struct Nev {
  std::u32string szoveg;
  std::size_t szovegSorSzam, karakter;
};

// What a piece turned out to be.
struct Elem {
  enum class Fajta { komponens, fuggoseg, relacio } fajta;
  // A component's or a relation's names are in `bal`.
  std::vector<Nev> bal, jobb;
  std::u32string relacioNev;
  std::size_t szovegSorSzam = 0, karakter = 0;
  // A component written in brackets is never read as part of a dependency.
  bool zarojeles = false;
  // A relation written X = names, without brackets: R = A, B, C lists on.
  bool felsorolt = false;
  bool szorosElotte = false, szorosUtana = false;
  // A multivalued dependency, X ->> Y.
  bool tobberteku = false;
};

std::string nevekSzovege(const std::vector<Nev> &nevek) {
  std::string s;
  for (std::size_t i = 0; i < nevek.size(); ++i)
    s += (i ? ", " : "") + utf8(nevek[i].szoveg);
  return s;
}

class Ertelmezo {
public:
  Ertelmezo(const Olvaso &o, Importalt &ki, bool betuk) : o(o), t(o.t), ki(ki), betuk(betuk) {}

  std::vector<Elem> elemek;

  // Reads a group of pieces (a line, or a set's content), where names
  // that stand without an arrow beside dependencies belong to them.
  void csoport(const std::vector<Resz> &reszek, bool halmazban) {
    std::vector<Elem> sajat;
    for (const Resz &r : reszek)
      for (Elem &x : darab(r, halmazban)) {
        x.szorosElotte = r.szorosElotte;
        x.szorosUtana = r.szorosUtana;
        sajat.push_back(std::move(x));
      }
    auto puszta = [](const Elem &x) { return x.fajta == Elem::Fajta::komponens && !x.zarojeles; };
    // R = A, B, C: one name after another, a relation's list.
    for (std::size_t k = 0; k < sajat.size(); ++k) {
      if (sajat[k].fajta != Elem::Fajta::relacio || !sajat[k].felsorolt || sajat[k].bal.size() != 1)
        continue;
      std::size_t v = k + 1;
      while (v < sajat.size() && puszta(sajat[v]) && sajat[v].bal.size() == 1)
        sajat[k].bal.push_back(sajat[v++].bal[0]);
      sajat.erase(sajat.begin() + static_cast<std::ptrdiff_t>(k + 1),
                  sajat.begin() + static_cast<std::ptrdiff_t>(v));
    }
    if (std::none_of(sajat.begin(), sajat.end(),
                     [](const Elem &x) { return x.fajta == Elem::Fajta::fuggoseg; })) {
      for (Elem &x : sajat)
        elemek.push_back(std::move(x));
      return;
    }
    // Bare lists of names beside dependencies belong to them: after the
    // last one, to its right side (A -> B, C); before the first, to its
    // left side (A, B -> C); between two, as the spacing says, where
    // exactly one of the separators around them has a space after it
    // (A -> B, C,D -> E is C,D -> E); else to the one before, and said.
    std::vector<Elem> osszevont;
    for (std::size_t k = 0; k < sajat.size();) {
      if (!puszta(sajat[k])) {
        osszevont.push_back(std::move(sajat[k++]));
        continue;
      }
      std::size_t v = k;
      while (v < sajat.size() && puszta(sajat[v]))
        ++v;
      bool elotte = !osszevont.empty() && osszevont.back().fajta == Elem::Fajta::fuggoseg;
      bool utana = v < sajat.size() && sajat[v].fajta == Elem::Fajta::fuggoseg;
      // Names [k, hatar) go to the right side before, the rest to the left side after.
      std::size_t hatar = elotte ? v : k;
      if (elotte && utana) {
        std::vector<std::size_t> lazak;
        for (std::size_t i = k; i <= v; ++i)
          if (!(i < v ? sajat[i].szorosElotte : sajat[v - 1].szorosUtana))
            lazak.push_back(i);
        if (lazak.size() == 1) {
          hatar = lazak[0];
        } else {
          std::vector<Nev> futo;
          for (std::size_t i = k; i < v; ++i)
            futo.insert(futo.end(), sajat[i].bal.begin(), sajat[i].bal.end());
          std::vector<Nev> bal = futo;
          bal.insert(bal.end(), sajat[v].bal.begin(), sajat[v].bal.end());
          ki.figyelmeztetesek.push_back({Fajta::ketertelmu, futo[0].szovegSorSzam, futo[0].karakter,
                                         nevekSzovege(futo),
                                         "{" + nevekSzovege(bal) + "} -> " + nevekSzovege(sajat[v].jobb)});
        }
      }
      for (std::size_t i = k; i < hatar; ++i)
        osszevont.back().jobb.insert(osszevont.back().jobb.end(), sajat[i].bal.begin(), sajat[i].bal.end());
      std::vector<Nev> varo;
      for (std::size_t i = hatar; i < v; ++i)
        varo.insert(varo.end(), sajat[i].bal.begin(), sajat[i].bal.end());
      if (!varo.empty()) {
        if (utana)
          sajat[v].bal.insert(sajat[v].bal.begin(), varo.begin(), varo.end());
        else
          // Names before no dependency at all: a component after all.
          osszevont.push_back(
              {Elem::Fajta::komponens, varo, {}, {}, varo[0].szovegSorSzam, varo[0].karakter});
      }
      k = v;
    }
    for (Elem &x : osszevont)
      elemek.push_back(std::move(x));
  }

private:
  // The names of the tokens [eleje, vege): words (split into letters when
  // letters are names) and the contents of brackets.
  std::vector<Nev> nevek(std::size_t eleje, std::size_t vege) {
    std::vector<Nev> n;
    for (std::size_t i = eleje; i < vege; ++i) {
      const Token &x = t[i];
      if (x.jel == Jel::szo) {
        szoNevei(x, n);
      } else if (x.jel == Jel::nyito) {
        std::vector<Nev> belul = nevek(i + 1, o.par[i]);
        n.insert(n.end(), belul.begin(), belul.end());
        i = o.par[i];
      } else if (x.jel != Jel::elvalaszto && x.jel != Jel::ujSor) {
        ki.hibak.push_back({Fajta::olvashatatlan, x.szovegSorSzam, x.karakter, utf8(x.szoveg)});
      }
    }
    return n;
  }

  void szoNevei(const Token &x, std::vector<Nev> &n) const {
    // Each letter where it stands.
    std::size_t k = 0;
    for (std::u32string &nev : ::szoNevei(x.szoveg, betuk)) {
      std::size_t hossz = nev.size();
      n.push_back({std::move(nev), x.szovegSorSzam, x.karakter + k});
      k += hossz;
    }
  }

  std::size_t atugorSorokat(std::size_t i, std::size_t vege) const {
    while (i < vege && t[i].jel == Jel::ujSor)
      ++i;
    return i;
  }

  bool kapcsos(std::size_t i, std::size_t vege) const {
    return i < vege && t[i].jel == Jel::nyito && t[i].zarojel == '{' && o.par[i] + 1 == vege;
  }

  // Whether [eleje, vege) is names and separators alone, each piece one name.
  bool egyesNevek(std::size_t eleje, std::size_t vege) const {
    for (std::size_t i = eleje; i < vege; ++i)
      if ((t[i].jel == Jel::szo && ::szoNevei(t[i].szoveg, betuk).size() != 1) ||
          (t[i].jel != Jel::szo && t[i].jel != Jel::elvalaszto && t[i].jel != Jel::ujSor) ||
          (t[i].jel == Jel::szo && van(t, i + 1, Jel::szo)))
        return false;
    return true;
  }

  // One piece: a relation R(...) or R = ..., a set X = {...} (or a lone
  // {...} outside a set), a dependency, or a component.
  std::vector<Elem> darab(Resz r, bool halmazban) {
    std::vector<Elem> e;
    r.eleje = atugorSorokat(r.eleje, r.vege);
    if (r.eleje >= r.vege)
      return e;
    const Token &elso = t[r.eleje];
    std::size_t kov = atugorSorokat(r.eleje + 1, r.vege);
    if (elso.jel == Jel::szo && kov < r.vege && t[kov].jel == Jel::nyito && t[kov].zarojel == '(' &&
        o.par[kov] + 1 == r.vege) {
      e.push_back(relacio(elso, nevek(kov + 1, o.par[kov])));
      return e;
    }
    if (elso.jel == Jel::szo && kov < r.vege && t[kov].jel == Jel::egyenlo) {
      std::size_t ertek = atugorSorokat(kov + 1, r.vege);
      if (kapcsos(ertek, r.vege)) {
        // R = {A, B, C}: a schema's names, not its components.
        if (semaNev(elso.szoveg) && egyesNevek(ertek + 1, o.par[ertek]))
          e.push_back(relacio(elso, nevek(ertek + 1, o.par[ertek])));
        else
          halmaz(ertek);
        return e;
      }
      if (nyilHelye({ertek, r.vege}) == r.vege) {
        // In a set, A = B is A -> B mistyped; R1 = AB names a component.
        if (halmazban && t[kov].szoveg == U"=" &&
            std::none_of(elso.szoveg.begin(), elso.szoveg.end(),
                         [](char32_t c) { return c >= '0' && c <= '9'; })) {
          ki.hibak.push_back({Fajta::nyilHelyett, t[kov].szovegSorSzam, t[kov].karakter, "=",
                              utf8(elso.szoveg) + "->" + szovege(t, ertek, r.vege, "")});
          return e;
        }
        e.push_back(relacio(elso, nevek(ertek, r.vege)));
        e.back().felsorolt = ertek < r.vege && t[ertek].jel == Jel::szo;
        return e;
      }
      // F: A -> B, a label before a dependency.
      r.eleje = ertek;
    }
    if (!halmazban && kapcsos(r.eleje, r.vege)) {
      halmaz(r.eleje);
      return e;
    }
    if (std::size_t nyil = nyilHelye(r); nyil < r.vege) {
      if (std::size_t masik = nyilHelye({nyil + 1, r.vege}); masik < r.vege) {
        ki.hibak.push_back(
            {Fajta::olvashatatlan, t[masik].szovegSorSzam, t[masik].karakter, utf8(t[masik].szoveg)});
        return e;
      }
      Elem f{Elem::Fajta::fuggoseg, nevek(r.eleje, nyil), nevek(nyil + 1, r.vege), {},
             t[nyil].szovegSorSzam, t[nyil].karakter};
      f.tobberteku = tobbertekuNyil(t[nyil].szoveg);
      if (f.bal.empty() || f.jobb.empty()) {
        ki.hibak.push_back({Fajta::uresOldal, t[nyil].szovegSorSzam, t[nyil].karakter, utf8(t[nyil].szoveg)});
      } else {
        e.push_back(std::move(f));
      }
      return e;
    }
    Elem k{Elem::Fajta::komponens,   nevek(r.eleje, r.vege), {}, {},
           t[r.eleje].szovegSorSzam, t[r.eleje].karakter};
    k.zarojeles = t[r.eleje].jel == Jel::nyito;
    if (k.bal.empty())
      ki.hibak.push_back({Fajta::uresKomponens, k.szovegSorSzam, k.karakter, ""});
    else
      e.push_back(std::move(k));
    return e;
  }

  Elem relacio(const Token &nev, std::vector<Nev> nevei) {
    Elem e{Elem::Fajta::relacio, std::move(nevei), {}, nev.szoveg, nev.szovegSorSzam, nev.karakter};
    if (e.bal.empty())
      ki.hibak.push_back({Fajta::uresKomponens, nev.szovegSorSzam, nev.karakter, utf8(nev.szoveg)});
    return e;
  }

  // A set { ... } at token `nyito`: its pieces as a group of their own.
  void halmaz(std::size_t nyito) {
    Ertelmezo belso(o, ki, betuk);
    belso.csoport(o.darabok({nyito + 1, o.par[nyito]}, true), true);
    for (Elem &x : belso.elemek)
      elemek.push_back(std::move(x));
  }

  std::size_t nyilHelye(Resz r) const {
    for (std::size_t i = r.eleje; i < r.vege; ++i) {
      if (t[i].jel == Jel::nyito)
        i = o.par[i];
      else if (t[i].jel == Jel::nyil)
        return i;
    }
    return r.vege;
  }

  const Olvaso &o;
  const std::vector<Token> &t;
  Importalt &ki;
  bool betuk;
};

// How the names look: a name with a lowercase letter, an underscore or a
// letter outside ASCII; or a list in brackets (a relation's, or a side of a
// dependency) with a word of several letters. The second alone, or an
// underscore, or a word whose letters repeat (SSN), is also what letters
// cannot be.
struct Kinezet {
  bool nevek = false, betukNem = false;
};
Kinezet kinezet(const Olvaso &o) {
  Kinezet k;
  const std::vector<Token> &t = o.t;
  auto cimke = [&](std::size_t i) {
    return i + 1 < t.size() &&
           (t[i + 1].jel == Jel::egyenlo || (t[i + 1].jel == Jel::nyito && t[i + 1].zarojel == '('));
  };
  auto tobbBetu = [](const std::u32string &szo) {
    return std::count_if(szo.begin(), szo.end(), [](char32_t c) { return !toldalek(c); }) > 1;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].jel != Jel::szo || cimke(i))
      continue;
    for (char32_t c : t[i].szoveg) {
      k.nevek = k.nevek || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
      k.betukNem = k.betukNem || c == '_';
    }
    std::vector<std::u32string> betuk = szoNevei(t[i].szoveg, true);
    std::sort(betuk.begin(), betuk.end());
    k.betukNem = k.betukNem || std::adjacent_find(betuk.begin(), betuk.end()) != betuk.end();
  }
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].jel != Jel::nyito)
      continue;
    std::size_t zaro = o.par[i];
    bool oldal =
        (i > 0 && t[i - 1].jel == Jel::nyil) || (zaro + 1 < t.size() && t[zaro + 1].jel == Jel::nyil);
    if (t[i].zarojel != '(' && !oldal)
      continue;
    bool lista = false, hosszu = false;
    for (std::size_t k2 = i + 1; k2 < zaro; ++k2) {
      if (t[k2].jel == Jel::nyito)
        k2 = o.par[k2];
      else if (t[k2].jel == Jel::elvalaszto)
        lista = true;
      else if (t[k2].jel == Jel::szo && !cimke(k2) && tobbBetu(t[k2].szoveg))
        hosszu = true;
    }
    if (hosszu && (lista || oldal))
      k.nevek = k.betukNem = true;
  }
  return k;
}

// Each name once, where it first stands. (Lookups are hashed throughout:
// a file of a million names given by mistake is read in proportion.)
std::vector<std::u32string> szovegek(const std::vector<Nev> &nevek) {
  std::vector<std::u32string> ki;
  std::unordered_set<std::u32string> volt;
  for (const Nev &n : nevek)
    if (volt.insert(n.szoveg).second)
      ki.push_back(n.szoveg);
  return ki;
}

using Oldalak = std::vector<std::pair<std::vector<std::u32string>, std::vector<std::u32string>>>;

// Subsets of R's names searched, and closure steps taken, before the
// projection gives up: a classroom's fragment is far below both.
constexpr std::size_t vetitesNevKorlat = 20;
constexpr std::uint64_t vetitesMunka = 50'000'000;

// F⁺ projected onto R (`r`): F's dependencies whose left side is in R, with
// their right-hand names in R, then for each set X of R's names that stand
// on some left side, smaller first, X -> what X⁺ under F reaches in R
// beyond what the dependencies before it give. Only left-hand names can
// make a left side minimal, so no other set is searched, and none at all
// when no name outside R is on a left side. `eredet`: for
// each dependency, the one of F it keeps, or SIZE_MAX for one added. False
// past the limits.
bool vetites(const std::vector<std::u32string> &r, const Oldalak &f, Oldalak &ki,
             std::vector<std::size_t> &eredet) {
  std::unordered_map<std::u32string, std::uint32_t> szam;
  for (const std::u32string &n : r)
    szam.emplace(n, static_cast<std::uint32_t>(szam.size()));
  const std::size_t rDb = r.size();
  auto szamai = [&](const std::vector<std::u32string> &nevek) {
    std::vector<std::uint32_t> v;
    for (const std::u32string &n : nevek)
      v.push_back(szam.emplace(n, static_cast<std::uint32_t>(szam.size())).first->second);
    return v;
  };
  using Szamozott = std::vector<std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>>;
  Szamozott teljes, reszleges;
  for (const auto &[bal, jobb] : f)
    teljes.push_back({szamai(bal), szamai(jobb)});
  std::uint64_t munka = 0;
  // X⁺ under `g`, by passes until nothing changes.
  auto lezaras = [&](std::vector<char> be, const Szamozott &g) {
    be.resize(szam.size(), 0);
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const auto &[bal, jobb] : g) {
        munka += bal.size() + 1;
        if (std::all_of(bal.begin(), bal.end(), [&](std::uint32_t o) { return be[o]; }))
          for (std::uint32_t o : jobb)
            if (!be[o])
              be[o] = valtozott = true;
      }
    }
    return be;
  };
  auto rben = [&](std::uint32_t o) { return o < rDb; };
  std::vector<std::uint32_t> balon;
  for (std::size_t i = 0; i < teljes.size(); ++i) {
    const auto &[bal, jobb] = teljes[i];
    for (std::uint32_t o : bal)
      if (rben(o) && std::find(balon.begin(), balon.end(), o) == balon.end())
        balon.push_back(o);
    if (!std::all_of(bal.begin(), bal.end(), rben))
      continue;
    std::vector<std::uint32_t> j;
    std::copy_if(jobb.begin(), jobb.end(), std::back_inserter(j), rben);
    if (j.empty())
      continue;
    reszleges.push_back({bal, j});
    ki.push_back({f[i].first, {}});
    for (std::uint32_t o : j)
      ki.back().second.push_back(r[o]);
    eredet.push_back(i);
  }
  // A name outside R on no left side adds nothing within R.
  const bool kivulBalon = std::any_of(teljes.begin(), teljes.end(), [&](const auto &d) {
    return !std::all_of(d.first.begin(), d.first.end(), rben);
  });
  if (!kivulBalon)
    return true;
  if (balon.size() > vetitesNevKorlat)
    return false;
  std::sort(balon.begin(), balon.end());
  const std::uint32_t db = static_cast<std::uint32_t>(balon.size());
  // Sets that reach all of R: no larger set adds anything.
  std::vector<std::uint32_t> szuperkulcsok;
  for (std::uint32_t k = 1; k <= db; ++k)
    // The sets of k names in increasing order of their bits.
    for (std::uint32_t x = (1u << k) - 1; x < (1u << db);) {
      if (std::none_of(szuperkulcsok.begin(), szuperkulcsok.end(),
                       [&](std::uint32_t s) { return (x & s) == s; })) {
        std::vector<char> be(rDb, 0);
        std::vector<std::uint32_t> bal;
        for (std::uint32_t i = 0; i < db; ++i)
          if (x >> i & 1) {
            be[balon[i]] = 1;
            bal.push_back(balon[i]);
          }
        const std::vector<char> fben = lezaras(be, teljes), gben = lezaras(be, reszleges);
        std::vector<std::uint32_t> uj;
        for (std::uint32_t o = 0; o < rDb; ++o)
          if (fben[o] && !gben[o])
            uj.push_back(o);
        if (std::all_of(fben.begin(), fben.begin() + static_cast<std::ptrdiff_t>(rDb),
                        [](char c) { return c; }))
          szuperkulcsok.push_back(x);
        if (!uj.empty()) {
          reszleges.push_back({bal, uj});
          ki.push_back({{}, {}});
          for (std::uint32_t o : bal)
            ki.back().first.push_back(r[o]);
          for (std::uint32_t o : uj)
            ki.back().second.push_back(r[o]);
          eredet.push_back(SIZE_MAX);
        }
        if (munka > vetitesMunka)
          return false;
      }
      const std::uint32_t c = x & (0u - x), s = x + c;
      x = (((x ^ s) >> 2) / c) | s;
    }
  return true;
}

// Reads the tokens one way into `ki` (which holds what was said before).
void olvasas(const Olvaso &o, bool betuk, Importalt &ki) {
  ki.olvasat = betuk ? Importalt::Olvasat::betuk : Importalt::Olvasat::nevek;
  Ertelmezo e(o, ki, betuk);
  for (const std::vector<Resz> &szovegSor : o.szovegSorok())
    e.csoport(szovegSor, false);
  if (!ki.hibak.empty())
    return;

  // R is a relation named R or U (r, u), or the first relation when it
  // holds every name of the other components and its name is not numbered
  // (R1); the other relations are components.
  std::vector<const Elem *> komponensek;
  const Elem *sema = nullptr;
  for (const Elem &x : e.elemek)
    if (x.fajta != Elem::Fajta::fuggoseg)
      komponensek.push_back(&x);
  for (const Elem *x : komponensek)
    if (x->fajta == Elem::Fajta::relacio && semaNev(x->relacioNev)) {
      sema = x;
      break;
    }
  // One relation alone, numbered or not (r1(a, b, c)), is the schema.
  if (!sema && komponensek.size() == 1 && komponensek[0]->fajta == Elem::Fajta::relacio)
    sema = komponensek[0];
  if (!sema) {
    auto elso = std::find_if(komponensek.begin(), komponensek.end(),
                             [](const Elem *x) { return x->fajta == Elem::Fajta::relacio; });
    // R1, R2: names that number components.
    if (elso != komponensek.end() && komponensek.size() > 1 && !toldalek((*elso)->relacioNev.back())) {
      std::unordered_set<std::u32string> nevei;
      for (const Nev &n : (*elso)->bal)
        nevei.insert(n.szoveg);
      bool mind = std::all_of(komponensek.begin(), komponensek.end(), [&](const Elem *x) {
        return x == *elso || std::all_of(x->bal.begin(), x->bal.end(),
                                         [&](const Nev &n) { return nevei.count(n.szoveg) > 0; });
      });
      if (mind)
        sema = *elso;
    }
  }
  komponensek.erase(std::remove(komponensek.begin(), komponensek.end(), sema), komponensek.end());
  // R and F alone ask the design questions: R is the file's one component.
  if (komponensek.empty() && sema && !sema->bal.empty()) {
    komponensek.push_back(sema);
    ki.felbontasNelkul = true;
    ki.figyelmeztetesek.push_back({Fajta::felbontasNelkul, 0, 0, utf8(sema->relacioNev)});
  }
  if (komponensek.empty()) {
    ki.hibak.push_back({Fajta::nincsKomponens});
    return;
  }

  std::set<std::u32string> komponensNevek;
  for (const Elem *x : komponensek)
    for (const Nev &n : x->bal)
      komponensNevek.insert(n.szoveg);
  if (sema) {
    ki.vanSema = true;
    std::vector<std::u32string> r = szovegek(sema->bal);
    const std::unordered_set<std::u32string> rben(r.begin(), r.end());
    for (const std::u32string &n : r)
      ki.sema.push_back(utf8(n));
    std::unordered_set<std::u32string> hianyzik;
    for (const Nev &n : sema->bal)
      if (!komponensNevek.count(n.szoveg) && hianyzik.insert(n.szoveg).second)
        ki.hibak.push_back({Fajta::nincsKomponensben, n.szovegSorSzam, n.karakter, utf8(n.szoveg)});
    // A name not in R, said once where it first stands.
    std::unordered_set<std::u32string> mondott;
    auto nincsR = [&](const Nev &n) {
      if (!rben.count(n.szoveg) && mondott.insert(n.szoveg).second)
        ki.figyelmeztetesek.push_back({Fajta::nincsSemaban, n.szovegSorSzam, n.karakter, utf8(n.szoveg)});
    };
    for (const Elem *x : komponensek)
      if (x != sema)
        std::for_each(x->bal.begin(), x->bal.end(), nincsR);
    // A name of F alone outside R leaves R's dependencies to be worked out
    // (below), unless a component is outside R too: the exercise is then
    // no decomposition of R, and each such name is said.
    if (!mondott.empty())
      for (const Elem &x : e.elemek)
        if (x.fajta == Elem::Fajta::fuggoseg) {
          std::for_each(x.bal.begin(), x.bal.end(), nincsR);
          std::for_each(x.jobb.begin(), x.jobb.end(), nincsR);
        }
  }
  if (!ki.hibak.empty())
    return;

  // The exercise file; its names in Windows-1250 unless one needs UTF-8.
  std::vector<std::vector<std::u32string>> sorok;
  for (const Elem *x : komponensek) {
    sorok.push_back(szovegek(x->bal));
    ki.komponensGepelve.push_back({x->bal[0].szovegSorSzam, x->bal[0].karakter});
  }
  std::vector<std::pair<std::vector<std::u32string>, std::vector<std::u32string>>> fuggosegek;
  // The multivalued dependencies stay out of the exercise file: ljcheck
  // reads functional ones only, and a warning says so.
  for (const Elem &x : e.elemek)
    if (x.fajta == Elem::Fajta::fuggoseg && !x.tobberteku) {
      fuggosegek.push_back({szovegek(x.bal), szovegek(x.jobb)});
      ki.fuggosegGepelve.push_back({x.bal[0].szovegSorSzam, x.bal[0].karakter});
    }
  for (const Elem &x : e.elemek)
    if (x.fajta == Elem::Fajta::fuggoseg && x.tobberteku) {
      Importalt::Fuggoseg f;
      for (const std::u32string &n : szovegek(x.bal))
        f.bal.push_back(utf8(n));
      for (const std::u32string &n : szovegek(x.jobb))
        f.jobb.push_back(utf8(n));
      if (ki.tobbertekuek.empty()) {
        auto oldal = [&](const std::vector<std::string> &nevek) {
          std::string s;
          for (const std::string &n : nevek)
            s += (s.empty() || betuk ? "" : ",") + n;
          return s;
        };
        ki.figyelmeztetesek.push_back(
            {Fajta::tobbertekuFd, x.szovegSorSzam, x.karakter, oldal(f.bal) + " ->> " + oldal(f.jobb)});
      }
      ki.tobbertekuek.push_back(std::move(f));
    }
  std::vector<std::u32string> r;
  if (sema) {
    r = szovegek(sema->bal);
  } else {
    std::unordered_set<std::u32string> unioban;
    for (const auto &sor : sorok)
      for (const std::u32string &n : sor)
        if (unioban.insert(n).second)
          r.push_back(n);
  }
  if (!sema) {
    const std::vector<std::u32string> &unio = r;
    // A line a person reads: past 20 names, how many there are.
    constexpr std::size_t mutatott = 20;
    std::string nevek;
    for (std::size_t i = 0; i < unio.size() && i < mutatott; ++i)
      nevek += (i ? ", " : "") + utf8(unio[i]);
    if (unio.size() > mutatott)
      nevek += ", ... (" + std::to_string(unio.size()) + " names)";
    ki.figyelmeztetesek.push_back({Fajta::nincsSema, 0, 0, nevek});
  }
  // Names of F outside a schema given, each once where it first stands:
  // R's dependencies are then those F implies among R's names. Without a
  // schema, R is whatever the components name, and F stays as typed.
  if (sema && std::none_of(ki.figyelmeztetesek.begin(), ki.figyelmeztetesek.end(),
                           [](const Importalt::Uzenet &u) { return u.fajta == Fajta::nincsSemaban; })) {
    const std::unordered_set<std::u32string> rben(r.begin(), r.end());
    std::vector<const Nev *> kivul;
    std::unordered_set<std::u32string> volt;
    for (const Elem &x : e.elemek)
      if (x.fajta == Elem::Fajta::fuggoseg && !x.tobberteku)
        for (const std::vector<Nev> *oldal : {&x.bal, &x.jobb})
          for (const Nev &n : *oldal)
            if (!rben.count(n.szoveg) && volt.insert(n.szoveg).second)
              kivul.push_back(&n);
    if (!kivul.empty()) {
      std::string nevek;
      for (const Nev *n : kivul)
        nevek += (nevek.empty() ? "" : ", ") + utf8(n->szoveg);
      Oldalak vetitett;
      std::vector<std::size_t> eredet;
      if (!vetites(r, fuggosegek, vetitett, eredet)) {
        ki.hibak.push_back({Fajta::vetitesTulNagy, kivul[0]->szovegSorSzam, kivul[0]->karakter, nevek});
        return;
      }
      // The dependencies added, as the sheet writes names.
      std::string hozzaadott;
      auto oldal = [&](const std::vector<std::u32string> &v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i)
          s += (i && !betuk ? "," : "") + utf8(v[i]);
        return s;
      };
      std::vector<Importalt::Gepelt> gepelve;
      for (std::size_t i = 0; i < vetitett.size(); ++i) {
        if (eredet[i] != SIZE_MAX) {
          gepelve.push_back(ki.fuggosegGepelve[eredet[i]]);
          continue;
        }
        gepelve.push_back({kivul[0]->szovegSorSzam, kivul[0]->karakter});
        hozzaadott +=
            (hozzaadott.empty() ? "" : ", ") + oldal(vetitett[i].first) + " -> " + oldal(vetitett[i].second);
      }
      ki.fuggosegGepelve = std::move(gepelve);
      fuggosegek = std::move(vetitett);
      ki.rKivul = true;
      ki.figyelmeztetesek.push_back(
          {Fajta::vetitett, kivul[0]->szovegSorSzam, kivul[0]->karakter, nevek, hozzaadott});
    }
  }
  auto mindenNev = [&](auto f) {
    for (const auto &sor : sorok)
      std::for_each(sor.begin(), sor.end(), f);
    for (const auto &[bal, jobb] : fuggosegek) {
      std::for_each(bal.begin(), bal.end(), f);
      std::for_each(jobb.begin(), jobb.end(), f);
    }
  };
  mindenNev([&](const std::u32string &n) { ki.utf8 = ki.utf8 || !windows1250Bajtok(n); });
  auto bajtok = [&](const std::u32string &n) { return ki.utf8 ? utf8(n) : *windows1250Bajtok(n); };
  auto lista = [&](const std::vector<std::u32string> &nevek) {
    std::string s;
    for (std::size_t i = 0; i < nevek.size(); ++i)
      s += (i ? "," : "") + bajtok(nevek[i]);
    return s;
  };
  for (const auto &sor : sorok) {
    ki.fajl += lista(sor) + "\n";
    std::vector<std::string> k;
    for (const std::u32string &n : sor)
      k.push_back(utf8(n));
    ki.komponensek.push_back(std::move(k));
  }
  ki.fajl += "\n";
  for (const auto &[bal, jobb] : fuggosegek)
    ki.fajl += lista(bal) + "->" + lista(jobb) + "\n";
  for (const Elem &x : e.elemek)
    if (x.fajta == Elem::Fajta::fuggoseg && !x.tobberteku) {
      Importalt::Fuggoseg f;
      for (const std::u32string &n : szovegek(x.bal))
        f.bal.push_back(utf8(n));
      for (const std::u32string &n : szovegek(x.jobb))
        f.jobb.push_back(utf8(n));
      ki.fuggosegek.push_back(std::move(f));
    }
}

// How well the exercise names the same things in its schema, F and
// decomposition: 2 when read without error, no name outside R (the schema,
// or what the components name), and no component that shares no name with
// R, F or another component; 1 when so but for names of F alone outside R,
// each dependency naming something of R (a fragment's reading); else 0.
int egyezes(const Importalt &im) {
  if (!im.hibak.empty())
    return 0;
  for (const Importalt::Uzenet &u : im.figyelmeztetesek)
    if (u.fajta == Fajta::nincsSemaban)
      return 0;
  // Without a schema too, R is what the components name.
  std::unordered_set<std::string> r(im.sema.begin(), im.sema.end());
  for (const std::vector<std::string> &k : im.komponensek)
    r.insert(k.begin(), k.end());
  auto rbol = [&](const std::string &n) { return r.count(n) > 0; };
  bool kivul = false;
  for (const Importalt::Fuggoseg &f : im.fuggosegek) {
    if (std::none_of(f.bal.begin(), f.bal.end(), rbol) && std::none_of(f.jobb.begin(), f.jobb.end(), rbol))
      return 0;
    kivul = kivul || !std::all_of(f.bal.begin(), f.bal.end(), rbol) ||
            !std::all_of(f.jobb.begin(), f.jobb.end(), rbol);
  }
  const int jo = kivul ? 1 : 2;
  std::unordered_set<std::string> mashol(im.sema.begin(), im.sema.end());
  for (const Importalt::Fuggoseg &f : im.fuggosegek) {
    mashol.insert(f.bal.begin(), f.bal.end());
    mashol.insert(f.jobb.begin(), f.jobb.end());
  }
  if (im.komponensek.size() + (mashol.empty() ? 0 : 1) < 2)
    return jo;
  // In how many components each name stands.
  std::unordered_map<std::string, std::size_t> hanyban;
  for (const std::vector<std::string> &k : im.komponensek)
    for (const std::string &n : std::unordered_set<std::string>(k.begin(), k.end()))
      ++hanyban[n];
  for (const std::vector<std::string> &k : im.komponensek)
    if (std::none_of(k.begin(), k.end(),
                     [&](const std::string &n) { return mashol.count(n) || hanyban[n] > 1; }))
      return 0;
  return jo;
}

} // namespace

Importalt jelekbol(std::vector<Token> t, std::optional<Importalt::Olvasat> olvasat, Importalt ki) {
  Olvaso o(std::move(t), ki);
  if (!o.zarojelek() || !ki.hibak.empty())
    return ki;
  ki.valasztott = !olvasat;
  Kinezet k = kinezet(o);
  if (olvasat) {
    // Asked for, it is read so; where it does not fit, that is said.
    olvasas(o, *olvasat == Importalt::Olvasat::betuk, ki);
    // A name not in R is said already, each where it stands.
    bool mondva = std::any_of(ki.figyelmeztetesek.begin(), ki.figyelmeztetesek.end(),
                              [](const Importalt::Uzenet &u) { return u.fajta == Fajta::nincsSemaban; });
    if (ki.hibak.empty() && !mondva &&
        !(egyezes(ki) > 0 && !(*olvasat == Importalt::Olvasat::betuk && k.betukNem)))
      ki.figyelmeztetesek.push_back(
          {Fajta::nemEgybehangzo, 0, 0, *olvasat == Importalt::Olvasat::betuk ? "--letters" : "--names"});
    return ki;
  }
  Importalt latszo = ki, masik = ki;
  olvasas(o, !k.nevek, latszo);
  olvasas(o, k.nevek, masik);
  auto jo = [&](const Importalt &im) {
    return im.olvasat == Importalt::Olvasat::betuk && k.betukNem ? 0 : egyezes(im);
  };
  const int latszoJo = jo(latszo), masikJo = jo(masik);
  if (latszo.fajl == masik.fajl && latszo.hibak.empty() == masik.hibak.empty())
    return latszo;
  if (latszoJo != masikJo)
    return latszoJo > masikJo ? latszo : masik;
  if (!latszo.hibak.empty() && masik.hibak.empty())
    latszo = std::move(masik);
  if (latszo.hibak.empty())
    latszo.figyelmeztetesek.push_back(
        {latszoJo > 0 ? Fajta::ketOlvasat : Fajta::egyikOlvasat, 0, 0,
         latszo.olvasat == Importalt::Olvasat::betuk ? "--names" : "--letters"});
  return latszo;
}

const Importalt::Gepelt *Importalt::gepelve(std::size_t fajlSor) const {
  if (fajlSor >= 1 && fajlSor <= komponensGepelve.size())
    return &komponensGepelve[fajlSor - 1];
  std::size_t f = fajlSor - komponensGepelve.size() - 2;
  return fajlSor > komponensGepelve.size() + 1 && f < fuggosegGepelve.size() ? &fuggosegGepelve[f] : nullptr;
}
std::string komponensSorkent(const Importalt &im, std::string_view szoveg) {
  std::string ki;
  for (const Token &x : tokenek(kodpontok(szoveg, Kodlap::utf8))) {
    if (x.jel == Jel::elvalaszto || x.jel == Jel::ujSor || x.jel == Jel::nyito || x.jel == Jel::zaro)
      continue;
    std::vector<std::u32string> nevek = x.jel == Jel::szo
                                            ? szoNevei(x.szoveg, im.olvasat == Importalt::Olvasat::betuk)
                                            : std::vector<std::u32string>{x.szoveg};
    for (const std::u32string &n : nevek) {
      std::optional<std::string> bajtok = im.utf8 ? std::nullopt : windows1250Bajtok(n);
      ki += (ki.empty() ? "" : ",") + (bajtok ? *bajtok : utf8(n));
    }
  }
  return ki;
}

namespace {

// What to do with a bracket that has no pair.
std::string zarojelPar(const std::string &zarojel) {
  static const std::pair<const char *, const char *> parok[] = {{"(", ")"}, {"{", "}"}, {"[", "]"}};
  for (const auto &[nyito, zaro] : parok) {
    if (zarojel == nyito)
      return std::string("close it with '") + zaro + "'";
    if (zarojel == zaro)
      return std::string("open it with '") + nyito + "', or leave it out";
  }
  return "close it, or leave it out";
}

} // namespace

std::string uzenetLeirasa(const Importalt::Uzenet &u) {
  // What was typed is said with its control characters escaped, so that no
  // text can drive the terminal it is said on.
  const std::string nev = lathato(u.nev), javaslat = lathato(u.javaslat);
  switch (u.fajta) {
  case Fajta::olvashatatlan:
    return "cannot read '" + nev + "' here: leave it out (a name is letters, digits, _ and ')";
  case Fajta::idezet:
    return "'" + nev +
           "' opens a quote that no quote mark closes: close the student's answer with one, and it is marked "
           "as "
           "an answer sheet";
  case Fajta::zarojel:
    return "'" + nev + "' has no bracket to match it: " + zarojelPar(nev);
  case Fajta::melyZarojel:
    return "'" + nev + "' opens a bracket inside " + std::to_string(Importalt::zarojelMelyseg) +
           " others: no exercise nests them so deep";
  case Fajta::uresOldal:
    return "a dependency with nothing on one side of '" + nev +
           "': write it X -> Y, a name or more on each side";
  case Fajta::uresKomponens:
    return "a component with no names" + (nev.empty() ? "" : " (" + nev + ")") +
           ": write its names (AB, R1(A, B)), or leave it out";
  case Fajta::nincsKomponens:
    return "no schema and no decomposition: write R (R(A,B,C)) for the design questions, or the components "
           "(rho = {AB, BC}, R1(A,B), R2(B,C)) to check a decomposition";
  case Fajta::nincsKomponensben:
    return nev + " is in no component: the components are not a decomposition of R";
  case Fajta::nyilHelyett:
    return "cannot read '" + nev + "' here: did you mean " + javaslat + "?";
  case Fajta::nincsSemaban:
    return nev + " is not in R";
  case Fajta::vetitesTulNagy:
    return nev + (nev.find(',') == std::string::npos ? " is" : " are") +
           " not in R, and R has too many names on left sides (past " + std::to_string(vetitesNevKorlat) +
           ") to work out what F implies among them: add " + nev +
           " to R, or leave out the dependencies that name " +
           (nev.find(',') == std::string::npos ? "it" : "them");
  case Fajta::tobbertekuFd:
    return "F holds multivalued dependencies (" + nev +
           "): the exercise file, and ljcheck's verdict, are for the functional ones alone; "
           "ljcheck-explain --homework --mvd answers with both";
  case Fajta::osszevonasFd:
    return "with the multivalued dependencies, F implies " + nev +
           ", which the functional ones alone do not (coalescence): the keys, the normal forms up to BCNF, "
           "the covers and preservation are for the functional ones alone; 4NF and the chase with both "
           "kinds use it";
  case Fajta::valaszIdezve:
    return "a student's answer is quoted here: it is no part of the exercise, and is marked as an answer "
           "sheet";
  case Fajta::vetitett:
    return nev + (nev.find(',') == std::string::npos ? " is" : " are") +
           " not in R: R's dependencies are those F implies among R's names (" +
           (javaslat.empty() ? "the dependencies that name " + nev + " give no more"
                             : "through " + nev + ": " + javaslat) +
           ")";
  case Fajta::nincsSema:
    return "no schema is given: R is taken as the union of the components, " + nev;
  case Fajta::kihagyva:
    return "skipped \"" + nev + "\" (not notation)";
  case Fajta::ketertelmu:
    return "the spacing does not say whose " + nev + " is: read with the dependency before it; if " + nev +
           " belongs to the one after, write " + javaslat;
  case Fajta::ketOlvasat:
    return "the names read both as letters and as words; read as their look suggests (" + nev +
           " reads them the other way)";
  case Fajta::nemEgybehangzo:
    return "read as " + nev +
           " asks, the schema, F and the decomposition do not name the same things (a "
           "component shares no name with anything else, or a word cannot be letters)";
  case Fajta::felbontasNelkul:
    return "no decomposition is given: only the design questions are asked of " + nev +
           " and F (the exercise file holds " + nev + " as its one component)";
  case Fajta::egyikOlvasat:
    return "neither as letters nor as words do the schema, F and the decomposition name the same things; "
           "read "
           "as the names look (" +
           nev + " reads them the other way)";
  }
  return "";
}

std::optional<std::string> fajlNeve(const Importalt &im, const std::string &nev) {
  return im.utf8 ? std::optional<std::string>(nev) : windows1250Bajtok(kodpontok(nev, Kodlap::utf8));
}

std::string tankonyviSzoveg(const std::vector<std::string> &r,
                            const std::vector<std::vector<std::string>> &komponensek,
                            const std::vector<std::pair<std::vector<std::string>, std::string>> &f,
                            bool szavak, const TobbertekuSzoveg &mvd) {
  auto nevei = [](const std::vector<std::string> &nevek, const char *koze) {
    std::string ki;
    for (const std::string &n : nevek)
      ki += (ki.empty() ? "" : koze) + n;
    return ki;
  };
  std::string ki = "R(" + nevei(r, szavak ? ", " : ",") + ")\nF = {";
  for (std::size_t i = 0; i < f.size(); ++i)
    ki += (i ? ", " : "") + nevei(f[i].first, szavak ? " " : "") + " \u2192 " + f[i].second;
  for (std::size_t i = 0; i < mvd.size(); ++i)
    ki += (i || !f.empty() ? ", " : "") + nevei(mvd[i].first, szavak ? " " : "") + " \u21A0 " +
          nevei(mvd[i].second, szavak ? " " : "");
  ki += "}\n";
  if (komponensek.empty())
    return ki;
  ki += "\u03C1 = {";
  for (std::size_t i = 0; i < komponensek.size(); ++i)
    ki += (i ? ", " : "") + (szavak ? "(" + nevei(komponensek[i], ", ") + ")" : nevei(komponensek[i], ""));
  return ki + "}\n";
}

std::string uzenetSzovege(const Importalt::Uzenet &u) {
  return (u.szovegSorSzam ? std::to_string(u.szovegSorSzam) + ":" + std::to_string(u.karakter) + ": " : " ") +
         uzenetLeirasa(u);
}
const char *olvasatSzovege(Importalt::Olvasat olvasat) {
  return olvasat == Importalt::Olvasat::betuk ? "letters (AB is A and B); --names reads words"
                                              : "names (SSN is one name); --letters reads letters";
}
