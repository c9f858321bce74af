#pragma once

// The steps behind a verdict, as records for ljcheck-explain to print (and
// any other front end to show): the dependency records as read, the tableau
// after marking, each change of the pass-by-pass chase, the final tableau,
// and the textbook chase beside it.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "elemzes.h"
#include "ellenorzo.h"
#include "feladat.h"

// A tableau as a table of cells: 0 is distinguished ("a"); any other value
// is the undistinguished symbol that row value - 1 started with ("b" and the
// row's number).
using Tablakep = std::vector<std::vector<int>>;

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
  // An exercise of up to this many records (a classroom's) gets the whole
  // of `munka` and `elemzesMunka`; a larger input `bajtonkent` steps per
  // byte of it, at least `alap`, so that answering it costs about what
  // checking it does.
  std::size_t osztalyRekord = 200;
  // Records the model keeps (24 bytes each); past them the lines are only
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

// A trap that exercise files set for a new user, as it is said: one
// warning per name and line. It never changes the verdict: the names are
// read by the fixed rules all the same.
struct Figyelmeztetes {
  enum class Fajta {
    // `nev` begins or ends with a space, which is part of the name.
    szokoz,
    // The same on a dependency line, where it makes `nev` no column.
    szokozNemOszlop,
    // `nev`, on a dependency line, is no column: its record never fires.
    nemOszlop,
    // The right-hand name `nev` is no column, but the column names `elso`
    // and `masodik` run together in it.
    osszefutott,
    // The dependency line has no "->"; `nev` is the arrow it seems to use
    // instead, when one is known, else empty. The line's names get no
    // warnings of their own.
    nyil,
    // The component line is written in textbook notation (a bracket, "=",
    // an arrow): `nev` is the first such mark. Often a whole exercise on
    // one line, which reads as one component. The line's names get no
    // warnings of their own.
    jeloles,
  };
  Fajta fajta;
  // The line's number in the input file.
  std::size_t szovegSorSzam;
  std::string_view nev;
  std::string_view elso = {}, masodik = {};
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

// The classic chase, which equates undistinguished symbols.
struct Tankonyvi {
  // Rows r1 < r2 agree on the left side of `rekord`, so in its right-hand
  // column the symbol `eltunik` becomes `marad` everywhere.
  struct Lepes {
    FF rekord;
    std::size_t sor1, sor2;
    int eltunik, marad;
    // The rows whose cell changed.
    std::vector<std::size_t> valtozott;
  };
  // The first steps, up to the listing limit, and how many there were.
  std::vector<Lepes> lepesek;
  std::size_t lepesDb = 0;
  Tablakep vegso;
  bool vesztesegmentes = false;
  // The first complete row of `vegso`, or -1.
  std::int64_t teljesSor = -1;
};

// When the classic chase ends with no complete row, its final tableau read
// as a relation r, one value per symbol, is a counterexample: r satisfies the
// dependencies, and the join of its projections onto the components holds
// the tuple of distinguished values, which r lacks.
struct Ellenpelda {
  // The projection onto one component: its columns, in order, and the
  // distinct tuples of r over them, sorted.
  struct Vetulet {
    std::vector<Oszlop> oszlopok;
    std::vector<std::vector<int>> sorok;
  };
  Tablakep relacio;
  // Checked on r: every record whose names are all columns holds, that is,
  // rows that agree on its left side agree on its right-hand column.
  std::size_t fuggosegDb = 0;
  bool fuggosegekTeljesulnek = false;
  // One per row of the tableau, in order.
  std::vector<Vetulet> vetuletek;
  // The join of the projections, sorted, computed on r; not computed when
  // it grows past the limit.
  bool illesztesKesz = false;
  std::vector<std::vector<int>> illesztes;
  // For the tuple of distinguished values, per component the first row of r
  // that agrees with it there (so it is in the join), or -1; and whether r
  // holds it itself.
  std::vector<std::int32_t> tanuk;
  bool illesztesben = false;
  bool relacioban = false;
};

// Builds the counterexample from the classic chase's final tableau `t`, the
// columns of each component, and the records whose names are all columns.
// The join is computed while it stays within `illesztesKorlat` tuples.
Ellenpelda ellenpelda(const Tablakep &t, const std::vector<std::vector<Oszlop>> &komponensek,
                      const std::vector<FF> &rekordok, std::size_t illesztesKorlat);

// Runs the classic chase on `t` (0 distinguished, row i's own symbol i + 1)
// with the records whose names are all columns, passing over them in order
// until nothing changes or, as ljcheck does, a row is complete. Lists up to
// `lepesKorlat` steps.
Tankonyvi tankonyviKovetes(Tablakep t, const std::vector<FF> &rekordok, std::size_t lepesKorlat);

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
  std::vector<KomponensElemzes> komponensElemzesek;
  Kulcsok kulcsok;
};

// Why ljcheck's verdict is what it is: a row is complete, there are no
// rows, or no row is complete.
enum class IteletOka { teljesSor, nincsSor, nincsTeljes };
IteletOka iteletOka(const Magyarazat &m);
// Whether the textbook chase ran and reached the other verdict.
bool iteletekElternek(const Magyarazat &m);

// Explains the run of a checker that has read its input: runs its test
// (elokeszites, the chase listed pass by pass, dontes) and records each step.
Magyarazat magyarazat(Ellenorzo &e, bool tankonyvi, const Korlatok &korlatok = {});
