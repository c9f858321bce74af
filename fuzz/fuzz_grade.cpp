// Feeds arbitrary bytes to the answer sheet's readers (as a sheet, and as
// JSON) for a homework, one with MVDs and an exercise file of names, and marks what
// they read: every error placed on a line and a character of the input,
// every answer marked, and never more marks than questions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ertekeles.h"
#include "megoldas.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
  }
}

// An exercise answered as every front end answers it.
struct Exercise {
  Lap lap;
  const Megoldas &f;
  Exercise(const std::string &text, bool hazi)
      : lap(megoldas(text, "exercise", igeny(hazi))), f(*lap.feladatok[0]) {}
  static Igeny igeny(bool hazi) {
    Igeny i;
    i.olvasas = hazi ? Olvasas::tankonyvi : Olvasas::feladatfajl;
    return i;
  }
};

void mark(const Exercise &ex, const std::string &text) {
  const Magyarazat &m = ex.f.magyarazat();
  // A CR alone ends a line too (and in UTF-16 each line end holds such a
  // byte): at most this many lines.
  std::size_t lines = 1;
  for (char c : text)
    lines += c == '\n' || c == '\r';
  for (const Valaszlap &lap :
       {valaszlap(text, m.feladat, ex.f.hazi()), valaszlapJsonbol(text, m.feladat, ex.f.hazi())}) {
    for (const Valaszlap::Hiba &h : lap.hibak)
      check(h.szovegSorSzam <= lines && h.karakter >= 1 && !h.uzenet.empty(),
            "an error placed outside the input");
    std::vector<Jegy> jegyek = ertekeles(ex.f, lap);
    check(jegyek.size() == kerdesei(ex.f).size(), "a mark for no question");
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
  // With MVDs, 4NF is asked and lossless is by the chase with both kinds.
  static const Exercise mvds("R(A,B,C,D), F = {A -> B, A ->> C}, rho = {AB, AC, AD}", true);
  std::string text(reinterpret_cast<const char *>(data), size);
  mark(homework, text);
  mark(names, text);
  mark(mvds, text);
  return 0;
}
