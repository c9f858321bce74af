// The page's driver, compiled to WebAssembly: the same reader, test and
// writer as ljcheck, on a file held in memory, with the explanation's records
// handed to the page as JSON.
//
// Names are bytes, so JSON strings carry them one byte per character (a byte
// of 0x80 or more as \u0080..\u00FF); the page decodes them for display.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten.h>

#include "dokumentum.h"
#include "feladatlap.h"
#include "gyartas.h"
#include "hivatkozas.h"
#include "importalas.h"
#include "megjelenites.h"
#include "megoldas.h"

// Hands a block of the output file to the page, which keeps a copy: the
// output is not held in the module's memory as a whole.
EM_JS(void, kimenetDarab, (const char *bajtok, std::size_t meret),
      { Module["kimenet"](HEAPU8.subarray(bajtok >>> 0, (bajtok >>> 0) + (meret >>> 0))); });

namespace {

const char *const bemenetNev = "bemenet";
const char *const kimenetNev = "kimenet";

// One input file in memory; the output file goes to the page block by block.
class MemoriaLemez : public FileSystem {
public:
  Bajtok bemenet;
  bool kimenetKesz = false;

  Status readAll(const char *name, Bajtok &bytes) override {
    if (std::string_view(name) != bemenetNev)
      return Status::cannotOpen;
    bytes = std::move(bemenet);
    return Status::ok;
  }
  std::unique_ptr<Output> create(const char *name, Link) override {
    if (std::string_view(name) != kimenetNev)
      return nullptr;
    kimenetKesz = false;
    return std::make_unique<Kimenet>(*this);
  }

private:
  class Kimenet : public Output {
  public:
    explicit Kimenet(MemoriaLemez &lemez) : lemez(lemez) {}
    bool write(const char *bytes, std::size_t size) override {
      kimenetDarab(bytes, size);
      return true;
    }
    bool finish() override {
      lemez.kimenetKesz = true;
      return true;
    }

  private:
    MemoriaLemez &lemez;
  };
};

const char *uzenetFajta(Importalt::Uzenet::Fajta f) {
  switch (f) {
  case Importalt::Uzenet::Fajta::olvashatatlan:
    return "olvashatatlan";
  case Importalt::Uzenet::Fajta::idezet:
    return "idezet";
  case Importalt::Uzenet::Fajta::zarojel:
    return "zarojel";
  case Importalt::Uzenet::Fajta::melyZarojel:
    return "melyZarojel";
  case Importalt::Uzenet::Fajta::uresOldal:
    return "uresOldal";
  case Importalt::Uzenet::Fajta::uresKomponens:
    return "uresKomponens";
  case Importalt::Uzenet::Fajta::nincsKomponens:
    return "nincsKomponens";
  case Importalt::Uzenet::Fajta::nincsKomponensben:
    return "nincsKomponensben";
  case Importalt::Uzenet::Fajta::nyilHelyett:
    return "nyilHelyett";
  case Importalt::Uzenet::Fajta::nincsSemaban:
    return "nincsSemaban";
  case Importalt::Uzenet::Fajta::nincsSema:
    return "nincsSema";
  case Importalt::Uzenet::Fajta::kihagyva:
    return "kihagyva";
  case Importalt::Uzenet::Fajta::ketertelmu:
    return "ketertelmu";
  case Importalt::Uzenet::Fajta::ketOlvasat:
    return "ketOlvasat";
  case Importalt::Uzenet::Fajta::egyikOlvasat:
    return "egyikOlvasat";
  case Importalt::Uzenet::Fajta::felbontasNelkul:
    return "felbontasNelkul";
  case Importalt::Uzenet::Fajta::nemEgybehangzo:
    return "nemEgybehangzo";
  case Importalt::Uzenet::Fajta::vetitesTulNagy:
    return "vetitesTulNagy";
  case Importalt::Uzenet::Fajta::tobbertekuFd:
    return "tobbertekuFd";
  case Importalt::Uzenet::Fajta::osszevonasFd:
    return "osszevonasFd";
  case Importalt::Uzenet::Fajta::valaszIdezve:
    return "valaszIdezve";
  case Importalt::Uzenet::Fajta::vetitett:
    return "vetitett";
  }
  return "";
}

// The state of the last run, read by the page through the functions below:
// the input answered (an exercise file, or a homework sheet), which of its
// exercises is in place (-1: none yet), and whether that one was explained
// to the page, so that closures can be asked of it.
MemoriaLemez lemez;
std::string valasz;
Lap lap;
int aktiv = -1;
bool magyarazva = false;

// The exercise last explained, or null.
Megoldas *utolso() {
  return magyarazva && aktiv >= 0 ? lap.feladatok[static_cast<std::size_t>(aktiv)].get() : nullptr;
}
const Importalt *aktivFeladat() {
  return aktiv >= 0 ? lap.feladatok[static_cast<std::size_t>(aktiv)]->hazi() : nullptr;
}

// A question asked of the last explained run: `ir(j, f)` writes the
// answer's members from its "{"; "megjelenites" follows, and the brace
// closes. {} when no run was explained.
template <typename Ir> const char *kerdesre(Ir ir) {
  Json j;
  if (!utolso()) {
    j << "{}";
  } else {
    const Magyarazat &m = utolso()->magyarazat();
    j.nevListaKorlat = static_cast<std::size_t>(m.korlatok.oszlopLista);
    ir(j, m.feladat);
    j << ",\"megjelenites\":";
    j.megjelenitesek() << "}";
  }
  valasz = std::move(j.ki);
  return valasz.c_str();
}

// The choices a page sends, node by node, counted from 1 ("1,2,1"), as
// indices; 0 (or nothing) for the first.
std::vector<std::size_t> valasztasokbol(const char *valasztasok, std::size_t meret) {
  std::vector<std::size_t> v;
  std::size_t szam = 0;
  for (std::size_t i = 0; i <= meret; ++i) {
    if (i == meret || valasztasok[i] == ',') {
      v.push_back(szam > 0 ? szam - 1 : 0);
      szam = 0;
    } else if (valasztasok[i] >= '0' && valasztasok[i] <= '9') {
      szam = std::min<std::size_t>(szam * 10 + static_cast<std::size_t>(valasztasok[i] - '0'), 1u << 20);
    }
  }
  return v;
}

} // namespace

extern "C" {

// Room for an input of `meret` bytes, for the page to fill before
// ljcheck_futtatas; null when there is no memory for it.
char *ljcheck_bemenet(std::size_t meret) {
  lap = Lap();
  aktiv = -1;
  magyarazva = false;
  lemez = MemoriaLemez();
  valasz.clear();
  valasz.shrink_to_fit();
  try {
    // With the spare room that the reader appends to.
    lemez.bemenet.reserve(meret + FileSystem::readSlack);
    lemez.bemenet.resize(meret);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
  return lemez.bemenet.data();
}

// Checks the input as ljcheck does and returns a JSON object: "eredmeny"
// (the verdict as written), "kimenet" (whether the output file was written
// whole: its blocks went to Module.kimenet as they were written) and, with
// `magyarazattal`, the explanation's records, the textbook chase included;
// "hiba" (ljcheck's report) when the checker raised one; "elfogyott" when
// memory ran out. Lists of names are cut where the page stops listing.
const char *ljcheck_futtatas(int magyarazattal) {
  Json j;
  try {
    try {
      // An exercise file is answered here; a sheet's exercise was answered
      // with the sheet and put in place.
      if (aktiv < 0) {
        Igeny igeny;
        igeny.olvasas = Olvasas::feladatfajl;
        igeny.csakItelet = !magyarazattal;
        lap = megoldas(lemez, bemenetNev, igeny);
        aktiv = 0;
      }
      Megoldas &f = *lap.feladatok[static_cast<std::size_t>(aktiv)];
      f.kiiratas(kimenetNev);
      j << "{\"eredmeny\":";
      j.bajtok(f.ellenorzo().eredmenye()) << ",\"kimenet\":";
      j.logikai(lemez.kimenetKesz);
      if (magyarazattal && f.magyarazott()) {
        j << ",";
        j.nevListaKorlat = static_cast<std::size_t>(f.magyarazat().korlatok.oszlopLista);
        dokumentumTagjai(j, f);
        magyarazva = true;
      }
      j << "}";
    } catch (const Exception &hiba) {
      std::ostringstream jelentes;
      jelentes << hiba;
      j.ki.clear();
      j << "{\"hiba\":";
      j.bajtok(jelentes.str()) << "}";
    }
  } catch (const std::bad_alloc &) {
    lap = Lap();
    aktiv = -1;
    magyarazva = false;
    lemez = MemoriaLemez();
    j.ki = "{\"elfogyott\":true}";
  }
  valasz = std::move(j.ki);
  return valasz.c_str();
}

// The closure of the names in `nevek` (`meret` bytes of UTF-8, as the page
// has them typed: written as a component line writes them, or for a
// homework as it writes its names) under the last explained run's
// dependencies, the names taken in the input's own encoding:
// {"closure": ...} as in the document, or {"nemOszlop": name} for the first
// name that is no column, with "megjelenites" for its names as in the
// document; or {} when no run was explained.
const char *ljcheck_lezaras(const char *nevek, std::size_t meret) {
  return kerdesre([&](Json &j, const Feladat &f) {
    Lezaras l;
    if (auto hiba = lezarasGepelve(*utolso(), std::string_view(nevek, meret), l)) {
      j << "{\"nemOszlop\":";
      j.nev(hiba->mi);
    } else {
      j << "{\"closure\":";
      lezarasKi(j, f, l, aktivFeladat());
    }
  });
}

// Whether the last explained run's F implies X -> Y (`meret` bytes of
// UTF-8 as the page has them typed, with any arrow, each side's names as
// the closure field reads them): {"implied": ...} as in the document, or
// {"nemOszlop": name} or {"nincsNyil": true}; with "megjelenites"; or {}
// when no run was explained. X ->> Y, or any question of an exercise with
// MVDs: {"implied_with_mvds": ...}, or {"csakTankonyvi": true} (an
// exercise file) or {"tulSokNev": true}.
const char *ljcheck_kovetkezik(const char *szoveg, std::size_t meret) {
  return kerdesre([&](Json &j, const Feladat &f) {
    const std::string_view gepelt(szoveg, meret);
    if (tobbertekuKerdes(*utolso(), gepelt)) {
      TobbKerdes k;
      if (auto hiba = tobbertekuGepelve(*utolso(), gepelt, k)) {
        switch (hiba->fajta) {
        case GepeltHiba::Fajta::csakTankonyvi:
          j << "{\"csakTankonyvi\":true";
          break;
        case GepeltHiba::Fajta::tulSokNev:
          j << "{\"tulSokNev\":true";
          break;
        case GepeltHiba::Fajta::nincsNyil:
          j << "{\"nincsNyil\":true";
          break;
        case GepeltHiba::Fajta::nemOszlop:
          j << "{\"nemOszlop\":";
          j.nev(hiba->mi);
          break;
        }
      } else {
        j << "{\"implied_with_mvds\":";
        tobbKovetkezmenyKi(j, k, *utolso()->hazi());
      }
      return;
    }
    Kovetkezmeny k;
    if (auto hiba = kovetkezmenyGepelve(*utolso(), std::string_view(szoveg, meret), k)) {
      if (hiba->fajta == GepeltHiba::Fajta::nincsNyil) {
        j << "{\"nincsNyil\":true";
      } else {
        j << "{\"nemOszlop\":";
        j.nev(hiba->mi);
      }
    } else {
      j << "{\"implied\":";
      kovetkezmenyKi(j, f, k, aktivFeladat());
    }
  });
}

// Every minimal cover of the last explained run's F that the choices reach:
// {"all_covers": ...} as in the document (null when F is not kept whole),
// with "megjelenites"; or {} when no run was explained.
const char *ljcheck_fedesek() {
  return kerdesre([&](Json &j, const Feladat &f) {
    j << "{\"all_covers\":";
    if (std::optional<Fedesek> fedesek = mindenFedese(*utolso()))
      fedesekKi(j, f, *fedesek);
    else
      j << "null";
  });
}

// Whether the last explained run's F is equivalent to G (`meret` bytes of
// UTF-8: dependencies separated by ";" or line ends, any arrow, each side's
// names as the closure field reads them): {"equivalence": ...} as in the
// document, or {"nemOszlop": name} or {"nincsNyil": item}; with
// "megjelenites"; or {} when no run was explained.
const char *ljcheck_egyenerteku(const char *szoveg, std::size_t meret) {
  return kerdesre([&](Json &j, const Feladat &f) {
    Egyenertekuseg eq;
    if (auto hiba = egyenertekusegGepelve(*utolso(), std::string_view(szoveg, meret), eq)) {
      if (hiba->fajta == GepeltHiba::Fajta::nincsNyil) {
        j << "{\"nincsNyil\":";
        j.szoveg(hiba->mi);
      } else {
        j << "{\"nemOszlop\":";
        j.nev(hiba->mi);
      }
    } else {
      j << "{\"equivalence\":";
      egyenertekusegKi(j, f, eq, aktivFeladat());
    }
  });
}

// An answer sheet (`meret` bytes as the page has them typed) marked
// against the last explained run: the marks as ertekelesKi writes them,
// with "megjelenites"; or {} when no run was explained.
const char *ljcheck_ertekeles(const char *szoveg, std::size_t meret) {
  return kerdesre([&](Json &j, const Feladat &f) {
    const Megoldas &feladat = *utolso();
    Valaszlap valaszok = valaszlap(std::string_view(szoveg, meret), f, feladat.hazi());
    j << "{\"grade\":";
    ertekelesKi(j, f, valaszok, ertekeles(feladat, valaszok));
  });
}

// Whether the input put in place by ljcheck_bemenet reads as textbook
// notation rather than as an exercise file: 1 or 0.
int ljcheck_tankonyvi() {
  return tankonyviJeloles(std::string_view(lemez.bemenet.data(), lemez.bemenet.size())) ? 1 : 0;
}

// The last explained run's 4NF decomposition split where the page chose,
// as ljcheck_bcnf takes the choices: {"fourth_nf": ...} as in the document
// (null without MVDs), or {} when no run was explained.
const char *ljcheck_negyedik(const char *valasztasok, std::size_t meret) {
  return kerdesre([&](Json &j, const Feladat &) {
    const Megoldas::Tobbertekuek *tobb = utolso()->tobbertekuek();
    j << "{\"fourth_nf\":";
    if (tobb)
      negyedikFelbontasKi(j, *utolso()->hazi(), tobb->hf,
                          negyedikFelbontas(tobb->hf.d, valasztasokbol(valasztasok, meret)));
    else
      j << "null";
  });
}

// The last explained run's BCNF decomposition split where the page chose:
// `valasztasok` (`meret` bytes) lists, node by node from the first, which of
// the node's violations splits it, counted from 1 ("1,2,1"; a node past the
// list, or 0, takes the first). Returns {"bcnf": ...} as in the document, or
// {} when no run was explained.
const char *ljcheck_bcnf(const char *valasztasok, std::size_t meret) {
  return kerdesre([&](Json &j, const Feladat &f) {
    const std::vector<std::size_t> v = valasztasokbol(valasztasok, meret);
    const Korlatok &k = utolso()->magyarazat().korlatok;
    Bcnf b;
    if (f.teljes && olvasasMunka(f) <= k.elemzesMunka) {
      Lezaro lezaro(f);
      b = bcnfFelbontas(lezaro, v, k.komponensNev, k.elemzesMunka, k.fedes);
    }
    j << "{\"bcnf\":";
    bcnfKi(j, f, b, aktivFeladat());
  });
}

// Reads the input put in place by ljcheck_bemenet as a homework sheet in
// textbook notation (`olvasat`: 0 as each exercise suggests, 1 letters, 2
// names), each exercise answered, for ljcheck_feladat to put in place. Returns {"feladatok": [...]}, each
// exercise {"cimke" (its label), "szamozott" (whether it is a number or a
// letter), "olvasat": "betuk"|"nevek", "valasztott", "felbontasNelkul",
// "idezet" (a student's answer quoted in it, as text, or empty) with
// "idezetSor" and "idezetKarakter" (where), "hibak", "figyelmeztetesek" (each {"fajta", "szovegSor",
// "karakter", "nev", "javaslat", "leiras"}: the name, what to write instead and what the message says in
// English, as text to show), "fajl" (the exercise file's bytes, one character each), "fajlSzovege" (the file
// as text to show, read in the encoding it is written in), "utf8"}.
const char *ljcheck_importalas(int olvasat) {
  Json j;
  Igeny igeny;
  igeny.olvasas = Olvasas::tankonyvi;
  igeny.betuk = olvasat == 1   ? std::optional{Importalt::Olvasat::betuk}
                : olvasat == 2 ? std::optional{Importalt::Olvasat::nevek}
                               : std::nullopt;
  // The bytes stay in place: the page may ask for another reading of them.
  std::string szoveg(lemez.bemenet.begin(), lemez.bemenet.end());
  lap = megoldas(szoveg, bemenetNev, igeny, &lemez);
  aktiv = -1;
  magyarazva = false;
  auto uzenetek = [&](const std::vector<Importalt::Uzenet> &lista) {
    j.tomb(lista, [&](const Importalt::Uzenet &u) {
      j << "{\"fajta\":\"" << uzenetFajta(u.fajta) << "\",\"szovegSor\":";
      j.szam(static_cast<long long>(u.szovegSorSzam)) << ",\"karakter\":";
      j.szam(static_cast<long long>(u.karakter)) << ",\"nev\":";
      j.olvasva(u.nev, Kodlap::utf8) << ",\"javaslat\":";
      j.olvasva(u.javaslat, Kodlap::utf8) << ",\"leiras\":";
      j.olvasva(uzenetLeirasa(u), Kodlap::utf8) << "}";
    });
  };
  j << "{\"feladatok\":";
  j.tomb(lap.feladatok, [&](const std::unique_ptr<Megoldas> &feladat) {
    const Importalt &im = *feladat->hazi();
    j << "{\"cimke\":";
    j.olvasva(im.cimke, Kodlap::utf8) << ",\"szamozott\":";
    j.logikai(szamozott(im)) << ",\"olvasat\":\""
                             << (im.olvasat == Importalt::Olvasat::betuk ? "betuk" : "nevek")
                             << "\",\"valasztott\":";
    j.logikai(im.valasztott) << ",\"felbontasNelkul\":";
    j.logikai(im.felbontasNelkul) << ",\"idezet\":";
    j.olvasva(im.idezet, Kodlap::utf8) << ",\"idezetSor\":";
    j.szam(static_cast<long long>(im.idezetHelye.szovegSorSzam)) << ",\"idezetKarakter\":";
    j.szam(static_cast<long long>(im.idezetHelye.karakter)) << ",\"hibak\":";
    uzenetek(im.hibak);
    j << ",\"figyelmeztetesek\":";
    uzenetek(im.figyelmeztetesek);
    j << ",\"fajl\":";
    j.bajtok(im.fajl) << ",\"fajlSzovege\":";
    j.olvasva(im.fajl, im.utf8 ? Kodlap::utf8 : Kodlap::windows1250) << ",\"utf8\":";
    j.logikai(im.utf8) << "}";
  });
  j << "}";
  valasz = std::move(j.ki);
  return valasz.c_str();
}

// Puts the sheet's exercise `k` (from 0), answered with the sheet, in
// place for ljcheck_futtatas; 0 when there is no such exercise or it could
// not be read.
int ljcheck_feladat(int k) {
  if (k < 0 || static_cast<std::size_t>(k) >= lap.feladatok.size() ||
      !lap.feladatok[static_cast<std::size_t>(k)]->olvashato())
    return 0;
  aktiv = k;
  magyarazva = false;
  return 1;
}

// An exercise made to order, as ljcheck-exercises makes it from the same
// seed (`mag`, below 2^32 here): {"feladat": the exercise in textbook
// notation, its UTF-8 bytes one character each, "parancs": the command line
// that makes it}, or {"akadaly": {"fajta",
// "mi", "masik", "legalabb"}} when the order cannot be met. `igen`-style
// arguments are -1 either, 0 no, 1 yes; `forma` 0, 2, 3 or 4 (BCNF);
// `tobberteku`, with MVDs (--mvd).
const char *ljcheck_gyartas(unsigned mag, int nevDb, int szavak, int vesztesegmentes, int megorzo, int forma,
                            int felbontasNelkul, int tobberteku) {
  Megrendeles r;
  r.mag = mag;
  r.nevDb = nevDb < 0 ? 0 : static_cast<std::size_t>(nevDb);
  r.szavak = szavak != 0;
  r.vesztesegmentes = vesztesegmentes;
  r.megorzo = megorzo;
  r.forma = forma;
  r.felbontasNelkul = felbontasNelkul != 0;
  r.tobberteku = tobberteku != 0;
  Json j;
  try {
    Akadaly a;
    std::vector<Gyartott> g = gyartas(r, a);
    if (a.fajta == Akadaly::Fajta::nincs) {
      j << "{\"feladat\":";
      j.bajtok(g[0].szoveg) << ",\"parancs\":";
      j.bajtok(parancssor(r)) << "}";
    } else {
      static const char *const fajtak[] = {"nincs",  "ellentmond", "kevesNev",
                                           "sokNev", "nullaDarab", "nemTalalt"};
      j << "{\"akadaly\":{\"fajta\":\"" << fajtak[static_cast<int>(a.fajta)] << "\",\"mi\":";
      j.bajtok(a.mi) << ",\"masik\":";
      j.bajtok(a.masik) << ",\"legalabb\":";
      j.szam(static_cast<long long>(a.legalabb)) << "}}";
    }
  } catch (const std::bad_alloc &) {
    j.ki = "{\"elfogyott\":true}";
  }
  valasz = std::move(j.ki);
  return valasz.c_str();
}

// The page's link fragment for an exercise (`meret` bytes of UTF-8) and
// the settings (each "" to leave it out): {"toredek": "#exercise=..."}, or
// {"tulHosszu": true} past the length a link is offered for.
const char *ljcheck_hivatkozas(const char *szoveg, std::size_t meret, int fajl, const char *nyelv,
                               const char *kovetes, const char *valaszok) {
  Hivatkozas h;
  h.feladat.assign(szoveg, meret);
  h.fajl = fajl != 0;
  h.nyelv = nyelv;
  h.kovetes = kovetes;
  h.valaszok = valaszok;
  Json j;
  if (h.feladat.size() > hivatkozasKorlat) {
    j << "{\"tulHosszu\":true}";
  } else {
    j << "{\"toredek\":";
    j.bajtok(toredek(h)) << "}";
  }
  valasz = std::move(j.ki);
  return valasz.c_str();
}

// A link's fragment (`meret` bytes) read: {"feladat" (UTF-8 bytes, one
// character each), "fajl", "nyelv", "kovetes", "valaszok"} or {} when it
// holds no exercise.
const char *ljcheck_hivatkozasbol(const char *szoveg, std::size_t meret) {
  Hivatkozas h;
  Json j;
  if (toredekbol(std::string_view(szoveg, meret), h)) {
    j << "{\"feladat\":";
    j.bajtok(h.feladat) << ",\"fajl\":";
    j.logikai(h.fajl) << ",\"nyelv\":";
    j.bajtok(h.nyelv) << ",\"kovetes\":";
    j.bajtok(h.kovetes) << ",\"valaszok\":";
    j.bajtok(h.valaszok) << "}";
  } else {
    j << "{}";
  }
  valasz = std::move(j.ki);
  return valasz.c_str();
}
}
