// ljcheck-grade: marks answer sheets against one exercise, a CSV row per
// sheet, and with --feedback a text file per sheet with the evidence.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bizonyitek.h"
#include "csv.h"
#include "ertekeles.h"
#include "feladatlap.h"
#include "files.h"
#include "importalas.h"
#include "megjelenites.h"
#include "megoldas.h"
#include "memoria.h"
#include "os.h"
#include "valaszlap.h"
#include "verzio.h"

namespace {

// One text for two uses: `--help` prints it to standard output with status 0, a usage error to
// standard error with status 2. Its last lines promise the statuses that the functions below
// return, so a change there has to be made here too.
const char *const usage =
    "usage: ljcheck-grade [--letters|--names|--exercise-file] [--feedback DIR] EXERCISE ANSWER...\n"
    "       ljcheck-grade [--letters|--names] [--feedback DIR] --class CLASS.csv ANSWER...\n"
    "       ljcheck-grade [--letters|--names] [--feedback DIR] SHEET\n"
    "Marks each ANSWER sheet against EXERCISE (an exercise file, or one exercise\n"
    "as textbooks write it) by what the answers mean, and writes one CSV row per\n"
    "sheet to standard output: the file, each question right, wrong or not given,\n"
    "and how many are right. A sheet holds one answer a line, in any order:\n"
    "  lossless: no\n"
    "  preserved: no; lost: BC->E, ED->A\n"
    "  keys: ACD, BCD, CDE\n"
    "  ABC: 1NF; keys: AC; violation: A->B      (a component: its names, or 1, R1)\n"
    "  cover: A->B, BC->E, ED->A\n"
    "  3NF: ABC, CDE, ...                        (lossless, preserving, each in 3NF)\n"
    "  BCNF: ...                                 (lossless, each in BCNF)\n"
    "  closure AB: ABE\n"
    "or is a JSON document with the members of ljcheck-explain --json.\n"
    "  --feedback DIR  also writes DIR/SHEET.txt for each sheet: each mark with the\n"
    "                  evidence for a wrong answer\n"
    "  --class CLASS.csv  each sheet against its own student's exercise, as\n"
    "                  ljcheck-exercises --students writes the class; the student is\n"
    "                  a 'student:' line, or the sheet's name without its extension;\n"
    "                  one CSV: student, exercise, a 1 or 0 per question asked,\n"
    "                  points and the number asked\n"
    "A SHEET alone marks the answers its exercises quote (A student answered ...:\n"
    "\"lossless: yes; keys: A\"), each against its own exercise: one CSV row each,\n"
    "the exercise, right, answered, asked and each mark.\n"
    "  --letters, --names  how a run of letters reads in a homework (see ljcheck-import)\n"
    "  --exercise-file  EXERCISE is an exercise file, though it looks like textbook\n"
    "                  notation (its names hold brackets or =)\n"
    "  --version       the version\n"
    "Exit status: 0 when every sheet could be read, 1 when some line or file could\n"
    "not (the rest is still marked), 2 for a usage error or an exercise that cannot\n"
    "be read.\n";

// A student's id as a file's name in the feedback folder: a character a
// path gives a meaning to (a separator, a leading dot) or that Windows
// refuses becomes "_", so that no id leads out of the folder.
std::string fajlnevnek(std::string id) {
  // Goes byte by byte. The cast matters where plain `char` is signed: without it the bytes of a
  // letter outside ASCII would be negative, so below 0x20, and turn into "_".
  for (char &c : id)
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ||
        static_cast<unsigned char>(c) < 0x20)
      c = '_';
  // Comes after the loop, so an id of "../x" is ".._x" by now and leaves as "_.._x". An empty id
  // becomes "_", so that the file still has a name before its extension.
  if (id.empty() || id[0] == '.')
    id.insert(0, "_");
  return id;
}

// Cuts at the last separator of either kind on every platform: "a/b.txt" gives "b.txt". A path
// without a separator is its own base name.
std::string alapnev(const std::string &ut) {
  std::size_t per = ut.find_last_of("/\\");
  return per == std::string::npos ? ut : ut.substr(per + 1);
}

// What a sheet's feedback file says.
std::string visszajelzes(const std::string &lapNeve, const std::string &feladatNeve, const Feladat &f,
                         const Valaszlap &lap, const std::vector<Jegy> &jegyek, bool olvashato) {
  return "Answers of " + lapNeve + ", marked against " + feladatNeve + "\n" +
         (olvashato ? "" : "The file could not be read.\n") + jegyekSzovege(f, lap, jegyek);
}

// Says each line of a sheet that could not be read; false when there is one.
bool lapHibaiKi(const char *lapNeve, const Valaszlap &lap) {
  // A line that cannot be read costs the run its status 0 but not the sheet its marks: the callers
  // turn a false into status 1 and mark what was read.
  for (const Valaszlap::Hiba &hiba : lap.hibak)
    std::cerr << "ljcheck-grade: " << lapNeve << ":" << hiba.szovegSorSzam << ":" << hiba.karakter << ": "
              << hiba.uzenet << '\n';
  return lap.hibak.empty();
}

// A run's end: its feedback put in place, all of it or none, and the marks
// out; the status, which a failure of either makes 1.
int futasVege(FajlCsomag &visszajelzesFajlok, int eredmeny) {
  // The callers drop the result of `ir`, since the set remembers the first failure: `helyere` then
  // puts nothing in place and returns false, with `hibas` naming the file. A run without
  // `--feedback` has an empty set, which succeeds.
  if (!visszajelzesFajlok.helyere()) {
    std::cerr << "ljcheck-grade: cannot write '" << visszajelzesFajlok.hibas
              << "', so no feedback file was written\n";
    eredmeny = 1;
  }
  // Marks that never reached their reader are no success.
  if (!std::cout.flush()) {
    // The stream keeps its error state, so this also catches a row that failed to go out long
    // before the flush.
    std::cerr << "ljcheck-grade: cannot write the marks to standard output\n";
    return 1;
  }
  return eredmeny;
}

// The exercise to mark against, answered; null, its errors said, when it
// cannot be marked against. `fajlkent`: it is an exercise file, whatever
// it looks like.
std::unique_ptr<Lap> feladatBetoltese(const char *feladatNeve, std::optional<Importalt::Olvasat> olvasat,
                                      bool fajlkent) {
  Bajtok bajtok;
  FileSystem::Status status = realFileSystem().readAll(feladatNeve, bajtok);
  if (status != FileSystem::Status::ok) {
    std::cerr << "ljcheck-grade: cannot " << (status == FileSystem::Status::cannotOpen ? "open" : "read")
              << " '" << feladatNeve << "'\n";
    return nullptr;
  }
  // An empty `olvasat` means that neither `--letters` nor `--names` was given. The look of the
  // text decides between exercise file and textbook notation unless `fajlkent` settles it.
  Igeny igeny;
  igeny.olvasas = fajlkent ? Olvasas::feladatfajl : Olvasas::kinezetSzerint;
  igeny.betuk = olvasat;
  auto lap = std::make_unique<Lap>(megoldas(std::string(bajtok.data(), bajtok.size()), feladatNeve, igeny));
  // Refuses none as well as several. The callers take `feladatok[0]` without a test of their own,
  // and this check is what lets them.
  if (lap->feladatok.size() != 1) {
    std::cerr << "ljcheck-grade: " << feladatNeve << " holds " << lap->feladatok.size()
              << " exercises: give a file of one (ljcheck-import writes one file per exercise)\n";
    return nullptr;
  }
  // `hazi()` may be null here, hence the test. Its errors are said before the refusal below, so
  // that the user reads the reasons first; errors alone do not refuse the exercise if it is still
  // readable.
  const Megoldas &feladat = *lap->feladatok[0];
  if (const Importalt *hazi = feladat.hazi())
    for (const Importalt::Uzenet &u : hazi->hibak)
      std::cerr << "ljcheck-grade: " << feladatNeve << ":" << uzenetSzovege(u) << '\n';
  // Never marked against another reading of the same bytes.
  if (!feladat.olvashato()) {
    std::cerr << "ljcheck-grade: " << feladatNeve
              << " is read as textbook notation and cannot be marked against; --exercise-file reads it "
                 "as an exercise file\n";
    return nullptr;
  }
  if (feladat.magyarazat().bemenet != Magyarazat::Bemenet::szoveg) {
    std::cerr << "ljcheck-grade: " << feladatNeve << " holds no exercise\n";
    return nullptr;
  }
  // The whole `Lap` is handed over because it owns the exercise. Callers keep references into it,
  // so they must hold it for as long as they mark.
  return lap;
}

// `fajlkent`: the exercise is an exercise file, whatever it looks like.
int osztalyoz(const char *feladatNeve, const std::vector<const char *> &lapok, const char *visszajelzesek,
              std::optional<Importalt::Olvasat> olvasat, bool fajlkent) {
  std::unique_ptr<Lap> betoltott = feladatBetoltese(feladatNeve, olvasat, fajlkent);
  if (!betoltott)
    return 2;
  // These three point into `betoltott`, which has to live to the end of the function.
  const Megoldas &feladat = *betoltott->feladatok[0];
  const Magyarazat &m = feladat.magyarazat();
  const Importalt *h = feladat.hazi();

  // The header is built from `kerdesei`, the rows below from `ertekeles`. The columns line up only
  // while both give the same questions in the same order; nothing here compares them.
  std::vector<Jegy> kerdesek = kerdesei(feladat);
  std::string fejlec = "file";
  for (const Jegy &j : kerdesek)
    fejlec += "," + csvMezo(kerdesNeve(j));
  std::cout << fejlec << ",right\n";
  int eredmeny = 0;
  if (visszajelzesek && !os::makeFolder(visszajelzesek)) {
    std::cerr << "ljcheck-grade: cannot make the folder '" << visszajelzesek << "'\n";
    return 2;
  }
  std::set<std::string> irtak;
  // Feedback is never written over a file being read: a sheet, or the
  // exercise, in the feedback folder.
  std::set<std::pair<unsigned long long, unsigned long long>> olvasottak;
  // Compares files by the identity the system gives them, not by their names, so that "a.txt" and
  // "./a.txt" count as one. No identity, as for a feedback file that does not exist yet, means no
  // clash.
  auto azonositoja = [](const std::string &nev) {
    std::pair<unsigned long long, unsigned long long> id;
    return os::fileId(nev.c_str(), id.first, id.second) ? std::optional(id) : std::nullopt;
  };
  // Gathered from all the sheets before the first is marked, so that the feedback of the first
  // sheet cannot take the place of the third.
  if (visszajelzesek) {
    if (auto id = azonositoja(feladatNeve))
      olvasottak.insert(*id);
    for (const char *lapNeve : lapok)
      if (auto id = azonositoja(lapNeve))
        olvasottak.insert(*id);
  }
  // All of a run's feedback or none of it, each file written as its sheet
  // is marked: a full disk leaves the last run's files.
  FajlCsomag visszajelzesFajlok(realFileSystem(), FileSystem::Link::replace);
  for (const char *lapNeve : lapok) {
    Bajtok valaszok;
    // A sheet that cannot be read keeps an empty `lap` and still goes through the marking, so the
    // CSV has one row per sheet, in the order of the arguments.
    bool olvashato = realFileSystem().readAll(lapNeve, valaszok) == FileSystem::Status::ok;
    Valaszlap lap;
    if (!olvashato) {
      std::cerr << "ljcheck-grade: cannot read '" << lapNeve << "'\n";
      eredmeny = 1;
    } else {
      lap = valaszlap(std::string_view(valaszok.data(), valaszok.size()), m.feladat, h);
    }
    if (!lapHibaiKi(lapNeve, lap))
      eredmeny = 1;
    std::vector<Jegy> jegyek = ertekeles(feladat, lap);
    std::string sor = csvMezo(lapNeve);
    std::size_t jo = 0;
    // Only `jo` adds to the count; any other result is named in its column and adds nothing. Marks
    // of right, wrong and right end the row with 2.
    for (const Jegy &j : jegyek) {
      sor += std::string(",") + eredmenyNeve(j.eredmeny);
      jo += j.eredmeny == Jegy::Eredmeny::jo;
    }
    std::cout << sor << "," << jo << '\n';
    if (visszajelzesek) {
      // Two sheets of one name, from two folders, each get a file.
      std::string nev = alapnev(lapNeve);
      // The extension stays in the name: a/x.txt gives DIR/x.txt.txt, and b/x.txt after it
      // DIR/x.txt-2.txt. The insert in the condition also records the name it settles on, so a
      // third one goes on to "-3".
      for (int n = 2; !irtak.insert(nev).second; ++n)
        nev = alapnev(lapNeve) + "-" + std::to_string(n);
      std::string ut = std::string(visszajelzesek) + "/" + nev + ".txt";
      // Feedback left by an earlier run may be replaced; only a file read in this run stops the
      // writing. The sheet's row is already out, so just its feedback is lost, with status 1.
      if (auto id = azonositoja(ut); id && olvasottak.count(*id)) {
        std::cerr << "ljcheck-grade: '" << ut
                  << "' is not written: it is a file being marked (give --feedback a folder of its own)\n";
        eredmeny = 1;
      } else {
        visszajelzesFajlok.ir(ut, visszajelzes(lapNeve, feladatNeve, m.feladat, lap, jegyek, olvashato));
      }
    }
  }
  return futasVege(visszajelzesFajlok, eredmeny);
}

// A class as ljcheck-exercises --students writes it (student,exercise; the
// exercise files beside it): each sheet marked against its own student's
// exercise, the student named by a "student:" line or else by the sheet's
// file name without its extension. One CSV for the class, a row per
// student in the class's order: a column per question (1 right, 0 wrong
// or not given, empty where the exercise does not ask it), the points and
// how many questions the exercise asks.
int osztalyKent(const char *osztalyNeve, const std::vector<const char *> &lapok, const char *visszajelzesek,
                std::optional<Importalt::Olvasat> olvasat) {
  Bajtok bajtok;
  if (realFileSystem().readAll(osztalyNeve, bajtok) != FileSystem::Status::ok) {
    std::cerr << "ljcheck-grade: cannot read '" << osztalyNeve << "'\n";
    return 2;
  }
  std::vector<std::vector<std::string>> sorok = csvSorok(std::string_view(bajtok.data(), bajtok.size()));
  // The header must match exactly, two cells and no more. The empty test comes first because
  // `sorok[0]` needs a row.
  if (sorok.empty() || sorok[0] != std::vector<std::string>{"student", "exercise"}) {
    std::cerr << "ljcheck-grade: " << osztalyNeve
              << " is no class file: its first line is not student,exercise (ljcheck-exercises --students "
                 "writes one)\n";
    return 2;
  }
  const std::string ut = osztalyNeve;
  const std::size_t per = ut.find_last_of("/\\");
  // The exercise files are looked for beside the class file, not in the working folder:
  // "x/class.csv" gives "x/", and a bare "class.csv" gives an empty prefix.
  const std::string mappa = per == std::string::npos ? "" : ut.substr(0, per + 1);
  // `feladat` is not null once the student is in `diakok`. An empty `lapNeve` means that no sheet
  // has come yet: the check for a second sheet and the table's empty cells both rest on that.
  // `jegyek` is filled together with it.
  struct Diak {
    std::string azonosito, feladatFajl;
    std::unique_ptr<Lap> feladat;
    std::string lapNeve;
    std::vector<Jegy> jegyek;
  };
  std::vector<Diak> diakok;
  std::map<std::string, std::size_t> hanyadik;
  for (std::size_t i = 1; i < sorok.size(); ++i) {
    // The index stored is the place the student is about to get, which holds because each way on
    // from here either returns or pushes. A failed emplace is a student listed twice. Row `i` is
    // said as `i + 1`, since the header is row 1.
    if (sorok[i].size() != 2 || sorok[i][0].empty() || !hanyadik.emplace(sorok[i][0], diakok.size()).second) {
      std::cerr << "ljcheck-grade: " << osztalyNeve << ":" << i + 1
                << ": each line is a student, once, and the exercise file\n";
      return 2;
    }
    Diak d;
    d.azonosito = sorok[i][0];
    d.feladatFajl = sorok[i][1];
    // One exercise that cannot be loaded refuses the whole class, before any row is written or any
    // sheet read.
    d.feladat = feladatBetoltese((mappa + d.feladatFajl).c_str(), olvasat, false);
    if (!d.feladat)
      return 2;
    diakok.push_back(std::move(d));
  }
  int eredmeny = 0;
  if (visszajelzesek && !os::makeFolder(visszajelzesek)) {
    std::cerr << "ljcheck-grade: cannot make the folder '" << visszajelzesek << "'\n";
    return 2;
  }
  FajlCsomag visszajelzesFajlok(realFileSystem(), FileSystem::Link::replace);
  for (const char *lapNeve : lapok) {
    Bajtok valaszok;
    // Unlike in `osztalyoz`, no row is lost by skipping the sheet: the rows come from the class
    // list at the end, where its student shows as having no sheet.
    if (realFileSystem().readAll(lapNeve, valaszok) != FileSystem::Status::ok) {
      std::cerr << "ljcheck-grade: cannot read '" << lapNeve << "'\n";
      eredmeny = 1;
      continue;
    }
    const std::string_view szoveg(valaszok.data(), valaszok.size());
    // Whose it is, before it is read for an exercise: a "student:" line.
    std::string azonosito = alapnev(lapNeve);
    // Drops the last extension only: "anna.b.txt" gives "anna.b". A name whose one dot comes
    // first, as ".x", is kept whole rather than cut to nothing; without a dot, `rfind` gives npos
    // and `substr` takes everything.
    azonosito = azonosito.substr(0, azonosito.rfind('.') == 0 ? azonosito.size() : azonosito.rfind('.'));
    if (std::string kimondott = lapDiakja(szoveg); !kimondott.empty())
      azonosito = kimondott;
    auto hol = hanyadik.find(azonosito);
    if (hol == hanyadik.end()) {
      std::cerr << "ljcheck-grade: " << lapNeve << ": '" << lathato(azonosito) << "' is no student of "
                << osztalyNeve << "\n";
      eredmeny = 1;
      continue;
    }
    Diak &d = diakok[hol->second];
    // The first sheet of a student counts. The test stands before the marking, so that a second
    // one cannot overwrite the marks or the feedback of the first.
    if (!d.lapNeve.empty()) {
      std::cerr << "ljcheck-grade: " << lapNeve << ": " << lathato(azonosito) << "'s sheet is " << d.lapNeve
                << " already: this one is not marked\n";
      eredmeny = 1;
      continue;
    }
    const Megoldas &feladat = *d.feladat->feladatok[0];
    const Feladat &f = feladat.magyarazat().feladat;
    Valaszlap lap = valaszlap(szoveg, f, feladat.hazi());
    if (!lapHibaiKi(lapNeve, lap))
      eredmeny = 1;
    d.lapNeve = lapNeve;
    d.jegyek = ertekeles(feladat, lap);
    if (visszajelzesek)
      visszajelzesFajlok.ir(std::string(visszajelzesek) + "/" + fajlnevnek(d.azonosito) + ".txt",
                            visszajelzes(lapNeve, d.feladatFajl, f, lap, d.jegyek, true));
  }
  // The columns: every question any of the class's exercises asks.
  std::size_t komponensDb = 0;
  bool negyedik = false;
  for (const Diak &d : diakok)
    for (const Jegy &j : kerdesei(*d.feladat->feladatok[0])) {
      // Components count from 0, so the highest index plus one is the number of columns. With
      // exercises of three and five components there are five, and the last two stay empty for the
      // first exercise.
      if (j.kerdes == Kerdes::komponens)
        komponensDb = std::max(komponensDb, j.komponens + 1);
      negyedik = negyedik || j.kerdes == Kerdes::negyedik;
    }
  // Here a `Jegy` serves as the key of a column, by its question and component; its result is not
  // looked at. This order sets both the header and every row.
  std::vector<Jegy> oszlopok;
  for (Kerdes k : {Kerdes::vesztesegmentes, Kerdes::megorzes, Kerdes::kulcsok, Kerdes::sema})
    oszlopok.push_back({k});
  for (std::size_t i = 0; i < komponensDb; ++i)
    oszlopok.push_back({Kerdes::komponens, i});
  for (Kerdes k : {Kerdes::fedes, Kerdes::harmadik, Kerdes::bcnf})
    oszlopok.push_back({k});
  // 4NF only where an exercise of the class gives MVDs.
  if (negyedik)
    oszlopok.push_back({Kerdes::negyedik});
  oszlopok.push_back({Kerdes::lezaras});
  std::string fejlec = "student,exercise";
  for (const Jegy &j : oszlopok)
    fejlec += "," + csvMezo(kerdesNeve(j));
  std::cout << fejlec << ",points,asked\n";
  for (const Diak &d : diakok) {
    const std::vector<Jegy> kerdesek = kerdesei(*d.feladat->feladatok[0]);
    std::string sor = csvMezo(d.azonosito) + "," + csvMezo(d.feladatFajl);
    std::size_t pont = 0, kerdezett = 0;
    for (const Jegy &o : oszlopok) {
      // The component number is compared for component questions alone; for the others the
      // question itself is enough.
      auto egyezik = [&](const Jegy &j) {
        return j.kerdes == o.kerdes && (o.kerdes != Kerdes::komponens || j.komponens == o.komponens);
      };
      const bool kerdezi = std::any_of(kerdesek.begin(), kerdesek.end(), egyezik);
      auto jegy = std::find_if(d.jegyek.begin(), d.jegyek.end(), egyezik);
      // A mark of `nemTudni` leaves the cell empty and is not counted as asked. Having no mark at
      // all counts as known, so that a student without a sheet still gets the number of questions
      // asked.
      const bool ismert = jegy == d.jegyek.end() || jegy->eredmeny != Jegy::Eredmeny::nemTudni;
      // The comma goes in before any `continue`, so that a skipped question leaves an empty cell
      // and the later columns keep their places.
      sor += ",";
      if (!kerdezi || !ismert)
        continue;
      ++kerdezett;
      if (d.lapNeve.empty())
        continue;
      // A question asked but without a mark is a 0, like a wrong one.
      const bool jo = jegy != d.jegyek.end() && jegy->eredmeny == Jegy::Eredmeny::jo;
      pont += jo;
      sor += jo ? "1" : "0";
    }
    // Points stay empty without a sheet, which tells such a student from one who handed in a sheet
    // and got 0.
    sor += "," + (d.lapNeve.empty() ? std::string() : std::to_string(pont)) + "," + std::to_string(kerdezett);
    std::cout << sor << '\n';
    if (d.lapNeve.empty()) {
      std::cerr << "ljcheck-grade: " << lathato(d.azonosito) << " has no sheet\n";
      eredmeny = 1;
    }
  }
  return futasVege(visszajelzesFajlok, eredmeny);
}

// A sheet alone: the answers its exercises quote (a student's answer to
// mark), each marked against its own exercise, a CSV row each: the
// exercise, how many right of those answered, how many it asks, and each
// answered question's mark.
int idezettek(const char *lapNeve, const char *visszajelzesek, std::optional<Importalt::Olvasat> olvasat) {
  Bajtok bajtok;
  FileSystem::Status status = realFileSystem().readAll(lapNeve, bajtok);
  if (status != FileSystem::Status::ok) {
    std::cerr << "ljcheck-grade: cannot " << (status == FileSystem::Status::cannotOpen ? "open" : "read")
              << " '" << lapNeve << "'\n";
    return 2;
  }
  Igeny igeny;
  // The textbook reading is forced, not left to the look of the text, and the loop below uses
  // `hazi()` without a null test on the strength of it.
  igeny.olvasas = Olvasas::tankonyvi;
  igeny.betuk = olvasat;
  Lap lap = megoldas(std::string(bajtok.data(), bajtok.size()), lapNeve, igeny);
  int eredmeny = 0;
  // Turns true at the first quoted answer, which is also when the header goes out. A sheet that
  // quotes none therefore leaves standard output empty and ends with status 2.
  bool volt = false;
  if (visszajelzesek && !os::makeFolder(visszajelzesek)) {
    std::cerr << "ljcheck-grade: cannot make the folder '" << visszajelzesek << "'\n";
    return 2;
  }
  FajlCsomag visszajelzesFajlok(realFileSystem(), FileSystem::Link::replace);
  std::set<std::string> irtak;
  for (const std::unique_ptr<Megoldas> &feladat : lap.feladatok) {
    const Importalt &im = *feladat->hazi();
    for (const Importalt::Uzenet &u : im.hibak)
      std::cerr << "ljcheck-grade: " << lapNeve << ":" << uzenetSzovege(u) << '\n';
    if (!feladat->olvashato()) {
      eredmeny = 1;
      continue;
    }
    std::optional<IdezettValasz> idezett = idezettValasz(*feladat);
    // An exercise that quotes no answer is no error: it gets no row and leaves the status as it
    // is.
    if (!idezett)
      continue;
    if (!volt)
      std::cout << "exercise,right,answered,asked,marks\n";
    volt = true;
    std::size_t jo = 0, megadott = 0;
    std::string jegyek;
    for (const Jegy &j : idezett->jegyek) {
      // Questions not answered are left out of `marks` and of the answered count, but are still in
      // `jegyek.size()`. Five questions with two answered, one of them right, give 1,2,5.
      if (j.eredmeny == Jegy::Eredmeny::nincsMegadva)
        continue;
      jo += j.eredmeny == Jegy::Eredmeny::jo;
      ++megadott;
      jegyek += (jegyek.empty() ? "" : "; ") + kerdesNeve(j) + ": " + eredmenyNeve(j.eredmeny);
    }
    for (const Valaszlap::Hiba &h : idezett->lap.hibak) {
      // Two places are given: where the quote starts in the sheet, and the line and character
      // within the quoted text, which is read as a small sheet of its own.
      std::cerr << "ljcheck-grade: " << lapNeve << ":" << im.idezetHelye.szovegSorSzam << ":"
                << im.idezetHelye.karakter << ": the quoted answer's line " << h.szovegSorSzam << ":"
                << h.karakter << ": " << h.uzenet << '\n';
      eredmeny = 1;
    }
    std::cout << csvMezo(im.cimke) << "," << jo << "," << megadott << "," << idezett->jegyek.size() << ","
              << csvMezo(jegyek) << '\n';
    if (!visszajelzesek)
      continue;
    // Two exercises of one label, each a file of its own.
    std::string nev = "exercise-" + fajlnevnek(im.cimke);
    // A second exercise labelled 1 gets exercise-1-2.txt. If a label has already taken that name,
    // the loop goes on to 3.
    for (int n = 2; !irtak.insert(nev).second; ++n)
      nev = "exercise-" + fajlnevnek(im.cimke) + "-" + std::to_string(n);
    const std::string ut = std::string(visszajelzesek) + "/" + nev + ".txt";
    std::pair<unsigned long long, unsigned long long> a, b;
    // On a first run the feedback file does not exist, so the first `fileId` fails and nothing is
    // compared. Both identities are needed before the two can be called the same file.
    if (os::fileId(ut.c_str(), a.first, a.second) && os::fileId(lapNeve, b.first, b.second) && a == b) {
      std::cerr << "ljcheck-grade: '" << ut
                << "' is not written: it is the file being marked (give --feedback a folder of its own)\n";
      eredmeny = 1;
      continue;
    }
    visszajelzesFajlok.ir(ut,
                          "The answer quoted in " + feladatCime(im) + " of " + lapNeve + ", marked\n" +
                              jegyekSzovege(feladat->magyarazat().feladat, idezett->lap, idezett->jegyek));
  }
  // Returns without `futasVege`: with no quoted answer there is neither a row to flush nor a
  // feedback file to put in place.
  if (!volt) {
    std::cerr << "ljcheck-grade: " << lapNeve
              << " quotes no student's answer to mark: give the exercise, then the answer sheets\n";
    return 2;
  }
  return futasVege(visszajelzesFajlok, eredmeny);
}

} // namespace

int main(int argc, char *argv[]) {
  keepFreedMemory();
  os::utf8Terminal();
  std::optional<Importalt::Olvasat> olvasat;
  bool fajlkent = false;
  const char *visszajelzesek = nullptr, *osztaly = nullptr;
  std::vector<const char *> fajlok;
  // After "--" every argument is a file, even one that starts with "-".
  bool csakFajlok = false;
  // Each option is taken once. A repeat, `--names` after `--letters`, or a last `--feedback`
  // without its folder fails its own condition and falls through to the unexpected argument. A
  // lone "-" and an empty argument count as file names.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (csakFajlok) {
      fajlok.push_back(argv[i]);
      continue;
    }
    if (a == "--") {
      csakFajlok = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    }
    if (a == "--version") {
      std::cout << "ljcheck-grade " << ljcheckVerzio << '\n';
      return 0;
    }
    if (a == "--letters" && !olvasat && !fajlkent) {
      olvasat = Importalt::Olvasat::betuk;
    } else if (a == "--names" && !olvasat && !fajlkent) {
      olvasat = Importalt::Olvasat::nevek;
    } else if (a == "--exercise-file" && !olvasat && !fajlkent) {
      fajlkent = true;
    } else if (a == "--feedback" && i + 1 < argc && !visszajelzesek) {
      // The next argument is taken as it stands, even when it starts with "-".
      visszajelzesek = argv[++i];
    } else if (a == "--class" && i + 1 < argc && !osztaly && !fajlkent) {
      osztaly = argv[++i];
    } else if (a[0] != '-' || a == "-") {
      fajlok.push_back(argv[i]);
    } else {
      std::cerr << "ljcheck-grade: unexpected argument '" << a << "'\n" << usage;
      return 2;
    }
  }
  // The loop refuses `--class` after `--exercise-file` but not the other order, which is caught
  // here. A single file without a class is a SHEET, read as textbook notation, so
  // `--exercise-file` has no meaning for it.
  if (fajlok.empty() || (osztaly && fajlkent) || (fajlok.size() == 1 && !osztaly && fajlkent)) {
    std::cerr << usage;
    return 2;
  }
  // Rows may be out already when an exception ends the run with status 2. Unwinding destroys the
  // feedback set, and files not yet in place are removed with it, so the earlier feedback stays.
  try {
    // Asked before the number of files: with `--class` a single file is an answer sheet, not a
    // SHEET that quotes its answers.
    if (osztaly)
      return osztalyKent(osztaly, fajlok, visszajelzesek, olvasat);
    if (fajlok.size() == 1)
      return idezettek(fajlok[0], visszajelzesek, olvasat);
    return osztalyoz(fajlok[0], std::vector<const char *>(fajlok.begin() + 1, fajlok.end()), visszajelzesek,
                     olvasat, fajlkent);
  } catch (const Exception &e) {
    std::cerr << "ljcheck-grade: " << e.reason << '\n';
    return 2;
  } catch (const std::bad_alloc &) {
    std::cerr << "ljcheck-grade: out of memory\n";
    return 2;
  }
}
