#include "importalas.h"

#include "megjelenites.h"
#include "nyilak.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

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

// A mark that is half an arrow ("=" is a label's, read apart).
bool felNyil(char32_t c) {
  return std::any_of(std::begin(felNyilak), std::end(felNyilak), [&](std::string_view n) {
    return n.size() == 1 && static_cast<unsigned char>(n[0]) == c;
  });
}

// ---- Tokens --------------------------------------------------------------

// `pont` and `kerdo` end sentences; `majdnem` ("-", ">") is half an arrow.
enum class Jel { szo, nyil, egyenlo, nyito, zaro, elvalaszto, ujSor, pont, kerdo, majdnem, olvashatatlan };

struct Token {
  Jel jel;
  std::u32string szoveg;
  std::size_t szovegSorSzam, karakter;
  // For brackets: the kind, '{' or '('.
  char32_t zarojel = 0;
};

std::vector<Token> tokenek(const std::u32string &s) {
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
      else
        jel(Jel::olvashatatlan, n);
    } else if (c == '=' || c == ':') {
      jel(Jel::egyenlo, 1);
    } else if (c == '{' || c == '(' || c == '[') {
      jel(Jel::nyito, 1, c == '{' ? '{' : '(');
    } else if (c == '}' || c == ')' || c == ']') {
      jel(Jel::zaro, 1, c == '}' ? '{' : '(');
    } else if (c == ',' || c == ';' || c == 0xFF0C || c == 0xFF1B || c == 0x3001) {
      jel(Jel::elvalaszto, 1);
    } else if (c == '.') {
      jel(Jel::pont, 1);
    } else if (c == '?' || c == '!') {
      jel(Jel::kerdo, 1);
    } else if (felNyil(c)) {
      jel(Jel::majdnem, 1);
    } else if (nevKarakter(c)) {
      std::size_t n = 1;
      while (i + n < s.size() && nevKarakter(s[i + n]))
        ++n;
      jel(Jel::szo, n);
    } else {
      jel(Jel::olvashatatlan, 1);
    }
    i += hossz;
    karakter += hossz;
  }
  return t;
}

bool van(const std::vector<Token> &t, std::size_t i, Jel j) { return i < t.size() && t[i].jel == j; }

bool kisbetus(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }

// ---- A sheet's exercises ---------------------------------------------------

bool szamjegyek(const std::u32string &szo) {
  return !szo.empty() && std::all_of(szo.begin(), szo.end(), [](char32_t c) { return c >= '0' && c <= '9'; });
}

// The words that head an exercise before its number, in any case.
bool kulcsszo(std::u32string szo) {
  for (char32_t &c : szo)
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      c += 0x20;
  static const std::u32string szavak[] = {U"exercise",   U"problem",          U"task",
                                          U"question",   U"example",          U"feladat",
                                          U"p\u00E9lda", U"k\u00E9rd\u00E9s", U"ex"};
  return std::find(std::begin(szavak), std::end(szavak), szo) != std::end(szavak);
}

// The heading at the start of a line at token `i` (1., 2), (3), a),
// Exercise 4:, Feladat 5.): how many tokens it takes, with its label; 0
// when there is none. A heading is never followed by an arrow: (A) -> B is
// a dependency.
std::size_t fejlec(const std::vector<Token> &t, std::size_t i, std::u32string &cimke) {
  auto jelolo = [&](std::size_t k) {
    return van(t, k, Jel::szo) &&
           (szamjegyek(t[k].szoveg) ||
            (t[k].szoveg.size() == 1 && t[k].szoveg[0] >= 'a' && t[k].szoveg[0] <= 'z'));
  };
  auto zaroJel = [&](std::size_t k) { return van(t, k, Jel::zaro) && t[k].szoveg == U")"; };
  auto vege = [&](std::size_t k) { return van(t, k, Jel::pont) || zaroJel(k) || van(t, k, Jel::egyenlo); };
  std::size_t db = 0;
  if (van(t, i, Jel::szo) && kulcsszo(t[i].szoveg) && jelolo(i + 1)) {
    cimke = t[i].szoveg + U" " + t[i + 1].szoveg;
    db = vege(i + 2) ? 3 : 2;
  } else if (van(t, i, Jel::nyito) && t[i].szoveg == U"(" && jelolo(i + 1) && zaroJel(i + 2)) {
    cimke = t[i + 1].szoveg;
    db = 3;
  } else if (jelolo(i) && (van(t, i + 1, Jel::pont) || zaroJel(i + 1) ||
                           (szamjegyek(t[i].szoveg) && van(t, i + 1, Jel::egyenlo)))) {
    cimke = t[i].szoveg;
    db = 2;
  }
  return db && !van(t, i + db, Jel::nyil) ? db : 0;
}

// A line that gives a schema: R(...), R = ..., r: ... (R1 numbers a component).
bool semaNev(const std::u32string &nev) { return nev == U"R" || nev == U"U" || nev == U"r" || nev == U"u"; }
bool semaSor(const std::vector<Token> &t, std::size_t i) {
  return van(t, i, Jel::szo) && semaNev(t[i].szoveg) &&
         ((van(t, i + 1, Jel::nyito) && t[i + 1].zarojel == '(') || van(t, i + 1, Jel::egyenlo));
}

struct Szakasz {
  std::size_t eleje, vege;
  std::u32string cimke;
};

// The exercises of a sheet as runs of tokens: from each heading to the
// next; with no heading, from each schema line that follows a whole
// exercise (a schema and something more). What stands before the first
// heading is a run of its own, with no label.
std::vector<Szakasz> szakaszok(const std::vector<Token> &t) {
  std::vector<Szakasz> ki;
  std::vector<std::pair<std::size_t, std::size_t>> fejlecek; // where, how long
  std::vector<std::u32string> cimkek;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i == 0 || t[i - 1].jel == Jel::ujSor) {
      std::u32string cimke;
      if (std::size_t db = fejlec(t, i, cimke)) {
        fejlecek.push_back({i, db});
        cimkek.push_back(cimke);
      }
    }
  if (!fejlecek.empty()) {
    ki.push_back({0, fejlecek[0].first, U""});
    for (std::size_t k = 0; k < fejlecek.size(); ++k)
      ki.push_back({fejlecek[k].first + fejlecek[k].second,
                    k + 1 < fejlecek.size() ? fejlecek[k + 1].first : t.size(), cimkek[k]});
    return ki;
  }
  std::size_t eleje = 0, melyseg = 0;
  bool vanSema = false, vanMas = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (melyseg == 0 && (i == 0 || t[i - 1].jel == Jel::ujSor) && t[i].jel != Jel::ujSor) {
      if (semaSor(t, i)) {
        if (vanSema && vanMas) {
          ki.push_back({eleje, i, U""});
          eleje = i;
          vanMas = false;
        }
        vanSema = true;
      } else {
        vanMas = true;
      }
    }
    if (t[i].jel == Jel::nyito)
      ++melyseg;
    else if (t[i].jel == Jel::zaro && melyseg > 0)
      --melyseg;
  }
  ki.push_back({eleje, t.size(), U""});
  return ki;
}

// ---- What is not notation --------------------------------------------------

std::string szovege(const std::vector<Token> &t, std::size_t eleje, std::size_t vege, const char *koz) {
  std::string s;
  for (std::size_t i = eleje; i < vege; ++i)
    s += (i > eleje ? koz : "") + utf8(t[i].szoveg);
  return s;
}

// The tokens that are notation: question text (two words or more in a row
// outside brackets and beside no arrow, one of them a lowercase word; or
// words before a question mark), a heading word before a colon that ends a
// line or comes before a label, and a full stop or question mark that ends
// something. Each run skipped that is more than a letter is said.
std::vector<Token> jelolesek(const std::vector<Token> &t, Importalt &ki) {
  // What is skipped parts what stands around it, as a comma would.
  std::vector<bool> kozbe(t.size(), false);
  auto mondja = [&](std::size_t eleje, std::size_t vege, bool kerdes) {
    std::fill(kozbe.begin() + static_cast<std::ptrdiff_t>(eleje),
              kozbe.begin() + static_cast<std::ptrdiff_t>(vege), true);
    ki.figyelmeztetesek.push_back({Fajta::kihagyva, t[eleje].szovegSorSzam, t[eleje].karakter,
                                   szovege(t, eleje, vege, " ") + (kerdes ? "?" : "")});
  };
  auto mondatVeg = [&](std::size_t i) {
    // A full stop before a space, a line end or a bracket: 1.5 or A.B is none.
    return i + 1 == t.size() || t[i + 1].szovegSorSzam != t[i].szovegSorSzam ||
           t[i + 1].karakter > t[i].karakter + 1 || t[i + 1].jel != Jel::szo;
  };
  std::size_t melyseg = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    Jel j = t[i].jel;
    if (j == Jel::nyito)
      ++melyseg;
    else if (j == Jel::zaro && melyseg > 0)
      --melyseg;
    if (j == Jel::kerdo || (j == Jel::pont && mondatVeg(i))) {
      kozbe[i] = true;
      continue;
    }
    if (melyseg > 0 || j != Jel::szo || (i > 0 && t[i - 1].jel == Jel::szo))
      continue;
    std::size_t v = i;
    while (van(t, v, Jel::szo))
      ++v;
    bool kerdes = van(t, v, Jel::kerdo);
    if ((i > 0 && t[i - 1].jel == Jel::nyil) || van(t, v, Jel::nyil))
      continue;
    // A label (R(, F =) after the words stays, and so do names in capitals
    // beside a comma: Is AB, BC lossless?
    std::size_t vege = v, eleje = i;
    auto kisbetusSzo = [&](std::size_t k) { return std::any_of(t[k].szoveg.begin(), t[k].szoveg.end(), kisbetus); };
    if (van(t, v, Jel::egyenlo) || (van(t, v, Jel::nyito) && t[v].zarojel == '('))
      --vege;
    else if (van(t, v, Jel::elvalaszto) || van(t, v, Jel::zaro))
      while (vege > eleje && !kisbetusSzo(vege - 1))
        --vege;
    if (i > 0 && (t[i - 1].jel == Jel::elvalaszto || t[i - 1].jel == Jel::nyito))
      while (eleje < vege && !kisbetusSzo(eleje))
        ++eleje;
    bool szavak =
        std::any_of(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(v),
                    [](const Token &x) {
                      return x.szoveg.size() >= 2 && std::any_of(x.szoveg.begin(), x.szoveg.end(), kisbetus);
                    });
    if (vege > eleje && ((v - i >= 2 && szavak) || kerdes))
      mondja(eleje, vege, kerdes && vege == v);
  }
  std::vector<Token> maradt;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!kozbe[i])
      maradt.push_back(t[i]);
    else if (i + 1 == t.size() || !kozbe[i + 1])
      maradt.push_back({Jel::elvalaszto, U"", t[i].szovegSorSzam, t[i].karakter});
  }
  // "Given:" at a line's end or before a label: a heading.
  std::vector<Token> ki2;
  melyseg = 0;
  for (std::size_t i = 0; i < maradt.size(); ++i) {
    const Token &x = maradt[i];
    if (x.jel == Jel::nyito)
      ++melyseg;
    else if (x.jel == Jel::zaro && melyseg > 0)
      --melyseg;
    bool cimkeUtan =
        van(maradt, i + 2, Jel::szo) && (van(maradt, i + 3, Jel::egyenlo) ||
                                         (van(maradt, i + 3, Jel::nyito) && maradt[i + 3].zarojel == '('));
    if (melyseg == 0 && x.jel == Jel::szo && van(maradt, i + 1, Jel::egyenlo) &&
        maradt[i + 1].szoveg == U":" &&
        (i + 2 == maradt.size() || maradt[i + 2].jel == Jel::ujSor || cimkeUtan)) {
      if (x.szoveg.size() > 1)
        ki.figyelmeztetesek.push_back({Fajta::kihagyva, x.szovegSorSzam, x.karakter, utf8(x.szoveg) + ":"});
      ++i;
      continue;
    }
    ki2.push_back(x);
  }
  std::stable_sort(ki.figyelmeztetesek.begin(), ki.figyelmeztetesek.end(), [](const auto &a, const auto &b) {
    return std::tie(a.szovegSorSzam, a.karakter) < std::tie(b.szovegSorSzam, b.karakter);
  });
  return ki2;
}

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
      } else if (x.jel == Jel::olvashatatlan || x.jel == Jel::pont || x.jel == Jel::kerdo) {
        ki.hibak.push_back({Fajta::olvashatatlan, x.szovegSorSzam, x.karakter, utf8(x.szoveg)});
      }
    }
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
    for (std::u32string &nev : szoNevei(x.szoveg, betuk)) {
      std::size_t hossz = nev.size();
      n.push_back({std::move(nev), x.szovegSorSzam, x.karakter + k});
      k += hossz;
    }
  }

public:
  // A word's names: each letter with what stays with it, or the word.
  static std::vector<std::u32string> szoNevei(const std::u32string &szo, bool betuk) {
    if (!betuk)
      return {szo};
    std::vector<std::u32string> n;
    for (std::size_t k = 0; k < szo.size();) {
      std::size_t db = 1;
      while (k + db < szo.size() && toldalek(szo[k + db]))
        ++db;
      n.push_back(szo.substr(k, db));
      k += db;
    }
    return n;
  }

private:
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
      if ((t[i].jel == Jel::szo && szoNevei(t[i].szoveg, betuk).size() != 1) ||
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
    std::vector<std::u32string> betuk = Ertelmezo::szoNevei(t[i].szoveg, true);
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

std::vector<std::u32string> szovegek(const std::vector<Nev> &nevek) {
  std::vector<std::u32string> ki;
  for (const Nev &n : nevek)
    if (std::find(ki.begin(), ki.end(), n.szoveg) == ki.end())
      ki.push_back(n.szoveg);
  return ki;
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
    return;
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
    return;

  // The exercise file; its names in Windows-1250 unless one needs UTF-8.
  std::vector<std::vector<std::u32string>> sorok;
  for (const Elem *x : komponensek) {
    sorok.push_back(szovegek(x->bal));
    ki.komponensHelyek.push_back({x->bal[0].szovegSorSzam, x->bal[0].karakter});
  }
  std::vector<std::pair<std::vector<std::u32string>, std::vector<std::u32string>>> fuggosegek;
  for (const Elem &x : e.elemek)
    if (x.fajta == Elem::Fajta::fuggoseg) {
      fuggosegek.push_back({szovegek(x.bal), szovegek(x.jobb)});
      ki.fuggosegHelyek.push_back({x.bal[0].szovegSorSzam, x.bal[0].karakter});
    }
  if (!sema) {
    std::vector<std::u32string> unio;
    for (const auto &sor : sorok)
      for (const std::u32string &n : sor)
        if (std::find(unio.begin(), unio.end(), n) == unio.end())
          unio.push_back(n);
    std::string nevek;
    for (std::size_t i = 0; i < unio.size(); ++i)
      nevek += (i ? ", " : "") + utf8(unio[i]);
    ki.figyelmeztetesek.push_back({Fajta::nincsSema, 0, 0, nevek});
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
  for (const auto &[bal, jobb] : fuggosegek) {
    ki.fajl += lista(bal) + "->" + lista(jobb) + "\n";
    Importalt::Fuggoseg f;
    for (const std::u32string &n : bal)
      f.bal.push_back(utf8(n));
    for (const std::u32string &n : jobb)
      f.jobb.push_back(utf8(n));
    ki.fuggosegek.push_back(std::move(f));
  }
}

// Whether the exercise names the same things in its schema, F and
// decomposition: read without error, no name outside R, and no component
// that shares no name with R, F or another component.
bool egybehangzo(const Importalt &im) {
  if (!im.hibak.empty())
    return false;
  for (const Importalt::Uzenet &u : im.figyelmeztetesek)
    if (u.fajta == Fajta::nincsSemaban)
      return false;
  std::vector<std::string> mashol(im.sema.begin(), im.sema.end());
  for (const Importalt::Fuggoseg &f : im.fuggosegek) {
    mashol.insert(mashol.end(), f.bal.begin(), f.bal.end());
    mashol.insert(mashol.end(), f.jobb.begin(), f.jobb.end());
  }
  if (im.komponensek.size() + (mashol.empty() ? 0 : 1) < 2)
    return true;
  for (std::size_t k = 0; k < im.komponensek.size(); ++k) {
    bool kozos = false;
    for (const std::string &n : im.komponensek[k]) {
      kozos = kozos || std::find(mashol.begin(), mashol.end(), n) != mashol.end();
      for (std::size_t m = 0; m < im.komponensek.size() && !kozos; ++m)
        kozos = m != k &&
                std::find(im.komponensek[m].begin(), im.komponensek[m].end(), n) != im.komponensek[m].end();
    }
    if (!kozos)
      return false;
  }
  return true;
}

// One exercise's tokens, read as asked or as the whole exercise says.
Importalt feladat(std::vector<Token> t, std::optional<Importalt::Olvasat> olvasat) {
  Importalt ki;
  Olvaso o(jelolesek(t, ki), ki);
  if (!o.zarojelek() || !ki.hibak.empty())
    return ki;
  ki.valasztott = !olvasat;
  if (olvasat) {
    olvasas(o, *olvasat == Importalt::Olvasat::betuk, ki);
    return ki;
  }
  Kinezet k = kinezet(o);
  Importalt latszo = ki, masik = ki;
  olvasas(o, !k.nevek, latszo);
  olvasas(o, k.nevek, masik);
  bool latszoJo = egybehangzo(latszo) && !(latszo.olvasat == Importalt::Olvasat::betuk && k.betukNem);
  bool masikJo = egybehangzo(masik) && !(masik.olvasat == Importalt::Olvasat::betuk && k.betukNem);
  if (latszo.fajl == masik.fajl && latszo.hibak.empty() == masik.hibak.empty())
    return latszo;
  if (latszoJo != masikJo)
    return latszoJo ? latszo : masik;
  if (!latszo.hibak.empty() && masik.hibak.empty())
    latszo = std::move(masik);
  if (latszo.hibak.empty())
    latszo.figyelmeztetesek.push_back(
        {latszoJo && masikJo ? Fajta::ketOlvasat : Fajta::egyikOlvasat, 0, 0,
         latszo.olvasat == Importalt::Olvasat::betuk ? "--names" : "--letters"});
  return latszo;
}

} // namespace

const Importalt::Hely *Importalt::helye(std::size_t fajlSor) const {
  if (fajlSor >= 1 && fajlSor <= komponensHelyek.size())
    return &komponensHelyek[fajlSor - 1];
  std::size_t f = fajlSor - komponensHelyek.size() - 2;
  return fajlSor > komponensHelyek.size() + 1 && f < fuggosegHelyek.size() ? &fuggosegHelyek[f] : nullptr;
}

Importalt importalas(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat) {
  std::vector<Token> t = tokenek(dekodol(szoveg));
  std::u32string cimke;
  std::size_t fej = t.empty() ? 0 : fejlec(t, 0, cimke);
  Importalt ki = feladat(std::vector<Token>(t.begin() + static_cast<std::ptrdiff_t>(fej), t.end()), olvasat);
  ki.cimke = fej ? utf8(cimke) : "1";
  return ki;
}

std::vector<Importalt> feladatlap(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat) {
  std::vector<Token> t = tokenek(dekodol(szoveg));
  std::vector<Importalt> ki;
  std::vector<Importalt::Uzenet> elotte;
  for (const Szakasz &sz : szakaszok(t)) {
    std::vector<Token> resz(t.begin() + static_cast<std::ptrdiff_t>(sz.eleje),
                            t.begin() + static_cast<std::ptrdiff_t>(sz.vege));
    // What stands before the first heading, when it is only text: a title.
    if (sz.cimke.empty() && sz.eleje == 0 && sz.vege < t.size()) {
      Importalt probe;
      std::vector<Token> marad = jelolesek(resz, probe);
      if (std::all_of(marad.begin(), marad.end(),
                      [](const Token &x) { return x.jel == Jel::ujSor || x.jel == Jel::elvalaszto; })) {
        elotte = probe.figyelmeztetesek;
        continue;
      }
    }
    Importalt im = feladat(std::move(resz), olvasat);
    im.cimke = sz.cimke.empty() ? std::to_string(ki.size() + 1) : utf8(sz.cimke);
    if (!elotte.empty()) {
      im.figyelmeztetesek.insert(im.figyelmeztetesek.begin(), elotte.begin(), elotte.end());
      elotte.clear();
    }
    ki.push_back(std::move(im));
  }
  return ki;
}

bool tankonyviJeloles(std::string_view szoveg) {
  // A sheet is small; a large file is an exercise file.
  if (szoveg.size() > (std::size_t{1} << 20))
    return false;
  // Line by line up to the first dependency: an exercise file's component
  // lines hold no mark, and its dependency section, after an empty line,
  // may hold anything.
  bool jelek = false, uresUtan = false;
  for (std::size_t i = 0; i < szoveg.size() && !jelek;) {
    std::size_t vege = std::min(szoveg.find('\n', i), szoveg.size());
    std::vector<Token> t = tokenek(dekodol(szoveg.substr(i, vege - i)));
    i = vege + 1;
    if (t.empty()) {
      uresUtan = true;
      continue;
    }
    std::u32string cimke;
    jelek = fejlec(t, 0, cimke) != 0 || std::any_of(t.begin(), t.end(), [](const Token &x) {
              return x.jel == Jel::egyenlo || x.jel == Jel::nyito || x.jel == Jel::zaro || x.jel == Jel::kerdo;
            });
    if (std::any_of(t.begin(), t.end(), [](const Token &x) { return x.jel == Jel::nyil; })) {
      jelek = jelek || !uresUtan;
      break;
    }
  }
  // Names with marks in them (R(1), a=b) make an exercise file that the
  // homework reader cannot read.
  if (!jelek)
    return false;
  std::vector<Importalt> lap = feladatlap(szoveg);
  return std::any_of(lap.begin(), lap.end(), [](const Importalt &im) { return im.hibak.empty(); });
}

std::string komponensSorkent(const Importalt &im, std::string_view szoveg) {
  std::string ki;
  for (const Token &x : tokenek(kodpontok(szoveg, Kodlap::utf8))) {
    if (x.jel == Jel::elvalaszto || x.jel == Jel::ujSor || x.jel == Jel::nyito || x.jel == Jel::zaro)
      continue;
    std::vector<std::u32string> nevek =
        x.jel == Jel::szo ? Ertelmezo::szoNevei(x.szoveg, im.olvasat == Importalt::Olvasat::betuk)
                          : std::vector<std::u32string>{x.szoveg};
    for (const std::u32string &n : nevek) {
      std::optional<std::string> bajtok = im.utf8 ? std::nullopt : windows1250Bajtok(n);
      ki += (ki.empty() ? "" : ",") + (bajtok ? *bajtok : utf8(n));
    }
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
  case Fajta::nyilHelyett:
    return "cannot read '" + u.nev + "' here: did you mean " + u.javaslat + "?";
  case Fajta::nincsSemaban:
    return u.nev + " is not in R";
  case Fajta::nincsSema:
    return "no schema is given: R is taken as the union of the components, " + u.nev;
  case Fajta::kihagyva:
    return "skipped \"" + u.nev + "\" (not notation)";
  case Fajta::ketertelmu:
    return "the spacing does not say whose " + u.nev + " is: read with the dependency before it; if " +
           u.nev + " belongs to the one after, write " + u.javaslat;
  case Fajta::ketOlvasat:
    return "the names read both as letters and as words; read as their look suggests (" + u.nev +
           " reads them the other way)";
  case Fajta::egyikOlvasat:
    return "neither as letters nor as words do the schema, F and the decomposition name the same things; "
           "read "
           "as the names look (" +
           u.nev + " reads them the other way)";
  }
  return "";
}

std::string uzenetSzovege(const Importalt::Uzenet &u) {
  return (u.szovegSorSzam ? std::to_string(u.szovegSorSzam) + ":" + std::to_string(u.karakter) + ": " : " ") +
         uzenetLeirasa(u);
}

bool szamozott(const Importalt &im) {
  return !im.cimke.empty() &&
                (im.cimke.size() == 1 ||
                 std::all_of(im.cimke.begin(), im.cimke.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::string feladatCime(const Importalt &im) { return szamozott(im) ? "Exercise " + im.cimke : im.cimke; }

const char *olvasatSzovege(Importalt::Olvasat olvasat) {
  return olvasat == Importalt::Olvasat::betuk ? "letters (AB is A and B); --names reads words"
                                              : "names (SSN is one name); --letters reads letters";
}
