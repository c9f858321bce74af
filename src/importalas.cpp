#include "importalas.h"

#include "megjelenites.h"
#include "nyilak.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

using Fajta = Importalt::Uzenet::Fajta;

// ---- Characters ----------------------------------------------------------

// The text as code points: UTF-8 when it is valid, else Windows-1250.
std::u32string dekodol(std::string_view s) {
  return kodpontok(s, kodolasa(s) == Kodolas::nyolcBites ? Kodlap::windows1250 : Kodlap::utf8);
}

bool betu(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF) ||
         (c >= 0x400 && c <= 0x4FF) || (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
}
// What stays with the letter before it when letters are names: A1, B'.
bool toldalek(char32_t c) { return (c >= '0' && c <= '9') || c == '\'' || c == 0x2032 || c == '_'; }
bool nevKarakter(char32_t c) { return betu(c) || toldalek(c); }

// The length of the arrow that starts at s[i], or 0.
std::size_t nyilHossza(const std::u32string &s, std::size_t i) {
  static const std::vector<std::u32string> nyilak = [] {
    std::vector<std::u32string> v;
    for (std::string_view n : tankonyviNyilak)
      v.push_back(kodpontok(n, Kodlap::utf8));
    return v;
  }();
  auto asciiBetu = [](char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  for (const std::u32string &n : nyilak)
    if (s.compare(i, n.size(), n) == 0 &&
        (n[0] != '\\' || i + n.size() == s.size() || !asciiBetu(s[i + n.size()])))
      return n.size();
  return 0;
}

// ---- Tokens --------------------------------------------------------------

enum class Jel { szo, nyil, egyenlo, nyito, zaro, elvalaszto, ujSor };

struct Token {
  Jel jel;
  std::u32string szoveg;
  std::size_t szovegSorSzam, karakter;
  // For brackets: the kind, '{' or '('.
  char32_t zarojel = 0;
};

std::vector<Token> tokenek(const std::u32string &s, Importalt &ki) {
  std::vector<Token> t;
  std::size_t szovegSorSzam = 1, karakter = 1;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = s[i];
    std::size_t hossz = 1;
    auto jel = [&](Jel j, std::size_t n, char32_t zarojel = 0) {
      t.push_back({j, s.substr(i, n), szovegSorSzam, karakter, zarojel});
      hossz = n;
    };
    if (c == '\n') {
      jel(Jel::ujSor, 1);
      i += 1;
      ++szovegSorSzam;
      karakter = 1;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == 0xA0 || c == 0x3000 || c == '$' || c == 0xFEFF) {
      // Spaces, and LaTeX's math marks.
    } else if (std::size_t nyil = nyilHossza(s, i)) {
      jel(Jel::nyil, nyil);
    } else if (c == '\\') {
      std::size_t n = 1;
      while (i + n < s.size() && s[i + n] >= 'A' && s[i + n] <= 'z' && betu(s[i + n]))
        ++n;
      if (n == 1 && i + 1 < s.size() && (s[i + 1] == '{' || s[i + 1] == '}'))
        jel(s[i + 1] == '{' ? Jel::nyito : Jel::zaro, 2, '{');
      else {
        ki.hibak.push_back({Fajta::olvashatatlan, szovegSorSzam, karakter, utf8(s.substr(i, n))});
        hossz = n;
      }
    } else if (c == '=' || c == ':') {
      jel(Jel::egyenlo, 1);
    } else if (c == '{' || c == '(' || c == '[') {
      jel(Jel::nyito, 1, c == '{' ? '{' : '(');
    } else if (c == '}' || c == ')' || c == ']') {
      jel(Jel::zaro, 1, c == '}' ? '{' : '(');
    } else if (c == ',' || c == ';' || c == 0xFF0C || c == 0xFF1B || c == 0x3001) {
      jel(Jel::elvalaszto, 1);
    } else if (nevKarakter(c)) {
      std::size_t n = 1;
      while (i + n < s.size() && nevKarakter(s[i + n]))
        ++n;
      jel(Jel::szo, n);
    } else {
      ki.hibak.push_back({Fajta::olvashatatlan, szovegSorSzam, karakter, utf8(s.substr(i, 1))});
    }
    i += hossz;
    karakter += hossz;
  }
  return t;
}

// ---- Pieces --------------------------------------------------------------

// A run of tokens [eleje, vege).
struct Resz {
  std::size_t eleje, vege;
};

class Olvaso {
public:
  Olvaso(std::vector<Token> t, Importalt &ki) : t(std::move(t)), ki(ki) {}

  // Where each bracket closes, or an error for each that does not.
  bool zarojelek() {
    par.assign(t.size(), 0);
    std::vector<std::size_t> nyitott;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i].jel == Jel::nyito) {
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

  // Splits [eleje, vege) at separators (and line ends) outside brackets.
  std::vector<Resz> darabok(Resz r, bool sorVegen) const {
    std::vector<Resz> ki;
    std::size_t kezdet = r.eleje;
    for (std::size_t i = r.eleje; i < r.vege; ++i) {
      if (t[i].jel == Jel::nyito) {
        i = par[i];
      } else if (t[i].jel == Jel::elvalaszto || (sorVegen && t[i].jel == Jel::ujSor)) {
        ki.push_back({kezdet, i});
        kezdet = i + 1;
      }
    }
    ki.push_back({kezdet, r.vege});
    // Line ends inside a piece of a set are spaces.
    ki.erase(std::remove_if(ki.begin(), ki.end(), [&](const Resz &d) { return ures(d); }), ki.end());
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
};

class Ertelmezo {
public:
  Ertelmezo(Olvaso &o, Importalt &ki, bool betuk) : o(o), t(o.t), ki(ki), betuk(betuk) {}

  std::vector<Elem> elemek;

  // Reads a group of pieces (a line, or a set's content), where names
  // that stand without an arrow beside dependencies belong to them.
  void csoport(const std::vector<Resz> &reszek, bool halmazban) {
    std::vector<Elem> sajat;
    bool vanFuggoseg = false;
    for (const Resz &r : reszek)
      for (Elem &x : darab(r, halmazban)) {
        vanFuggoseg = vanFuggoseg || x.fajta == Elem::Fajta::fuggoseg;
        sajat.push_back(std::move(x));
      }
    if (vanFuggoseg) {
      // A bare list of names beside dependencies: the right side of the one
      // before (A -> B, C), or else the left side of the one after (A, B -> C).
      std::vector<Elem> osszevont;
      std::vector<Nev> varo;
      for (Elem &x : sajat) {
        if (x.fajta == Elem::Fajta::komponens && !x.zarojeles) {
          if (!osszevont.empty() && osszevont.back().fajta == Elem::Fajta::fuggoseg)
            osszevont.back().jobb.insert(osszevont.back().jobb.end(), x.bal.begin(), x.bal.end());
          else
            varo.insert(varo.end(), x.bal.begin(), x.bal.end());
          continue;
        }
        if (x.fajta == Elem::Fajta::fuggoseg && !varo.empty()) {
          x.bal.insert(x.bal.begin(), varo.begin(), varo.end());
          varo.clear();
        }
        osszevont.push_back(std::move(x));
      }
      // Names before no dependency at all: a component after all.
      if (!varo.empty())
        osszevont.push_back({Elem::Fajta::komponens, varo, {}, {}, varo[0].szovegSorSzam, varo[0].karakter});
      sajat = std::move(osszevont);
    }
    for (Elem &x : sajat)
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

  void szoNevei(const Token &x, std::vector<Nev> &n) {
    if (!betuk) {
      n.push_back({x.szoveg, x.szovegSorSzam, x.karakter});
      return;
    }
    for (std::size_t k = 0; k < x.szoveg.size();) {
      std::size_t db = 1;
      while (k + db < x.szoveg.size() && toldalek(x.szoveg[k + db]))
        ++db;
      n.push_back({x.szoveg.substr(k, db), x.szovegSorSzam, x.karakter + k});
      k += db;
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
        halmaz(ertek);
        return e;
      }
      if (nyilHelye({ertek, r.vege}) == r.vege) {
        e.push_back(relacio(elso, nevek(ertek, r.vege)));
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

  Olvaso &o;
  const std::vector<Token> &t;
  Importalt &ki;
  bool betuk;
};

// Whether the input reads as names: a name with a lowercase letter, an
// underscore or a letter outside ASCII; or a list in brackets (a
// relation's, or a side of a dependency) with a word of several letters.
bool nevekOlvasat(const Olvaso &o) {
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
    for (char32_t c : t[i].szoveg)
      if ((c >= 'a' && c <= 'z') || c == '_' || c >= 0x80)
        return true;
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
    for (std::size_t k = i + 1; k < zaro; ++k) {
      if (t[k].jel == Jel::nyito)
        k = o.par[k];
      else if (t[k].jel == Jel::elvalaszto)
        lista = true;
      else if (t[k].jel == Jel::szo && !cimke(k) && tobbBetu(t[k].szoveg))
        hosszu = true;
    }
    if (hosszu && (lista || oldal))
      return true;
  }
  return false;
}

std::vector<std::u32string> szovegek(const std::vector<Nev> &nevek) {
  std::vector<std::u32string> ki;
  for (const Nev &n : nevek)
    if (std::find(ki.begin(), ki.end(), n.szoveg) == ki.end())
      ki.push_back(n.szoveg);
  return ki;
}

} // namespace

Importalt importalas(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat) {
  Importalt ki;
  Olvaso o(tokenek(dekodol(szoveg), ki), ki);
  if (!o.zarojelek() || !ki.hibak.empty())
    return ki;
  ki.valasztott = !olvasat;
  ki.olvasat = olvasat ? *olvasat : nevekOlvasat(o) ? Importalt::Olvasat::nevek : Importalt::Olvasat::betuk;
  Ertelmezo e(o, ki, ki.olvasat == Importalt::Olvasat::betuk);
  for (const std::vector<Resz> &szovegSorSzam : o.szovegSorok())
    e.csoport(szovegSorSzam, false);
  if (!ki.hibak.empty())
    return ki;

  // R is a relation named R (or U), or the first relation when it holds
  // every name of the other components and its name is not numbered (R1);
  // the other relations are components.
  std::vector<const Elem *> komponensek;
  const Elem *sema = nullptr;
  for (const Elem &x : e.elemek)
    if (x.fajta != Elem::Fajta::fuggoseg)
      komponensek.push_back(&x);
  for (const Elem *x : komponensek)
    if (x->fajta == Elem::Fajta::relacio && (x->relacioNev == U"R" || x->relacioNev == U"U")) {
      sema = x;
      break;
    }
  if (!sema) {
    auto elso = std::find_if(komponensek.begin(), komponensek.end(),
                             [](const Elem *x) { return x->fajta == Elem::Fajta::relacio; });
    // R1, R2: names that number components.
    if (elso != komponensek.end() && komponensek.size() > 1 && !toldalek((*elso)->relacioNev.back())) {
      std::vector<std::u32string> nevei = szovegek((*elso)->bal);
      bool mind = std::all_of(komponensek.begin(), komponensek.end(), [&](const Elem *x) {
        return x == *elso || std::all_of(x->bal.begin(), x->bal.end(), [&](const Nev &n) {
                 return std::find(nevei.begin(), nevei.end(), n.szoveg) != nevei.end();
               });
      });
      if (mind)
        sema = *elso;
    }
  }
  komponensek.erase(std::remove(komponensek.begin(), komponensek.end(), sema), komponensek.end());
  if (komponensek.empty()) {
    ki.hibak.push_back({Fajta::nincsKomponens});
    return ki;
  }

  std::set<std::u32string> komponensNevek;
  for (const Elem *x : komponensek)
    for (const Nev &n : x->bal)
      komponensNevek.insert(n.szoveg);
  if (sema) {
    ki.vanSema = true;
    std::vector<std::u32string> r = szovegek(sema->bal);
    for (const std::u32string &n : r)
      ki.sema.push_back(utf8(n));
    for (const Nev &n : sema->bal)
      if (!komponensNevek.count(n.szoveg) &&
          std::none_of(ki.hibak.begin(), ki.hibak.end(),
                       [&](const auto &h) { return h.nev == utf8(n.szoveg); }))
        ki.hibak.push_back({Fajta::nincsKomponensben, n.szovegSorSzam, n.karakter, utf8(n.szoveg)});
    // A name not in R, said once where it first stands.
    std::set<std::u32string> mondott;
    auto nincsR = [&](const Nev &n) {
      if (std::find(r.begin(), r.end(), n.szoveg) == r.end() && mondott.insert(n.szoveg).second)
        ki.figyelmeztetesek.push_back({Fajta::nincsSemaban, n.szovegSorSzam, n.karakter, utf8(n.szoveg)});
    };
    for (const Elem &x : e.elemek)
      if (&x != sema) {
        std::for_each(x.bal.begin(), x.bal.end(), nincsR);
        std::for_each(x.jobb.begin(), x.jobb.end(), nincsR);
      }
  }
  if (!ki.hibak.empty())
    return ki;

  // The exercise file; its names in Windows-1250 unless one needs UTF-8.
  std::vector<std::vector<std::u32string>> sorok;
  for (const Elem *x : komponensek)
    sorok.push_back(szovegek(x->bal));
  std::vector<std::pair<std::vector<std::u32string>, std::vector<std::u32string>>> fuggosegek;
  for (const Elem &x : e.elemek)
    if (x.fajta == Elem::Fajta::fuggoseg)
      fuggosegek.push_back({szovegek(x.bal), szovegek(x.jobb)});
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
  for (const auto &[bal, jobb] : fuggosegek) {
    ki.fajl += lista(bal) + "->" + lista(jobb) + "\n";
    Importalt::Fuggoseg f;
    for (const std::u32string &n : bal)
      f.bal.push_back(utf8(n));
    for (const std::u32string &n : jobb)
      f.jobb.push_back(utf8(n));
    ki.fuggosegek.push_back(std::move(f));
  }
  return ki;
}

std::string uzenetLeirasa(const Importalt::Uzenet &u) {
  switch (u.fajta) {
  case Fajta::olvashatatlan:
    return "cannot read '" + u.nev + "' here";
  case Fajta::zarojel:
    return "'" + u.nev + "' has no bracket to match it";
  case Fajta::uresOldal:
    return "a dependency with nothing on one side of '" + u.nev + "'";
  case Fajta::uresKomponens:
    return "a component with no names" + (u.nev.empty() ? "" : " (" + u.nev + ")");
  case Fajta::nincsKomponens:
    return "no decomposition: write the components, for example rho = {AB, BC} or R1(A,B), R2(B,C)";
  case Fajta::nincsKomponensben:
    return u.nev + " is in no component: the components are not a decomposition of R";
  case Fajta::nincsSemaban:
    return u.nev + " is not in R";
  }
  return "";
}

std::string uzenetSzovege(const Importalt::Uzenet &u) {
  return (u.szovegSorSzam ? std::to_string(u.szovegSorSzam) + ":" + std::to_string(u.karakter) + ": " : " ") +
         uzenetLeirasa(u);
}

const char *olvasatSzovege(Importalt::Olvasat olvasat) {
  return olvasat == Importalt::Olvasat::betuk ? "letters (AB is A and B); --names reads words"
                                              : "names (SSN is one name); --letters reads letters";
}
