#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions.h"
#include "megoldas.h"

namespace {

Lap read(const std::string &text, Olvasas olvasas = Olvasas::kinezetSzerint) {
  Igeny igeny;
  igeny.olvasas = olvasas;
  return megoldas(text, "in.txt", igeny);
}

// What a text is, decided by its look or as asked, the same for every way
// in: notation is a sheet whose exercises are each read or refused, never
// read as an exercise file instead.
TEST(OneWayIn, TheLookOrTheChoiceDecidesWhatATextIs) {
  struct Case {
    const char *text;
    Olvasas olvasas;
    bool notation;
    std::vector<bool> readable;
  };
  const Case cases[] = {
      {"A,B\nB,C\n\nA->B\n", Olvasas::kinezetSzerint, false, {true}},
      {"R(A,B,C), F = {A->B}, rho = {AB, BC}", Olvasas::kinezetSzerint, true, {true}},
      {"1. R(A,B), F = {A->B}, rho = {AB}\n2. R(A,B), F = {A->B, rho = {AB}\n",
       Olvasas::kinezetSzerint,
       true,
       {true, false}},
      {"R(A,B,C), F = {A->B}, rho = {AB, BC} @@\n", Olvasas::kinezetSzerint, true, {false}},
      // Asked for as an exercise file, notation is read as ljcheck reads it.
      {"R(A,B,C), F = {A->B}, rho = {AB, BC} @@\n", Olvasas::feladatfajl, false, {true}},
      {"A#(1),B\n\nB->C\n", Olvasas::kinezetSzerint, true, {false}},
      {"A#(1),B\n\nB->C\n", Olvasas::feladatfajl, false, {true}},
      // Asked for as notation, an exercise file is read as notation.
      {"A,B\nB,C\n\nA->B\n", Olvasas::tankonyvi, true, {true}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Lap lap = read(c.text, c.olvasas);
    EXPECT_EQ(lap.tankonyvi, c.notation);
    std::vector<bool> readable;
    for (const auto &f : lap.feladatok) {
      readable.push_back(f->olvashato());
      EXPECT_EQ(f->hazi() != nullptr, c.notation);
      if (f->hazi()) {
        EXPECT_EQ(f->olvashato(), f->hazi()->hibak.empty());
      }
    }
    EXPECT_EQ(readable, c.readable);
  }
  // An exercise of R and F alone asks no decomposition's questions.
  EXPECT_FALSE(read("R(A,B,C), F = {A->B}").feladatok[0]->felbontas());
  EXPECT_TRUE(read("A,B\n\nA->B\n").feladatok[0]->felbontas());
}

// A question typed in UTF-8 reads its names as the exercise reads its own:
// a homework's letter by letter, an 8-bit file's in Windows-1250; what
// cannot be asked says which name, or that there is no arrow.
TEST(OneWayIn, ATypedQuestionReadsItsNamesAsTheExerciseDoes) {
  const Lap homework = read("R(A,B,C,D), F = {A->B, B->C}, rho = {AB, BCD}");
  const Lap utf8 = read("N\xC3\xA9v,Kor\nKor,Hely\n\nN\xC3\xA9v->Kor\nKor->Hely\n");
  const Lap eightBit = read("N\xE9v,Kor\nKor,Hely\n\nN\xE9v->Kor\nKor->Hely\n");
  auto said = [](const GepeltHiba &hiba) {
    return std::string(hiba.fajta == GepeltHiba::Fajta::nemOszlop ? "no column " : "no arrow ") + hiba.mi;
  };
  auto closure = [&](const Lap &lap, const char *typed) {
    Lezaras l;
    auto hiba = lezarasGepelve(*lap.feladatok[0], typed, l);
    if (hiba)
      return said(*hiba);
    std::string names;
    for (Oszlop o : l.oszlopok)
      names +=
          std::string(lap.feladatok[0]->magyarazat().feladat.oszlopok[static_cast<std::size_t>(o)]) + " ";
    return names;
  };
  EXPECT_EQ(closure(homework, "AD"), "A D B C ");
  EXPECT_EQ(closure(homework, "AQ"), "no column Q");
  EXPECT_EQ(closure(utf8, "N\xC3\xA9v"), "N\xC3\xA9v Kor Hely ");
  EXPECT_EQ(closure(eightBit, "N\xC3\xA9v"), "N\xE9v Kor Hely ");
  EXPECT_EQ(closure(eightBit, "N\xC3\xA9v,Q"), "no column Q");

  auto implies = [&](const Lap &lap, const char *typed) {
    Kovetkezmeny k;
    auto hiba = kovetkezmenyGepelve(*lap.feladatok[0], typed, k);
    if (hiba)
      return said(*hiba);
    return std::string(k.kovetkezik() ? "follows" : "does not follow");
  };
  EXPECT_EQ(implies(homework, "A \xE2\x86\x92 C"), "follows");
  EXPECT_EQ(implies(homework, "C->A"), "does not follow");
  EXPECT_EQ(implies(homework, "A, C"), "no arrow A, C");
  EXPECT_EQ(implies(homework, "A->Q"), "no column Q");
  EXPECT_EQ(implies(eightBit, "N\xC3\xA9v -> Hely"), "follows");

  auto equivalent = [&](const Lap &lap, const char *typed) {
    Egyenertekuseg eq;
    auto hiba = egyenertekusegGepelve(*lap.feladatok[0], typed, eq);
    if (hiba)
      return said(*hiba);
    return std::string(eq.egyenerteku() ? "equivalent" : "not equivalent");
  };
  EXPECT_EQ(equivalent(homework, "A->B; B->C"), "equivalent");
  EXPECT_EQ(equivalent(homework, "A->BC\nB->C"), "equivalent");
  EXPECT_EQ(equivalent(homework, "A->B"), "not equivalent");
  EXPECT_EQ(equivalent(homework, "A->B; B C"), "no arrow B C");
  EXPECT_EQ(equivalent(eightBit, "N\xC3\xA9v->Kor; Kor->Hely"), "equivalent");
  EXPECT_EQ(equivalent(eightBit, "N\xC3\xA9v->Q"), "no column Q");

  ASSERT_TRUE(mindenFedese(*homework.feladatok[0]));
  EXPECT_EQ(mindenFedese(*homework.feladatok[0])->fedesek.size(), 1u);
}

} // namespace
