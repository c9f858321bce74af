#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bizonyitek.h"
#include "definitions.h"
#include "dokumentum.h"
#include "listazo.h"

namespace {

// The document of `text`, with the page's cut of name lists when asked.
std::string document(const std::string &text, std::size_t nevListaKorlat = SIZE_MAX) {
  Analysed a(text);
  Json j;
  j.nevListaKorlat = nevListaKorlat;
  j << "{";
  dokumentumTagjai(j, a.f);
  j << "}";
  return j.ki;
}

std::size_t count(const std::string &s, const std::string &part) {
  std::size_t n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1))
    ++n;
  return n;
}

// Numbering from 1000 keeps the names distinct and equally long for up to 9000 of them: `names(2)`
// is "C1000,C1001".
std::string names(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += (i ? ",C" : "C") + std::to_string(1000 + i);
  return s;
}

// An exercise of exactly `size` bytes: one dependency line after another.
std::string ofSize(std::size_t size) {
  // The header and each dependency line are 5 bytes, so 0 to 4 bytes are left to fill with B: size
  // 12 gives the header, one line and "BB". A size below 5 would wrap the subtraction.
  std::string s = "A,B\n\n";
  while (s.size() + 5 <= size)
    s += "A->B\n";
  return s + std::string(size - s.size(), 'B');
}

TEST(Document, EachCutAtItsBoundAndOnePast) {
  const Korlatok k;
  const auto oszlopLista = static_cast<std::size_t>(k.oszlopLista);
  struct Case {
    std::string what, text;
    std::size_t nevListaKorlat;
    // Each part with the times it is in the document.
    std::vector<std::pair<std::string, std::size_t>> parts;
  };
  std::string warnings50 = "A\n\n", warnings51, lost200 = "A\nB\n\n", lost201, listed200 = "A,B\n\n",
              listed201;
  for (std::size_t i = 0; i < k.figyelmeztetes; ++i)
    warnings50 += "Q" + std::to_string(i) + "->A\n";
  warnings51 = warnings50 + "Q->A\n";
  for (std::size_t i = 0; i < k.fuggoseg; ++i) {
    lost200 += "A->B\n";
    listed200 += "A->B\n";
  }
  lost201 = lost200 + "A->B\n";
  listed201 = listed200 + "A->B\n";
  const Case cases[] = {
      {"columns listed", names(oszlopLista) + "\n", SIZE_MAX, {{"\"oszlopok\":[", 1}, {"\"sorrend\":[", 1}}},
      {"columns not listed",
       names(oszlopLista + 1) + "\n",
       SIZE_MAX,
       {{"\"oszlopok\":null,\"nevek\":{", 1}, {"\"sorrend\":null", 1}}},
      {"a list of names whole for the page", names(200) + "\n", 200, {{"tobb", 0}}},
      // R's columns, the order, the component's names, its columns, its key;
      // the 3NF synthesis's key: added, a candidate and a component; the
      // BCNF tree's one node and its component (found without projecting).
      {"a list of names cut for the page", names(201) + "\n", 200, {{"{\"tobb\":1}]", 10}}},
      {"a list of names whole for scripts", names(201) + "\n", SIZE_MAX, {{"tobb", 0}}},
      {"the input's lines shown", ofSize(k.bemenetLista), SIZE_MAX, {{"\"bemenetSorai\":[", 1}}},
      {"the input's lines not shown", ofSize(k.bemenetLista + 1), SIZE_MAX, {{"\"bemenetSorai\":null", 1}}},
      {"every warning",
       warnings50,
       SIZE_MAX,
       {{"{\"fajta\":", k.figyelmeztetes}, {"\"figyelmeztetesDb\":50,", 1}}},
      {"warnings past the limit",
       warnings51,
       SIZE_MAX,
       {{"{\"fajta\":", k.figyelmeztetes}, {"\"figyelmeztetesDb\":51,", 1}}},
      {"every dependency line", listed200, SIZE_MAX, {{"{\"szam\":", k.fuggoseg}}},
      {"dependency lines past the limit", listed201, SIZE_MAX, {{"{\"szam\":", k.fuggoseg}}},
      {"where each lost record stopped",
       lost200,
       SIZE_MAX,
       {{"\"stopped_at\":[", k.fuggoseg}, {"\"stopped_at\":null", 0}}},
      {"lost records past the limit",
       lost201,
       SIZE_MAX,
       {{"\"stopped_at\":[", k.fuggoseg}, {"\"stopped_at\":null", 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string d = document(c.text, c.nevListaKorlat);
    for (const auto &[part, times] : c.parts)
      EXPECT_EQ(count(d, part), times) << part;
  }
}

} // namespace

// A column named as a symbol would be: the tableau's symbols are α and β,
// everywhere they are shown, so that no cell reads as a name.
TEST(Document, SymbolsNeverReadAsTheColumnsNames) {
  struct Case {
    const char *exercise;
    const char *symbols, *textbook;
  };
  const Case cases[] = {
      {"A,B\nB,C\n\nB->C\n", "{\"distinguished\":\"a\",\"undistinguished\":\"b\"}",
       "[\"b11\",\"b12\",\"b13\"]"},
      {"a,b\nb,c\n\nb->c\n", "{\"distinguished\":\"\\u03B1\",\"undistinguished\":\"\\u03B2\"}",
       "[\"\\u03B211\",\"\\u03B212\",\"\\u03B213\"]"},
      // Listed in byte order, numbered in the exercise's: b12 c x.
      {"x,b12\nb12,c\n\nb12->c\n", "{\"distinguished\":\"\\u03B1\",\"undistinguished\":\"\\u03B2\"}",
       "[\"\\u03B212\",\"\\u03B213\",\"\\u03B211\"]"},
      // Names that only begin so are no symbols.
      {"ab,bc\nbc,cd\n\nbc->cd\n", "{\"distinguished\":\"a\",\"undistinguished\":\"b\"}",
       "[\"b11\",\"b12\",\"b13\"]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.exercise);
    const std::string d = document(c.exercise);
    EXPECT_EQ(count(d, std::string("\"symbols\":") + c.symbols), 1u);
    EXPECT_EQ(count(d, std::string("\"szimbolumok\":[") + c.textbook), 1u);
  }
  // The listing says why, and the evidence names the symbol it means.
  Analysed a("a,b\nb,c\n\nb->c\n");
  std::ostringstream out;
  Keres keres;
  keres.tankonyvi = true;
  Listazo(a.f, keres, out, {}).listaz();
  EXPECT_NE(
      out.str().find("Tableau after marking (\u03B1 = distinguished, \u03B2 = not; not a and b, which name "
                     "columns):\n         a  b  c    component\n  row 1  \u03B1  \u03B1  \u03B2    a,b\n"),
      std::string::npos);
  Bizonyitek b{Bizonyitek::Fajta::teljesSor};
  b.sor = 0;
  EXPECT_EQ(bizonyitekSzovege(b, a.m.feladat),
            "the chase makes row 1 all distinguished (\u03B1): the decomposition is lossless");
}
