// ljcheck-import: reads an exercise written as textbooks write it and
// writes the exercise file that ljcheck reads.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "files.h"
#include "importalas.h"
#include "os.h"
#include "verzio.h"

namespace {

const char *const usage = "usage: ljcheck-import [--letters|--names] HOMEWORK EXERCISE\n"
                          "Reads HOMEWORK, an exercise as textbooks write it, for example\n"
                          "  R(A,B,C,D), F = {A->B, B->C, CD->A}, rho = {AD, AC, BCD}\n"
                          "and writes EXERCISE, the file ljcheck reads: one component per line, an\n"
                          "empty line, one dependency per line (A,B->C).\n"
                          "  --letters  each letter is a name: AB is A and B (A1 and B' are names)\n"
                          "  --names    each word is a name: SSN is one name\n"
                          "Without either, the input decides (names when a name has a lowercase letter,\n"
                          "an underscore or an accent, or a list in brackets has a longer word), and\n"
                          "the reading used is said on standard error.\n"
                          "  --version  the version\n";

} // namespace

int main(int argc, char *argv[]) {
  os::utf8Terminal();
  std::optional<Importalt::Olvasat> olvasat;
  const char *fajlok[2] = {nullptr, nullptr};
  int fajlDb = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    }
    if (a == "--version") {
      std::cout << "ljcheck-import " << ljcheckVerzio << '\n';
      return 0;
    }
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
  Importalt im = importalas(std::string_view(bajtok.data(), bajtok.size()), olvasat);
  for (const Importalt::Uzenet &u : im.hibak)
    std::cerr << "ljcheck-import: " << fajlok[0] << ":" << uzenetSzovege(u) << '\n';
  if (!im.hibak.empty())
    return 1;
  if (im.valasztott)
    std::cerr << "ljcheck-import: read as " << olvasatSzovege(im.olvasat) << '\n';
  for (const Importalt::Uzenet &u : im.figyelmeztetesek)
    std::cerr << "ljcheck-import: " << fajlok[0] << ":" << uzenetSzovege(u) << '\n';
  std::unique_ptr<FileSystem::Output> ki = realFileSystem().create(fajlok[1]);
  bool irva = ki && ki->write(im.fajl.data(), im.fajl.size());
  if (!ki || !ki->close() || !irva) {
    std::remove(fajlok[1]);
    std::cerr << "ljcheck-import: cannot write '" << fajlok[1] << "'\n";
    return 1;
  }
  if (im.utf8)
    std::cerr << "ljcheck-import: names written in UTF-8 (a name has a character Windows-1250 lacks)\n";
  return 0;
}
