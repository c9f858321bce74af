// ljcheck-exercises: exercises made to order, each with its answer key, and
// a quiz of them for the course's learning platform.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "csv.h"
#include "dokumentum.h"
#include "feladatlap.h"
#include "files.h"
#include "gyartas.h"
#include "hivatkozas.h"
#include "kviz.h"
#include "latex.h"
#include "megjelenites.h"
#include "megoldas.h"
#include "memoria.h"
#include "os.h"
#include "verzio.h"

namespace {

// Printed to standard output for --help, and to standard error after the message of a usage error.
const char *const usage =
    "usage: ljcheck-exercises [--seed S] [--count N] [--names N] [--words]\n"
    "                         [--lossless|--lossy] [--preserving|--not-preserving]\n"
    "                         [--form 2NF|3NF|BCNF] [--max-keys N] [--no-decomposition]\n"
    "                         [--mvd]\n"
    "                         [--latex]\n"
    "                         [--page URL] [--students ROSTER]\n"
    "                         --out DIR\n"
    "       ljcheck-exercises --from FILE... [--exercise-file] [--latex] [--page URL]\n"
    "                         --out DIR\n"
    "Makes N exercises (R, F and a decomposition) with exactly the properties asked\n"
    "for, each checked by ljcheck's analyses, and writes to DIR:\n"
    "  exercise-1.hw, ...  each exercise as textbooks write it (ljcheck-import and\n"
    "                      the page read it back)\n"
    "  answers-1.json, ... its answer key: the document of ljcheck-explain --json\n"
    "  quiz.xml            a Moodle XML quiz: each exercise whole, one question of\n"
    "                      embedded answers; and its parts one by one, true/false\n"
    "                      for lossless and preserved, short answer for the keys,\n"
    "                      multiple choice for each component's normal form\n"
    "  links.txt           a link to the page for each exercise, the exercise in the\n"
    "                      address's fragment (nothing of it is sent anywhere)\n"
    "  --seed S            the same S gives the same exercises everywhere (default 1)\n"
    "  --count N           how many exercises (default 1)\n"
    "  --names N           names in R (default 5): A, B, ... or, with --words,\n"
    "                      given names (Anna, Ben, ...)\n"
    "  --lossless, --lossy lossless as the textbook chase decides it (ljcheck's own\n"
    "                      rule agrees on every exercise made)\n"
    "  --preserving, --not-preserving  whether the dependencies are preserved\n"
    "  --form F            some component exactly in 2NF, 3NF or BCNF; without it\n"
    "                      a set's normal-form answers are spread, each form at\n"
    "                      least a fifth of them where the names allow\n"
    "  --max-keys N        at most N candidate keys of R\n"
    "  --no-decomposition  R and F only, for the design questions\n"
    "  --mvd               F holds one or two multivalued dependencies (A ->> B), none\n"
    "                      implied by the FDs: lossless is then as the chase with both\n"
    "                      kinds decides it, and the answers ask 4NF too\n"
    "  --page URL          the page the links open (default ljcheck.html)\n"
    "  --latex             also solutions.tex: each exercise's tableau, the textbook\n"
    "                      chase step by step and the answers, for a solution sheet\n"
    "  --students ROSTER   an exercise for each student of ROSTER (an id a line),\n"
    "                      and class.csv: student,exercise, for ljcheck-grade --class\n"
    "  --from FILE...      the exercises of FILEs (sheets in textbook notation, or\n"
    "                      exercise files) instead of made ones: the same outputs;\n"
    "                      each written in notation where notation can write its\n"
    "                      names, else kept as exercise-N.txt\n"
    "  --exercise-file     the FILEs are exercise files, whatever they look like\n"
    "  --version           the version\n"
    "Exit status: 0 when the exercises were written, 1 when the properties cannot\n"
    "be met (the reason is given) or a file could not be written, 2 for a usage\n"
    "error.\n";

// A number of digits alone, that fits.
bool szam(const char *s, std::uint64_t &ki) {
  // strtoull itself would skip spaces and take a sign, turning "-1" into a huge number, so the
  // first character has to be a digit.
  if (*s < '0' || *s > '9')
    return false;
  char *vege = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an old value would make a
  // good number look too large.
  errno = 0;
  unsigned long long n = std::strtoull(s, &vege, 10);
  ki = n;
  // "12a" stops short of the end and is refused, as is a number past the type's range. `ki` is
  // written even then, so callers must look at the result first.
  return *vege == '\0' && errno == 0;
}

// An exercise to write: in textbook notation, as the generator writes its
// own; or, `fajlkent`, an exercise file whose names notation cannot write,
// kept as it is (`importalt.fajl`), `szoveg` saying it for people.
struct Kiirando {
  // With `fajlkent` set, its szoveg is only for showing the exercise; the text to be written and
  // linked is importalt.fajl.
  Gyartott g;
  bool fajlkent = false;
};

// A teacher's own exercises, from sheets in textbook notation or exercise
// files, each written as the generator writes its own and read back the
// same where notation can write its names; none, each reason said, when
// one cannot be read.
// `fajlkent`: every file is an exercise file, whatever it looks like.
std::optional<std::vector<Kiirando>> sajatFeladatok(const std::vector<std::string> &fajlok, bool fajlkent) {
  std::vector<Kiirando> ki;
  // A bad file only clears this flag and the loop goes on, so one run reports the trouble in every
  // file.
  bool jo = true;
  for (const std::string &fajl : fajlok) {
    Bajtok bajtok;
    if (realFileSystem().readAll(fajl.c_str(), bajtok) != FileSystem::Status::ok) {
      std::cerr << "ljcheck-exercises: cannot read '" << fajl << "'\n";
      jo = false;
      continue;
    }
    const std::string szoveg(bajtok.data(), bajtok.size());
    // What the exercise is, by names in UTF-8, to write it in notation.
    struct Vaz {
      // A form common to both kinds of input, so that writing, reading back and comparing are done
      // by the same code for either.
      std::string cimke;
      std::vector<std::string> r;
      std::vector<std::vector<std::string>> komponensek;
      std::vector<std::pair<std::vector<std::string>, std::string>> f;
      bool szavak = false;
      // An exercise file, as given; empty for notation.
      std::string fajl = {};
      TobbertekuSzoveg mvd = {};
    };
    std::vector<Vaz> vazak;
    // With `fajlkent` the look of the text is not consulted at all. A notation sheet may hold
    // several exercises, an exercise file gives one.
    if (!fajlkent && tankonyviJeloles(szoveg)) {
      for (const Importalt &im : feladatlap(szoveg)) {
        for (const Importalt::Uzenet &u : im.hibak)
          std::cerr << "ljcheck-exercises: " << fajl << ":" << uzenetSzovege(u) << '\n';
        if (!im.hibak.empty()) {
          // An exercise with errors is left out, but the sheet's other exercises are still read so
          // that their errors are shown too.
          jo = false;
          continue;
        }
        Vaz v{im.cimke,
              im.sema,
              im.felbontasNelkul ? std::vector<std::vector<std::string>>{} : im.komponensek,
              {},
              im.olvasat == Importalt::Olvasat::nevek};
        // Where the sheet states no R, it is taken as the names of the components in order of
        // first appearance: {A, B} and {B, C} give A, B, C.
        if (v.r.empty())
          for (const auto &k : im.komponensek)
            for (const std::string &n : k)
              if (std::find(v.r.begin(), v.r.end(), n) == v.r.end())
                v.r.push_back(n);
        // Split to one name on the right: AB -> CD is kept as AB -> C and AB -> D, the shape in
        // which an exercise file's records arrive below.
        for (const Importalt::Fuggoseg &d : im.fuggosegek)
          for (const std::string &jobb : d.jobb)
            v.f.push_back({d.bal, jobb});
        // Not split like the FDs, since an MVD's right side means something only as a whole.
        for (const Importalt::Fuggoseg &d : im.tobbertekuek)
          v.mvd.push_back({d.bal, d.jobb});
        vazak.push_back(std::move(v));
      }
    } else {
      Igeny igeny;
      igeny.olvasas = Olvasas::feladatfajl;
      // Only the names, components and dependencies are wanted here, so the design analyses are
      // switched off.
      igeny.korlatok.tervezes = false;
      Lap lap = megoldas(szoveg, fajl.c_str(), igeny);
      const Feladat &f = lap.feladatok[0]->magyarazat().feladat;
      // The names are bytes in the file's own encoding, so they are turned into UTF-8 before being
      // compared or written in notation.
      const Kodlap k = kodolasa(szoveg) == Kodolas::nyolcBites ? Kodlap::windows1250 : Kodlap::utf8;
      auto nev = [&](Oszlop o) { return utf8(kodpontok(f.oszlopok[static_cast<std::size_t>(o)], k)); };
      // Keeps the file's full text as well, so that it can be passed on unchanged if notation
      // cannot express it.
      Vaz v{"1", {}, {}, {}, false, szoveg};
      for (Oszlop o : f.elsoSorrend)
        v.r.push_back(nev(o));
      for (const Feladat::Komponens &c : f.komponensek) {
        std::vector<std::string> nevek;
        for (Oszlop o : c.oszlopok)
          nevek.push_back(nev(o));
        v.komponensek.push_back(std::move(nevek));
      }
      // Records that are not over columns are passed over, as they have no dependency to write.
      for (const Feladat::Rekord &r : f.rekordok)
        if (Feladat::oszlopokon(r)) {
          std::vector<std::string> bal;
          for (std::uint32_t i = 0; i < r.balDb; ++i)
            bal.push_back(nev(f.balja(r)[i]));
          v.f.push_back({bal, nev(r.jobb)});
        }
      // Words unless every name is one letter (with its digits or primes).
      v.szavak = std::any_of(v.r.begin(), v.r.end(), [](const std::string &n) {
        // One name read back as other than exactly one letter name makes the whole exercise be
        // written in words.
        return szoNevei(kodpontok(n, Kodlap::utf8), true).size() != 1;
      });
      vazak.push_back(std::move(v));
    }
    for (const Vaz &v : vazak) {
      Gyartott g;
      g.szoveg = tankonyviSzoveg(v.r, v.komponensek, v.f, v.szavak, v.mvd);
      // The reading is fixed to match how the text was written; a reader left to guess could split
      // a word into letters.
      g.importalt = importalas(g.szoveg, v.szavak ? Importalt::Olvasat::nevek : Importalt::Olvasat::betuk);
      // Read back, it must be the same exercise: the same names, components
      // and dependencies; else its names cannot be written in notation.
      auto ugyanaz = [&] {
        if (!g.importalt.hibak.empty())
          return false;
        // Sets of names, in no order.
        auto rendben = [](std::vector<std::vector<std::string>> h) {
          // Sorts inside each set and then the sets themselves, so order does not matter but
          // repeats still do: two equal components do not match one.
          for (auto &x : h)
            std::sort(x.begin(), x.end());
          std::sort(h.begin(), h.end());
          return h;
        };
        // A dependency as its left side's names, each once, then its right.
        auto fuggoseg = [](const std::vector<std::string> &bal, const std::string &jobb) {
          std::vector<std::string> d(bal.begin(), bal.end());
          std::sort(d.begin(), d.end());
          d.erase(std::unique(d.begin(), d.end()), d.end());
          // The leading \x01 marks the right side, because rendben later sorts the whole list and
          // would lose its place. Without it A -> B and B -> A would both become {A, B}.
          d.push_back("\x01" + jobb);
          return d;
        };
        std::vector<std::vector<std::string>> f1, f2;
        for (const auto &[bal, jobb] : v.f)
          f1.push_back(fuggoseg(bal, jobb));
        for (const Importalt::Fuggoseg &d : g.importalt.fuggosegek)
          for (const std::string &jobb : d.jobb)
            f2.push_back(fuggoseg(d.bal, jobb));
        // Where the reader found no decomposition, its component list is not compared; an empty
        // one stands for it, as in Vaz.
        std::vector<std::vector<std::string>> k2 =
            g.importalt.felbontasNelkul ? std::vector<std::vector<std::string>>{} : g.importalt.komponensek;
        // Sorted copies, because R's names may come back in another order; the originals keep
        // theirs for the output.
        std::vector<std::string> r1 = v.r, r2 = g.importalt.sema;
        std::sort(r1.begin(), r1.end());
        std::sort(r2.begin(), r2.end());
        // An MVD whole: X ->> BC is not X ->> B and X ->> C.
        auto tobb = [&](const std::vector<std::string> &bal, std::vector<std::string> jobb) {
          std::vector<std::string> d = fuggoseg(bal, "");
          std::sort(jobb.begin(), jobb.end());
          d.insert(d.end(), jobb.begin(), jobb.end());
          return d;
        };
        std::vector<std::vector<std::string>> m1, m2;
        for (const auto &[bal, jobb] : v.mvd)
          m1.push_back(tobb(bal, jobb));
        for (const Importalt::Fuggoseg &d : g.importalt.tobbertekuek)
          m2.push_back(tobb(d.bal, d.jobb));
        // The whole exercise must agree: names, components, FDs and MVDs. One difference is enough
        // to give up notation for it.
        return r1 == r2 && rendben(v.komponensek) == rendben(k2) && rendben(f1) == rendben(f2) &&
               rendben(m1) == rendben(m2);
      };
      if (ugyanaz()) {
        ki.push_back({std::move(g), false});
        continue;
      }
      // Notation cannot write its names: the exercise file, as it is.
      if (v.fajl.empty()) {
        // An exercise that came as notation has no file text to fall back on, so this is an error
        // and not another way of writing it.
        std::cerr << "ljcheck-exercises: " << fajl << ": exercise " << v.cimke
                  << " does not read back the same from textbook notation\n";
        jo = false;
        continue;
      }
      // Put together by hand, since no reader made it from notation: the names and components
      // found above, with the original text in im.fajl.
      Importalt im;
      im.olvasat = v.szavak ? Importalt::Olvasat::nevek : Importalt::Olvasat::betuk;
      im.cimke = v.cimke;
      im.vanSema = true;
      im.sema = v.r;
      im.komponensek = v.komponensek;
      im.fajl = v.fajl;
      im.utf8 = kodolasa(v.fajl) != Kodolas::nyolcBites;
      ki.push_back({{g.szoveg, std::move(im)}, true});
    }
  }
  // All or nothing: one unreadable exercise gives no list at all, so the numbering never shifts
  // silently around a gap.
  if (!jo)
    return std::nullopt;
  return ki;
}

// `diakok`: the class's students, one exercise each in their order; empty
// for no class. `feladatok`: the exercises, made already, or none to make
// those of `r`.
int gyart(const Megrendeles &r, const std::string &mappa, bool latexben, const std::string &lap,
          const std::vector<std::string> &diakok, std::optional<std::vector<Kiirando>> sajat) {
  // Both sources end in the same list, so the writing below does not care whether an exercise was
  // made or given.
  std::vector<Kiirando> feladatok;
  if (sajat) {
    feladatok = std::move(*sajat);
  } else {
    Akadaly akadaly;
    for (Gyartott &g : gyartas(r, akadaly))
      feladatok.push_back({std::move(g), false});
    // The generator reports failure through `akadaly`, so its list is used only after this test;
    // the folder has not been touched yet.
    if (akadaly.fajta != Akadaly::Fajta::nincs) {
      std::cerr << "ljcheck-exercises: " << akadalySzovege(akadaly) << '\n';
      return 1;
    }
  }
  // Done before any file is opened, as all of them are written under this folder.
  if (!mappaSzulokkel(mappa)) {
    std::cerr << "ljcheck-exercises: cannot make the folder '" << mappa << "'\n";
    return 1;
  }
  // Each file written as it is made, the quiz and the solution sheet
  // question by question, so that none is held whole; the run's files put
  // in place together or none of them, so that a failed run leaves the
  // earlier run's set as it was.
  FajlCsomag fajlok(realFileSystem(), FileSystem::Link::replace);
  // For files written in one piece. A failure is also kept in fajlok.hibas, which is why the calls
  // in the loop may ignore the result.
  auto ir = [&](const std::string &nev, std::string_view szoveg) {
    return fajlok.ir(mappa + "/" + nev, szoveg);
  };
  // Stays open through the whole loop and is closed only in the final chain, as each exercise adds
  // to it.
  const std::size_t kviz = fajlok.nyit(mappa + "/quiz.xml");
  // The seed names the set, so quizzes made with different seeds land in different categories:
  // seed 7 gives "ljcheck, seed 7".
  const std::string kategoria =
      sajat ? std::string("ljcheck, own exercises") : "ljcheck, seed " + std::to_string(r.mag);
  fajlok.hozzair(kviz, moodleXmlEleje);
  // Without --latex the 0 is a mere filler and no open file's number; each use of it is guarded by
  // `latexben`.
  const std::size_t megoldasok = latexben ? fajlok.nyit(mappa + "/solutions.tex") : 0;
  if (latexben)
    fajlok.hozzair(megoldasok, latexDokumentumEleje);
  std::string hivatkozasok;
  // Stops after the first failed write, as the package can no longer be put in place and the rest
  // would be wasted work.
  for (std::size_t i = 0; i < feladatok.size() && fajlok.hibas.empty(); ++i) {
    const std::string szam = std::to_string(i + 1);
    const Gyartott &g = feladatok[i].g;
    const bool fajlkent = feladatok[i].fajlkent;
    // The extension tells the kind: .hw for notation, .txt for an exercise file kept as it is.
    std::string nev = "exercise-" + szam + (fajlkent ? ".txt" : ".hw");
    // Answered as the file written is read: as textbook notation, its
    // letters as the generator read them back; an exercise file as ljcheck
    // reads it.
    Igeny igeny;
    igeny.olvasas = Olvasas::tankonyvi;
    // Uses the reading the text was made for, so that single letters and words are told apart as
    // they were then.
    igeny.betuk = g.importalt.olvasat;
    Lap olvasott;
    if (fajlkent)
      olvasott.feladatok.push_back(std::make_unique<Megoldas>(g.importalt, nev.c_str(), igeny));
    else
      olvasott = megoldas(g.szoveg, nev.c_str(), igeny);
    const Megoldas &feladat = *olvasott.feladatok.at(0);
    // The answer key is what ljcheck-explain --json gives the file written.
    std::ostringstream valaszok;
    if (fajlkent) {
      // The original file text is analysed again as an exercise file, so that the key belongs to
      // the bytes written out and not to the hand-built form used for the quiz.
      Igeny fajlkentOlvasva;
      fajlkentOlvasva.olvasas = Olvasas::feladatfajl;
      dokumentum(valaszok, *megoldas(g.importalt.fajl, nev.c_str(), fajlkentOlvasva).feladatok.at(0));
    } else {
      dokumentum(valaszok, feladat);
    }
    // The same text is written here and put in the link below, so the file and the link carry the
    // same exercise.
    ir(nev, fajlkent ? g.importalt.fajl : g.szoveg);
    ir("answers-" + szam + ".json", valaszok.str());
    // Each exercise whole, and its questions one by one, each in its set's
    // category.
    std::vector<KvizKerdes> kerdesek = kvizKerdesek(feladat, g.szoveg, "Exercise " + szam);
    // In Moodle XML a category applies to the questions after it, and the whole exercise further
    // down switches to another one, so it is named anew for every exercise.
    fajlok.hozzair(kviz, moodleXmlKategoria(kulonKategoria(kategoria)));
    for (const KvizKerdes &k : kerdesek)
      fajlok.hozzair(kviz, moodleXmlKerdes(k));
    // `kerdesek` is moved away here, so this has to come after the loop that writes the questions
    // singly.
    fajlok.hozzair(
        kviz, moodleXmlKategoria(egeszKategoria(kategoria)) +
                  moodleXmlKerdes(egeszFeladat(feladat, g.szoveg, "Exercise " + szam, std::move(kerdesek))));
    if (latexben)
      fajlok.hozzair(megoldasok, (i ? latexReszekKozott : "") + latexFeladat(feladat, "Exercise " + szam));
    // `h.fajl` records which kind of text the link carries, since notation and exercise files are
    // read differently.
    Hivatkozas h;
    h.feladat = fajlkent ? g.importalt.fajl : g.szoveg;
    h.fajl = fajlkent;
    hivatkozasok += lap + toredek(h) + "\n";
  }
  // Student i gets exercise i + 1. The fixed .hw ending holds because --students cannot go with
  // --from, and only exercises from --from can be kept as .txt.
  std::string osztaly = "student,exercise\n";
  for (std::size_t i = 0; i < diakok.size(); ++i)
    osztaly += csvMezo(diakok[i]) + ",exercise-" + std::to_string(i + 1) + ".hw\n";
  // The order matters: the remaining text is added, both long files are closed, and helyere comes
  // last, moving the set into place only if every step before it succeeded. With no roster,
  // class.csv is skipped.
  if ((diakok.empty() || ir("class.csv", osztaly)) && fajlok.hozzair(kviz, moodleXmlVege) &&
      fajlok.zar(kviz) &&
      (!latexben || (fajlok.hozzair(megoldasok, latexDokumentumVege) && fajlok.zar(megoldasok))) &&
      ir("links.txt", hivatkozasok) && fajlok.helyere())
    return 0;
  // Also reached when the loop stopped early; fajlok.hibas then still names the file that failed.
  std::cerr << "ljcheck-exercises: cannot write '" << fajlok.hibas << "', so no file was written\n";
  return 1;
}

} // namespace

int main(int argc, char *argv[]) {
  keepFreedMemory();
  os::utf8Terminal();
  Megrendeles r;
  std::string mappa;
  // The flags record that an option was given, which its value alone cannot show: a --count of 1
  // equals the default, yet must still be checked against a roster.
  bool vanMappa = false, latexben = false, vanDiakok = false, vanDarab = false;
  std::vector<std::string> diakok;
  std::string lap = "ljcheck.html";
  std::optional<std::vector<std::string>> sajatFajlok;
  bool fajlkent = false;
  // An option that orders exercises to be made, which --from excludes.
  bool rendelt = false;
  // Prints the reason and the usage and returns 2, the status for usage errors, so callers can
  // return its result directly.
  auto hibas = [&](const std::string &mi) {
    std::cerr << "ljcheck-exercises: " << mi << '\n' << usage;
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but stands last fails its own branch through this, and most
    // such options then end as an unexpected argument.
    const bool ertekkel = i + 1 < argc;
    std::uint64_t n = 0;
    // Acts at once, so faulty options after it are not looked at.
    if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    }
    if (a == "--version") {
      std::cout << "ljcheck-exercises " << ljcheckVerzio << '\n';
      return 0;
    }
    // Gathered here in one place and judged after the loop, so --from is refused beside these
    // options in either order.
    rendelt = rendelt || a == "--seed" || a == "--count" || a == "--names" || a == "--max-keys" ||
              a == "--words" || a == "--lossless" || a == "--lossy" || a == "--preserving" ||
              a == "--not-preserving" || a == "--form" || a == "--no-decomposition" || a == "--students" ||
              a == "--mvd";
    if (a == "--seed" || a == "--count" || a == "--names" || a == "--max-keys") {
      // Counts past these would only take long to refuse or to make.
      const std::uint64_t legfeljebb = a == "--seed" ? UINT64_MAX : a == "--count" ? 100000 : 1000;
      // The tests run left to right: argv[i + 1] is read only when it exists, and `n` is compared
      // only after szam accepted it.
      if (!ertekkel || !szam(argv[i + 1], n) || n > legfeljebb)
        return hibas(a + " takes a whole number" +
                     (a == "--seed" ? "" : " up to " + std::to_string(legfeljebb)) +
                     (ertekkel ? std::string(", not '") + argv[i + 1] + "'" : std::string()));
      // Steps over the value, which would otherwise be taken for an option of its own.
      ++i;
      if (a == "--seed")
        r.mag = n;
      else if (a == "--count")
        r.darab = static_cast<std::size_t>(n), vanDarab = true;
      else if (a == "--max-keys" && n == 0)
        return hibas("--max-keys takes a whole number from 1");
      else if (a == "--max-keys")
        r.kulcsKorlat = static_cast<std::size_t>(n);
      else
        r.nevDb = static_cast<std::size_t>(n);
    } else if (a == "--words") {
      r.szavak = true;
    } else if (a == "--lossless" || a == "--lossy") {
      // A negative value means not asked for. Repeating the same option is harmless; the opposite
      // one ends with 1, as properties that cannot be met, and not with 2.
      if (r.vesztesegmentes >= 0 && r.vesztesegmentes != (a == "--lossless"))
        return std::cerr << "ljcheck-exercises: --lossless and --lossy exclude each other\n", 1;
      r.vesztesegmentes = a == "--lossless";
    } else if (a == "--preserving" || a == "--not-preserving") {
      if (r.megorzo >= 0 && r.megorzo != (a == "--preserving"))
        return std::cerr << "ljcheck-exercises: --preserving and --not-preserving exclude each other\n", 1;
      r.megorzo = a == "--preserving";
    } else if (a == "--form" && ertekkel) {
      const std::string f = argv[++i];
      // The numbers are those of the analyses, with BCNF as 4; 0 marks an unknown word and is
      // refused below.
      r.forma = f == "2NF" ? 2 : f == "3NF" ? 3 : f == "BCNF" ? 4 : 0;
      if (!r.forma)
        return hibas("--form takes 2NF, 3NF or BCNF, not '" + f + "'");
    } else if (a == "--page" && ertekkel) {
      lap = argv[++i];
    } else if (a == "--latex") {
      latexben = true;
    } else if (a == "--no-decomposition") {
      r.felbontasNelkul = true;
    } else if (a == "--mvd") {
      r.tobberteku = true;
    } else if (a == "--students" && ertekkel && !vanDiakok) {
      // Because the branch asks for !vanDiakok, a second --students falls through to the
      // unexpected argument error instead of adding to the first roster.
      vanDiakok = true;
      Bajtok bajtok;
      if (realFileSystem().readAll(argv[++i], bajtok) != FileSystem::Status::ok)
        return hibas(std::string("cannot read the roster '") + argv[i] + "'");
      // An id a line; spaces around it and empty lines are no part of it.
      std::set<std::string> volt;
      for (std::string_view s(bajtok.data(), bajtok.size()); !s.empty();) {
        // Without a final newline find gives npos, and the minimum makes the rest of the text the
        // last line.
        const std::size_t vege = std::min(s.find('\n'), s.size());
        std::string_view sor = s.substr(0, vege);
        // The minimum keeps the step within the text when no newline follows, so the loop ends on
        // an empty view.
        s.remove_prefix(std::min(vege + 1, s.size()));
        // Taking \r off as well lets a roster with Windows line ends give the same ids.
        while (!sor.empty() && (sor.back() == '\r' || sor.back() == ' ' || sor.back() == '\t'))
          sor.remove_suffix(1);
        while (!sor.empty() && (sor.front() == ' ' || sor.front() == '\t'))
          sor.remove_prefix(1);
        if (sor.empty())
          continue;
        // Checked after trimming, so "ab1" and "ab1 " count as the same student. Each id may have
        // only one exercise.
        if (!volt.insert(std::string(sor)).second)
          return hibas("the roster names '" + std::string(sor) + "' twice");
        diakok.emplace_back(sor);
      }
      if (diakok.empty())
        return hibas(std::string("the roster '") + argv[i] + "' names no student");
    } else if (a == "--exercise-file") {
      fajlkent = true;
    } else if (a == "--from" && ertekkel && !sajatFajlok) {
      // Every argument up to the next option is a file.
      sajatFajlok.emplace();
      // Stops at any argument starting with a dash, so a file with such a name has to be given
      // with a path, as ./-x.hw.
      while (i + 1 < argc && argv[i + 1][0] != '-')
        sajatFajlok->push_back(argv[++i]);
      if (sajatFajlok->empty())
        return hibas("--from takes the files of the exercises");
    } else if (a == "--out" && ertekkel && !vanMappa) {
      mappa = argv[++i];
      vanMappa = true;
    } else {
      return hibas("unexpected argument '" + a + "'");
    }
  }
  // The roster decides the count. An explicit --count is accepted only if it agrees: --count 3
  // with 4 students is refused, while the default 1 is simply replaced.
  if (vanDiakok) {
    if (vanDarab && r.darab != diakok.size())
      return hibas("--count " + std::to_string(r.darab) + " and a roster of " +
                   std::to_string(diakok.size()) + " students disagree");
    r.darab = diakok.size();
  }
  // This check and those after it wait for the end of the loop, so options may come in any order.
  if (!vanMappa || mappa.empty())
    return hibas("--out DIR is needed: the folder to write the exercises to");
  if (fajlkent && !sajatFajlok)
    return hibas("--exercise-file is for the files of --from");
  if (sajatFajlok && rendelt)
    return hibas("--from writes the exercises given: it takes none of the options that order exercises");
  // The limit depends on --words, which may follow --names, so it cannot be tested while the
  // options are read.
  if (r.nevDb > legtobbNev(r.szavak))
    return hibas("--names takes a whole number up to " + std::to_string(legtobbNev(r.szavak)) +
                 (r.szavak || legtobbNev(true) == legtobbNev(false)
                      ? ""
                      : " (with --words, up to " + std::to_string(legtobbNev(true)) + ")") +
                 ", not '" + std::to_string(r.nevDb) + "'");
  try {
    std::optional<std::vector<Kiirando>> sajat;
    // The assignment inside the condition is meant: the list is read only with --from, and an
    // empty result ends the run, its reasons already printed.
    if (sajatFajlok && !(sajat = sajatFeladatok(*sajatFajlok, fajlkent)))
      return 1;
    // `sajat` still empty means no --from was given, and gyart then makes the exercises from `r`.
    return gyart(r, mappa, latexben, lap, diakok, std::move(sajat));
  } catch (const Exception &e) {
    // Exception is no standard exception type, so it has this handler of its own; only the reason
    // is shown, not where it was raised.
    std::cerr << "ljcheck-exercises: " << e.reason << '\n';
    return 1;
  } catch (const std::bad_alloc &) {
    std::cerr << "ljcheck-exercises: out of memory\n";
    return 1;
  }
}
