#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "fake_fs.h"
#include "feladat.h"
#include "reference.h"

namespace {

using Names = std::vector<std::string>;

Names named(const Feladat &f, const std::vector<Oszlop> &columns) {
  Names out;
  for (Oszlop o : columns)
    out.push_back(std::string(f.oszlopok[static_cast<std::size_t>(o)]));
  return out;
}

TEST(Model, ColumnsInTheOrderTheExerciseFirstListsThemAndEachComponentInByteOrder) {
  // Ties that only the order breaks: names seen again, names that sort the
  // other way; components of a good part of R (their columns found by a
  // pass over R) and small ones (by a sort).
  struct Case {
    std::string text;
    Names order;
    std::vector<Names> components;
  };
  const Case cases[] = {
      {"C,A,C\nB,A,D\n\n", {"C", "A", "B", "D"}, {{"A", "C"}, {"A", "B", "D"}}},
      {"Z\nD,C,B,A\nE,F,G,H,I,J,K,L,M,N,O,P\n\nA->Z\n",
       {"Z", "D", "C", "B", "A", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"},
       {{"Z"}, {"A", "B", "C", "D"}, {"E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"}}},
      {"b,a\n\xE9,a,b\n\n", {"b", "a", "\xE9"}, {{"a", "b"}, {"a", "b", "\xE9"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Beolvasott b(c.text);
    b.e.elokeszites();
    Feladat f = feladat(b.e.olvasott());
    EXPECT_EQ(named(f, f.elsoSorrend), c.order);
    for (std::size_t i = 0; i < f.elsoSorrend.size(); ++i)
      EXPECT_EQ(f.elsoSorrendben[static_cast<std::size_t>(f.elsoSorrend[i])], static_cast<Oszlop>(i));
    ASSERT_EQ(f.komponensek.size(), c.components.size());
    for (std::size_t i = 0; i < c.components.size(); ++i)
      EXPECT_EQ(named(f, f.komponensek[i].oszlopok), c.components[i]);
  }
}

// Two component lines (an empty name, and a name with a "-" among them),
// then random lines of the bytes that matter to the splitting rules.
std::string randomExercise(std::mt19937 &rng) {
  const std::vector<std::string> pieces = {"A",  "B", "",  "Q", ",", ",",  "-",  ">",   "->",
                                           "->", "C", "A", "B", " ", "\n", "\n", "\r\n"};
  std::string text = "A,B,C\nB,,A-\n\n";
  for (std::size_t n = rng() % 60; n > 0; --n)
    text += pieces[rng() % pieces.size()];
  return text;
}

TEST(Model, KeepsAsFTheLinesTheCheckerKeepsForTheChase) {
  // "A line with a left-hand name that is no column is dropped" is decided
  // by the reader's two scanners and by the model: on random text, each
  // line's records of F are the checker's stored line.
  std::mt19937 rng(20261216);
  for (int round = 0; round < 3000; ++round) {
    std::string text = randomExercise(rng);
    SCOPED_TRACE(testing::PrintToString(text));
    Beolvasott b(text);
    b.e.elokeszites();
    Feladat f = feladat(b.e.olvasott());
    std::vector<StoredLine> kept;
    megtartottSzovegSoronkent(f, [&](std::size_t, std::size_t eleje, std::size_t vege) {
      StoredLine line;
      for (std::size_t r = eleje; r < vege; ++r) {
        const Feladat::Rekord &rekord = f.rekordok[r];
        if (!Feladat::oszlopokon(rekord))
          continue;
        line.first.assign(f.balja(rekord), f.balja(rekord) + rekord.balDb);
        line.second.push_back(rekord.jobb);
      }
      if (!line.second.empty())
        kept.push_back(line);
      return true;
    });
    ASSERT_EQ(kept, storedLines(b.e));
  }
}

TEST(Model, EachLinesSidesAreWhatTheSplittingRuleReadsWhereverTheRecordsKeptEnd) {
  // The sides the model keeps (names of records, or names as read where one
  // is no column), and the lines past the records kept, split again: each
  // line as the rule splits its text, in order, with its number.
  std::mt19937 rng(16);
  for (int round = 0; round < 2000; ++round) {
    std::string text = randomExercise(rng);
    SCOPED_TRACE(testing::PrintToString(text));
    Beolvasott b(text);
    b.e.elokeszites();
    Feladat f = feladat(b.e.olvasott(), rng() % 6, rng() % 6);
    std::vector<std::tuple<std::size_t, Names, Names>> got, want;
    f.sorokon([&](std::size_t szam, std::string_view, const std::vector<std::string_view> &bal,
                  const std::vector<std::string_view> &jobb) {
      got.emplace_back(szam, Names(bal.begin(), bal.end()), Names(jobb.begin(), jobb.end()));
      return true;
    });
    std::vector<std::string_view> bal, jobb;
    fuggosegSzovegenkent(b.e.fuggosegSzakasz(), [&](std::size_t szam, std::string_view szoveg) {
      fuggosegReszei(szoveg, bal, jobb);
      want.emplace_back(szam + 3, Names(bal.begin(), bal.end()), Names(jobb.begin(), jobb.end()));
      return true;
    });
    ASSERT_EQ(got, want);
    // A record's names, whichever kind it is.
    for (const Feladat::Rekord &r : f.rekordok) {
      f.oldalai(r.szovegSorHanyadik, bal, jobb);
      EXPECT_EQ(f.balNevei(r), bal);
      EXPECT_EQ(f.jobbNeve(r), jobb[r.jobbHanyadik]);
    }
  }
}

TEST(Model, LinesThatKeepNoRecordCountTowardTheLimitByTheirNames) {
  // 100 lines whose left side names no column: their names are kept up to
  // the limit, the rest walked as text, and every line still reaches the
  // listings.
  std::string text = "A\n\n";
  for (int i = 0; i < 100; ++i)
    text += "Q->A\n";
  Beolvasott b(text);
  b.e.elokeszites();
  Feladat f = feladat(b.e.olvasott(), 10);
  EXPECT_FALSE(f.teljes);
  EXPECT_EQ(f.idegenNevek.size(), 10u);
  EXPECT_EQ(f.szovegSorok.size(), 5u);
  std::size_t lines = 0;
  f.sorokon([&](std::size_t, std::string_view, const std::vector<std::string_view> &bal,
                const std::vector<std::string_view> &jobb) {
    EXPECT_EQ(bal, std::vector<std::string_view>{"Q"});
    EXPECT_EQ(jobb, std::vector<std::string_view>{"A"});
    return ++lines > 0;
  });
  EXPECT_EQ(lines, 100u);
}

} // namespace
