#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <tuple>

#include "definitions.h"
#include "ertekeles.h"
#include "feladatlap.h"
#include "importalas.h"
#include "reference.h"

namespace {

using Olvasat = Importalt::Olvasat;
using Fajta = Importalt::Uzenet::Fajta;

TEST(Import, TextbookFormsGiveTheExerciseFile) {
  struct Case {
    const char *homework;
    std::optional<Olvasat> asked;
    Olvasat read;
    const char *file;
  };
  const auto L = Olvasat::betuk, N = Olvasat::nevek;
  const Case cases[] = {
      // The four homework forms a new user typed.
      {"R(A,B,C,D), F = {A\u2192B, B\u2192C, CD\u2192A}, \u03C1 = {AD, AC, BCD}",
       {},
       L,
       "A,D\nA,C\nB,C,D\n\nA->B\nB->C\nC,D->A\n"},
      {"\u03C1 = {(A,B,C), (A,D,E)}\nA\u2192BC\n", {}, L, "A,B,C\nA,D,E\n\nA->B,C\n"},
      {"EMP_PROJ(SSN, PNUMBER, HOURS, ENAME)\n{SSN, PNUMBER} \u2192 HOURS\nSSN -> ENAME\n"
       "EMP(SSN, ENAME)\nWORKS_ON(SSN, PNUMBER, HOURS)\n",
       {},
       N,
       "SSN,ENAME\nSSN,PNUMBER,HOURS\n\nSSN,PNUMBER->HOURS\nSSN->ENAME\n"},
      {"AB, ACD, BCD\nA -> B C\nA,B => C\n", {}, L, "A,B\nA,C,D\nB,C,D\n\nA->B,C\nA,B->C\n"},
      // Schemas: R = (...), R = ABCD, a first relation holding the others.
      {"R = (A,B,C)\nR1 = AB\nR2 = BC\nA->B", {}, L, "A,B\nB,C\n\nA->B\n"},
      {"R = ABC\nD = {AB, BC}\nF = {A->B}", {}, L, "A,B\nB,C\n\nA->B\n"},
      {"S(A,B,C)\nS1(A,B)\nS2(B,C)\n", {}, L, "A,B\nB,C\n\n"},
      // Relations without a schema are all components.
      {"R1(A,B), R2(B,C)\nB->C", {}, L, "A,B\nB,C\n\nB->C\n"},
      // Every arrow, and the separators of East Asian exams.
      {"R1(A,B)\nR2(B,C)\nA->B\nA=>B\nA\u2192B\nA\u27F6B\nA\u21D2B\nA \\to B\nA \\rightarrow B\n",
       {},
       L,
       "A,B\nB,C\n\nA->B\nA->B\nA->B\nA->B\nA->B\nA->B\nA->B\n"},
      {"\u03C1 = {AB\uFF0CBC}\uFF1BF = {A\u2192B\uFF1BB\u2192C}", {}, L, "A,B\nB,C\n\nA->B\nB->C\n"},
      // A set over several lines; a label before a dependency.
      {"F = {\n  A -> B,\n  B -> C\n}\nD = {AB, BC}\nF: C -> A\n", {}, L, "A,B\nB,C\n\nA->B\nB->C\nC->A\n"},
      // Digits and primes stay with their letter.
      {"\u03C1 = {A1B', B'C}\nA1 -> B'", {}, L, "A1,B'\nB',C\n\nA1->B'\n"},
      // The same input read both ways.
      {"\u03C1 = {AB, BC}\nAB -> C", L, L, "A,B\nB,C\n\nA,B->C\n"},
      {"\u03C1 = {AB, BC}\nAB -> C", N, N, "AB\nBC\n\nAB->C\n"},
      {"\u03C1 = {(SSN, ENAME), (SSN, PNO)}", L, L, "S,N,E,A,M\nS,N,P,O\n\n"},
      // Lowercase, underscores and accents mean names; Windows-1250 bytes
      // out, as the page's paste gives.
      {"R1(n\u00E9v, kor), R2(kor, \u00E1r)\nn\u00E9v -> kor",
       {},
       N,
       "n\xE9v,kor\nkor,\xE1r\n\nn\xE9v->kor\n"},
      {"R1(a,b), R2(b,c)", {}, N, "a,b\nb,c\n\n"},
      // One relation alone, numbered or not, is the schema: R and F alone.
      {"F = {d -> {e}, ea -> b, eb -> c}\nr1(a, b, c, d, e)", {}, L, "a,b,c,d,e\n\nd->e\ne,a->b\ne,b->c\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.homework);
    Importalt im = importalas(c.homework, c.asked);
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    EXPECT_EQ(im.olvasat, c.read);
    EXPECT_EQ(im.valasztott, !c.asked);
    EXPECT_EQ(im.fajl, c.file);
    EXPECT_FALSE(im.utf8);
  }
}

// The README's lists, entry by entry, so that dropping any one fails.
const char *const arrows[] = {"->",     "=>",   "\u2192",       "\u27F6",       "\u21D2",
                              "\u27F9", "\\to", "\\rightarrow", "\\Rightarrow", "\\longrightarrow"};
const char *const separators[] = {",", ";", "\uFF0C", "\uFF1B", "\u3001"};

TEST(Import, EveryListedArrowAndSeparatorIsRead) {
  std::vector<std::pair<std::string, std::string>> cases;
  for (const std::string a : arrows) {
    // Alone on a line, in a set, and in a whole exercise on one line.
    cases.push_back({"\u03C1 = {AB, BC}\nA " + a + " B\n", "A,B\nB,C\n\nA->B\n"});
    cases.push_back({"\u03C1 = {AB, BC}\nF = {A " + a + " B, B " + a + " C}\n", "A,B\nB,C\n\nA->B\nB->C\n"});
    cases.push_back({"R(A,B,C), F = {AB " + a + " C}, \u03C1 = {AB, BC}", "A,B\nB,C\n\nA,B->C\n"});
  }
  // \top is no arrow: a LaTeX command is one only as a whole word.
  for (const std::string sep : separators) {
    cases.push_back(
        {"\u03C1 = {AB" + sep + " BC}\nF = {A -> B" + sep + " B -> C}\n", "A,B\nB,C\n\nA->B\nB->C\n"});
    cases.push_back({"AB" + sep + " BC\nA -> B" + sep + " B -> C\n", "A,B\nB,C\n\nA->B\nB->C\n"});
  }
  for (const auto &[homework, file] : cases) {
    SCOPED_TRACE(homework);
    Importalt im = importalas(homework);
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    EXPECT_EQ(im.olvasat, Olvasat::betuk);
    EXPECT_EQ(im.fajl, file);
  }
  EXPECT_FALSE(importalas("\u03C1 = {AB}\nA \\top B\n").hibak.empty());
}

TEST(Import, EveryListedSchemaAndDecompositionFormIsRead) {
  const auto L = Olvasat::betuk, N = Olvasat::nevek;
  const std::tuple<const char *, Olvasat, const char *> cases[] = {
      // Schemas: none of them becomes a component.
      {"R(A,B,C)\n\u03C1 = {AB, BC}", L, "A,B\nB,C\n\n"},
      {"R = (A,B,C)\n\u03C1 = {AB, BC}", L, "A,B\nB,C\n\n"},
      {"R = ABC\n\u03C1 = {AB, BC}", L, "A,B\nB,C\n\n"},
      {"U(A,B,C)\n\u03C1 = {AB, BC}", L, "A,B\nB,C\n\n"},
      {"EMP_PROJ(SSN, PNO, HOURS)\nEMP(SSN, PNO)\nWORK(PNO, HOURS)", N, "SSN,PNO\nPNO,HOURS\n\n"},
      // Decompositions.
      {"\u03C1 = {AD, AC, BCD}", L, "A,D\nA,C\nB,C,D\n\n"},
      {"\u03C1 = {(A,B,C), (A,D,E)}", L, "A,B,C\nA,D,E\n\n"},
      {"D = {AB, BC}", L, "A,B\nB,C\n\n"},
      {"R1(A,B), R2(B,C)", L, "A,B\nB,C\n\n"},
      {"R1 = ABC\nR2 = CD", L, "A,B,C\nC,D\n\n"},
      {"EMP(SSN, ENAME)\nDEPT(SSN, DNO)", N, "SSN,ENAME\nSSN,DNO\n\n"},
      {"AB, ACD, BCD", L, "A,B\nA,C,D\nB,C,D\n\n"},
      // Dependencies.
      {"\u03C1 = {AB}\nA -> B C", L, "A,B\n\nA->B,C\n"},
      {"\u03C1 = {(SSN, PNO)}\n{SSN, PNO} \u2192 HOURS", N, "SSN,PNO\n\nSSN,PNO->HOURS\n"},
      {"\u03C1 = {AB}\nA,B => C", L, "A,B\n\nA,B->C\n"},
      {"\u03C1 = {AB}\nF: A \u2192 B", L, "A,B\n\nA->B\n"},
  };
  for (const auto &[homework, reading, file] : cases) {
    SCOPED_TRACE(homework);
    Importalt im = importalas(homework);
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    EXPECT_EQ(im.olvasat, reading);
    EXPECT_EQ(im.fajl, file);
  }
}

TEST(Import, EachThingThatMeansNamesChoosesNamesAlone) {
  // Each alone, beside a control that has none of them. Where both readings
  // name the same things throughout, the look decides.
  const std::pair<const char *, Olvasat> cases[] = {
      {"\u03C1 = {(A,B), (B,C)}\nA -> B", Olvasat::betuk},
      {"\u03C1 = {aB, Bc}\naB -> Bc", Olvasat::nevek},                  // a lowercase letter
      {"\u03C1 = {EMP_ID DEPT_NO}\nEMP_ID -> DEPT_NO", Olvasat::nevek}, // an underscore
      {"\u03C1 = {\u00C9B, BC}\n\u00C9B -> BC", Olvasat::nevek},        // a letter outside ASCII
      {"\u03C1 = {(SSN, D), (D, C)}", Olvasat::nevek},                  // a word in a relation's list
      {"\u03C1 = {(A,B), (B,C)}\n{SSN, B} -> C", Olvasat::nevek},       // a word in a side's list
      {"\u03C1 = {AB, BC}\nSSN -> C", Olvasat::betuk},                  // not in a list: letters
  };
  for (const auto &[homework, reading] : cases) {
    SCOPED_TRACE(homework);
    Importalt im = importalas(homework);
    EXPECT_EQ(im.olvasat, reading);
    EXPECT_TRUE(im.valasztott);
  }
}

TEST(Import, NamesWindows1250LacksAreWrittenInUtf8) {
  Importalt im = importalas("R1(\u540D, \u0151), R2(\u0151)\n");
  ASSERT_TRUE(im.hibak.empty());
  EXPECT_TRUE(im.utf8);
  EXPECT_EQ(im.fajl, "\u540D,\u0151\n\u0151\n\n");
  // Input that is not UTF-8 is read as Windows-1250.
  Importalt cp = importalas("R1(N\xE9v, \xF5r)\nN\xE9v->\xF5r");
  ASSERT_TRUE(cp.hibak.empty());
  EXPECT_FALSE(cp.utf8);
  EXPECT_EQ(cp.fajl, "N\xE9v,\xF5r\n\nN\xE9v->\xF5r\n");
}

TEST(Import, SaysWhatTheExerciseFileCannotSayWithItsPlace) {
  std::string wideR, wideLeft;
  for (int i = 1; i <= 21; ++i) {
    wideR += (i > 1 ? "," : "") + ("A" + std::to_string(i));
    wideLeft += "A" + std::to_string(i) + " ";
  }
  const std::string wide = "R(" + wideR + "), F = {" + wideLeft + "-> Q, Q -> A1}";
  const std::string deep = "\u03C1 = {AB, " + std::string(40, '(') + "C" + std::string(40, ')') + "}";
  struct Case {
    const char *homework;
    std::vector<Importalt::Uzenet> errors, warnings;
  };
  const Case cases[] = {
      {"R(A,B,C,D,E), \u03C1 = {AB, BCD}", {{Fajta::nincsKomponensben, 1, 11, "E"}}, {}},
      // Q, of F alone, is not in R: R's dependencies are what F implies
      // among R's names, here none.
      {"R(A,B), F = {A->Q}, \u03C1 = {AB}", {}, {{Fajta::vetitett, 1, 17, "Q"}}},
      {"R(A,B,C), F = {A->Q, Q->C, BQ->C, C->B}, \u03C1 = {AB, AC}",
       {},
       {{Fajta::vetitett, 1, 19, "Q", "A -> BC"}}},
      // Past 20 names of R on left sides, F is not projected: said, with what to do.
      {wide.c_str(), {{Fajta::vetitesTulNagy, 1, 163, "Q"}}, {{Fajta::felbontasNelkul, 0, 0, "R"}}},
      // Outside R on no left side, a name adds nothing: no search.
      {"R(A,B), F = {A->BQ}",
       {},
       {{Fajta::felbontasNelkul, 0, 0, "R"},
        {Fajta::vetitett, 1, 18, "Q"},
        {Fajta::ketOlvasat, 0, 0, "--names"}}},
      {"R(A,B,C)\n\u03C1 = {AB, BCX}\nX->Y",
       {},
       {{Fajta::nincsSemaban, 2, 12, "X"},
        {Fajta::nincsSemaban, 3, 4, "Y"},
        {Fajta::egyikOlvasat, 0, 0, "--names"}}},
      {"\u03C1 = {AB, BC}", {}, {{Fajta::nincsSema, 0, 0, "A, B, C"}}},
      {"R(A,B,C), F = {A->B}", {}, {{Fajta::felbontasNelkul, 0, 0, "R"}}},
      {"\u03C1 = {AB}\nF = {A-B}", {{Fajta::nyilHelyett, 2, 7, "-", "A->B"}}, {}},
      {"\u03C1 = {AB}\nF = {A>B}", {{Fajta::nyilHelyett, 2, 7, ">", "A->B"}}, {}},
      {"\u03C1 = {AB}\nF = {A=B}", {{Fajta::nyilHelyett, 2, 7, "=", "A->B"}}, {}},
      {"\u03C1 = {AB, B.C}", {{Fajta::olvashatatlan, 1, 11, "."}}, {}},
      {"\u03C1 = {AB, B#C}", {{Fajta::olvashatatlan, 1, 11, "#"}}, {}},
      {"\u03C1 = {AB, BC", {{Fajta::zarojel, 1, 5, "{"}}, {}},
      {"\u03C1 = {AB, BC)}", {{Fajta::zarojel, 1, 12, ")"}}, {}},
      {"\u03C1 = {AB}\nF = {-> B}", {{Fajta::uresOldal, 2, 6, "->"}}, {}},
      {"\u03C1 = {AB}\nA -> B -> C", {{Fajta::olvashatatlan, 2, 8, "->"}}, {}},
      {"F = {A->B}", {{Fajta::nincsKomponens, 0, 0, ""}}, {}},
      {"", {{Fajta::nincsKomponens, 0, 0, ""}}, {}},
      {"\u03C1 = {AB, ()}", {{Fajta::uresKomponens, 1, 10, ""}}, {}},
      {"R1 = \nR2 = AB", {{Fajta::uresKomponens, 1, 1, "R1"}}, {}},
      {"\u03C1 = {AB}\n\\frac{A}{B}", {{Fajta::olvashatatlan, 2, 1, "\\frac"}}, {}},
      // A quoted answer, each kind of quote mark: said once, at its first.
      {"\u03C1 = {AB}\n\"lossless: yes", {{Fajta::idezet, 2, 1, "\""}}, {}},
      {"\u03C1 = {AB}: \u201Clossless: yes", {{Fajta::idezet, 1, 11, "\u201C"}}, {}},
      {"\u03C1 = {AB}: \u201Elossless: yes \u201E", {{Fajta::idezet, 1, 11, "\u201E"}}, {}},
      // Brackets no exercise nests so deep: the one inside 32 others.
      {deep.c_str(), {{Fajta::melyZarojel, 1, 41, "("}}, {}},
      // Counted in characters past arrows of three bytes.
      {"R(A,B,C), F = {A\u2192B, B\u2192C\u2192A}, \u03C1 = {AB, BC}",
       {{Fajta::olvashatatlan, 1, 24, "\u2192"}},
       {}},
      // A multivalued dependency, each way it is written, stays out of the
      // file, said once at its arrow.
      {"R(A,B,C), F = {A\u2192B, B ->> C}, \u03C1 = {AB, BC}", {}, {{Fajta::tobbertekuFd, 1, 23, "B ->> C"}}},
      {"R(A,B,C), F = {A\u2192B, B\u21A0C, A -->> C}, \u03C1 = {AB, BC}",
       {},
       {{Fajta::tobbertekuFd, 1, 22, "B ->> C"}}},
      {"R(A,B,C), F = {A\u2192B, B\u2192\u2192C}, \u03C1 = {AB, BC}",
       {},
       {{Fajta::tobbertekuFd, 1, 22, "B ->> C"}}},
      // With them F implies an FD that it alone does not (A ->> B and
      // C -> B give A -> B): said, with the first of fewest names.
      {"R(A,B,C,D), F = {A ->> B, C -> B}, \u03C1 = {AB, ACD}",
       {},
       {{Fajta::tobbertekuFd, 1, 20, "A ->> B"}, {Fajta::osszevonasFd, 1, 20, "A -> B"}}},
  };
  auto same = [](const std::vector<Importalt::Uzenet> &got, const std::vector<Importalt::Uzenet> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].fajta, want[i].fajta) << i;
      EXPECT_EQ(got[i].szovegSorSzam, want[i].szovegSorSzam) << i;
      EXPECT_EQ(got[i].karakter, want[i].karakter) << i;
      EXPECT_EQ(got[i].nev, want[i].nev) << i;
      EXPECT_EQ(got[i].javaslat, want[i].javaslat) << i;
    }
  };
  // What was typed is said escaped: no text drives a terminal.
  EXPECT_EQ(uzenetLeirasa({Fajta::olvashatatlan, 1, 1, "\x1B[2J"}),
            "cannot read '\\x1B[2J' here: leave it out (a name is letters, digits, _ and ')");
  // Each refusal says what to do.
  EXPECT_EQ(uzenetLeirasa({Fajta::zarojel, 1, 1, ")"}),
            "')' has no bracket to match it: open it with '(', or leave it out");
  EXPECT_EQ(uzenetLeirasa({Fajta::zarojel, 1, 1, "{"}), "'{' has no bracket to match it: close it with '}'");
  EXPECT_EQ(uzenetLeirasa({Fajta::uresOldal, 1, 1, "->"}),
            "a dependency with nothing on one side of '->': write it X -> Y, a name or more on each side");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.homework);
    Importalt im = importalas(c.homework);
    same(im.hibak, c.errors);
    same(im.figyelmeztetesek, c.warnings);
    // Nothing is written when there is an error.
    EXPECT_EQ(im.fajl.empty(), !c.errors.empty());
  }
}

TEST(Import, WhatItWritesIsReadBackAsTheSameExercise) {
  // Random homework over a few names in the textbook forms: ljcheck's own
  // reader finds the components and dependencies the importer reported.
  std::mt19937 rng(99);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const char *letters[] = {"A", "B", "C", "D", "E1", "F'"};
  const char *arrows[] = {"->", "\u2192", "=>", " \\to "};
  for (int round = 0; round < 500; ++round) {
    auto side = [&] {
      std::string s;
      for (std::size_t n = 1 + pick(3); n > 0; --n)
        s += letters[pick(6)];
      return s;
    };
    std::string text = "\u03C1 = {";
    std::size_t comps = 1 + pick(4);
    for (std::size_t i = 0; i < comps; ++i)
      text += (i ? ", " : "") + side();
    text += "}\nF = {";
    std::size_t deps = pick(5);
    for (std::size_t i = 0; i < deps; ++i)
      text += (i ? ", " : "") + side() + arrows[pick(4)] + side();
    text += "}\n";
    SCOPED_TRACE(text);
    Importalt im = importalas(text);
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    ASSERT_EQ(im.komponensek.size(), comps);
    ASSERT_EQ(im.fuggosegek.size(), deps);
    EXPECT_EQ(readBackDiffers(im), "");
  }
}

// What a sheet's exercise should come out as: its label and file, or the
// first error; and the text said to be skipped.
struct Exercise {
  std::string label, file;
  std::vector<std::string> skipped = {};
  std::optional<Fajta> error = std::nullopt;
};

void expectSheet(const std::string &text, const std::vector<Exercise> &want) {
  SCOPED_TRACE(text);
  std::vector<Importalt> got = feladatlap(text);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(want[i].label);
    EXPECT_EQ(got[i].cimke, want[i].label);
    if (want[i].error) {
      ASSERT_FALSE(got[i].hibak.empty());
      EXPECT_EQ(got[i].hibak[0].fajta, *want[i].error);
      EXPECT_EQ(got[i].fajl, "");
      continue;
    }
    ASSERT_TRUE(got[i].hibak.empty()) << uzenetSzovege(got[i].hibak[0]);
    EXPECT_EQ(got[i].fajl, want[i].file);
    std::vector<std::string> skipped;
    for (const Importalt::Uzenet &u : got[i].figyelmeztetesek)
      if (u.fajta == Fajta::kihagyva)
        skipped.push_back(u.nev);
    EXPECT_EQ(skipped, want[i].skipped);
  }
}

TEST(Import, ASheetIsReadExerciseByExerciseAsTheTeacherWroteIt) {
  const std::string abc = "A,B\nB,C\n\nA->B\n";
  // Every numbering form, each ending in a full stop.
  expectSheet("1. R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}.\n"
              "2) R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}.\n"
              "(3) R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}.\n"
              "a) R(A,B,C), F = {A->B}, \u03C1 = {AB, BC};\n"
              "Exercise 4: R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}.\n"
              "Feladat 5. R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}.\n",
              {{"1", abc}, {"2", abc}, {"3", abc}, {"a", abc}, {"Exercise 4", abc}, {"Feladat 5", abc}});
  // Question text around the notation, over several lines; a title.
  expectSheet("Homework 3\n\n"
              "1. Consider the relation R(A,B,C) with the dependencies F = {A -> B}.\n"
              "   Is the decomposition \u03C1 = {AB, BC} lossless?\n"
              "2. Given: R(A,B,C)\nF: A -> B\nDecomposition: {AB, BC}\nIs it lossless?\n",
              {{"1",
                abc,
                {"Homework 3", "Consider the relation", "with the dependencies", "Is the decomposition",
                 "lossless?"}},
               {"2", abc, {"Given:", "Is it lossless?"}}});
  // A title with a bracketed note is a title; a hyphenated word of the
  // question is text, where A-B in notation is still an arrow half typed.
  expectSheet("Homework 4 (due Friday)\n\n"
              "1. R(A,B,C), F = {A -> B}. Is \u03C1 = {AB, BC} dependency-preserving?\n",
              {{"1", abc, {"Homework", "4 (due Friday)", "Is", "dependency-preserving?"}}});
  // A title with a colon is a title too.
  expectSheet("Homework 9: multivalued dependencies\n\n"
              "1. R(A,B,C), F = {A -> B}, \u03C1 = {AB, BC}.\n",
              {{"1", abc, {"Homework", "9:", "multivalued dependencies"}}});
  // No numbering: each schema line after a whole exercise starts the next.
  expectSheet("R(A,B,C)\nF = {A->B}\n\u03C1 = {AB, BC}\n\nR(A,B,C)\n\u03C1 = {AB, BC}\nF = {A->B}\n",
              {{"1", abc}, {"2", abc}});
  // One exercise cannot be read: the others still are.
  expectSheet(
      "1. \u03C1 = {AB, BC}, F = {A->B}\n2. \u03C1 = {AB, BC}, F = {A-B}\n3. \u03C1 = {AB, BC}, F = {A->B}\n",
      {{"1", abc}, {"2", "", {}, Fajta::nyilHelyett}, {"3", abc}});
  // A heading needs no arrow after it: (A) -> B is a dependency, A.B no sentence.
  expectSheet("\u03C1 = {AB, BC}\n(A) -> B\n", {{"1", abc}});
  expectSheet("\u03C1 = {AB, BC}\nA.B -> C\n", {{"1", "", {}, Fajta::olvashatatlan}});
  // Lowercase letters, and r(...) as the schema; R = A, B, C and R = {A, B, C}.
  expectSheet("r(a,b,c,d), F = {a\u2192b, b\u2192c, c\u2192d, d\u2192a}, \u03C1 = {ab, bc, cd}",
              {{"1", "a,b\nb,c\nc,d\n\na->b\nb->c\nc->d\nd->a\n"}});
  expectSheet("R = A, B, C\nF = {A -> B}\n\u03C1 = {AB, BC}", {{"1", abc}});
  expectSheet("R = {A, B, C}\nF = {A -> B}\n\u03C1 = {AB, BC}", {{"1", abc}});
  // R and F alone: R is the file's one component, for the design questions.
  expectSheet("1. R(A,B,C), F = {A -> B}.\n2. R(A,B), F = {B -> A}.",
              {{"1", "A,B,C\n\nA->B\n"}, {"2", "A,B\n\nB->A\n"}});
  // An exercise's error is placed in the sheet, in characters.
  std::vector<Importalt> placed =
      feladatlap("1. R(A,B), F = {A\u2192B}, \u03C1 = {AB}\n2. R(A,B), F = {A\u2192B\u2192A}, \u03C1 = {AB}");
  ASSERT_EQ(placed.size(), 2u);
  ASSERT_EQ(placed[1].hibak.size(), 1u);
  EXPECT_EQ(placed[1].hibak[0].szovegSorSzam, 2u);
  EXPECT_EQ(placed[1].hibak[0].karakter, 20u);
  EXPECT_TRUE(importalas("R(A,B,C), F = {A -> B}").felbontasNelkul);
  EXPECT_FALSE(importalas("R(A,B,C), F = {A -> B}, \u03C1 = {AB, BC}").felbontasNelkul);
}

// A heading word in lower or upper case (ASCII and é).
std::string recased(std::string s, bool up) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, up ? "\u00E9" : "\u00C9") == 0) {
      out += up ? "\u00C9" : "\u00E9";
      ++i;
    } else {
      out += static_cast<char>(up ? std::toupper(static_cast<unsigned char>(s[i]))
                                  : std::tolower(static_cast<unsigned char>(s[i])));
    }
  }
  return out;
}

// Every heading the reader knows, in every case and with every ending,
// starts an exercise with its label; without headings, a schema line
// starts one only after a whole exercise.
TEST(Import, EveryHeadingStartsAnExerciseAndEverySplitWithoutOneIsAtASchema) {
  const std::string abc = "A,B\nB,C\n\nA->B\n", abcd = "A,B\nC,D\n\nA->B\n";
  const std::string one = " R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}\n",
                    two = " R(A,B,C,D), F = {A->B}, \u03C1 = {AB, CD}\n";
  for (const char *word : {"Exercise", "Problem", "Task", "Question", "Example", "Feladat", "P\u00E9lda",
                           "K\u00E9rd\u00E9s", "Ex"})
    for (const std::string &spelt : {std::string(word), recased(word, false), recased(word, true)})
      for (const char *end : {":", ".", ")", ""})
        expectSheet(spelt + " 1" + end + one + spelt + " 2" + end + two,
                    {{spelt + " 1", abc}, {spelt + " 2", abcd}});
  for (const auto &[first, second] : std::vector<std::pair<std::string, std::string>>{
           {"1.", "2."}, {"1)", "2)"}, {"(1)", "(2)"}, {"a)", "b)"}, {"a.", "b."}, {"1 =", "2 ="}}) {
    const std::string label1 = first[0] == '(' ? first.substr(1, 1) : first.substr(0, 1);
    const std::string label2 = second[0] == '(' ? second.substr(1, 1) : second.substr(0, 1);
    expectSheet(first + one + second + two, {{label1, abc}, {label2, abcd}});
  }
  // No headings: each schema line after a whole exercise starts the next,
  // never one right after a schema line, nor a component's line.
  // r = {...} is a schema's line in form, here the decomposition.
  expectSheet("R(A,B,C)\nr = {AB, BC}\nF = {A->B}\nR(A,B,C,D)\nr = {AB, CD}\nF = {A->B}\n",
              {{"1", abc}, {"2", abcd}});
  expectSheet("R(A,B,C)\nR1(A,B)\nR2(B,C)\nF = {A->B}\nR(A,B,C,D)\nF = {A->B}\nR1(A,B)\nR2(C,D)\n",
              {{"1", abc}, {"2", abcd}});
  expectSheet("R(A,B,C)\nF = {A->B}\n\u03C1 = {AB, BC}\n\nR(A,B,C,D)\n\u03C1 = {AB, CD}\nF = {A->B}\n\n"
              "R(A,B,C)\n\u03C1 = {AB, BC}\nF = {A->B}\n",
              {{"1", abc}, {"2", abcd}, {"3", abc}});
  // Exercises of one line each, with no numbering.
  expectSheet(one + two + one, {{"1", abc}, {"2", abcd}, {"3", abc}});
}

// A sub-question is the exercise's question, never an exercise: a), (b),
// ii), c. on a line of its own or within one, after the notation or before
// it; a label heads an exercise only where a schema, F or decomposition
// follows it. What it asks is question text, an arrow in it too.
TEST(Import, SubQuestionsAreQuestionsOfTheirExercise) {
  const std::string abc = "A,B\nB,C\n\nA->B\n", abcd = "A,B\nC,D\n\nA->B\n";
  const std::string one = "R(A,B,C), F = {A->B}, \u03C1 = {AB, BC}\n",
                    two = "R(A,B,C,D), F = {A->B}, \u03C1 = {AB, CD}\n";
  const std::string asks[] = {
      "a) Find a minimal cover.  b) Find all candidate keys.\nc) Is it lossless?  d) Is it in BCNF?\n",
      "(a) Find the keys.\n(b) Give the normal form.\n",
      "i) What is A+?  ii) Is A -> C implied?\n",
      "a. Find the keys.\nb. Is A -> B preserved?\n",
  };
  auto read = [](const std::string &sheet) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const Importalt &im : feladatlap(sheet)) {
      EXPECT_TRUE(im.hibak.empty()) << sheet << uzenetSzovege(im.hibak[0]);
      got.emplace_back(im.cimke, im.fajl);
    }
    return got;
  };
  const std::vector<std::pair<std::string, std::string>> both = {{"1", abc}, {"2", abcd}};
  for (const std::string &a : asks) {
    SCOPED_TRACE(a);
    EXPECT_EQ(read("1. " + one + a + "2. " + two + a), both);
    EXPECT_EQ(read("1. " + a + one + "2. " + a + two), both);
    EXPECT_EQ(read("Exercise 1\n" + a + one + "Exercise 2\n" + a + two),
              (std::vector<std::pair<std::string, std::string>>{{"Exercise 1", abc}, {"Exercise 2", abcd}}));
    EXPECT_EQ(read(one + a + two + a), both);
    // What a sub-question asks is said skipped, as typed.
    const Importalt im = importalas(one + a);
    EXPECT_TRUE(im.hibak.empty());
    EXPECT_TRUE(std::any_of(im.figyelmeztetesek.begin(), im.figyelmeztetesek.end(),
                            [](const Importalt::Uzenet &u) { return u.fajta == Fajta::kihagyva; }));
  }
  // Letters that head exercises stay headings.
  expectSheet("a) " + one + "b) " + two, {{"a", abc}, {"b", abcd}});
  const Importalt roman = importalas(one + "i) What is A+?  ii) Is A -> C implied?\n");
  std::vector<std::string> said;
  for (const Importalt::Uzenet &u : roman.figyelmeztetesek)
    if (u.fajta == Fajta::kihagyva)
      said.push_back(u.nev);
  EXPECT_EQ(said, (std::vector<std::string>{"What is A+?", "Is A -> C implied?"}));
}

TEST(Import, SpacingDecidesWhatACommaDoesInsideASide) {
  struct Case {
    const char *set;
    const char *dependencies;
    bool said;
  };
  const Case cases[] = {
      {"{A -> B, C,D -> E}", "A->B\nC,D->E\n", false},
      {"{A -> B,C, D -> E}", "A->B,C\nD->E\n", false},
      {"{A -> B,C,D, E -> F}", "A->B,C,D\nE->F\n", false},
      {"{A -> B, C, D -> E}", "A->B,C\nD->E\n", true},
      {"{A->B,C,D->E}", "A->B,C\nD->E\n", true},
      // Before the first dependency or after the last, nothing to decide.
      {"{A, B -> C, D}", "A,B->C,D\n", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.set);
    Importalt im = importalas(std::string("R(A,B,C,D,E,F)\n\u03C1 = {ABCDEF}\nF = ") + c.set);
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    EXPECT_EQ(im.fajl, std::string("A,B,C,D,E,F\n\n") + c.dependencies);
    auto said = std::find_if(im.figyelmeztetesek.begin(), im.figyelmeztetesek.end(),
                             [](const Importalt::Uzenet &u) { return u.fajta == Fajta::ketertelmu; });
    EXPECT_EQ(said != im.figyelmeztetesek.end(), c.said);
    if (said != im.figyelmeztetesek.end()) {
      EXPECT_EQ(said->nev, "C");
      EXPECT_EQ(said->javaslat, "{C, D} -> E");
    }
  }
}

TEST(Import, TheReadingIsTheOneThatNamesTheSameThingsThroughout) {
  struct Case {
    const char *homework;
    Olvasat read;
    std::optional<Fajta> said;
  };
  const Case cases[] = {
      // Lowercase letters: as words, ab would be in no other place.
      {"r(a,b,c,d), F = {a->b}, \u03C1 = {ab, bcd}", Olvasat::betuk, std::nullopt},
      {"\u03C1 = {ab, bc, cd}\nF = {a->b, c->d}", Olvasat::betuk, std::nullopt},
      // Words that letters cannot be: a list of them, an underscore, SSN.
      {"R(SSN, ENAME), \u03C1 = {(SSN, ENAME)}", Olvasat::nevek, std::nullopt},
      // Both readings name the same things: the look decides, and says so.
      {"\u03C1 = {AB, BC}\nAB -> BC", Olvasat::betuk, Fajta::ketOlvasat},
      // Neither does: said.
      {"R(A,B), \u03C1 = {AB, CD}", Olvasat::betuk, Fajta::egyikOlvasat},
      // As words the schema would be a component: S holds neither AB nor BCD.
      {"S(A,B,C,D)\n\u03C1 = {AB, BCD}", Olvasat::betuk, std::nullopt},
      // The dependencies first, a numbered schema alone after them: as
      // words ea and eb would be names of F alone.
      {"F = {d -> {e}, ea -> b, eb -> c}\nr1(a, b, c, d, e)", Olvasat::betuk, std::nullopt},
      {"F = {A -> B}\n\u03C1 = {AB, BC}", Olvasat::betuk, std::nullopt},
      // A fragment of F's names: as words CD -> E would name nothing of R.
      {"R(A,B,C,D), F = {AB->C, CD->E, DE->B}", Olvasat::betuk, std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.homework);
    Importalt im = importalas(c.homework);
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    EXPECT_EQ(im.olvasat, c.read);
    bool said =
        std::any_of(im.figyelmeztetesek.begin(), im.figyelmeztetesek.end(), [&](const Importalt::Uzenet &u) {
          return u.fajta == Fajta::ketOlvasat || u.fajta == Fajta::egyikOlvasat;
        });
    EXPECT_EQ(said, c.said.has_value());
    if (c.said) {
      EXPECT_TRUE(std::any_of(im.figyelmeztetesek.begin(), im.figyelmeztetesek.end(),
                              [&](const Importalt::Uzenet &u) { return u.fajta == *c.said; }));
    }
  }
}

TEST(Import, AReadingAskedForThatDoesNotFitIsSaid) {
  auto said = [](const Importalt &im) {
    return std::count_if(im.figyelmeztetesek.begin(), im.figyelmeztetesek.end(),
                         [](const Importalt::Uzenet &u) { return u.fajta == Fajta::nemEgybehangzo; });
  };
  // As words, ab and bc are in no other place; as letters, SSN repeats S.
  EXPECT_EQ(said(importalas("\u03C1 = {ab, bc}\nF = {a -> b}", Olvasat::nevek)), 1);
  EXPECT_EQ(said(importalas("\u03C1 = {ab, bc}\nF = {a -> b}", Olvasat::betuk)), 0);
  EXPECT_EQ(said(importalas("\u03C1 = {(SSN, ENAME)}\nSSN -> ENAME", Olvasat::betuk)), 1);
  EXPECT_EQ(said(importalas("\u03C1 = {(SSN, ENAME)}\nSSN -> ENAME", Olvasat::nevek)), 0);
}

TEST(Import, EachLineOfTheFileKnowsWhereItWasTyped) {
  std::vector<Importalt> lap =
      feladatlap("1. \u03C1 = {AB,\n   BC}\n2. \u03C1 = {AB, CD}\n   F = {A -> B, C -> D}\n");
  ASSERT_EQ(lap.size(), 2u);
  auto at = [](const Importalt &im, std::size_t line) {
    const Importalt::Gepelt *h = im.gepelve(line);
    return h ? std::to_string(h->szovegSorSzam) + ":" + std::to_string(h->karakter) : "none";
  };
  EXPECT_EQ(at(lap[0], 1), "1:9");
  EXPECT_EQ(at(lap[0], 2), "2:4");
  EXPECT_EQ(at(lap[0], 3), "none"); // the empty line
  EXPECT_EQ(at(lap[1], 4), "4:9");
  EXPECT_EQ(at(lap[1], 5), "4:17");
  EXPECT_EQ(at(lap[1], 6), "none");
}

TEST(Import, ClosureNamesAreTypedAsTheExerciseTypesThem) {
  Importalt letters = importalas("\u03C1 = {AB, BC\u00C9}");
  EXPECT_EQ(komponensSorkent(letters, "AD"), "A,D");
  EXPECT_EQ(komponensSorkent(letters, "{A, \u00C9}"), "A,\xC9"); // the file's Windows-1250
  Importalt words = importalas("\u03C1 = {(SSN, ENAME), (SSN, \u03B1)}");
  EXPECT_EQ(komponensSorkent(words, "SSN ENAME"), "SSN,ENAME");
  EXPECT_EQ(komponensSorkent(words, "\u03B1"), "\u03B1"); // the file is UTF-8
}

TEST(Import, TextbookNotationIsToldFromAnExerciseFile) {
  const std::pair<const char *, bool> cases[] = {
      {"A,B\nB,C\n\nA->B\n", false},
      {"A,B\r\nB,C\r\n\r\nA->B\r\n", false},
      {"SSN,ENAME\n\nSSN->ENAME\n", false},
      {"", false},
      // The dependency section may hold anything; the components may not.
      {"A,B\n\nA=>B\n", false},
      {"R(A,B,C)\n\u03C1 = {AB, BC}\n", true},
      {"\u03C1 = {AB, BC}\n\nF = {A->B}\n", true},
      {"AB, BC\nA -> B\n", true},
      {"1. AB, BC\n", true},
      {"Homework 3\n\n1. AB, BC\n", true},
      {"Is AB, BC lossless?\n", true},
      // Marks in names look like notation, readable or not: an exercise
      // file like these is read as one only when that is asked for.
      {"<img src=x>,B\nB,C\n\nB->C\n", true},
      {"A#(1),B\n\nB->C\n", true},
      {"R(A,B,C), F = {A->B, \u03C1 = {AB, BC}\n", true},
      {"R(A,B,C), F = {A->B}, \u03C1 = {AB, BC} @@\n", true},
  };
  for (const auto &[text, textbook] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(tankonyviJeloles(text), textbook);
  }
}

// UTF-16 written as \uXXXX units, little- or big-endian, with or without
// its byte-order mark.
std::string utf16(const std::string &ascii, bool le, bool mark) {
  std::string out = mark ? (le ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (char c : ascii)
    out += le ? std::string{c, '\0'} : std::string{'\0', c};
  return out;
}

// Notation as editors save it is the same notation: UTF-16 either way,
// with its mark or without, CR LF and CR alone; its places the same.
TEST(Import, NotationReadsTheSameHoweverItWasSaved) {
  const std::string text = "R(A,B,C,D)\nF = {A->B, C->D}\nrho = {AB, ACD, Q}\n";
  const Importalt want = importalas(text);
  ASSERT_FALSE(want.figyelmeztetesek.empty());
  auto crs = [](std::string s, const char *with) {
    std::string out;
    for (char c : s)
      out += c == '\n' ? std::string(with) : std::string(1, c);
    return out;
  };
  for (const std::string &saved :
       {utf16(text, true, true), utf16(text, false, true), utf16(text, true, false),
        utf16(text, false, false), crs(text, "\r\n"), crs(text, "\r")}) {
    SCOPED_TRACE(testing::PrintToString(saved));
    EXPECT_TRUE(tankonyviJeloles(saved));
    const Importalt got = importalas(saved);
    EXPECT_EQ(got.fajl, want.fajl);
    ASSERT_EQ(got.figyelmeztetesek.size(), want.figyelmeztetesek.size());
    for (std::size_t i = 0; i < got.figyelmeztetesek.size(); ++i)
      EXPECT_EQ(std::tie(got.figyelmeztetesek[i].szovegSorSzam, got.figyelmeztetesek[i].karakter),
                std::tie(want.figyelmeztetesek[i].szovegSorSzam, want.figyelmeztetesek[i].karakter));
    EXPECT_EQ(feladatlap(saved).size(), 1u);
  }
}

} // namespace

TEST(Import, AStudentsQuotedAnswerIsTakenOutOfTheExerciseAsTyped) {
  struct Case {
    const char *sheet;
    const char *quote;
    std::size_t line, column;
  };
  const Case cases[] = {
      {"A student answered for R(A,B,C), F = {A->B}, rho = {AB, AC}: \"lossless: yes; keys: AC.\" Mark the "
       "answer.",
       "lossless: yes; keys: AC.", 1, 62},
      {"R(A,B,C), F = {A->B}, rho = {AB, AC}\nIs this answer right? \u201Clossless: no\u201D", "lossless: no",
       2, 23},
      {"R(A,B,C), F = {A->B}, rho = {AB, AC}\n\u201Elossless: no\nkeys:  AC\u201D", "lossless: no\nkeys:  AC",
       2, 1},
      {"R(A,B,C), F = {A->B}, rho = {AB, AC}\n\"lossless: no\"\n\"keys: AC\"", "lossless: no\nkeys: AC", 2,
       1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sheet);
    std::vector<Importalt> lap = feladatlap(c.sheet);
    ASSERT_EQ(lap.size(), 1u);
    const Importalt &im = lap[0];
    ASSERT_TRUE(im.hibak.empty()) << uzenetSzovege(im.hibak[0]);
    EXPECT_EQ(im.fajl, "A,B\nA,C\n\nA->B\n");
    EXPECT_EQ(im.idezet, c.quote);
    EXPECT_EQ(im.idezetHelye.szovegSorSzam, c.line);
    EXPECT_EQ(im.idezetHelye.karakter, c.column);
    EXPECT_TRUE(
        std::any_of(im.figyelmeztetesek.begin(), im.figyelmeztetesek.end(), [&](const Importalt::Uzenet &u) {
          return u.fajta == Fajta::valaszIdezve && u.szovegSorSzam == c.line && u.karakter == c.column;
        }));
  }
  // Marked against its exercise: each answer as the sheet would be.
  Lap lap = answered(cases[0].sheet, {}, Olvasas::tankonyvi);
  std::optional<IdezettValasz> q = idezettValasz(*lap.feladatok[0]);
  ASSERT_TRUE(q);
  std::string marks;
  for (const Jegy &j : q->jegyek)
    if (j.eredmeny != Jegy::Eredmeny::nincsMegadva)
      marks += kerdesNeve(j) + "=" + eredmenyNeve(j.eredmeny) + " ";
  EXPECT_EQ(marks, "lossless=right keys=right ");
}
