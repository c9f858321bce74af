// The page's driver, compiled to WebAssembly: the same reader, test and
// writer as ljcheck, on a file held in memory, with the explanation's records
// handed to the page as JSON.
//
// Names are bytes, so JSON strings carry them one byte per character (a byte
// of 0x80 or more as \u0080..\u00FF); the page decodes them for display.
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

#include "magyarazat.h"

// Hands a block of the output file to the page, which keeps a copy: the
// output is not held in the module's memory as a whole.
EM_JS(void, kimenetDarab, (const char *bajtok, std::size_t meret),
      { Module["kimenet"](HEAPU8.subarray(bajtok >>> 0, (bajtok >>> 0) + (meret >>> 0))); });

namespace {

// Past this many columns the names are not listed.
constexpr std::int32_t oszlopListaLimit = 200;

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
  std::unique_ptr<Output> create(const char *name) override {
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
    bool close() override {
      lemez.kimenetKesz = true;
      return true;
    }

  private:
    MemoriaLemez &lemez;
  };
};

class Json {
public:
  std::string ki;

  Json &operator<<(const char *nyers) {
    ki += nyers;
    return *this;
  }
  Json &szam(long long n) {
    ki += std::to_string(n);
    return *this;
  }
  Json &logikai(bool b) {
    ki += b ? "true" : "false";
    return *this;
  }
  // A byte string: each byte one character of the JSON string.
  Json &bajtok(std::string_view s) {
    ki += '"';
    for (char c : s) {
      auto b = static_cast<unsigned char>(c);
      if (b == '"' || b == '\\') {
        ki += '\\';
        ki += c;
      } else if (b < 0x20 || b >= 0x7F) {
        char kod[8];
        std::snprintf(kod, sizeof kod, "\\u%04X", b);
        ki += kod;
      } else {
        ki += c;
      }
    }
    ki += '"';
    return *this;
  }
  template <typename T, typename F> Json &tomb(const T &elemek, F elem) {
    ki += '[';
    bool elso = true;
    for (const auto &x : elemek) {
      if (!elso)
        ki += ',';
      elso = false;
      elem(x);
    }
    ki += ']';
    return *this;
  }
  template <typename T> Json &szamok(const T &elemek) {
    return tomb(elemek, [&](auto x) { szam(static_cast<long long>(x)); });
  }
  Json &tabla(const Tablakep &t) {
    return tomb(t, [&](const std::vector<int> &sor) { szamok(sor); });
  }
};

void fuggosegKi(Json &j, const FF &f) {
  j << "{\"bal\":";
  j.szamok(f.bal) << ",\"jobb\":";
  j.szam(f.jobb.empty() ? -1 : f.jobb[0]) << "}";
}

const char *fajtaNeve(Figyelmeztetes::Fajta f) {
  switch (f) {
  case Figyelmeztetes::Fajta::szokoz:
    return "szokoz";
  case Figyelmeztetes::Fajta::nemOszlop:
    return "nemOszlop";
  case Figyelmeztetes::Fajta::osszefutott:
    return "osszefutott";
  case Figyelmeztetes::Fajta::nyil:
    return "nyil";
  case Figyelmeztetes::Fajta::jeloles:
    return "jeloles";
  }
  return "";
}

void ellenpeldaKi(Json &j, const Ellenpelda &p) {
  j << "{\"relacio\":";
  j.tabla(p.relacio) << ",\"fuggosegDb\":";
  j.szam(static_cast<long long>(p.fuggosegDb)) << ",\"fuggosegekTeljesulnek\":";
  j.logikai(p.fuggosegekTeljesulnek) << ",\"vetuletek\":";
  j.tomb(p.vetuletek, [&](const Ellenpelda::Vetulet &v) {
    j << "{\"oszlopok\":";
    j.szamok(v.oszlopok) << ",\"sorok\":";
    j.tabla(v.sorok) << "}";
  });
  j << ",\"illesztesKesz\":";
  j.logikai(p.illesztesKesz) << ",\"illesztes\":";
  j.tabla(p.illesztes) << ",\"tanuk\":";
  j.szamok(p.tanuk) << ",\"illesztesben\":";
  j.logikai(p.illesztesben) << ",\"relacioban\":";
  j.logikai(p.relacioban) << "}";
}

void magyarazatKi(Json &j, const Ellenorzo &e, const Magyarazat &m) {
  j << "\"sorDb\":";
  j.szam(m.sorDb) << ",\"oszlopDb\":";
  j.szam(m.oszlopDb) << ",\"oszlopok\":";
  if (m.oszlopDb <= oszlopListaLimit) {
    j.tomb(e.attributumLista(), [&](std::string_view nev) { j.bajtok(nev); });
  } else {
    // Too many to list: only the names that the listed steps show.
    std::set<Oszlop> lathatok;
    for (const Lepes &l : m.lepesek) {
      lathatok.insert(l.rekord.bal.begin(), l.rekord.bal.end());
      lathatok.insert(l.rekord.jobb.begin(), l.rekord.jobb.end());
    }
    j << "null,\"nevek\":{";
    bool elso = true;
    for (Oszlop o : lathatok) {
      if (o < 0 || o >= m.oszlopDb)
        continue;
      j << (elso ? "\"" : ",\"");
      j.szam(o) << "\":";
      j.bajtok(e.attributumLista()[static_cast<std::size_t>(o)]);
      elso = false;
    }
    j << "}";
  }
  j << ",\"korlatok\":{\"tablaSor\":";
  j.szam(m.korlatok.tablaSor) << ",\"tablaOszlop\":";
  j.szam(m.korlatok.tablaOszlop) << ",\"illesztes\":";
  j.szam(static_cast<long long>(m.korlatok.illesztes)) << "}";

  j << ",\"figyelmeztetesDb\":";
  j.szam(static_cast<long long>(m.figyelmeztetesDb)) << ",\"figyelmeztetesek\":";
  j.tomb(m.figyelmeztetesek, [&](const Figyelmeztetes &f) {
    j << "{\"fajta\":\"" << fajtaNeve(f.fajta) << "\",\"sor\":";
    j.szam(static_cast<long long>(f.sorSzam)) << ",\"nev\":";
    j.bajtok(f.nev) << ",\"elso\":";
    j.bajtok(f.elso) << ",\"masodik\":";
    j.bajtok(f.masodik) << "}";
  });

  j << ",\"rekordDb\":";
  j.szam(static_cast<long long>(m.rekordDb)) << ",\"fuggosegSzovegek\":";
  j.tomb(m.fuggosegSzovegek, [&](const FuggosegSzoveg &fs) {
    j << "{\"szam\":";
    j.szam(static_cast<long long>(fs.szam)) << ",\"szoveg\":";
    j.bajtok(fs.szoveg) << ",\"rekordok\":";
    j.tomb(fs.rekordok, [&](const FuggosegSzoveg::Rekord &r) {
      j << "{\"bal\":";
      j.tomb(r.bal, [&](std::string_view nev) { j.bajtok(nev); }) << ",\"jobb\":";
      j.bajtok(r.jobb) << ",\"idegen\":";
      j.tomb(r.idegen, [&](std::string_view nev) { j.bajtok(nev); }) << "}";
    });
    j << "}";
  });

  j << ",\"tablaKicsi\":";
  j.logikai(m.tablaKicsi);
  if (m.tablaKicsi) {
    j << ",\"komponensek\":[";
    for (std::int32_t i = 0; i < m.sorDb; ++i) {
      j << (i ? "," : "");
      j.tomb(e.sorNevei(static_cast<std::size_t>(i)), [&](std::string_view nev) { j.bajtok(nev); });
    }
    j << "],\"jelolt\":";
    j.tabla(m.jelolt) << ",\"vegso\":";
    j.tabla(m.vegso);
  }
  j << ",\"lepesek\":";
  j.tomb(m.lepesek, [&](const Lepes &l) {
    j << "{\"menet\":";
    j.szam(l.menet) << ",\"rekord\":";
    fuggosegKi(j, l.rekord);
    j << ",\"nyeresek\":";
    j.tomb(l.nyeresek, [&](const Lepes::Nyereseg &n) {
      j << "{\"oszlop\":";
      j.szam(n.oszlop) << ",\"sorok\":";
      j.szamok(n.sorok) << "}";
    });
    j << "}";
  });
  j << ",\"menetDb\":";
  j.szam(m.menetDb) << ",\"csonka\":";
  j.logikai(m.csonka) << ",\"teljesSor\":";
  j.szam(m.teljesSor);

  j << ",\"allasok\":";
  j.tomb(m.allasok, [&](const Allas &a) {
    j << "{\"rekord\":";
    fuggosegKi(j, a.rekord);
    j << ",\"balSorok\":";
    j.szamok(a.balSorok) << ",\"jobbSorok\":";
    j.szamok(a.jobbSorok) << "}";
  });

  j << ",\"tankonyvi\":";
  if (!m.tankonyviFutott) {
    j << "null";
  } else {
    const Tankonyvi &t = m.tankonyvi;
    j << "{\"lepesek\":";
    j.tomb(t.lepesek, [&](const Tankonyvi::Lepes &l) {
      j << "{\"rekord\":";
      fuggosegKi(j, l.rekord);
      j << ",\"sor1\":";
      j.szam(static_cast<long long>(l.sor1)) << ",\"sor2\":";
      j.szam(static_cast<long long>(l.sor2)) << ",\"eltunik\":";
      j.szam(l.eltunik) << ",\"marad\":";
      j.szam(l.marad) << "}";
    });
    j << ",\"lepesDb\":";
    j.szam(static_cast<long long>(t.lepesDb)) << ",\"vegso\":";
    j.tabla(t.vegso) << ",\"vesztesegmentes\":";
    j.logikai(t.vesztesegmentes) << "}";
  }
  j << ",\"ellenpelda\":";
  if (m.vanEllenpelda)
    ellenpeldaKi(j, m.ellenpelda);
  else
    j << "null";
}

// The state of the last run, read by the page through the functions below.
MemoriaLemez lemez;
std::string valasz;

} // namespace

extern "C" {

// Room for an input of `meret` bytes, for the page to fill before
// ljcheck_futtatas; null when there is no memory for it.
char *ljcheck_bemenet(std::size_t meret) {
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
// memory ran out.
const char *ljcheck_futtatas(int magyarazattal) {
  Json j;
  try {
    Ellenorzo e(lemez);
    try {
      e.beolvasas(bemenetNev);
      if (magyarazattal) {
        Magyarazat m = magyarazat(e, true);
        e.kiiratas(kimenetNev);
        j << "{\"eredmeny\":";
        j.bajtok(e.eredmenye()) << ",\"kimenet\":";
        j.logikai(lemez.kimenetKesz) << ",";
        magyarazatKi(j, e, m);
      } else {
        e.ellenorizz();
        e.kiiratas(kimenetNev);
        j << "{\"eredmeny\":";
        j.bajtok(e.eredmenye()) << ",\"kimenet\":";
        j.logikai(lemez.kimenetKesz);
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
    lemez = MemoriaLemez();
    j.ki = "{\"elfogyott\":true}";
  }
  valasz = std::move(j.ki);
  return valasz.c_str();
}
}
