#pragma once

// A student's answers to one exercise, read from an answer sheet in
// textbook notation, one answer a line in any order (lossless: no; keys:
// ACD, BCD; ABC: 1NF; keys: AC; violation: A→B; cover: A→B, BC→E; 3NF: ABC,
// CDE; closure AB: ABE), its names read as the exercise reads them; or from
// a JSON document with the members of ljcheck-explain --json. The marker
// (ertekeles.h) marks them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "elemzes.h"
#include "importalas.h"

// The questions an answer can answer.
enum class Kerdes {
  vesztesegmentes, // lossless: yes | no
  megorzes,        // preserved: yes | no[; lost: X→A, ...]
  kulcsok,         // keys: the candidate keys of R
  sema,            // R: its own normal form[; violation: X→A], beside a decomposition's
  komponens,       // a component: its normal form[; keys: ...][; violation: X→A]
  fedes,           // cover: a minimal cover of F
  harmadik,        // 3NF: a 3NF decomposition that preserves the dependencies
  bcnf,            // BCNF: a BCNF decomposition
  negyedik,        // 4NF: a lossless 4NF decomposition (asked where the exercise gives MVDs)
  lezaras,         // closure X: X+
};

struct Valasz {
  Kerdes kerdes;
  // The line it was read from, counted from 1 (0 for a JSON document).
  std::size_t szovegSorSzam = 0;
  // A component's answer: which component, from 0.
  std::size_t komponens = 0;
  // lossless, preserved.
  bool igen = false;
  // preserved: whether the lost dependencies were named; they, a cover's
  // dependencies, one right-hand name each.
  bool vanFuggosegek = false;
  std::vector<Vetitett> fuggosegek = {};
  // keys; a decomposition's components; a component's keys when given.
  bool vanHalmazok = false;
  std::vector<Oszlopok> halmazok = {};
  // A component's normal form (1 to 3, 4 for BCNF, 5 for 4NF; 0 when not given) and
  // the violation claimed.
  int normalForma = 0;
  bool vanSertes = false;
  Vetitett sertes{{}, 0};
  // closure: X, and the closure claimed.
  Oszlopok x = {}, lezart = {};
};

struct Valaszlap {
  std::vector<Valasz> valaszok;
  // Whose sheet it is, where a line says so (student: 1234); no answer.
  std::string diak;
  // A line that could not be read: where (line and character, from 1) and
  // why, in English. Its answer is not given.
  struct Hiba {
    std::size_t szovegSorSzam = 0, karakter = 0;
    // What is wrong, for a front end to say in its language, with the
    // name, item or number it is about (`nev`, `masik`, in UTF-8).
    enum class Fajta {
      nincsKettospont,     // no ':' on the line; `nev`: the answer it gives, as a sheet writes it, when known
      nincsValasz,         // nothing after the ':'
      igenNem,             // not yes or no
      elveszettKell,       // a part after "preserved: no;" that is not "lost: ..."
      nemNev,              // `nev` is not a name of R
      nincsNev,            // an item with no names
      nincsNyil,           // `nev`, a dependency, has no arrow
      nincsFuggoseg,       // a list with no dependencies
      egySertes,           // a violation of more than one dependency
      reszHiba,            // a component's part that is no form, keys or violation
      nincsKomponens,      // there is no component `nev`: there are `masik`
      nemKerdes,           // `nev` names no question
      nincsIlyenKomponens, // no component has exactly the names `nev`
      megvalaszolt,        // answered already on line `nev`
      uresLap,             // the sheet gives no answer at all
      ketOlvasat,          // `nev`, a list, reads as one set or a set of each name
      nincsTobberteku,     // a 4NF decomposition, where the exercise gives no MVD
      json,                // a JSON document's fault, said in `uzenet` only
    };
    Fajta fajta = Fajta::json;
    std::string nev = {}, masik = {};
    // The message in English, as the command line says it.
    std::string uzenet = {};
  };
  std::vector<Hiba> hibak;
};

// Whose a sheet is, where a line says so (student: 1234), before it is read
// for any exercise; empty where none does.
std::string lapDiakja(std::string_view bajtok);

// Reads an answer sheet's bytes for the exercise `f`, for every way in
// alike: the document's JSON (below) when it is an object, empty or with
// a first member ({"lossless": ...}), else one answer a line (UTF-8, or
// Windows-1250 when not valid UTF-8; UTF-16 with its byte-order mark; line
// ends LF, CR LF or CR alone); `hazi`, the homework it was read
// from, or null: its names are read as the homework's are (with letters,
// ABC is A, B and C).
Valaszlap valaszlap(std::string_view szoveg, const Feladat &f, const Importalt *hazi);
// Reads answers written as ljcheck-explain --json writes them: `lossless`
// (a bool, or {"textbook": bool}), `preservation` ({"preserved", "lost"}),
// `keys`, `components` (one per component, in order: `normal_form`, `keys`,
// `violation`), `cover`, `synthesis_3nf` and `bcnf` ({"components"}), and
// `closure` ({"of", "closure"}, or a list of them), and where the homework
// `hazi` gives MVDs, `fourth_nf` ({"components"}); names as the document
// writes them.
Valaszlap valaszlapJsonbol(std::string_view json, const Feladat &f, const Importalt *hazi = nullptr);
