#include "valaszlap.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "jelsor.h"
#include "jsonolvaso.h"
#include "megjelenites.h"
#include "nyilak.h"

namespace {

std::string kisbetukkel(std::string_view s) {
  std::string ki(s);
  for (char &c : ki)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return ki;
}

std::string_view vagott(std::string_view s, std::size_t &eleje) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
    s.remove_prefix(1);
    ++eleje;
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// A piece of a line and where it starts in it (a byte offset).
struct Darab {
  std::string_view szoveg;
  std::size_t eleje;
};

// `s` cut at each `jel` outside brackets, each piece trimmed.
std::vector<Darab> darabok(std::string_view s, std::size_t eleje, char jel) {
  std::vector<Darab> ki;
  int melyseg = 0;
  std::size_t kezd = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    char c = i < s.size() ? s[i] : jel;
    if (c == '(' || c == '{' || c == '[')
      ++melyseg;
    else if ((c == ')' || c == '}' || c == ']') && melyseg > 0)
      --melyseg;
    else if (c == jel && (melyseg == 0 || i == s.size())) {
      std::size_t hol = eleje + kezd;
      std::string_view d = vagott(s.substr(kezd, i - kezd), hol);
      ki.push_back({d, hol});
      kezd = i + 1;
    }
  }
  return ki;
}

// Whether `s` starts with one of `szavak` (lowercase) followed by `:`; the
// rest after the colon.
bool elotaggal(std::string_view s, std::initializer_list<const char *> szavak, Darab &maradek,
               std::size_t eleje) {
  std::size_t kettospont = s.find(':');
  if (kettospont == std::string_view::npos)
    return false;
  std::size_t hol = 0;
  std::string kulcs = kisbetukkel(vagott(s.substr(0, kettospont), hol));
  for (const char *szo : szavak)
    if (kulcs == szo) {
      std::size_t e = eleje + kettospont + 1;
      maradek = {vagott(s.substr(kettospont + 1), e), e};
      return true;
    }
  return false;
}

// A question's words as a sentence puts them (the only key of R), as a
// sheet's line does (keys).
std::string kerdesSzava(std::string k) {
  for (const char *elotag : {"the only ", "the ", "only "})
    if (k.rfind(elotag, 0) == 0)
      k.erase(0, std::string_view(elotag).size());
  if (k == "key of r" || k == "candidate key of r" || k == "candidate keys of r" || k == "candidate key")
    return "keys";
  return k;
}

std::optional<bool> igenNem(std::string_view s) {
  std::string k = kisbetukkel(s);
  if (k == "yes" || k == "y" || k == "true" || k == "igen" || k == "i")
    return true;
  if (k == "no" || k == "n" || k == "false" || k == "nem")
    return false;
  return std::nullopt;
}

int normalForma(std::string_view s) {
  std::string k;
  for (char c : kisbetukkel(s))
    if (c != ' ' && c != '.')
      k += c;
  return k == "1nf" ? 1 : k == "2nf" ? 2 : k == "3nf" ? 3 : k == "bcnf" ? 4 : k == "4nf" ? 5 : 0;
}

// What a sheet's error says, in English.
std::string hibaLeirasa(const Valaszlap::Hiba &h) {
  using F = Valaszlap::Hiba::Fajta;
  // What the sheet says is said with its control characters escaped.
  const std::string nev = lathato(h.nev), masik = lathato(h.masik);
  switch (h.fajta) {
  case F::nincsKettospont:
    return nev.empty() ? "no ':' on this line: write QUESTION: ANSWER, as in lossless: yes or lossless: no"
                       : "no ':' on this line: write it " + nev;
  case F::nincsValasz:
    return "no answer after ':'";
  case F::igenNem:
    return "write yes or no";
  case F::elveszettKell:
    return "write the lost dependencies as lost: X -> A, ...";
  case F::nemNev:
    return "'" + nev + "' is not a name of R";
  case F::nincsNev:
    return "no names here";
  case F::nincsNyil:
    return "'" + nev + "' has no arrow: write X -> Y";
  case F::nincsFuggoseg:
    return "no dependencies here";
  case F::egySertes:
    return "write one violation X -> A";
  case F::reszHiba:
    return "write the normal form (1NF, 2NF, 3NF, BCNF or 4NF), keys: ... or violation: X -> A";
  case F::nincsKomponens:
    return "there is no component " + nev + " (there are " + masik + ")";
  case F::nemKerdes:
    return "'" + nev +
           "' is no question: write lossless, preserved, keys, cover, 3NF, BCNF, 4NF, closure X, or a "
           "component "
           "(1, R1 or "
           "its names)";
  case F::nincsIlyenKomponens:
    return "no component has exactly the names " + nev;
  case F::megvalaszolt:
    return "answered already on line " + nev + ": this line is not marked";
  case F::ketOlvasat:
    return "'" + nev +
           "' reads two ways, one set of these names or a set of each: write them run together for one "
           "(ACD), between commas for each (A, C, D)";
  case F::uresLap:
    return "the sheet gives no answer: write one a line, QUESTION: ANSWER, as in lossless: yes or lossless: "
           "no";
  case F::nincsTobberteku:
    return "the exercise gives no multivalued dependency, and without them a 4NF decomposition is a BCNF "
           "one: "
           "write it BCNF: ...";
  case F::json:
    return h.uzenet;
  }
  return "";
}

class Olvaso {
public:
  Olvaso(const Feladat &f, const Importalt *hazi) : f(f) {
    if (hazi) {
      nevek.olvasat = hazi->olvasat;
      nevek.utf8 = hazi->utf8;
      nevek.felbontasNelkul = hazi->felbontasNelkul;
      tobberteku = !hazi->tobbertekuek.empty();
      return;
    }
    // An exercise file of one-letter names (A, B1, C') reads ABC as three;
    // its names are matched in UTF-8 when they are all ASCII or UTF-8 and
    // one is UTF-8, else in Windows-1250.
    bool betuk = true, utf = false, nyolcBites = false;
    for (std::string_view n : f.oszlopok) {
      betuk = betuk && szoNevei(dekodol(n), true).size() == 1;
      Kodolas k = kodolasa(n);
      utf = utf || k == Kodolas::utf8;
      nyolcBites = nyolcBites || k == Kodolas::nyolcBites;
    }
    nevek.olvasat = betuk ? Importalt::Olvasat::betuk : Importalt::Olvasat::nevek;
    nevek.utf8 = utf && !nyolcBites;
  }

  Valaszlap olvas(std::string_view szoveg) {
    std::string utf = utf8(dekodol(szoveg));
    std::string_view s = utf;
    // The mark an editor may put first is no part of the first line.
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
      s.remove_prefix(3);
    for (std::size_t szam = 1; !s.empty(); ++szam) {
      std::size_t veg = s.find('\n');
      szovegSor = s.substr(0, veg);
      s.remove_prefix(veg == std::string_view::npos ? s.size() : veg + 1);
      szovegSorSzam = szam;
      std::size_t eleje = 0;
      std::string_view t = vagott(szovegSor, eleje);
      if (t.empty() || t[0] == '#')
        continue;
      atirt = mondatokkal(t);
      t = atirt;
      // Several answers on a line, each after a ";" that a question word
      // follows (lossless: no; keys: AB).
      for (const Darab &d : valaszokra(t, eleje))
        if (std::optional<Valasz> v = valasz(d.szoveg, d.eleje)) {
          if (v->kerdes != Kerdes::komponens || v->komponens != mindegyik) {
            felvesz(std::move(*v));
            continue;
          }
          for (std::size_t i = 0; i < f.komponensek.size(); ++i) {
            Valasz egy = *v;
            egy.komponens = i;
            felvesz(std::move(egy));
          }
        }
    }
    return std::move(lap);
  }

  // What stands for every component: every component: BCNF.
  static constexpr std::size_t mindegyik = SIZE_MAX;

  // A line whose answers are sentences (every component is in BCNF; the
  // only key of R is A) as answers are written: the verb that joins a
  // question to its answer becomes the colon, every character kept in its
  // place for the columns said.
  static std::string mondatokkal(std::string_view t) {
    std::string ki(t);
    // A full stop between sentences parts answers as ";" does.
    for (std::size_t i = 1; i + 1 < ki.size(); ++i)
      if (ki[i] == '.' && ki[i + 1] == ' ' && ki[i - 1] != '.')
        ki[i] = ';';
    for (const Darab &d : darabok(ki, 0, ';')) {
      if (d.szoveg.find(':') != std::string_view::npos)
        continue;
      const std::string kis = kisbetukkel(d.szoveg);
      // The decomposition as the subject: it is lossless, it is not
      // dependency preserving.
      const std::string allitas = javitva(kis);
      if (!allitas.empty() && allitas.size() <= d.szoveg.size()) {
        bool alany = false;
        for (const char *a : {"the decomposition ", "decomposition ", "it ", "rho ", "the join "})
          alany = alany || kis.rfind(a, 0) == 0;
        if (alany) {
          ki.replace(d.eleje, d.szoveg.size(), allitas + std::string(d.szoveg.size() - allitas.size(), ' '));
          continue;
        }
      }
      for (const char *ige : {" is in ", " are in ", " is ", " are ", " in "}) {
        const std::size_t hol = kis.find(ige);
        if (hol == std::string::npos)
          continue;
        const std::string k = kerdesSzava(kis.substr(0, hol));
        // A component by its names or number is in a normal form: R1 is in BCNF.
        std::string_view forma = std::string_view(kis).substr(hol + std::string_view(ige).size());
        if (!forma.empty() && forma.back() == '.')
          forma.remove_suffix(1);
        const bool komponense = k.find(' ') == std::string::npos && normalForma(forma) > 0;
        if (onalloKerdes(k) || komponensSzo(k) || komponense || k.rfind("component ", 0) == 0) {
          const std::size_t n = std::string_view(ige).size();
          ki.replace(d.eleje + hol, n, ":" + std::string(n - 1, ' '));
        }
        break;
      }
    }
    return ki;
  }
  // The answer a sentence without a colon gives, written as a sheet writes
  // it (the decomposition is not lossless: lossless: no); empty when it
  // says no such thing.
  static std::string javitva(const std::string &kis) {
    // Only what the sentence states: "preserved maybe" states nothing.
    auto van = [&](std::initializer_list<const char *> szavak) {
      return std::any_of(szavak.begin(), szavak.end(),
                         [&](const char *szo) { return kis.find(szo) != std::string::npos; });
    };
    if (van({"lossy", "not lossless", "isn't lossless"}))
      return "lossless: no";
    if (van({"is lossless", "are lossless"}))
      return "lossless: yes";
    if (van({"not dependency preserving", "not preserving", "not preserved", "isn't preserving",
             "isn't dependency preserving", "does not preserve", "doesn't preserve", "loses"}))
      return "preserved: no";
    if (van({"is dependency preserving", "is preserving", "are preserved", "is preserved", "preserves"}))
      return "preserved: yes";
    return "";
  }
  static bool komponensSzo(const std::string &k) {
    return k == "every component" || k == "all components" || k == "both components" ||
           k == "each component" || k == "minden komponens" || k == "mindkét komponens";
  }

  // The question a line's part asks, as its word before ":" says it, in
  // lowercase; empty for none.
  static std::string kerdesSzo(std::string_view resz) {
    const std::size_t kettospont = resz.find(':');
    if (kettospont == std::string_view::npos)
      return "";
    std::size_t hol = 0;
    return kerdesSzava(kisbetukkel(vagott(resz.substr(0, kettospont), hol)));
  }
  static bool onalloKerdes(const std::string &k) {
    static const char *const szavak[] = {"lossless",
                                         "veszteségmentes",
                                         "vesztesegmentes",
                                         "preserved",
                                         "dependency preserving",
                                         "preserving",
                                         "függőségőrző",
                                         "fuggosegorzo",
                                         "keys",
                                         "keys of r",
                                         "candidate keys",
                                         "kulcsok",
                                         "key",
                                         "kulcs",
                                         "cover",
                                         "minimal cover",
                                         "fedés",
                                         "fedes",
                                         "minimális fedés",
                                         "3nf",
                                         "bcnf",
                                         "4nf"};
    for (const char *sz : szavak)
      if (k == sz)
        return true;
    return k.rfind("closure ", 0) == 0 || k.rfind("lezárt ", 0) == 0;
  }
  // A component by its number: 1, R1, component 1.
  static bool komponensSzama(const std::string &k) {
    std::string_view n = k;
    for (std::string_view elotag : {"component ", "komponens ", "r"})
      if (n.substr(0, elotag.size()) == elotag) {
        n.remove_prefix(elotag.size());
        break;
      }
    return !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // A line cut into its answers: at a ";" outside brackets whose next part
  // asks a question of its own, except a part the answer before takes
  // (a component's keys: and violation:, preserved's lost:).
  std::vector<Darab> valaszokra(std::string_view t, std::size_t eleje) {
    std::vector<Darab> reszek = darabok(t, eleje, ';'), ki;
    for (const Darab &r : reszek) {
      const std::string k = kerdesSzo(r.szoveg);
      const std::string elozo = ki.empty() ? "" : kerdesSzo(ki.back().szoveg);
      const bool onallo = onalloKerdes(k) || komponensSzo(k) || komponensSzama(k);
      const bool sajat =
          !ki.empty() && (!onallo || (!onalloKerdes(elozo) && !komponensSzo(elozo) &&
                                      (k == "keys" || k == "key" || k == "kulcsok" || k == "kulcs")));
      if (!sajat) {
        ki.push_back(r);
        continue;
      }
      // The part stays with the answer before it, as typed.
      const std::size_t vege = r.eleje - eleje + r.szoveg.size();
      ki.back().szoveg = t.substr(ki.back().eleje - eleje, vege - (ki.back().eleje - eleje));
    }
    return ki;
  }

  // The names of `d` as a set of columns; false, with an error, when one
  // is no column or there are none.
  bool halmaz(Darab d, Oszlopok &ki) {
    std::vector<Oszlop> v;
    std::string sorban = komponensSorkent(nevek, d.szoveg);
    std::size_t i = 0;
    while (!sorban.empty() && i <= sorban.size()) {
      std::size_t vesszo = std::min(sorban.find(',', i), sorban.size());
      std::string_view nev = std::string_view(sorban).substr(i, vesszo - i);
      Oszlop o = f.oszlopa(nev);
      if (o == f.oszlopDb()) {
        // Said where the name was typed, when it reads there as it is.
        std::string tipus = utf8(dekodol(nev));
        std::size_t hol = d.szoveg.find(tipus);
        return hiba(d.eleje + (hol == std::string_view::npos ? 0 : hol), Valaszlap::Hiba::Fajta::nemNev,
                    tipus);
      }
      v.push_back(o);
      i = vesszo + 1;
    }
    if (v.empty())
      return hiba(d.eleje, Valaszlap::Hiba::Fajta::nincsNev);
    ki = halmazza(std::move(v));
    return true;
  }

  // A list of sets, as students write one: between commas or semicolons
  // (ADE; ADF); with one-letter names, runs between spaces too (BE ABC),
  // where each run is a set of several. "A C D" reads two ways, a set or a
  // set of each name, and is refused with both.
  bool halmazok(Darab d, std::vector<Oszlopok> &ki) {
    ki.clear();
    std::vector<Darab> reszek;
    for (const Darab &x : darabok(d.szoveg, d.eleje, ','))
      for (const Darab &y : darabok(x.szoveg, x.eleje, ';'))
        reszek.push_back(y);
    if (reszek.size() == 1 && nevek.olvasat == Importalt::Olvasat::betuk) {
      std::vector<Darab> futasok;
      for (const Darab &y : darabok(d.szoveg, d.eleje, ' '))
        if (!y.szoveg.empty())
          futasok.push_back(y);
      if (futasok.size() > 1) {
        for (const Darab &y : futasok) {
          Oszlopok h;
          if (!halmaz(y, h))
            return false;
          if (h.size() < 2)
            return hiba(d.eleje, Valaszlap::Hiba::Fajta::ketOlvasat, std::string(d.szoveg));
        }
        reszek = futasok;
      }
    }
    for (const Darab &x : reszek) {
      Oszlopok h;
      if (!halmaz(x, h))
        return false;
      ki.push_back(std::move(h));
    }
    return true;
  }

  // X -> Y, each of Y's names a dependency of its own.
  bool fuggosegek(Darab d, std::vector<Vetitett> &ki) {
    ki.clear();
    for (const Darab &x : darabok(d.szoveg, d.eleje, ',')) {
      if (x.szoveg.empty())
        continue;
      std::string_view bal, jobb;
      if (!nyilnalKetten(x.szoveg, bal, jobb))
        return hiba(x.eleje, Valaszlap::Hiba::Fajta::nincsNyil, std::string(x.szoveg));
      Oszlopok b, j;
      std::size_t jobbEleje = x.eleje + static_cast<std::size_t>(jobb.data() - x.szoveg.data());
      if (!halmaz({bal, x.eleje}, b) || !halmaz({jobb, jobbEleje}, j))
        return false;
      for (Oszlop o : j)
        ki.push_back({b, o});
    }
    if (ki.empty())
      return hiba(d.eleje, Valaszlap::Hiba::Fajta::nincsFuggoseg);
    return true;
  }

private:
  std::optional<Valasz> valasz(std::string_view t, std::size_t eleje) {
    std::size_t kettospont = t.find(':');
    if (kettospont == std::string_view::npos) {
      hiba(eleje, Valaszlap::Hiba::Fajta::nincsKettospont, javitva(kisbetukkel(t)));
      return std::nullopt;
    }
    std::size_t kulcsEleje = eleje;
    std::string_view kulcs = vagott(t.substr(0, kettospont), kulcsEleje);
    std::size_t ertekEleje = eleje + kettospont + 1;
    Darab ertek{vagott(t.substr(kettospont + 1), ertekEleje), ertekEleje};
    std::string k = kerdesSzava(kisbetukkel(kulcs));
    Valasz v;
    v.szovegSorSzam = szovegSorSzam;
    if (k == "student" || k == "hallgató" || k == "diák") {
      lap.diak = std::string(ertek.szoveg);
      return std::nullopt;
    }
    // A full stop ends an answer as it ends a sentence: lossless: yes.
    if (ertek.szoveg.size() > 1 && ertek.szoveg.back() == '.' && ertek.szoveg[ertek.szoveg.size() - 2] != '.')
      ertek.szoveg = vagott(ertek.szoveg.substr(0, ertek.szoveg.size() - 1), ertek.eleje);
    if (ertek.szoveg.empty()) {
      hiba(ertek.eleje, Valaszlap::Hiba::Fajta::nincsValasz);
      return std::nullopt;
    }
    if (k == "lossless" || k == "veszteségmentes" || k == "vesztesegmentes") {
      v.kerdes = Kerdes::vesztesegmentes;
      std::optional<bool> i = igenNem(ertek.szoveg);
      if (!i) {
        hiba(ertek.eleje, Valaszlap::Hiba::Fajta::igenNem);
        return std::nullopt;
      }
      v.igen = *i;
      return v;
    }
    if (k == "preserved" || k == "dependency preserving" || k == "preserving" || k == "függőségőrző" ||
        k == "fuggosegorzo") {
      v.kerdes = Kerdes::megorzes;
      std::vector<Darab> reszek = darabok(ertek.szoveg, ertek.eleje, ';');
      std::optional<bool> i = igenNem(reszek[0].szoveg);
      if (!i) {
        hiba(reszek[0].eleje, Valaszlap::Hiba::Fajta::igenNem);
        return std::nullopt;
      }
      v.igen = *i;
      for (std::size_t r = 1; r < reszek.size(); ++r) {
        Darab maradek;
        if (!elotaggal(reszek[r].szoveg, {"lost", "elveszett", "elvesznek"}, maradek, reszek[r].eleje)) {
          hiba(reszek[r].eleje, Valaszlap::Hiba::Fajta::elveszettKell);
          return std::nullopt;
        }
        if (!fuggosegek(maradek, v.fuggosegek))
          return std::nullopt;
        v.vanFuggosegek = true;
      }
      return v;
    }
    if (k == "keys" || k == "keys of r" || k == "candidate keys" || k == "kulcsok" || k == "key" ||
        k == "kulcs") {
      v.kerdes = Kerdes::kulcsok;
      v.vanHalmazok = true;
      if (!halmazok(ertek, v.halmazok))
        return std::nullopt;
      return v;
    }
    if (k == "cover" || k == "minimal cover" || k == "fedés" || k == "fedes" || k == "minimális fedés") {
      v.kerdes = Kerdes::fedes;
      v.vanFuggosegek = true;
      if (!fuggosegek(ertek, v.fuggosegek))
        return std::nullopt;
      return v;
    }
    if (k == "4nf") {
      if (!tobberteku) {
        hiba(kulcsEleje, Valaszlap::Hiba::Fajta::nincsTobberteku);
        return std::nullopt;
      }
      v.kerdes = Kerdes::negyedik;
      v.vanHalmazok = true;
      if (!halmazok(ertek, v.halmazok))
        return std::nullopt;
      return v;
    }
    if (k == "3nf" || k == "bcnf") {
      v.kerdes = k == "3nf" ? Kerdes::harmadik : Kerdes::bcnf;
      v.vanHalmazok = true;
      if (!halmazok(ertek, v.halmazok))
        return std::nullopt;
      return v;
    }
    for (const char *szo : {"closure", "lezárt", "lezart", "lezárás"}) {
      std::string_view sz(szo);
      if (k.size() > sz.size() && k.compare(0, sz.size(), sz) == 0 && k[sz.size()] == ' ') {
        v.kerdes = Kerdes::lezaras;
        std::size_t xEleje = kulcsEleje + sz.size();
        Darab x{vagott(kulcs.substr(sz.size()), xEleje), xEleje};
        // X+ is X's closure too.
        if (x.szoveg.size() > 1 && x.szoveg.back() == '+')
          x.szoveg.remove_suffix(1);
        if (!halmaz(x, v.x) || !halmaz(ertek, v.lezart))
          return std::nullopt;
        return v;
      }
    }
    // What is left names a component: by its number (1, R1, component 1)
    // or by its names, or every one (every component: BCNF); R where it is
    // the one component (R and F alone), else R's own normal form.
    v.kerdes = Kerdes::komponens;
    const bool r = k == "r" || k == "r's normal form" || k == "normal form of r" || k == "schema";
    if (komponensSzo(k)) {
      v.komponens = mindegyik;
    } else if (r && nevek.felbontasNelkul) {
      v.komponens = 0;
    } else if (r) {
      v.kerdes = Kerdes::sema;
    } else if (!komponens(kulcs, kulcsEleje, v.komponens)) {
      return std::nullopt;
    }
    for (const Darab &r : darabok(ertek.szoveg, ertek.eleje, ';')) {
      Darab maradek;
      if (elotaggal(r.szoveg, {"keys", "kulcsok", "key", "kulcs"}, maradek, r.eleje)) {
        v.vanHalmazok = true;
        if (!halmazok(maradek, v.halmazok))
          return std::nullopt;
      } else if (elotaggal(r.szoveg, {"violation", "sértés", "sertes", "breaks", "megsérti"}, maradek,
                           r.eleje)) {
        std::vector<Vetitett> s;
        if (!fuggosegek(maradek, s))
          return std::nullopt;
        if (s.size() != 1) {
          hiba(maradek.eleje, Valaszlap::Hiba::Fajta::egySertes);
          return std::nullopt;
        }
        v.vanSertes = true;
        v.sertes = s[0];
      } else if (int nf = normalForma(r.szoveg); nf > 0 && v.normalForma == 0) {
        v.normalForma = nf;
      } else {
        hiba(r.eleje, Valaszlap::Hiba::Fajta::reszHiba);
        return std::nullopt;
      }
    }
    return v;
  }

  bool komponens(std::string_view kulcs, std::size_t eleje, std::size_t &ki) {
    std::string k = kisbetukkel(kulcs);
    for (const char *szo : {"component ", "komponens "})
      if (k.compare(0, std::string_view(szo).size(), szo) == 0)
        k.erase(0, std::string_view(szo).size());
    // R1(A, B, C) is component 1, whatever its names.
    std::size_t szamEleje = k.size() > 1 && k[0] == 'r' && k[1] >= '0' && k[1] <= '9' ? 1 : 0;
    std::size_t szamVege = szamEleje;
    while (szamVege < k.size() && k[szamVege] >= '0' && k[szamVege] <= '9')
      ++szamVege;
    if (szamVege > szamEleje && (szamVege == k.size() || k[szamVege] == '(' || k[szamVege] == ' ')) {
      std::size_t n = std::stoul(k.substr(szamEleje, std::min<std::size_t>(szamVege - szamEleje, 9)));
      if (n < 1 || n > f.komponensek.size())
        return hiba(eleje, Valaszlap::Hiba::Fajta::nincsKomponens, std::to_string(n),
                    std::to_string(f.komponensek.size()));
      ki = n - 1;
      return true;
    }
    Oszlopok h;
    if (!halmaz({kulcs, eleje}, h)) {
      lap.hibak.pop_back();
      hiba(eleje, Valaszlap::Hiba::Fajta::nemKerdes, std::string(kulcs));
      return false;
    }
    for (std::size_t i = 0; i < f.komponensek.size(); ++i)
      if (f.komponensek[i].oszlopok == h.vektor()) {
        ki = i;
        return true;
      }
    return hiba(eleje, Valaszlap::Hiba::Fajta::nincsIlyenKomponens, std::string(kulcs));
  }

  void felvesz(Valasz v) {
    for (const Valasz &m : lap.valaszok)
      if (m.kerdes == v.kerdes && (v.kerdes != Kerdes::komponens || m.komponens == v.komponens) &&
          (v.kerdes != Kerdes::lezaras || m.x == v.x)) {
        hiba(0, Valaszlap::Hiba::Fajta::megvalaszolt, std::to_string(m.szovegSorSzam));
        return;
      }
    lap.valaszok.push_back(std::move(v));
  }

  // Records an error at byte `hol` of the line; false.
  bool hiba(std::size_t hol, Valaszlap::Hiba::Fajta fajta, std::string nev = {}, std::string masik = {}) {
    std::size_t karakter = 1;
    for (std::size_t i = 0; i < hol && i < szovegSor.size(); ++i)
      karakter += (static_cast<unsigned char>(szovegSor[i]) & 0xC0) != 0x80;
    Valaszlap::Hiba h{szovegSorSzam, karakter, fajta, std::move(nev), std::move(masik)};
    h.uzenet = hibaLeirasa(h);
    lap.hibak.push_back(std::move(h));
    return false;
  }

  const Feladat &f;
  Importalt nevek;
  // Whether the exercise gives MVDs, so that 4NF can be asked.
  bool tobberteku = false;
  Valaszlap lap;
  std::string_view szovegSor;
  // The line as answers are written (mondatokkal).
  std::string atirt;
  std::size_t szovegSorSzam = 0;
};

// The answers of a JSON document, its names as the document writes them.
class JsonValaszok {
public:
  JsonValaszok(const Feladat &f, std::string_view s, bool tobberteku) : f(f), s(s), tobberteku(tobberteku) {}

  Valaszlap olvas() {
    JsonOlvaso o(s);
    JsonErtek d;
    if (!o.ertek(d) || !o.vege()) {
      hiba(o.i, o.hiba);
      return std::move(lap);
    }
    if (d.tipus != JsonErtek::Tipus::objektum) {
      hiba(d.hol, "the answers are an object: {\"lossless\": false, ...}");
      return std::move(lap);
    }
    if (const JsonErtek *e = d.tag("lossless")) {
      const JsonErtek *b = e->tipus == JsonErtek::Tipus::objektum
                               ? (e->tag("textbook") && e->tag("textbook")->tipus == JsonErtek::Tipus::logikai
                                      ? e->tag("textbook")
                                      : e->tag("verdict"))
                               : e;
      Valasz v{Kerdes::vesztesegmentes};
      if (b && logikai(*b, v.igen))
        lap.valaszok.push_back(v);
    }
    if (const JsonErtek *e = d.tag("preservation"); e && e->tipus != JsonErtek::Tipus::semmi) {
      Valasz v{Kerdes::megorzes};
      const JsonErtek *p = e->tag("preserved");
      const JsonErtek *l = e->tag("lost");
      if (p && logikai(*p, v.igen) &&
          (!l || l->tipus == JsonErtek::Tipus::semmi || (v.vanFuggosegek = fuggosegek(*l, v.fuggosegek))))
        lap.valaszok.push_back(v);
    }
    if (const JsonErtek *e = d.tag("keys"); e && e->tipus != JsonErtek::Tipus::semmi) {
      Valasz v{Kerdes::kulcsok};
      v.vanHalmazok = true;
      if (halmazok(*e, v.halmazok))
        lap.valaszok.push_back(v);
    }
    // R's own normal form (asked beside a decomposition's only).
    const JsonErtek *negyedik = d.tag("fourth_nf");
    forma(Valasz{Kerdes::sema}, d.tag("normal_form_of_r"), nullptr, d.tag("violation_of_r"),
          negyedik && negyedik->tipus == JsonErtek::Tipus::objektum && negyedik->tag("r")
              ? negyedik->tag("r")->tag("in_4nf")
              : nullptr);
    if (const JsonErtek *e = d.tag("components"); e && e->tipus == JsonErtek::Tipus::tomb)
      for (std::size_t i = 0; i < e->elemek.size() && i < f.komponensek.size(); ++i)
        komponens(e->elemek[i], i);
    if (const JsonErtek *e = d.tag("cover"); e && e->tipus != JsonErtek::Tipus::semmi) {
      Valasz v{Kerdes::fedes};
      v.vanFuggosegek = true;
      if (fuggosegek(*e, v.fuggosegek))
        lap.valaszok.push_back(v);
    }
    for (auto [nev, kerdes] : {std::pair{"synthesis_3nf", Kerdes::harmadik}, std::pair{"bcnf", Kerdes::bcnf},
                               std::pair{"fourth_nf", Kerdes::negyedik}})
      if (const JsonErtek *e = d.tag(nev); e && e->tipus != JsonErtek::Tipus::semmi) {
        if (kerdes == Kerdes::negyedik && !tobberteku) {
          hiba(e->hol,
               "the exercise gives no multivalued dependency, and without them a 4NF decomposition is a "
               "BCNF one: give it as \"bcnf\"");
          continue;
        }
        Valasz v{kerdes};
        v.vanHalmazok = true;
        const JsonErtek *k = e->tipus == JsonErtek::Tipus::objektum ? e->tag("components") : e;
        if (!k)
          hiba(e->hol, "write the decomposition as {\"components\": [[names], ...]}");
        else if (halmazok(*k, v.halmazok))
          lap.valaszok.push_back(v);
      }
    if (const JsonErtek *e = d.tag("closure"); e && e->tipus != JsonErtek::Tipus::semmi) {
      if (e->tipus == JsonErtek::Tipus::tomb)
        for (const JsonErtek &x : e->elemek)
          lezaras(x);
      else
        lezaras(*e);
    }
    return std::move(lap);
  }

private:
  void komponens(const JsonErtek &e, std::size_t i) {
    if (e.tipus == JsonErtek::Tipus::semmi)
      return;
    Valasz v{Kerdes::komponens};
    v.komponens = i;
    forma(v, e.tag("normal_form"), e.tag("keys"), e.tag("violation"), e.tag("in_4nf"));
  }
  // A normal form answered, with the set's keys and the violation claimed;
  // BCNF with "in_4nf": true (the document's way with MVDs) claims 4NF.
  void forma(Valasz v, const JsonErtek *nf, const JsonErtek *k, const JsonErtek *s,
             const JsonErtek *negyedik = nullptr) {
    if (nf && nf->tipus != JsonErtek::Tipus::semmi) {
      v.normalForma = nf->tipus == JsonErtek::Tipus::szoveg ? normalForma(nf->szoveg) : 0;
      if (v.normalForma == 0)
        return hiba(nf->hol, "a normal form is \"1NF\", \"2NF\", \"3NF\", \"BCNF\" or \"4NF\"");
      if (v.normalForma == 4 && negyedik && negyedik->tipus == JsonErtek::Tipus::logikai && negyedik->logikai)
        v.normalForma = 5;
    }
    if (k && k->tipus != JsonErtek::Tipus::semmi) {
      v.vanHalmazok = true;
      if (!halmazok(*k, v.halmazok))
        return;
    }
    if (s && s->tipus != JsonErtek::Tipus::semmi) {
      std::vector<Vetitett> d;
      if (!fuggoseg(*s, d))
        return;
      if (d.size() != 1)
        return hiba(s->hol, "a violation has one right-hand name");
      v.vanSertes = true;
      v.sertes = d[0];
    }
    if (v.normalForma || v.vanHalmazok || v.vanSertes)
      lap.valaszok.push_back(v);
  }

  void lezaras(const JsonErtek &e) {
    Valasz v{Kerdes::lezaras};
    const JsonErtek *x = e.tag("of"), *l = e.tag("closure");
    if (!x || !l)
      return hiba(e.hol, "a closure is {\"of\": [names], \"closure\": [names]}");
    if (halmaz(*x, v.x) && halmaz(*l, v.lezart))
      lap.valaszok.push_back(v);
  }

  bool logikai(const JsonErtek &e, bool &ki) {
    if (e.tipus != JsonErtek::Tipus::logikai)
      return hiba(e.hol, "true or false expected"), false;
    ki = e.logikai;
    return true;
  }

  bool halmaz(const JsonErtek &e, Oszlopok &ki) {
    ki.clear();
    if (e.tipus == JsonErtek::Tipus::szoveg) {
      // A name past U+00FF was typed by a person: it is the name in the
      // exercise's own encoding.
      const std::string gepelve = e.bajtonkent ? utf8(kodpontok(e.szoveg, Kodlap::latin1)) : e.szoveg;
      Oszlop o = f.oszlopa(e.szoveg);
      if (o == f.oszlopDb() && !e.bajtonkent)
        if (std::optional<std::string> w = windows1250Bajtok(kodpontok(gepelve, Kodlap::utf8)))
          o = f.oszlopa(*w);
      if (o == f.oszlopDb())
        return hiba(e.hol, "'" + lathato(megjelenit(gepelve)) + "' is not a name of R"), false;
      ki = Oszlopok{o};
      return true;
    }
    if (e.tipus != JsonErtek::Tipus::tomb)
      return hiba(e.hol, "a list of names expected"), false;
    std::vector<Oszlop> v;
    for (const JsonErtek &n : e.elemek) {
      Oszlopok egy;
      if (n.tipus != JsonErtek::Tipus::szoveg)
        return hiba(n.hol, "a name in quotes expected"), false;
      if (!halmaz(n, egy))
        return false;
      v.push_back(egy[0]);
    }
    ki = halmazza(std::move(v));
    return true;
  }

  bool halmazok(const JsonErtek &e, std::vector<Oszlopok> &ki) {
    ki.clear();
    if (e.tipus != JsonErtek::Tipus::tomb)
      return hiba(e.hol, "a list of sets of names expected"), false;
    for (const JsonErtek &x : e.elemek) {
      Oszlopok h;
      if (x.tipus != JsonErtek::Tipus::tomb)
        return hiba(x.hol, "a list of names expected"), false;
      if (!halmaz(x, h))
        return false;
      ki.push_back(std::move(h));
    }
    return true;
  }

  bool fuggoseg(const JsonErtek &e, std::vector<Vetitett> &ki) {
    const JsonErtek *l = e.tag("left"), *r = e.tag("right");
    if (e.tipus != JsonErtek::Tipus::objektum || !l || !r)
      return hiba(e.hol, "a dependency is {\"left\": [names], \"right\": name}"), false;
    Oszlopok bal, jobb;
    if (!halmaz(*l, bal) || !halmaz(*r, jobb))
      return false;
    for (Oszlop o : jobb)
      ki.push_back({bal, o});
    return true;
  }

  bool fuggosegek(const JsonErtek &e, std::vector<Vetitett> &ki) {
    ki.clear();
    if (e.tipus != JsonErtek::Tipus::tomb)
      return hiba(e.hol, "a list of dependencies expected"), false;
    for (const JsonErtek &x : e.elemek)
      if (!fuggoseg(x, ki))
        return false;
    return true;
  }

  void hiba(std::size_t hol, std::string uzenet) {
    std::size_t szovegSorSzam = 1, karakter = 1;
    for (std::size_t i = 0; i < hol && i < s.size(); ++i)
      if (s[i] == '\n') {
        ++szovegSorSzam;
        karakter = 1;
      } else if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
        ++karakter;
      }
    Valaszlap::Hiba h{szovegSorSzam, karakter};
    h.uzenet = std::move(uzenet);
    lap.hibak.push_back(std::move(h));
  }

  const Feladat &f;
  std::string_view s;
  // Whether the exercise gives MVDs, so that 4NF can be asked.
  bool tobberteku;
  Valaszlap lap;
};

} // namespace

namespace {

// Whether a sheet is the document's JSON: an object, empty or with a first
// member ("lossless": ...). A sheet line may begin with a brace too: a
// component by its names, {E, D, C}: BCNF.
bool jsonLap(std::string_view s) {
  const char *ter = " \t\r\n";
  if (s.substr(0, 3) == "\xEF\xBB\xBF")
    s.remove_prefix(3);
  std::size_t i = s.find_first_not_of(ter);
  if (i == std::string_view::npos || s[i] != '{')
    return false;
  i = s.find_first_not_of(ter, i + 1);
  if (i == std::string_view::npos || s[i] == '}')
    return true;
  if (s[i] != '"')
    return false;
  for (++i; i < s.size() && s[i] != '"'; ++i)
    i += s[i] == '\\';
  // An unclosed name is the JSON reader's to place.
  if (i >= s.size())
    return true;
  i = s.find_first_not_of(ter, i + 1);
  return i == std::string_view::npos || s[i] == ':';
}

} // namespace

std::string lapDiakja(std::string_view bajtok) {
  const std::string szoveg = utf8(dekodol(szovegKent(bajtok)));
  for (std::size_t i = 0; i < szoveg.size();) {
    const std::size_t vege = std::min(szoveg.find('\n', i), szoveg.size());
    std::size_t eleje = 0;
    const std::string_view sor = vagott(std::string_view(szoveg).substr(i, vege - i), eleje);
    i = vege + 1;
    const std::size_t kettospont = sor.find(':');
    if (kettospont == std::string_view::npos)
      continue;
    std::size_t hol = 0;
    const std::string k = kisbetukkel(vagott(sor.substr(0, kettospont), hol));
    if (k == "student" || k == "hallgató" || k == "diák")
      return std::string(vagott(sor.substr(kettospont + 1), hol));
  }
  return "";
}

Valaszlap valaszlap(std::string_view bajtok, const Feladat &f, const Importalt *hazi) {
  const std::string szoveg = szovegKent(bajtok);
  Valaszlap lap = jsonLap(szoveg) ? valaszlapJsonbol(szoveg, f, hazi) : Olvaso(f, hazi).olvas(szoveg);
  // Marked as it stands, a sheet that says nothing would look like one
  // with every answer left out.
  if (lap.valaszok.empty() && lap.hibak.empty()) {
    Valaszlap::Hiba h{1, 1, Valaszlap::Hiba::Fajta::uresLap};
    h.uzenet = hibaLeirasa(h);
    lap.hibak.push_back(std::move(h));
  }
  return lap;
}

Valaszlap valaszlapJsonbol(std::string_view json, const Feladat &f, const Importalt *hazi) {
  return JsonValaszok(f, json, hazi && !hazi->tobbertekuek.empty()).olvas();
}
