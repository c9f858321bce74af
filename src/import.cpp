// ljcheck-import: reads an exercise written as textbooks write it and
// writes the exercise file that ljcheck reads.
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "feladatlap.h"
#include "files.h"
#include "importalas.h"
#include "os.h"
#include "verzio.h"

namespace {

// Goes to standard output for --help and to standard error after a bad command line.
const char *const usage = "usage: ljcheck-import [--letters|--names] HOMEWORK EXERCISE\n"
                          "Reads HOMEWORK, an exercise as textbooks write it, for example\n"
                          "  R(A,B,C,D), F = {A->B, B->C, CD->A}, rho = {AD, AC, BCD}\n"
                          "and writes EXERCISE, the file ljcheck reads: one component per line, an\n"
                          "empty line, one dependency per line (A,B->C). A sheet of several exercises\n"
                          "(numbered 1., 2), (3), a), Exercise 4:) gives one file each, its number\n"
                          "before the extension (out.txt: out-1.txt, out-2.txt, ...).\n"
                          "  --letters  each letter is a name: AB is A and B (A1 and B' are names)\n"
                          "  --names    each word is a name: SSN is one name\n"
                          "Without either, the input decides (names when a name has a lowercase letter,\n"
                          "an underscore or an accent, or a list in brackets has a longer word), and\n"
                          "the reading used is said on standard error.\n"
                          "  --version  the version\n";

// EXERCISE with the exercise's number before its extension: out.txt is
// out-1.txt, out is out-1.
std::string szamozott(const std::string &fajl, std::size_t szam) {
  // A dot starts an extension only inside the last path part and not as its first character. So
  // dir.d/out becomes dir.d/out-1 and .txt becomes .txt-1, the number going at the end in both.
  std::size_t per = fajl.find_last_of("/\\");
  std::size_t pont = fajl.rfind('.');
  if (pont == std::string::npos || (per != std::string::npos && pont < per) ||
      pont == (per == std::string::npos ? 0 : per + 1))
    pont = fajl.size();
  return fajl.substr(0, pont) + "-" + std::to_string(szam) + fajl.substr(pont);
}

// Returns 2 for a bad command line, and 1 when the homework cannot be read or at least one
// exercise was not written. One failing exercise does not stop the others, so files may have been
// written even when the result is 1.
int importal(int argc, char *argv[]) {
  os::utf8Terminal();
  std::optional<Importalt::Olvasat> olvasat;
  const char *fajlok[2] = {nullptr, nullptr};
  int fajlDb = 0;
  // After "--" every argument is a file, even one that starts with "-".
  bool csakFajlok = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (!csakFajlok && a == "--") {
      csakFajlok = true;
      continue;
    }
    if (csakFajlok) {
      if (fajlDb == 2) {
        std::cerr << "ljcheck-import: unexpected argument '" << a << "'\n" << usage;
        return 2;
      }
      // Both places that store a name check first that fajlDb is below 2, since it is also the
      // index into fajlok.
      fajlok[fajlDb++] = argv[i];
      continue;
    }
    if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    }
    if (a == "--version") {
      std::cout << "ljcheck-import " << ljcheckVerzio << '\n';
      return 0;
    }
    // Once a reading is chosen, a second --letters or --names matches no branch before the last
    // and is refused as unexpected, so the two cannot contradict each other.
    if (a == "--letters" && !olvasat) {
      olvasat = Importalt::Olvasat::betuk;
    } else if (a == "--names" && !olvasat) {
      olvasat = Importalt::Olvasat::nevek;
    } else if (fajlDb < 2 && (a[0] != '-' || a == "-")) {
      fajlok[fajlDb++] = argv[i];
    } else {
      std::cerr << "ljcheck-import: unexpected argument '" << a << "'\n" << usage;
      return 2;
    }
  }
  if (fajlDb != 2) {
    std::cerr << usage;
    return 2;
  }
  Bajtok bajtok;
  switch (realFileSystem().readAll(fajlok[0], bajtok)) {
  case FileSystem::Status::ok:
    break;
  case FileSystem::Status::cannotOpen:
    std::cerr << "ljcheck-import: cannot open '" << fajlok[0] << "'\n";
    return 1;
  case FileSystem::Status::failed:
    std::cerr << "ljcheck-import: cannot read '" << fajlok[0] << "'\n";
    return 1;
  }
  std::vector<Importalt> lap = feladatlap(std::string_view(bajtok.data(), bajtok.size()), olvasat);
  // Each file numbered as the sheet numbers its exercise, where every one
  // has a number of its own (Exercise 3 is out-3.txt); else by its place.
  std::vector<std::size_t> szamok(lap.size());
  std::set<std::size_t> lattak;
  bool sajat = true;
  for (std::size_t i = 0; i < lap.size() && sajat; ++i) {
    const std::string &c = lap[i].cimke;
    // The number is the run of digits that ends the label: Exercise 3 gives 3, a label of digits
    // alone is taken whole, and 3a or an empty label gives none.
    const std::size_t jegyek = c.find_last_not_of("0123456789");
    const std::string szam = jegyek == std::string::npos ? c : c.substr(jegyek + 1);
    // At most eight digits are accepted, so stoul cannot overflow. The insert fails on a number
    // already seen, and 01 counts as the same as 1. The first label that fails ends the loop.
    sajat = !szam.empty() && szam.size() < 9 && lattak.insert(std::stoul(szam)).second;
    szamok[i] = sajat ? std::stoul(szam) : 0;
  }
  // The fallback renumbers the whole sheet, not just the label that failed: labels 3, a, 5 give 1,
  // 2, 3. Mixing the two kinds could give two exercises the same file name.
  for (std::size_t i = 0; i < lap.size(); ++i)
    szamok[i] = sajat ? szamok[i] : i + 1;
  int eredmeny = 0;
  for (std::size_t i = 0; i < lap.size(); ++i) {
    const Importalt &im = lap[i];
    std::string fajl = lap.size() == 1 ? fajlok[1] : szamozott(fajlok[1], szamok[i]);
    std::string elotag = lap.size() == 1 ? "" : feladatCime(im) + ": ";
    for (const Importalt::Uzenet &u : im.hibak)
      std::cerr << "ljcheck-import: " << fajlok[0] << ":" << uzenetSzovege(u) << '\n';
    // An exercise with errors is skipped before its file name is touched, so a file already there
    // stays as it was.
    if (!im.hibak.empty()) {
      if (lap.size() > 1)
        std::cerr << "ljcheck-import: " << elotag << "not written\n";
      eredmeny = 1;
      continue;
    }
    if (im.valasztott)
      std::cerr << "ljcheck-import: " << elotag << "read as " << olvasatSzovege(im.olvasat) << '\n';
    for (const Importalt::Uzenet &u : im.figyelmeztetesek)
      std::cerr << "ljcheck-import: " << fajlok[0] << ":" << uzenetSzovege(u) << '\n';
    // The homework itself is never written over: it is what the teacher
    // wrote.
    unsigned long long eszkoz = 0, szam = 0, kiEszkoz = 0, kiSzam = 0;
    // Files are compared by identity and not by name, so another path to the homework is caught
    // too. The check is made for each exercise because a numbered name can hit it: with out-1.txt
    // as homework and out.txt as output, exercise 1 would land on its own source. Where either
    // identity cannot be had, the write goes ahead.
    if (os::fileId(fajlok[0], eszkoz, szam) && os::fileId(fajl.c_str(), kiEszkoz, kiSzam) &&
        eszkoz == kiEszkoz && szam == kiSzam) {
      std::cerr << "ljcheck-import: '" << fajl
                << "' is the homework being read: give the exercise file another name\n";
      eredmeny = 1;
      continue;
    }
    // A file that cannot be written leaves the one of an earlier run.
    if (!fajlbaIr(realFileSystem(), fajl, im.fajl)) {
      std::cerr << "ljcheck-import: cannot write '" << fajl << "'\n";
      eredmeny = 1;
      continue;
    }
    if (lap.size() > 1)
      std::cerr << "ljcheck-import: " << elotag << "written to '" << fajl << "'\n";
    if (im.utf8)
      std::cerr << "ljcheck-import: " << elotag
                << "names written in UTF-8 (a name has a character Windows-1250 lacks)\n";
  }
  return eredmeny;
}

} // namespace

int main(int argc, char *argv[]) {
  // Running out of memory ends with a message and 1 like other failures; exercises written before
  // that point keep their files.
  try {
    return importal(argc, argv);
  } catch (const std::bad_alloc &) {
    std::cerr << "ljcheck-import: out of memory\n";
    return 1;
  }
}
