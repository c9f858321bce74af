#pragma once

// The steps behind a verdict, as records for ljcheck-explain to print (and
// any other front end to show): the warnings, the dependency records as
// read, the tableau after marking, each change of the pass-by-pass chase,
// the final tableau, the textbook chase beside it, and the exercise's other
// questions answered.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "elemzes.h"
#include "ellenorzo.h"
#include "feladat.h"
#include "figyelmeztetes.h"
#include "tankonyvi.h"
#include "tervezes.h"

// Past these sizes the listing is summarised, so that explaining stays fast
// and readable on inputs that ljcheck handles.
struct Korlatok {
  std::size_t figyelmeztetes = 50;
  std::int32_t tablaSor = 60;
  std::int32_t tablaOszlop = 40;
  std::size_t fuggoseg = 200;
  std::size_t tankonyviFuggoseg = 2000;
  std::size_t lepes = 300;
  std::uint64_t munka = 50'000'000;
  std::size_t illesztes = 2000;
  // Past this many columns their names are not listed; past this many rows
  // a list of rows is summarised.
  std::int32_t oszlopLista = 200;
  std::size_t sorLista = 12;
  // Up to this many bytes the input's own lines are shown.
  std::size_t bemenetLista = 65536;
  // The analyses past the chase: names in a component that is projected
  // (exponential in them), left-reduced dependencies of a projection that
  // are reduced to a cover, and the work each analysis may do (records
  // touched by closures, about 2 ns each).
  std::size_t komponensNev = 20;
  std::size_t fedes = 2000;
  std::uint64_t elemzesMunka = 100'000'000;
  // The components of the given decomposition that are decomposed in turn.
  std::size_t komponensTerv = 20;
  // Whether the design questions are answered at all: an exercise being
  // made is only checked for its properties.
  bool tervezes = true;
  // Minimal covers found by --all-covers before the search stops.
  std::size_t fedesDarab = 100;
  // An exercise of up to this many records (a classroom's) gets the whole
  // of `munka` and `elemzesMunka`; a larger input `bajtonkent` steps per
  // byte of it, at least `alap`, so that answering it costs about what
  // checking it does.
  std::size_t osztalyRekord = 200;
  // Records the model keeps (24 bytes each; each name of a line that keeps
  // none, kept as read, counts as one); past them the lines are only
  // counted, the chase's steps end (the checker's own chase goes on) and F,
  // not whole, is not analysed. An F this large is past the analyses'
  // budgets anyway (a step weighs 1 + |F| / 1024), and past the textbook
  // chase's limit.
  std::size_t modellRekord = 200'000;
  // A file of more records than `modellRekord` cannot have F whole: then
  // only this many are kept, as the chase's steps want no more.
  std::size_t csonkaRekord = 20'000;
  std::uint64_t bajtonkent = 2;
  std::uint64_t alap = 2'000'000;
};

// One dependency line with the records the reader makes of it, by name.
struct FuggosegSzoveg {
  struct Rekord {
    std::vector<std::string_view> bal;
    std::string_view jobb;
    // Its names that are no column, each once: it never fires.
    std::vector<std::string_view> idegen;
  };
  // The line's number in the input file.
  std::size_t szam;
  std::string_view szoveg;
  std::vector<Rekord> rekordok;
};

// One change of the chase: a record that fired in pass `menet` and the rows
// that each of its right-hand columns gained.
struct Lepes {
  struct Nyereseg {
    Oszlop oszlop;
    std::vector<std::int32_t> sorok;
  };
  int menet;
  FF rekord;
  std::vector<Nyereseg> nyeresek;
};

// Where a record stands in the final tableau: the rows distinguished on its
// whole left side, and those of them distinguished in its right-hand column
// too. It changes nothing more: no row is in the first list, or none in the
// second, or the two are the same.
struct Allas {
  FF rekord;
  std::vector<std::int32_t> balSorok, jobbSorok;
  // Why it changes nothing more, as every front end says it.
  enum class Miert {
    // No row is distinguished on its whole left side.
    nincsBal,
    // Some are, none of them in its right-hand column.
    nincsJobb,
    // Those that are, are distinguished in its right-hand column already.
    marBenne,
  };
  Miert miert() const {
    return balSorok.empty() ? Miert::nincsBal : jobbSorok.empty() ? Miert::nincsJobb : Miert::marBenne;
  }
};

struct Magyarazat {
  Korlatok korlatok;
  // What the input is: text, nothing but spaces and line ends (nothing to
  // check), or not text at all (a NUL byte, or more than one byte in ten a
  // control byte).
  enum class Bemenet { szoveg, ures, nemSzoveg } bemenet = Bemenet::szoveg;
  Feladat feladat;
  std::int32_t sorDb = 0, oszlopDb = 0;
  // The first warnings, up to the limit, in the order of the lines, and
  // how many were found: past the limit, the rest is not looked for.
  std::vector<Figyelmeztetes> figyelmeztetesek;
  std::size_t figyelmeztetesDb = 0;
  // The tableaus are shown, and the textbook chase is run, only up to the
  // size limit.
  bool tablaKicsi = false;
  // All dependency records, and the lines listed: the first ones, up to
  // the limit.
  std::size_t rekordDb = 0;
  std::vector<FuggosegSzoveg> fuggosegSzovegek;
  Tablakep jelolt, vegso;
  // The chase by passes over the records in input order: the changes, and
  // the passes run, the last one that changed nothing included. When the
  // input is past the limits the listing is cut short (csonka) and the fast
  // chase finishes the work.
  std::vector<Lepes> lepesek;
  int menetDb = 0;
  bool csonka = false;
  // The first complete row, or -1.
  std::int32_t teljesSor = -1;
  // When there is none, why the chase ended so: where each record over
  // columns stands, for the records listed, when the tableau is shown.
  std::vector<Allas> allasok;
  // The textbook chase, when asked for: not run when the tableau is past
  // the size limit (tablaKicsi) or the records past tankonyviFuggoseg.
  bool tankonyviKert = false;
  bool tankonyviFutott = false;
  Tankonyvi tankonyvi;
  // When the textbook chase ran and found no complete row.
  bool vanEllenpelda = false;
  Ellenpelda ellenpelda;
  // The other questions of the exercise; the shortcut for exactly two
  // components.
  bool vanKetKomponens = false;
  KetKomponens ketKomponens;
  Megorzes megorzes;
  ZNovekedesek zNovekedesek;
  std::vector<KomponensElemzes> komponensElemzesek;
  Kulcsok kulcsok;
  // The design questions: a minimal cover, 3NF and BCNF decompositions;
  // and each component not in BCNF decomposed.
  Tervezes tervezes;
  std::vector<KomponensTerv> komponensTervek;
};

// Why ljcheck's verdict is what it is: a row is complete, there are no
// rows, or no row is complete.
enum class IteletOka { teljesSor, nincsSor, nincsTeljes };
IteletOka iteletOka(const Magyarazat &m);
// Whether the textbook chase ran and reached the other verdict.
bool iteletekElternek(const Magyarazat &m);

// The questions asked of an exercise beside its answers, each when asked,
// else null: a closure, whether X -> Y follows, F against a second set G,
// every minimal cover the choices reach.
struct TobbKerdes;
struct GepeltKerdesek {
  const Lezaras *lezaras = nullptr;
  const Kovetkezmeny *kovetkezmeny = nullptr;
  const Egyenertekuseg *egyenertekuseg = nullptr;
  const Fedesek *fedesek = nullptr;
  // Whether X ->> Y or X -> Y follows with the MVDs too.
  const TobbKerdes *tobbKovetkezmeny = nullptr;
};

// Explains the run of a checker that has read its input: runs its test
// (elokeszites, the chase listed pass by pass, dontes) and records each step.
Magyarazat magyarazat(Ellenorzo &e, bool tankonyvi, const Korlatok &korlatok = {});
