#pragma once

// The one way in: an input's bytes, read as its look says (or as the
// person asked), become a sheet of answered exercises: for each, the
// checker as it read the exercise file, the model with every analysis and
// the design, and the homework exercise it came from. Every front end (the
// command lines, the page, the marker, the generator's check) asks this
// and renders what it gets; none reads an input or builds the checker
// itself.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzo.h"
#include "files.h"
#include "importalas.h"
#include "magyarazat.h"
#include "tobbertekuseg.h"

// How a text is read: as its look says (tankonyviJeloles), or as the
// person chose, the same choice everywhere (--homework, --exercise-file,
// the page's mode switch).
enum class Olvasas { kinezetSzerint, feladatfajl, tankonyvi };

// What the user asks of a run: how its text is read, the limits, and the
// textbook chase.
struct Igeny {
  Olvasas olvasas = Olvasas::kinezetSzerint;
  // How a run of letters reads in textbook notation; none: as the input
  // suggests.
  std::optional<Importalt::Olvasat> betuk = std::nullopt;
  // Whether the textbook chase runs beside ljcheck's (within its limits).
  bool tankonyviKovetes = true;
  // ljcheck's verdict alone, without the model (for timing the checker).
  bool csakItelet = false;
  Korlatok korlatok = {};
};

// One answered exercise. A homework exercise that could not be read has
// its errors and no answers.
class Megoldas {
public:
  // The exercise file `nev` on `lemez`, read by ljcheck's reader, which
  // raises its Exception when it cannot be opened or read; the checker
  // keeps `lemez` to write its output to.
  Megoldas(std::unique_ptr<FileSystem> lemez, const char *nev, const Igeny &b);
  // A homework exercise as the homework reader read it; `nev` names the
  // input in messages; its output goes to `kimenet`, or nowhere.
  Megoldas(Importalt hazi, const char *nev, const Igeny &b, FileSystem *kimenet = nullptr);
  Megoldas(const Megoldas &) = delete;
  Megoldas &operator=(const Megoldas &) = delete;

  // Whether it was read: false for a homework exercise with errors.
  bool olvashato() const { return e != nullptr; }
  // Whether the model was built: unless the verdict alone was asked for.
  bool magyarazott() const { return m != nullptr; }
  // The homework exercise it came from, or null for an exercise file.
  const Importalt *hazi() const { return hazi_ ? &*hazi_ : nullptr; }
  // Whether a decomposition was given (not R and F alone).
  bool felbontas() const { return !(hazi_ && hazi_->felbontasNelkul); }
  // The checker, when read; the model, when built.
  const Ellenorzo &ellenorzo() const { return *e; }
  const Magyarazat &magyarazat() const { return *m; }
  // Writes ljcheck's output file for it to `nev` on the input's own file
  // system (the page's), as ljcheck writes it.
  void kiiratas(const char *nev) { e->kiiratas(nev); }
  // A homework that gives MVDs (of up to 64 names), once the model is
  // built: its dependencies over R's names, and, with a decomposition,
  // the chase with both kinds, worked out once for every answer that
  // needs it. Null otherwise.
  struct Tobbertekuek {
    HaziFuggesek hf;
    TobbKovetes kovetes;
  };
  const Tobbertekuek *tobbertekuek() const { return tobb ? &*tobb : nullptr; }

private:
  void megold(const char *nev, const Igeny &b);

  std::optional<Importalt> hazi_;
  // What the checker reads from and writes to.
  std::unique_ptr<FileSystem> lemez;
  std::unique_ptr<Ellenorzo> e;
  std::unique_ptr<Magyarazat> m;
  std::optional<Tobbertekuek> tobb;
};

// What the input is and holds: an exercise file (one exercise), or textbook
// notation (a sheet of one or more exercises, each read or refused).
struct Lap {
  bool tankonyvi = false;
  std::vector<std::unique_ptr<Megoldas>> feladatok;
};

// The input `nev` on `lemez`, read as `b` says; an exercise file keeps
// `lemez` to write its output to. An input that cannot be opened or read
// raises the reader's Exception.
Lap megoldas(FileSystem &lemez, const char *nev, const Igeny &b);
// The same of bytes in memory, named `nev`; the output goes to `kimenet`,
// or nowhere.
Lap megoldas(const std::string &bajtok, const char *nev, const Igeny &b, FileSystem *kimenet = nullptr);

// Questions a person types about an answered exercise (UTF-8, as a terminal
// or the page gives them), for every front end alike: the names read as the
// exercise reads its own, a homework's as its reader does (with letters,
// AD is A and D), an exercise file's in its own encoding (Windows-1250 when
// it is 8-bit). Each gives its answer, or why it cannot be asked.
struct GepeltHiba {
  enum class Fajta {
    // `mi`, as the exercise writes it, is no column.
    nemOszlop,
    // `mi`, as typed, has no arrow (the whole text, for a dependency).
    nincsNyil,
    // An MVD asked of an exercise file, which holds FDs alone.
    csakTankonyvi,
    // An exercise of more than 64 names, past the MVD analyses.
    tulSokNev,
  };
  Fajta fajta;
  std::string mi;
};
// The closure of names written as a component line writes them (A,B).
std::optional<GepeltHiba> lezarasGepelve(const Megoldas &feladat, std::string_view gepelt, Lezaras &ki);
// Whether X -> Y follows, typed with any arrow of textbook notation.
std::optional<GepeltHiba> kovetkezmenyGepelve(const Megoldas &feladat, std::string_view gepelt,
                                              Kovetkezmeny &ki);
// Whether X ->> Y or X -> Y follows from the FDs and MVDs together: asked
// so where the text has an MVD's arrow or the exercise gives MVDs (F
// alone would miss what coalescence gives).
struct TobbKerdes {
  HaziFuggesek hf;
  TobbKovetkezmeny valasz;
};
bool tobbertekuKerdes(const Megoldas &feladat, std::string_view gepelt);
std::optional<GepeltHiba> tobbertekuGepelve(const Megoldas &feladat, std::string_view gepelt, TobbKerdes &ki);
// F against G, G's dependencies separated by ";" or line ends.
std::optional<GepeltHiba> egyenertekusegGepelve(const Megoldas &feladat, std::string_view gepelt,
                                                Egyenertekuseg &ki);
// Every minimal cover the choices reach, within the exercise's limits; none
// when F is not kept whole.
std::optional<Fedesek> mindenFedese(const Megoldas &feladat);
