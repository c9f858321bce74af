// ljcheck-explain: reads an ljcheck input file with the same reader, runs the
// same test, and shows why the verdict comes out as it does: the columns, the
// dependency records, the tableau before and after the chase, each change of
// the chase pass by pass, and on request the textbook chase beside it.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "bizonyitek.h"
#include "dokumentum.h"
#include "ertekeles.h"
#include "feladatlap.h"
#include "importalas.h"
#include "json.h"
#include "listazo.h"
#include "megjelenites.h"
#include "megoldas.h"
#include "memoria.h"
#include "os.h"
#include "verzio.h"

namespace {

// Goes to standard output with status 0 for --help, and to standard error with status 2 when the
// arguments are wrong. It is one literal joined from adjacent pieces, so each piece has to bring
// its own \n.
const char *const usage =
    "usage: ljcheck-explain [--textbook] [--preservation] [--normal-forms] [--keys]\n"
    "                       [--cover] [--all-covers] [--3nf] [--bcnf] [--design] [--all]\n"
    "                       [--closure NAMES] [--implies X->Y] [--equivalent G] [--json]\n"
    "                       [--homework [--letters|--names]] INPUT\n"
    "Shows how ljcheck decides whether the decomposition in INPUT is lossless:\n"
    "the columns, the dependency records, the tableau, each change of the chase\n"
    "and the verdict, with the classic chase's verdict where it differs; then, in\n"
    "short, the exercise's other answers: whether the dependencies are preserved,\n"
    "each component's normal form, and the keys of R.\n"
    "  --textbook      the classic chase, which equates undistinguished symbols, step\n"
    "                  by step, and a counterexample when there is one\n"
    "  --preservation  each lost dependency, with the set its search stopped at\n"
    "  --normal-forms  each component's keys, its projected dependencies (a minimal\n"
    "                  cover) and normal form, and what breaks the next form\n"
    "  --keys          the candidate keys of R\n"
    "  --cover         a minimal cover of F, each name and dependency removed with the\n"
    "                  closure that shows why, and the canonical cover\n"
    "  --all-covers    every minimal cover that the choices reach (up to 100 of them)\n"
    "  --3nf           a 3NF decomposition by synthesis, step by step, checked\n"
    "  --bcnf          a BCNF decomposition by splitting, each split, checked\n"
    "  --design        --cover, --3nf and --bcnf\n"
    "  --mvd           with --homework: the multivalued dependencies (X ->> Y): the\n"
    "                  chase with them, each left side's dependency basis\n"
    "  --4nf           with --homework: fourth normal form of R and each component,\n"
    "                  and a 4NF decomposition by splitting, checked\n"
    "  --all           all of the above\n"
    "  --closure NAMES the closure of the columns NAMES (A,B) step by step\n"
    "  --implies X->Y  whether F implies X -> Y (A,B->C), and why: X's closure step by step;\n"
    "                  X->>Y with --homework, or where the exercise gives MVDs: whether\n"
    "                  the FDs and MVDs imply it, by X's dependency basis\n"
    "  --equivalent G  whether F and G are equivalent, G's dependencies separated by ;\n"
    "                  (\"A->B; B,C->D\"), and what each does not imply of the other\n"
    "  --json          everything as one JSON document instead (see the README)\n"
    "  --homework      INPUT is written as textbooks write it (R(A,B,C), F = {A->B},\n"
    "                  rho = {AB, BC}), read as ljcheck-import reads it; with\n"
    "                  --letters or --names for how a run of letters reads. A sheet\n"
    "                  of several exercises (numbered 1., 2), (3), a), Exercise 4:)\n"
    "                  is explained exercise by exercise; with --json, one document\n"
    "                  per exercise and line, its label in \"exercise\"\n"
    "  --version       the version\n";

// Explains one answered exercise, and answers the questions asked of it.
int magyaraz(const Megoldas &feladat, const Keres &keres) {
  // Each question typed, its names read as the exercise reads its own.
  Lezaras lezaras;
  // Each typed question is parsed and checked before anything goes to standard output. A bad name
  // therefore ends the call with status 2 and a message on standard error, with no half-printed
  // listing or JSON document from this function. A hiba that tests true means failure; otherwise
  // the last argument has been filled in.
  if (keres.vanLezaras)
    if (auto hiba = lezarasGepelve(feladat, keres.lezaras, lezaras)) {
      std::cerr << "ljcheck-explain: --closure: " << megjelenit(hiba->mi) << " is not a column\n";
      return 2;
    }
  // A null pointer means the question was not asked, which is how the code below tells it from one
  // whose answer is empty. It points at the local above, so it must not be kept past this call.
  const Lezaras *kert = keres.vanLezaras ? &lezaras : nullptr;
  Kovetkezmeny kovetkezik;
  TobbKerdes tobbKovetkezik;
  // --implies has two parsers and two result types, and this flag picks one for the whole
  // function. The && keeps tobbertekuKerdes from being asked about a question that was never
  // typed.
  const bool tobbKerdes = keres.vanKovetkezmeny && tobbertekuKerdes(feladat, keres.kovetkezmeny);
  if (tobbKerdes) {
    if (auto hiba = tobbertekuGepelve(feladat, keres.kovetkezmeny, tobbKovetkezik)) {
      // The cases only choose the message; they all leave through the same return 2 below. There
      // is no default, so a new GepeltHiba::Fajta needs its own case here, or the program would
      // stop with status 2 and say nothing.
      switch (hiba->fajta) {
      case GepeltHiba::Fajta::csakTankonyvi:
        std::cerr << "ljcheck-explain: --implies: a multivalued dependency needs textbook notation "
                     "(--homework): the exercise file holds functional dependencies alone\n";
        break;
      case GepeltHiba::Fajta::tulSokNev:
        std::cerr << "ljcheck-explain: --implies: with multivalued dependencies, up to 64 names\n";
        break;
      case GepeltHiba::Fajta::nincsNyil:
        std::cerr << "ljcheck-explain: --implies: write it X->>Y or X->Y, each side as a component line "
                     "writes it (A,B)\n";
        break;
      case GepeltHiba::Fajta::nemOszlop:
        std::cerr << "ljcheck-explain: --implies: " << megjelenit(hiba->mi) << " is not a column\n";
        break;
      }
      return 2;
    }
  } else if (keres.vanKovetkezmeny)
    if (auto hiba = kovetkezmenyGepelve(feladat, keres.kovetkezmeny, kovetkezik)) {
      // Anything other than a missing arrow is reported as an unknown column, so a further kind of
      // error from kovetkezmenyGepelve would need its own branch here.
      if (hiba->fajta == GepeltHiba::Fajta::nincsNyil)
        std::cerr
            << "ljcheck-explain: --implies: write it X->Y, each side as a component line writes it (A,B)\n";
      else
        std::cerr << "ljcheck-explain: --implies: " << megjelenit(hiba->mi) << " is not a column\n";
      return 2;
    }
  Egyenertekuseg eq;
  if (keres.vanEgyenertekuseg)
    if (auto hiba = egyenertekusegGepelve(feladat, keres.egyenertekuseg, eq)) {
      // G is a list of dependencies, so the message for a missing arrow quotes the piece that
      // lacks one. --implies holds a single dependency and has no need to.
      if (hiba->fajta == GepeltHiba::Fajta::nincsNyil)
        std::cerr << "ljcheck-explain: --equivalent: " << megjelenit(hiba->mi)
                  << " has no arrow: write G as X->Y; X->Y, each side as a component line writes it (A,B)\n";
      else
        std::cerr << "ljcheck-explain: --equivalent: " << megjelenit(hiba->mi) << " is not a column\n";
      return 2;
    }
  // When mindenFedese gives no value, an empty Fedesek stands in for it. Its address is still
  // passed on below, so the listing can see that the covers were asked for.
  Fedesek fedesek;
  if (keres.mindenFedes)
    fedesek = mindenFedese(feladat).value_or(Fedesek{});
  // The order of these pointers is the order GepeltKerdesek takes them in. At most one of the two
  // --implies pointers is set, since both depend on tobbKerdes. They all point at locals of this
  // function, so the output has to be written before it returns.
  GepeltKerdesek kerdesek{kert, keres.vanKovetkezmeny && !tobbKerdes ? &kovetkezik : nullptr,
                          keres.vanEgyenertekuseg ? &eq : nullptr, keres.mindenFedes ? &fedesek : nullptr,
                          tobbKerdes ? &tobbKovetkezik : nullptr};
  if (keres.json) {
    // keres is not passed here, so switches such as --keys or --bcnf do not narrow the JSON
    // document; only the typed questions add to it. The listing below does receive keres.
    dokumentum(std::cout, feladat, kerdesek);
  } else {
    // Read by ljcheck's rules as asked, but said first, as the rest of the
    // listing then reads notation as components.
    if (!feladat.hazi() && tankonyviJeloles(feladat.ellenorzo().bemenet()))
      std::cout << "The input looks like textbook notation; it is read here as an exercise file, as ljcheck\n"
                   "reads it. ljcheck-explain --homework reads it as textbook notation.\n\n";
    Listazo(feladat, keres, std::cout, kerdesek).listaz();
  }
  return 0;
}

// An exercise of a sheet that could not be read, as its line of the JSON
// Lines: its label and each error.
void hibakJsonban(std::ostream &ki, const Importalt &im) {
  // Writes one object and a newline, in the shape
  // {"exercise":"2","errors":[{"line":3,"column":5,"message":"..."}]}. The lambda writes a single
  // error without brackets or separating commas and leaves those to tomb, just as the quotes
  // around texts are left to olvasva.
  Json j(ki);
  j << "{\"exercise\":";
  j.olvasva(im.cimke, Kodlap::utf8) << ",\"errors\":";
  j.tomb(im.hibak, [&](const Importalt::Uzenet &u) {
    j << "{\"line\":";
    j.szam(static_cast<long long>(u.szovegSorSzam)) << ",\"column\":";
    j.szam(static_cast<long long>(u.karakter)) << ",\"message\":";
    j.olvasva(uzenetLeirasa(u), Kodlap::utf8) << "}";
  });
  j << "}\n";
  j.urit();
}

} // namespace

// Returns 0 when everything was explained, 1 when the input could not be read or memory ran out,
// and 2 for wrong arguments or a typed question that does not fit the exercise. The arguments are
// parsed in full before the input is opened.
int main(int argc, char *argv[]) {
  keepFreedMemory();
  os::utf8Terminal();
  Keres keres;
  const char *bemenet = nullptr;
  // After "--" the argument is the file, even one that starts with "-".
  bool csakFajl = false, minden = false;
  for (int i = 1; i < argc; ++i) {
    // Copied into a std::string so that == compares the text; on argv[i] itself it would compare
    // pointers.
    const std::string kapcsolo = argv[i];
    if (!csakFajl && kapcsolo == "--") {
      csakFajl = true;
      continue;
    }
    // Comes before every switch test, so after "--" even --help is taken as a file name. A second
    // file is refused here, as it is without "--".
    if (csakFajl) {
      if (bemenet) {
        std::cerr << "ljcheck-explain: unexpected argument '" << argv[i] << "'\n" << usage;
        return 2;
      }
      bemenet = argv[i];
      continue;
    }
    // Acts at once, in argument order: "--help --bogus" prints the usage and returns 0, while
    // "--bogus --help" has already failed with 2.
    if (kapcsolo == "--help" || kapcsolo == "-h") {
      std::cout << usage;
      return 0;
    }
    if (kapcsolo == "--version") {
      std::cout << "ljcheck-explain " << ljcheckVerzio << '\n';
      return 0;
    }
    if (kapcsolo == "--textbook") {
      keres.tankonyvi = true;
    } else if (kapcsolo == "--preservation") {
      keres.megorzes = true;
    } else if (kapcsolo == "--normal-forms") {
      keres.normalFormak = true;
    } else if (kapcsolo == "--keys") {
      keres.kulcsok = true;
    } else if (kapcsolo == "--cover") {
      keres.fedes = true;
    } else if (kapcsolo == "--3nf") {
      keres.szintezis = true;
    } else if (kapcsolo == "--bcnf") {
      keres.bcnf = true;
    } else if (kapcsolo == "--mvd") {
      keres.tobberteku = true;
    } else if (kapcsolo == "--4nf") {
      keres.negyedik = true;
    } else if (kapcsolo == "--design") {
      keres.fedes = keres.szintezis = keres.bcnf = true;
    } else if (kapcsolo == "--all") {
      keres.tankonyvi = keres.megorzes = keres.normalFormak = keres.kulcsok = true;
      keres.fedes = keres.szintezis = keres.bcnf = true;
      // Only remembered here, because --homework may still follow --all on the command line. The
      // two switches that depend on it are set after the loop, so either order gives the same
      // result.
      minden = true;
    } else if (kapcsolo == "--json") {
      keres.json = true;
    } else if (kapcsolo == "--homework") {
      keres.hazi = true;
    } else if (kapcsolo == "--letters" && !keres.olvasat) {
      // A second --letters or --names fails the !keres.olvasat test, matches no later branch and
      // ends as an unexpected argument, so the two cannot contradict each other.
      keres.olvasat = Importalt::Olvasat::betuk;
    } else if (kapcsolo == "--names" && !keres.olvasat) {
      keres.olvasat = Importalt::Olvasat::nevek;
    } else if (kapcsolo == "--implies" && i + 1 < argc && !keres.vanKovetkezmeny) {
      keres.vanKovetkezmeny = true;
      // Takes the next argument whatever it looks like, so "--implies --json" asks about the text
      // "--json". As the last argument, or given twice, --implies fails its condition and is
      // reported as unexpected. --equivalent and --closure work the same way.
      keres.kovetkezmeny = argv[++i];
    } else if (kapcsolo == "--all-covers") {
      keres.mindenFedes = true;
    } else if (kapcsolo == "--equivalent" && i + 1 < argc && !keres.vanEgyenertekuseg) {
      keres.vanEgyenertekuseg = true;
      keres.egyenertekuseg = argv[++i];
    } else if (kapcsolo == "--closure" && i + 1 < argc && !keres.vanLezaras) {
      keres.vanLezaras = true;
      keres.lezaras = argv[++i];
    } else if (!bemenet && (argv[i][0] != '-' || argv[i][1] == '\0')) {
      // A lone "-" is accepted as the input name; anything longer that starts with "-" must be a
      // known switch or come after "--".
      bemenet = argv[i];
    } else {
      std::cerr << "ljcheck-explain: unexpected argument '" << argv[i] << "'\n" << usage;
      return 2;
    }
  }
  // The multivalued dependencies come in through textbook notation alone.
  if (minden && keres.hazi)
    keres.tobberteku = keres.negyedik = true;
  // Checked after the loop so that "--letters --homework FILE" is accepted in that order.
  // --letters or --names without --homework is refused, not ignored.
  if (!bemenet || (keres.olvasat && !keres.hazi)) {
    std::cerr << usage;
    return 2;
  }
  try {
    Igeny igeny;
    igeny.olvasas = keres.hazi ? Olvasas::tankonyvi : Olvasas::feladatfajl;
    igeny.betuk = keres.olvasat;
    // An exercise file holds one exercise, so the first element is the whole answer. Whatever
    // temporary megoldas returns lives until the end of the full expression, hence throughout the
    // call to magyaraz; binding the reference in a separate statement could leave it dangling.
    if (!keres.hazi)
      return magyaraz(*megoldas(realFileSystem(), bemenet, igeny).feladatok[0], keres);
    Bajtok bajtok;
    // The sheet is read whole before it is parsed, which lets a failure to open and a failure to
    // read have their own messages, both with status 1.
    FileSystem::Status status = realFileSystem().readAll(bemenet, bajtok);
    if (status != FileSystem::Status::ok) {
      std::cerr << "ljcheck-explain: cannot " << (status == FileSystem::Status::cannotOpen ? "open" : "read")
                << " '" << bemenet << "'\n";
      return 1;
    }
    // Each exercise of the sheet in turn, the exercise file it makes first;
    // what the reader had to say comes before everything else.
    Lap lap = megoldas(std::string(bajtok.data(), bajtok.size()), bemenet, igeny);
    int eredmeny = 0;
    for (std::size_t i = 0; i < lap.feladatok.size(); ++i) {
      const Megoldas &feladat = *lap.feladatok[i];
      // Dereferenced without a test, which relies on igeny having asked for textbook reading
      // above. In magyaraz an unset hazi() marks an exercise file.
      const Importalt &im = *feladat.hazi();
      // A sheet with one exercise gets no heading. With several, a blank line separates each
      // heading from the text before it, except for the first.
      if (!keres.json && lap.feladatok.size() > 1)
        std::cout << (i ? "\n" : "") << "=== " << feladatCime(im) << " ===\n";
      // Errors go to standard error with --json too, and also for an exercise that could still be
      // read. The JSON on standard output stays free of them except where hibakJsonban writes them
      // as data.
      for (const Importalt::Uzenet &u : im.hibak)
        std::cerr << "ljcheck-explain: " << bemenet << ":" << uzenetSzovege(u) << '\n';
      if (!feladat.olvashato()) {
        if (keres.json)
          hibakJsonban(std::cout, im);
        else
          std::cout << "Not checked: the exercise could not be read (see the errors).\n";
        // The loop goes on, so one unreadable exercise does not keep the others from being
        // explained.
        eredmeny = 1;
        continue;
      }
      if (!keres.json) {
        // Numbered, since everything below names the file's lines.
        std::cout << "Homework read as " << olvasatSzovege(im.olvasat) << ". The exercise file it makes:\n";
        // Numbers are padded to four characters, then two spaces and the text: "   7  " and "  12
        // ". An empty line gets its number alone, without trailing spaces. The loop ends when the
        // reader's position reaches the end of im.fajl, so each call to kovetkezo has to move it
        // forward.
        SzovegOlvaso olvaso(im.fajl);
        for (std::size_t szam = 1; olvaso.pozicio() < im.fajl.size(); ++szam) {
          std::string_view szovegSor = olvaso.kovetkezo();
          std::cout << (szam < 10 ? "   " : "  ") << szam << (szovegSor.empty() ? "" : "  ")
                    << lathato(szovegSor) << '\n';
        }
        for (const Importalt::Uzenet &u : im.figyelmeztetesek)
          std::cout << "Warning: " << bemenet << ":" << uzenetSzovege(u) << '\n';
        std::cout << '\n';
      }
      // The typed questions are asked anew of each exercise, and a name that is a column in one
      // may be missing from the next. That gives 2 for the one exercise without stopping the
      // sheet, and a later 0 does not erase an earlier 1 or 2.
      eredmeny = std::max(eredmeny, magyaraz(feladat, keres));
      // The quoted answer is marked only in the text listing; with --json nothing is printed here,
      // which keeps standard output pure JSON.
      if (auto idezett = idezettValasz(feladat); idezett && !keres.json) {
        std::cout << "\nThe answer quoted at " << im.idezetHelye.szovegSorSzam << ":"
                  << im.idezetHelye.karakter;
        if (idezett->lap.valaszok.empty())
          std::cout << " gives no answer that can be read: write it as an answer sheet, one answer a line "
                       "(lossless: yes, keys: A, every component: BCNF), and mark it with ljcheck-grade.\n";
        else
          std::cout << ", marked (its lines counted from the quote's first):\n";
        // Printed in both cases, after the line that says whether any answer could be read.
        std::cout << jegyekSzovege(feladat.magyarazat().feladat, idezett->lap, idezett->jegyek);
      }
    }
    return eredmeny;
  } catch (const Exception &e) {
    // Also reached from magyaraz, so part of the listing may already be on standard output when
    // this message appears.
    std::cerr << "ljcheck-explain: " << e.reason << '\n';
    return 1;
  } catch (const std::bad_alloc &) {
    std::cerr << "ljcheck-explain: out of memory\n";
    return 1;
  }
  return 0;
}
