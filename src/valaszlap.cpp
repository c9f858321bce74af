#include "valaszlap.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "jelsor.h"
#include "megjelenites.h"
#include "nyilak.h"
#include "tervezes.h"

namespace {

bool ugyanaz(const Vetitett &a, const Vetitett &b) { return a.bal == b.bal && a.jobb == b.jobb; }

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
  return k == "1nf" ? 1 : k == "2nf" ? 2 : k == "3nf" ? 3 : k == "bcnf" ? 4 : 0;
}

// What a sheet's error says, in English.
std::string hibaLeirasa(const Valaszlap::Hiba &h) {
  using F = Valaszlap::Hiba::Fajta;
  switch (h.fajta) {
  case F::nincsKettospont:
    return "no ':' on this line: write QUESTION: ANSWER (lossless: no)";
  case F::nincsValasz:
    return "no answer after ':'";
  case F::igenNem:
    return "write yes or no";
  case F::elveszettKell:
    return "write the lost dependencies as lost: X -> A, ...";
  case F::nemNev:
    return "'" + h.nev + "' is not a name of R";
  case F::nincsNev:
    return "no names here";
  case F::nincsNyil:
    return "'" + h.nev + "' has no arrow: write X -> Y";
  case F::nincsFuggoseg:
    return "no dependencies here";
  case F::egySertes:
    return "write one violation X -> A";
  case F::reszHiba:
    return "write the normal form (1NF, 2NF, 3NF or BCNF), keys: ... or violation: X -> A";
  case F::nincsKomponens:
    return "there is no component " + h.nev + " (there are " + h.masik + ")";
  case F::nemKerdes:
    return "'" + h.nev +
           "' is no question: write lossless, preserved, keys, cover, 3NF, BCNF, closure X, or a component "
           "(1, R1 or "
           "its names)";
  case F::nincsIlyenKomponens:
    return "no component has exactly the names " + h.nev;
  case F::megvalaszolt:
    return "answered already on line " + h.nev + ": this line is not marked";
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
    for (std::size_t sorSzam = 1; !s.empty(); ++sorSzam) {
      std::size_t veg = s.find('\n');
      sor = s.substr(0, veg);
      s.remove_prefix(veg == std::string_view::npos ? s.size() : veg + 1);
      this->sorSzam = sorSzam;
      std::size_t eleje = 0;
      std::string_view t = vagott(sor, eleje);
      if (t.empty() || t[0] == '#')
        continue;
      std::optional<Valasz> v = valasz(t, eleje);
      if (v)
        felvesz(std::move(*v));
    }
    return std::move(lap);
  }

  // The names of `d` as a set of columns; false, with an error, when one
  // is no column or there are none.
  bool halmaz(Darab d, Oszlopok &ki) {
    ki.clear();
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
      ki.push_back(o);
      i = vesszo + 1;
    }
    if (ki.empty())
      return hiba(d.eleje, Valaszlap::Hiba::Fajta::nincsNev);
    ki = halmazza(std::move(ki));
    return true;
  }

  bool halmazok(Darab d, std::vector<Oszlopok> &ki) {
    ki.clear();
    for (const Darab &x : darabok(d.szoveg, d.eleje, ',')) {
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
      hiba(eleje, Valaszlap::Hiba::Fajta::nincsKettospont);
      return std::nullopt;
    }
    std::size_t kulcsEleje = eleje;
    std::string_view kulcs = vagott(t.substr(0, kettospont), kulcsEleje);
    std::size_t ertekEleje = eleje + kettospont + 1;
    Darab ertek{vagott(t.substr(kettospont + 1), ertekEleje), ertekEleje};
    std::string k = kisbetukkel(kulcs);
    Valasz v;
    v.sor = sorSzam;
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
    if (k == "keys" || k == "keys of r" || k == "candidate keys" || k == "kulcsok") {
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
    // or by its names.
    v.kerdes = Kerdes::komponens;
    if (!komponens(kulcs, kulcsEleje, v.komponens))
      return std::nullopt;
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
      if (f.komponensek[i].oszlopok == h) {
        ki = i;
        return true;
      }
    return hiba(eleje, Valaszlap::Hiba::Fajta::nincsIlyenKomponens, std::string(kulcs));
  }

  void felvesz(Valasz v) {
    for (const Valasz &m : lap.valaszok)
      if (m.kerdes == v.kerdes && (v.kerdes != Kerdes::komponens || m.komponens == v.komponens) &&
          (v.kerdes != Kerdes::lezaras || m.x == v.x)) {
        hiba(0, Valaszlap::Hiba::Fajta::megvalaszolt, std::to_string(m.sor));
        return;
      }
    lap.valaszok.push_back(std::move(v));
  }

  // Records an error at byte `hol` of the line; false.
  bool hiba(std::size_t hol, Valaszlap::Hiba::Fajta fajta, std::string nev = {}, std::string masik = {}) {
    std::size_t karakter = 1;
    for (std::size_t i = 0; i < hol && i < sor.size(); ++i)
      karakter += (static_cast<unsigned char>(sor[i]) & 0xC0) != 0x80;
    Valaszlap::Hiba h{sorSzam, karakter, fajta, std::move(nev), std::move(masik)};
    h.uzenet = hibaLeirasa(h);
    lap.hibak.push_back(std::move(h));
    return false;
  }

  const Feladat &f;
  Importalt nevek;
  Valaszlap lap;
  std::string_view sor;
  std::size_t sorSzam = 0;
};

// X+ under G (less its dependency `kiveve`), ascending.
Oszlopok gAlatt(const std::vector<Vetitett> &g, std::size_t kiveve, const Oszlopok &x) {
  Oszlopok z = x;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t i = 0; i < g.size(); ++i)
      if (i != kiveve && !std::binary_search(z.begin(), z.end(), g[i].jobb) && resze(g[i].bal, z)) {
        z.insert(std::lower_bound(z.begin(), z.end(), g[i].jobb), g[i].jobb);
        valtozott = true;
      }
  }
  return z;
}

class Ertekelo {
public:
  Ertekelo(const Magyarazat &m) : m(m), f(m.feladat), lezaro(f) {
    for (Oszlop o = 0; o < f.oszlopDb(); ++o)
      r.push_back(o);
  }

  void jegyez(Jegy &j, const Valasz &v) {
    const bool elso = j.eredmeny == Jegy::Eredmeny::nincsMegadva;
    if (v.sor)
      j.sorok.push_back(v.sor);
    Jegy::Eredmeny e = Jegy::Eredmeny::jo;
    switch (v.kerdes) {
    case Kerdes::vesztesegmentes:
      e = vesztesegmentes(j, v);
      break;
    case Kerdes::megorzes:
      e = megorzes(j, v);
      break;
    case Kerdes::kulcsok:
      e = !m.kulcsok.kesz ? Jegy::Eredmeny::nemTudni : kulcsok(j, v.halmazok, m.kulcsok.kulcsok, r);
      break;
    case Kerdes::komponens:
      e = komponens(j, v);
      break;
    case Kerdes::fedes:
      e = fedes(j, v.fuggosegek);
      break;
    case Kerdes::harmadik:
    case Kerdes::bcnf:
      e = felbontas(j, v.halmazok, v.kerdes == Kerdes::harmadik ? 3 : 4);
      break;
    case Kerdes::lezaras:
      e = lezaras(j, v);
      break;
    }
    // Several answers to one question (closures): wrong when one is,
    // else not known when one is.
    if (elso || e == Jegy::Eredmeny::rossz ||
        (e == Jegy::Eredmeny::nemTudni && j.eredmeny == Jegy::Eredmeny::jo))
      j.eredmeny = e;
  }

private:
  Oszlopok lezart(const Oszlopok &x) { return halmazza(lezaro.lezaras(x)); }

  Jegy::Eredmeny vesztesegmentes(Jegy &j, const Valasz &v) {
    // As the textbook chase decides it, where it ran.
    const bool igen = m.tankonyviFutott ? m.tankonyvi.vesztesegmentes : m.teljesSor >= 0;
    if (v.igen == igen)
      return Jegy::Eredmeny::jo;
    Bizonyitek b{igen ? Bizonyitek::Fajta::teljesSor : Bizonyitek::Fajta::nincsTeljesSor};
    b.sor = static_cast<std::int32_t>(m.tankonyviFutott ? m.tankonyvi.teljesSor : m.teljesSor);
    if (!igen && m.vanEllenpelda && m.ellenpelda.fuggosegekTeljesulnek)
      b.relacio = m.ellenpelda.relacio;
    j.bizonyitekok.push_back(b);
    return Jegy::Eredmeny::rossz;
  }

  // Z grown from X over every component until nothing changes: as the Z
  // steps grew it, where they did.
  Oszlopok zVege(const Oszlopok &x) {
    if (auto hol = m.zNovekedesek.vegek.find(x); hol != m.zNovekedesek.vegek.end())
      return hol->second;
    Oszlopok z = x;
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const Feladat::Komponens &k : f.komponensek) {
        Oszlopok uj = kulonbseg(metszet(lezart(metszet(z, k.oszlopok)), k.oszlopok), z);
        if (!uj.empty()) {
          z = halmazza([&] {
            Oszlopok u = z;
            u.insert(u.end(), uj.begin(), uj.end());
            return u;
          }());
          valtozott = true;
        }
      }
    }
    return z;
  }

  Vetitett rekordja(std::size_t i) const {
    const Feladat::Rekord &rk = f.rekordok[i];
    return {halmazza({f.balja(rk), f.balja(rk) + rk.balDb}), rk.jobb};
  }

  Jegy::Eredmeny megorzes(Jegy &j, const Valasz &v) {
    if (!m.megorzes.kesz)
      return Jegy::Eredmeny::nemTudni;
    std::vector<Vetitett> elveszett;
    for (std::size_t i : m.megorzes.elveszettek)
      elveszett.push_back(rekordja(i));
    auto elveszettBizonyitek = [&](const Vetitett &d) {
      Bizonyitek b{Bizonyitek::Fajta::elveszett};
      b.fuggoseg = d;
      b.lezart = zVege(d.bal);
      j.bizonyitekok.push_back(b);
    };
    if (v.igen != m.megorzes.megorzi()) {
      if (v.igen)
        elveszettBizonyitek(elveszett[0]);
      else
        j.bizonyitekok.push_back({Bizonyitek::Fajta::mindMegorzott});
      return Jegy::Eredmeny::rossz;
    }
    if (v.igen || !v.vanFuggosegek)
      return Jegy::Eredmeny::jo;
    // The lost named: each lost, and every lost one named.
    for (const Vetitett &d : v.fuggosegek)
      if (std::none_of(elveszett.begin(), elveszett.end(),
                       [&](const Vetitett &e) { return ugyanaz(d, e); })) {
        bool fben = false;
        for (std::size_t i = 0; i < f.rekordok.size() && !fben; ++i)
          fben = Feladat::oszlopokon(f.rekordok[i]) && ugyanaz(rekordja(i), d);
        Bizonyitek b{fben ? Bizonyitek::Fajta::megorzott : Bizonyitek::Fajta::nincsF};
        b.fuggoseg = d;
        b.lezart = fben ? zVege(d.bal) : Oszlopok{};
        j.bizonyitekok.push_back(b);
      }
    for (const Vetitett &e : elveszett)
      if (std::none_of(v.fuggosegek.begin(), v.fuggosegek.end(),
                       [&](const Vetitett &d) { return ugyanaz(d, e); }) &&
          std::none_of(j.bizonyitekok.begin(), j.bizonyitekok.end(),
                       [&](const Bizonyitek &b) { return ugyanaz(b.fuggoseg, e); }))
        elveszettBizonyitek(e);
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  // The keys claimed against the keys of `ri` (R or a component).
  Jegy::Eredmeny kulcsok(Jegy &j, const std::vector<Oszlopok> &allitott, const std::vector<Oszlopok> &valodi,
                         const Oszlopok &ri) {
    std::set<Oszlopok> latott;
    for (const Oszlopok &k : allitott) {
      if (!latott.insert(k).second || std::find(valodi.begin(), valodi.end(), k) != valodi.end())
        continue;
      Oszlopok l = metszet(lezart(k), ri);
      Bizonyitek b{Bizonyitek::Fajta::nemSzuperkulcs};
      b.halmaz = k;
      b.lezart = l;
      if (resze(ri, l) && resze(k, ri)) {
        b.fajta = Bizonyitek::Fajta::nemMinimalis;
        for (const Oszlopok &v : valodi)
          if (resze(v, k)) {
            b.lezart = v;
            break;
          }
      }
      j.bizonyitekok.push_back(b);
    }
    for (const Oszlopok &v : valodi)
      if (!latott.count(v)) {
        Bizonyitek b{Bizonyitek::Fajta::hianyzoKulcs};
        b.halmaz = v;
        j.bizonyitekok.push_back(b);
      }
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  Jegy::Eredmeny komponens(Jegy &j, const Valasz &v) {
    const KomponensElemzes &ke = m.komponensElemzesek[v.komponens];
    if (ke.allapot != KomponensElemzes::Allapot::kesz)
      return Jegy::Eredmeny::nemTudni;
    const Oszlopok &ri = ke.oszlopok;
    if (v.normalForma > ke.normalForma) {
      Bizonyitek b{Bizonyitek::Fajta::sertes};
      b.fuggoseg = ke.sertes;
      b.normalForma = ke.normalForma + 1;
      b.lezart = ke.sertettKulcs;
      j.bizonyitekok.push_back(b);
    } else if (v.normalForma > 0 && v.normalForma < ke.normalForma) {
      Bizonyitek b{Bizonyitek::Fajta::formaban};
      b.normalForma = ke.normalForma;
      j.bizonyitekok.push_back(b);
    }
    if (v.vanHalmazok)
      kulcsok(j, v.halmazok, ke.kulcsok, ri);
    if (v.vanSertes) {
      // It must break the form above the one claimed (or, unclaimed, the
      // one above the component's).
      const int forma = (v.normalForma ? v.normalForma : ke.normalForma) + 1;
      const Vetitett &s = v.sertes;
      Oszlopok l = metszet(lezart(s.bal), ri);
      bool primer = false;
      for (const Oszlopok &k : ke.kulcsok)
        primer = primer || std::binary_search(k.begin(), k.end(), s.jobb);
      bool kulcsResze = false;
      for (const Oszlopok &k : ke.kulcsok)
        kulcsResze = kulcsResze || (resze(s.bal, k) && s.bal != k);
      bool sert = forma <= 4 && resze(s.bal, ri) && std::binary_search(ri.begin(), ri.end(), s.jobb) &&
                  !std::binary_search(s.bal.begin(), s.bal.end(), s.jobb) &&
                  std::binary_search(l.begin(), l.end(), s.jobb) && !resze(ri, l) &&
                  (forma == 4 || !primer) && (forma != 2 || kulcsResze);
      if (!sert) {
        Bizonyitek b{Bizonyitek::Fajta::nemSertes};
        b.fuggoseg = s;
        b.lezart = l;
        b.normalForma = std::min(forma, 4);
        j.bizonyitekok.push_back(b);
      }
    }
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  Jegy::Eredmeny fedes(Jegy &j, const std::vector<Vetitett> &g) {
    if (!f.teljes)
      return Jegy::Eredmeny::nemTudni;
    // Equivalent to F: each record of F follows from it, and each of its
    // dependencies from F.
    for (std::size_t i = 0; i < f.rekordok.size(); ++i) {
      if (!Feladat::oszlopokon(f.rekordok[i]) || f.trivialis(f.rekordok[i]))
        continue;
      Vetitett d = rekordja(i);
      Oszlopok l = gAlatt(g, g.size(), d.bal);
      if (!std::binary_search(l.begin(), l.end(), d.jobb) &&
          std::none_of(j.bizonyitekok.begin(), j.bizonyitekok.end(),
                       [&](const Bizonyitek &b) { return ugyanaz(b.fuggoseg, d); })) {
        Bizonyitek b{Bizonyitek::Fajta::nemKovetkezikBelole};
        b.fuggoseg = d;
        b.lezart = l;
        j.bizonyitekok.push_back(b);
      }
    }
    for (const Vetitett &d : g) {
      Oszlopok l = lezart(d.bal);
      if (!std::binary_search(l.begin(), l.end(), d.jobb)) {
        Bizonyitek b{Bizonyitek::Fajta::nemKovetkezikF};
        b.fuggoseg = d;
        b.lezart = l;
        j.bizonyitekok.push_back(b);
      }
    }
    if (!j.bizonyitekok.empty())
      return Jegy::Eredmeny::rossz;
    // Minimal: no dependency follows from the others, no left-hand name is
    // extraneous.
    for (std::size_t i = 0; i < g.size(); ++i) {
      Oszlopok l = gAlatt(g, i, g[i].bal);
      if (std::binary_search(l.begin(), l.end(), g[i].jobb)) {
        Bizonyitek b{Bizonyitek::Fajta::felesleges};
        b.fuggoseg = g[i];
        b.lezart = l;
        j.bizonyitekok.push_back(b);
        continue;
      }
      for (Oszlop nev : g[i].bal) {
        Oszlopok x = g[i].bal;
        x.erase(std::find(x.begin(), x.end(), nev));
        if (x.empty())
          continue;
        Oszlopok lx = gAlatt(g, g.size(), x);
        if (std::binary_search(lx.begin(), lx.end(), g[i].jobb)) {
          Bizonyitek b{Bizonyitek::Fajta::idegen};
          b.fuggoseg = g[i];
          b.nev = nev;
          b.lezart = lx;
          j.bizonyitekok.push_back(b);
          break;
        }
      }
    }
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  Jegy::Eredmeny felbontas(Jegy &j, std::vector<Oszlopok> komponensek, int forma) {
    Oszlopok unio;
    for (const Oszlopok &k : komponensek)
      unio.insert(unio.end(), k.begin(), k.end());
    Oszlopok hiany = kulonbseg(r, halmazza(unio));
    if (!hiany.empty()) {
      Bizonyitek b{Bizonyitek::Fajta::nemFedi};
      b.halmaz = hiany;
      j.bizonyitekok.push_back(b);
      return Jegy::Eredmeny::rossz;
    }
    if (!f.teljes)
      return Jegy::Eredmeny::nemTudni;
    const Korlatok &k = m.korlatok;
    Ellenorzes ell =
        felbontasEllenorzese(lezaro, komponensek, forma, k.komponensNev, k.elemzesMunka, k.fedes);
    bool tudni = ell.vesztesegmentesKesz && (forma == 4 || ell.megorzesKesz);
    if (ell.vesztesegmentesKesz && !ell.vesztesegmentes)
      j.bizonyitekok.push_back({Bizonyitek::Fajta::veszteseges});
    if (forma == 3 && ell.megorzesKesz)
      for (std::size_t i : ell.elveszettek) {
        Bizonyitek b{Bizonyitek::Fajta::nemOrzi};
        b.fuggoseg = rekordja(i);
        j.bizonyitekok.push_back(b);
      }
    for (std::size_t i = 0; i < komponensek.size(); ++i) {
      int nf = ell.normalFormak[i];
      tudni = tudni && nf > 0;
      if (nf == 0 || nf >= forma)
        continue;
      Bizonyitek b{Bizonyitek::Fajta::nemFormaban};
      b.halmaz = komponensek[i];
      b.komponens = i;
      b.normalForma = nf;
      std::vector<KomponensElemzes> ke =
          halmazokElemzese(lezaro, {komponensek[i]}, k.komponensNev, k.elemzesMunka, k.fedes);
      if (ke[0].allapot == KomponensElemzes::Allapot::kesz && ke[0].vanSertes)
        b.fuggoseg = ke[0].sertes;
      j.bizonyitekok.push_back(b);
    }
    return !j.bizonyitekok.empty() ? Jegy::Eredmeny::rossz
           : tudni                 ? Jegy::Eredmeny::jo
                                   : Jegy::Eredmeny::nemTudni;
  }

  Jegy::Eredmeny lezaras(Jegy &j, const Valasz &v) {
    Oszlopok l = lezart(v.x);
    if (l == v.lezart)
      return Jegy::Eredmeny::jo;
    Bizonyitek b{Bizonyitek::Fajta::lezaras};
    b.halmaz = v.x;
    b.lezart = l;
    j.bizonyitekok.push_back(b);
    return Jegy::Eredmeny::rossz;
  }

  const Magyarazat &m;
  const Feladat &f;
  Lezaro lezaro;
  Oszlopok r;
};

std::string nevSzoveg(const Feladat &f, Oszlop o) {
  return terminalra(megjelenit(f.oszlopok[static_cast<std::size_t>(o)]));
}
std::string halmazSzoveg(const Feladat &f, const Oszlopok &h) {
  std::vector<std::string> nevek;
  for (Oszlop o : h)
    nevek.push_back(nevSzoveg(f, o));
  return "{" + lista(nevek, ", ") + "}";
}
std::string fuggosegSzoveg(const Feladat &f, const Vetitett &d) {
  std::vector<std::string> nevek;
  for (Oszlop o : d.bal)
    nevek.push_back(nevSzoveg(f, o));
  return lista(nevek, ", ") + " -> " + nevSzoveg(f, d.jobb);
}

// A JSON value as read; strings as names are kept: each code point up to
// 0xFF one byte, as the document writes names; past it, UTF-8.
struct JsonErtek {
  enum class Tipus { semmi, logikai, szam, szoveg, tomb, objektum } tipus = Tipus::semmi;
  bool logikai = false;
  std::string szoveg;
  std::vector<JsonErtek> elemek;
  std::vector<std::pair<std::string, JsonErtek>> tagok;
  std::size_t hol = 0;
  const JsonErtek *tag(std::string_view nev) const {
    for (const auto &[n, e] : tagok)
      if (n == nev)
        return &e;
    return nullptr;
  }
};

class JsonOlvaso {
public:
  explicit JsonOlvaso(std::string_view s) : s(s) {
    // The mark an editor may put first is no part of the document.
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
      i = 3;
  }
  // False with `hiba` set at `i` when the text is no JSON.
  bool ertek(JsonErtek &ki, int melyseg = 0) {
    ures();
    ki.hol = i;
    if (i >= s.size())
      return rossz("the document ends early");
    if (melyseg > 64)
      return rossz("nested too deep");
    char c = s[i];
    if (c == '{') {
      ki.tipus = JsonErtek::Tipus::objektum;
      ++i;
      ures();
      if (i < s.size() && s[i] == '}')
        return ++i, true;
      for (;;) {
        JsonErtek nev;
        ures();
        if (i >= s.size() || s[i] != '"' || !ertek(nev, melyseg + 1))
          return hiba.empty() ? rossz("a member's name in quotes expected") : false;
        ures();
        if (i >= s.size() || s[i] != ':')
          return rossz("':' expected");
        ++i;
        JsonErtek e;
        if (!ertek(e, melyseg + 1))
          return false;
        ki.tagok.emplace_back(std::move(nev.szoveg), std::move(e));
        ures();
        if (i < s.size() && s[i] == ',') {
          ++i;
          continue;
        }
        if (i < s.size() && s[i] == '}')
          return ++i, true;
        return rossz("',' or '}' expected");
      }
    }
    if (c == '[') {
      ki.tipus = JsonErtek::Tipus::tomb;
      ++i;
      ures();
      if (i < s.size() && s[i] == ']')
        return ++i, true;
      for (;;) {
        JsonErtek e;
        if (!ertek(e, melyseg + 1))
          return false;
        ki.elemek.push_back(std::move(e));
        ures();
        if (i < s.size() && s[i] == ',') {
          ++i;
          continue;
        }
        if (i < s.size() && s[i] == ']')
          return ++i, true;
        return rossz("',' or ']' expected");
      }
    }
    if (c == '"')
      return szoveg(ki);
    for (auto [szo, tipus, b] : {std::tuple{"true", JsonErtek::Tipus::logikai, true},
                                 std::tuple{"false", JsonErtek::Tipus::logikai, false},
                                 std::tuple{"null", JsonErtek::Tipus::semmi, false}})
      if (s.substr(i, std::string_view(szo).size()) == szo) {
        ki.tipus = tipus;
        ki.logikai = b;
        i += std::string_view(szo).size();
        return true;
      }
    if (c == '-' || (c >= '0' && c <= '9')) {
      ki.tipus = JsonErtek::Tipus::szam;
      while (i < s.size() &&
             (std::string_view("+-.eE").find(s[i]) != std::string_view::npos || (s[i] >= '0' && s[i] <= '9')))
        ki.szoveg += s[i++];
      return true;
    }
    return rossz("a value expected");
  }
  void ures() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
      ++i;
  }
  bool vege() {
    ures();
    return i >= s.size() || rossz("more after the document's end");
  }
  std::string_view s;
  std::size_t i = 0;
  std::string hiba;

private:
  bool rossz(const char *miert) {
    hiba = miert;
    return false;
  }
  bool hex(std::uint32_t &ki) {
    if (i + 4 > s.size())
      return false;
    ki = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s[i++];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0)
        return false;
      ki = ki * 16 + static_cast<std::uint32_t>(d);
    }
    return true;
  }
  bool szoveg(JsonErtek &ki) {
    ki.tipus = JsonErtek::Tipus::szoveg;
    ++i;
    std::u32string kp;
    // Raw bytes: UTF-8 read as code points.
    std::size_t kezd = i;
    while (i < s.size() && s[i] != '"') {
      if (s[i] != '\\') {
        std::size_t e = i;
        while (i < s.size() && s[i] != '"' && s[i] != '\\')
          ++i;
        for (char32_t c : dekodol(s.substr(e, i - e)))
          kp += c;
        continue;
      }
      if (++i >= s.size())
        break;
      char c = s[i++];
      switch (c) {
      case 'n':
        kp += U'\n';
        break;
      case 't':
        kp += U'\t';
        break;
      case 'r':
        kp += U'\r';
        break;
      case 'b':
        kp += U'\b';
        break;
      case 'f':
        kp += U'\f';
        break;
      case 'u': {
        std::uint32_t u = 0;
        if (!hex(u))
          return rossz("a \\u escape needs four hex digits");
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
          i += 2;
          std::uint32_t lo = 0;
          if (!hex(lo))
            return rossz("a \\u escape needs four hex digits");
          u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        }
        kp += static_cast<char32_t>(u);
        break;
      }
      default:
        kp += static_cast<char32_t>(static_cast<unsigned char>(c));
      }
    }
    (void)kezd;
    if (i >= s.size())
      return rossz("a string is not closed");
    ++i;
    bool bajtok = std::all_of(kp.begin(), kp.end(), [](char32_t c) { return c <= 0xFF; });
    if (bajtok)
      for (char32_t c : kp)
        ki.szoveg += static_cast<char>(c);
    else
      ki.szoveg = utf8(kp);
    return true;
  }
};

// The answers of a JSON document, its names as the document writes them.
class JsonValaszok {
public:
  JsonValaszok(const Feladat &f, std::string_view s) : f(f), s(s) {}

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
    if (const JsonErtek *e = d.tag("components"); e && e->tipus == JsonErtek::Tipus::tomb)
      for (std::size_t i = 0; i < e->elemek.size() && i < f.komponensek.size(); ++i)
        komponens(e->elemek[i], i);
    if (const JsonErtek *e = d.tag("cover"); e && e->tipus != JsonErtek::Tipus::semmi) {
      Valasz v{Kerdes::fedes};
      v.vanFuggosegek = true;
      if (fuggosegek(*e, v.fuggosegek))
        lap.valaszok.push_back(v);
    }
    for (auto [nev, kerdes] : {std::pair{"synthesis_3nf", Kerdes::harmadik}, std::pair{"bcnf", Kerdes::bcnf}})
      if (const JsonErtek *e = d.tag(nev); e && e->tipus != JsonErtek::Tipus::semmi) {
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
    if (const JsonErtek *nf = e.tag("normal_form"); nf && nf->tipus != JsonErtek::Tipus::semmi) {
      v.normalForma = nf->tipus == JsonErtek::Tipus::szoveg ? normalForma(nf->szoveg) : 0;
      if (v.normalForma == 0)
        return hiba(nf->hol, "a normal form is \"1NF\", \"2NF\", \"3NF\" or \"BCNF\"");
    }
    if (const JsonErtek *k = e.tag("keys"); k && k->tipus != JsonErtek::Tipus::semmi) {
      v.vanHalmazok = true;
      if (!halmazok(*k, v.halmazok))
        return;
    }
    if (const JsonErtek *s = e.tag("violation"); s && s->tipus != JsonErtek::Tipus::semmi) {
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
      Oszlop o = f.oszlopa(e.szoveg);
      if (o == f.oszlopDb())
        return hiba(e.hol, "'" + terminalra(megjelenit(e.szoveg)) + "' is not a name of R"), false;
      ki.push_back(o);
      return true;
    }
    if (e.tipus != JsonErtek::Tipus::tomb)
      return hiba(e.hol, "a list of names expected"), false;
    for (const JsonErtek &n : e.elemek) {
      Oszlopok egy;
      if (n.tipus != JsonErtek::Tipus::szoveg)
        return hiba(n.hol, "a name in quotes expected"), false;
      if (!halmaz(n, egy))
        return false;
      ki.push_back(egy[0]);
    }
    ki = halmazza(std::move(ki));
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
    std::size_t sor = 1, karakter = 1;
    for (std::size_t i = 0; i < hol && i < s.size(); ++i)
      if (s[i] == '\n') {
        ++sor;
        karakter = 1;
      } else if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
        ++karakter;
      }
    Valaszlap::Hiba h{sor, karakter};
    h.uzenet = std::move(uzenet);
    lap.hibak.push_back(std::move(h));
  }

  const Feladat &f;
  std::string_view s;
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

Valaszlap valaszlap(std::string_view szoveg, const Feladat &f, const Importalt *hazi) {
  return jsonLap(szoveg) ? valaszlapJsonbol(szoveg, f) : Olvaso(f, hazi).olvas(szoveg);
}

Valaszlap valaszlapJsonbol(std::string_view json, const Feladat &f) { return JsonValaszok(f, json).olvas(); }

std::vector<Jegy> kerdesei(const Megoldas &feladat) {
  const Magyarazat &m = feladat.magyarazat();
  const bool felbontas = feladat.felbontas();
  std::vector<Jegy> ki;
  if (felbontas) {
    ki.push_back({Kerdes::vesztesegmentes});
    ki.push_back({Kerdes::megorzes});
  }
  ki.push_back({Kerdes::kulcsok});
  for (std::size_t i = 0; felbontas && i < m.feladat.komponensek.size(); ++i)
    ki.push_back({Kerdes::komponens, i});
  for (Kerdes k : {Kerdes::fedes, Kerdes::harmadik, Kerdes::bcnf, Kerdes::lezaras})
    ki.push_back({k});
  return ki;
}

std::vector<Jegy> ertekeles(const Megoldas &feladat, const Valaszlap &lap) {
  std::vector<Jegy> jegyek = kerdesei(feladat);
  Ertekelo ertekelo(feladat.magyarazat());
  for (const Valasz &v : lap.valaszok)
    for (Jegy &j : jegyek)
      if (j.kerdes == v.kerdes && (v.kerdes != Kerdes::komponens || j.komponens == v.komponens))
        ertekelo.jegyez(j, v);
  return jegyek;
}

const char *kerdesSzava(Kerdes k) {
  switch (k) {
  case Kerdes::vesztesegmentes:
    return "lossless";
  case Kerdes::megorzes:
    return "preserved";
  case Kerdes::kulcsok:
    return "keys";
  case Kerdes::komponens:
    return "component";
  case Kerdes::fedes:
    return "cover";
  case Kerdes::harmadik:
    return "3NF";
  case Kerdes::bcnf:
    return "BCNF";
  case Kerdes::lezaras:
    return "closure";
  }
  return "";
}

std::string kerdesNeve(const Jegy &j) {
  return kerdesSzava(j.kerdes) + (j.kerdes == Kerdes::komponens ? " " + std::to_string(j.komponens + 1) : "");
}

const char *eredmenyNeve(Jegy::Eredmeny e) {
  switch (e) {
  case Jegy::Eredmeny::jo:
    return "right";
  case Jegy::Eredmeny::rossz:
    return "wrong";
  case Jegy::Eredmeny::nincsMegadva:
    return "not given";
  case Jegy::Eredmeny::nemTudni:
    return "not known";
  }
  return "";
}

std::string bizonyitekSzovege(const Bizonyitek &b, const Feladat &f) {
  using F = Bizonyitek::Fajta;
  const std::string d = fuggosegSzoveg(f, b.fuggoseg);
  const std::string forma = normalFormaNeve(b.normalForma);
  switch (b.fajta) {
  case F::teljesSor:
    return "the chase makes row " + std::to_string(b.sor + 1) +
           " all distinguished (a): the decomposition is lossless";
  case F::nincsTeljesSor: {
    std::string ki = "the chase ends with no row all distinguished (a): the decomposition is not lossless";
    if (b.relacio.empty())
      return ki;
    // The counterexample over the names in the order the exercise lists them.
    auto sor = [&](const std::vector<int> &ertekek) {
      std::vector<std::string> s;
      for (Oszlop o : f.elsoSorrend)
        s.push_back(tankonyviSzimbolum(ertekek[static_cast<std::size_t>(o)],
                                       f.elsoSorrendben[static_cast<std::size_t>(o)],
                                       static_cast<std::int32_t>(f.komponensek.size()), f.oszlopDb()));
      return "(" + lista(s, ", ") + ")";
    };
    std::vector<std::string> nevek, sorok;
    for (Oszlop o : f.elsoSorrend)
      nevek.push_back(nevSzoveg(f, o));
    for (const std::vector<int> &r : b.relacio)
      sorok.push_back(sor(r));
    return ki + "; a counterexample: r(" + lista(nevek, ", ") + ") = {" + lista(sorok, ", ") +
           "} satisfies F, and the join of its projections holds " +
           sor(std::vector<int>(static_cast<std::size_t>(f.oszlopDb()), 0)) + ", which r lacks";
  }
  case F::elveszett:
    return d + " is lost: Z grows from its left side to " + halmazSzoveg(f, b.lezart) + ", which lacks " +
           nevSzoveg(f, b.fuggoseg.jobb);
  case F::megorzott:
    return d + " is preserved: Z grows from its left side to " + halmazSzoveg(f, b.lezart) +
           ", which holds " + nevSzoveg(f, b.fuggoseg.jobb);
  case F::mindMegorzott:
    return "every dependency of F is preserved: Z grows from each left side to its right-hand name";
  case F::nincsF:
    return d + " is no dependency of F";
  case F::nemSzuperkulcs:
    return halmazSzoveg(f, b.halmaz) + " is no key: its closure " + halmazSzoveg(f, b.lezart) +
           " is not all of the schema";
  case F::nemMinimalis:
    return halmazSzoveg(f, b.halmaz) + " is a superkey but no key: it holds the key " +
           halmazSzoveg(f, b.lezart);
  case F::hianyzoKulcs:
    return "the key " + halmazSzoveg(f, b.halmaz) + " is missing";
  case F::sertes:
    return d + " breaks " + forma +
           (b.normalForma == 2 ? ": its left side is a proper part of the key " + halmazSzoveg(f, b.lezart) +
                                     " and its right-hand name is not prime"
            : b.normalForma == 3 ? ": its left side is no superkey and its right-hand name is not prime"
                                 : ": its left side is no superkey");
  case F::formaban:
    return "it is in " + forma + ": no dependency of its projection breaks it";
  case F::nemSertes:
    return d + " does not break " + forma + ": in the component its left side's closure is " +
           halmazSzoveg(f, b.lezart);
  case F::nemKovetkezikBelole:
    return d + " of F does not follow from the answer: its left side's closure under it is " +
           halmazSzoveg(f, b.lezart);
  case F::nemKovetkezikF:
    return d + " does not follow from F: its left side's closure under F is " + halmazSzoveg(f, b.lezart);
  case F::felesleges:
    return d + " is redundant: under the other dependencies its left side's closure is " +
           halmazSzoveg(f, b.lezart) + ", which holds " + nevSzoveg(f, b.fuggoseg.jobb);
  case F::idegen:
    return nevSzoveg(f, b.nev) + " is extraneous in " + d + ": the closure of the rest of its left side is " +
           halmazSzoveg(f, b.lezart) + ", which holds " + nevSzoveg(f, b.fuggoseg.jobb);
  case F::nemFedi:
    return halmazSzoveg(f, b.halmaz) + " of R " + (b.halmaz.size() == 1 ? "is" : "are") + " in no component";
  case F::veszteseges:
    return "it is not lossless: the chase ends with no row all distinguished (a)";
  case F::nemOrzi:
    return "it does not preserve " + d;
  case F::nemFormaban:
    return "component " + std::to_string(b.komponens + 1) + " " + halmazSzoveg(f, b.halmaz) + " is in " +
           forma + " only" +
           (b.fuggoseg.bal.empty() ? "" : ": " + d + " breaks " + normalFormaNeve(b.normalForma + 1));
  case F::lezaras:
    return "the closure of " + halmazSzoveg(f, b.halmaz) + " is " + halmazSzoveg(f, b.lezart);
  }
  return "";
}
