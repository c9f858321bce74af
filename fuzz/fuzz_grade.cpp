// Feeds arbitrary bytes to the answer sheet's readers (as a sheet, and as
// JSON) for a homework and for an exercise file of names, and marks what
// they read: every error placed on a line and a character of the input,
// every answer marked, and never more marks than questions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fake_fs.h"
#include "importalas.h"
#include "magyarazat.h"
#include "valaszlap.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
  }
}

struct Exercise {
  Importalt im;
  Beolvasott b;
  Magyarazat m;
  Exercise(const std::string &text, bool hazi)
      : im(hazi ? importalas(text) : Importalt{}), b(hazi ? im.fajl : text), m(magyarazat(b.e, true)) {}
};

void mark(const Exercise &ex, const Importalt *hazi, const std::string &text) {
  std::size_t lines = 1;
  for (char c : text)
    lines += c == '\n';
  for (const Valaszlap &lap : {valaszlap(text, ex.m.feladat, hazi), valaszlapJsonbol(text, ex.m.feladat)}) {
    for (const Valaszlap::Hiba &h : lap.hibak)
      check(h.sor <= lines && h.karakter >= 1 && !h.uzenet.empty(), "an error placed outside the input");
    std::vector<Jegy> jegyek = ertekeles(ex.m, lap, true);
    check(jegyek.size() == kerdesei(ex.m, true).size(), "a mark for no question");
    for (const Jegy &j : jegyek)
      check((j.eredmeny == Jegy::Eredmeny::rossz) == !j.bizonyitekok.empty() ||
                j.eredmeny == Jegy::Eredmeny::nemTudni,
            "a wrong answer without evidence, or evidence for a right one");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const Exercise homework("R(A,B,C,D,E), F = {A->B, BC->E, ED->A}, rho = {ABC, CDE}", true);
  static const Exercise names("SSN,ENAME\nSSN,PNO,HOURS\n\nSSN->ENAME\nSSN,PNO->HOURS\n", false);
  std::string text(reinterpret_cast<const char *>(data), size);
  mark(homework, &homework.im, text);
  mark(names, nullptr, text);
  return 0;
}
