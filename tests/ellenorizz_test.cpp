#include <gtest/gtest.h>

#include <random>

#include "both_ways.h"
#include "ellenorzo.h"
#include "fake_fs.h"
#include "magyarazat.h"
#include "reference.h"

namespace {

const std::string lossless = "vesztes\xE9gmentes";
const std::string lossy = "nem vesztes\xE9gmentes";

struct Checked : Beolvasott {
  explicit Checked(const std::string &bytes, const Beallitasok &beallitasok = {})
      : Beolvasott(bytes, beallitasok) {
    e.ellenorizz();
  }
  std::vector<std::string> columns() const {
    return {e.attributumLista().begin(), e.attributumLista().end()};
  }
  std::vector<std::vector<int>> table() const {
    std::vector<std::vector<int>> t(static_cast<std::size_t>(e.tablaja().sorDb()));
    for (std::int32_t i = 0; i < e.tablaja().sorDb(); ++i)
      for (Oszlop j = 0; j < e.tablaja().oszlopDb(); ++j)
        t[static_cast<std::size_t>(i)].push_back(e.tablaja().cella(i, j));
    return t;
  }
};

// Runs a test body with tableaus of bit columns only, and again with every
// tableau starting as lists, so that columns cross from lists to bit
// columns while the chase runs.
class BothForms : public BothWays<&Beallitasok::bitOszlopKeret, 0> {};

INSTANTIATE_TEST_SUITE_P(Tableau, BothForms, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &i) { return i.param ? "Lists" : "Bits"; });

// The fast chase on `g` against the plain pass loop: the verdict, the
// columns, and, when no row completes, the whole final tableau; and it must
// have ended at a complete row or a fixpoint. Counts the lossy verdicts.
void checkChase(const Generated &g, int &lossyCount, const Beallitasok &beallitasok) {
  SCOPED_TRACE(testing::PrintToString(g.text));
  Reference ref = reference(g.rows, g.deps);
  Checked fast(g.text, beallitasok);
  ASSERT_EQ(fast.e.eredmenye(), ref.verdict);
  ASSERT_EQ(fast.columns(), ref.columns);
  if (ref.verdict == lossy) {
    ++lossyCount;
    ASSERT_EQ(fast.table(), ref.table);
  }
  ASSERT_TRUE(endedAtFixpoint(fast.e));
}

TEST(Chase, WorkedExamples) {
  struct Case {
    std::string file;
    std::vector<std::string> columns;
    int passes;
    std::string verdict;
    std::vector<std::vector<int>> table; // checked when the verdict is lossy
  };
  const Case cases[] = {
      {"A,B\nB,D\n\nB->D\n", {"A", "B", "D"}, 2, lossless, {}},
      {"A,B\nB,D\n\nA->B\n", {"A", "B", "D"}, 1, lossy, {{1, 2, -1}, {-1, 2, 3}}},
      {"A,B\nA,B,D\n", {"A", "B", "D"}, 1, lossless, {}},
      {"\nA->B\n", {}, 1, lossy, {}},
      {"A,B\nB,D\nD,E\n\nD->E\nB->D\n", {"A", "B", "D", "E"}, 3, lossless, {}},
      {"A,B\nB,D\nD,E\n\nB->D\nD->E\n", {"A", "B", "D", "E"}, 2, lossless, {}},
      // Lossless by the textbook chase, which equates the undistinguished A
      // cells of rows 0 and 1; this test never equates them.
      {"X,D\nX,E\nA,D,E\n\nX->A\nA->E\nD,E->A\n",
       {"A", "D", "E", "X"},
       1,
       lossy,
       {{-1, 2, -1, 4}, {-1, -1, 3, 4}, {1, 2, 3, -1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    Checked r(c.file);
    EXPECT_EQ(r.columns(), c.columns);
    EXPECT_EQ(r.e.eredmenye(), c.verdict);
    if (c.verdict == lossy) {
      EXPECT_EQ(r.table(), c.table);
    }

    // Passes of sorraFeltetel over the records, the last one included, as
    // ljcheck-explain lists them.
    Beolvasott listed(c.file);
    EXPECT_EQ(magyarazat(listed.e, false).menetDb, c.passes);
    EXPECT_EQ(listed.e.eredmenye(), c.verdict);
  }
}

TEST(Chase, SortsNamesByUnsignedBytes) {
  Checked r("a,B,AB,A,,z,\xC9x\n");
  EXPECT_EQ(r.columns(), (std::vector<std::string>{"", "A", "AB", "B", "a", "z", "\xC9x"}));
  // Marking follows the sorted numbers.
  EXPECT_EQ(r.table(), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7}}));
}

TEST_P(BothForms, ChaseDependencyEdges) {
  const std::pair<std::string, std::string> cases[] = {
      // A row with every attribute wins whatever follows.
      {"A,B\nA,B,C,D\n\nA->C\nC,D->A\n", lossless},
      // A dependency onto its own left side changes nothing.
      {"A,B\nB,C\n\nB->B\nA,B->A\n", lossy},
      // A dependency sees what an earlier one changed in the same pass.
      {"A,B\nB,C\nC,D\n\nB->C\nC->D\n", lossless},
      // Names that are no columns never fire, on either side.
      {"A,B\nB,C\n\nB,Q->C\n", lossy},
      {"A,B\nB,C\n\nB->Q\nB->C\n", lossless},
      {"A,B\nB,C\n\nB->C,Q\n", lossless},
      {"A,B\nB,C\n\nQ->A\n", lossy},
      {"\nQ->A\n", lossy},
      // The empty name is a column like any other.
      {"A,\n,B\n\n->B\n", lossless},
      {"A,\n,B\n\n->C\n", lossy},
      // A line of only a right-hand side ("B" reads as B->"").
      {"B,\nB,C\n\nB\n", lossless},
      {"B,C\nB,D\n\nB\n", lossy},
  };
  for (const auto &[file, verdict] : cases)
    EXPECT_EQ(Checked(file, beallitasok()).e.eredmenye(), verdict) << file;
}

// Each size of a chain across the step where a tableau starts as lists
// (its bit columns one byte over the budget) and under it: the verdict and
// the whole final tableau the same, lossless and with a link missing, and
// with lists that outgrow their limit in one firing.
TEST(Chase, EachSizeAcrossTheStepToListsGivesTheSameTableau) {
  for (int n : {3, 65, 66, 130, 200, 257}) {
    for (int missing : {-1, n / 2}) {
      std::string text;
      for (int i = 0; i + 1 < n; ++i)
        text += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
      text += "\n";
      // Against the flow, as the chase meets them worst.
      for (int i = n - 2; i >= 0; --i)
        if (i != missing)
          text += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
      SCOPED_TRACE(testing::Message() << n << " names, missing " << missing);
      const std::size_t rows = static_cast<std::size_t>(n - 1);
      const std::size_t bits = static_cast<std::size_t>(n) * ((rows + 63) / 64) * sizeof(std::uint64_t);
      Beallitasok whole, lists;
      whole.bitOszlopKeret = bits;
      lists.bitOszlopKeret = bits - 1;
      Checked a(text, whole), b(text, lists);
      EXPECT_EQ(a.e.eredmenye(), missing < 0 ? lossless : lossy);
      EXPECT_EQ(b.e.eredmenye(), a.e.eredmenye());
      EXPECT_EQ(b.table(), a.table());
    }
  }
}

TEST_P(BothForms, TheCompleteRowNamedIsTheFirst) {
  std::string many;
  for (int i = 0; i < 130; ++i)
    many += i == 70 || i == 100 || i == 129 ? "A,B,D\n" : i % 2 ? "A,B\n" : "D\n";
  const std::pair<std::string, std::int32_t> cases[] = {
      {"A,B\nA,B\n", 0},
      {"A\nA,B\nB\nA,B\n", 1},
      {"A\nB\n", -1},
      {many, 70},
      // Complete from the start, and after the chase.
      {"A,B\nB,D\nA,B,D\n\nB->D\n", 2},
      {"A,B\nB,D\nA,D\n\nB->D\nD->B\n", 0},
      {"A,D\nB,D\nA,B\n\nD->B\n", 0},
  };
  for (const auto &[file, row] : cases) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Checked(file, beallitasok()).e.tablaja().elsoTeljesSor(), row);
  }
}

TEST_P(BothForms, SorraFeltetelAppliesOneDependency) {
  FakeFileSystem fs;
  fs.files["in"] = "A,B\nB,D\n";
  Ellenorzo e(fs, beallitasok());
  e.beolvasas("in");
  e.ellenorizz();
  // Columns A=0 B=1 D=2; row 0 is A B, row 1 is B D.
  EXPECT_FALSE(e.sorraFeltetel(FF({0}, {1}))); // fires, nothing new
  EXPECT_FALSE(e.sorraFeltetel(FF({0}, {2}))); // no row has A and D
  EXPECT_FALSE(e.sorraFeltetel(FF({1}, {3}))); // 3 is no column
  EXPECT_EQ(e.tablaja().cella(0, 3), -1);
  EXPECT_EQ(e.tablaja().cella(2, 0), -1);
  // Several right-hand names fire only when one row has them all.
  EXPECT_FALSE(e.sorraFeltetel(FF({1}, {0, 2})));
  EXPECT_EQ(e.tablaja().cella(0, 2), -1);
  EXPECT_TRUE(e.sorraFeltetel(FF({1}, {2})));
  EXPECT_EQ(e.tablaja().cella(0, 2), 3);
  EXPECT_FALSE(e.sorraFeltetel(FF({1}, {2})));
  // An empty left side holds in every row.
  EXPECT_EQ(e.tablaja().cella(1, 0), -1);
  EXPECT_TRUE(e.sorraFeltetel(FF({}, {0, 2})));
  EXPECT_EQ(e.tablaja().cella(1, 0), 1);
}

TEST_P(BothForms, ChaseAgreesWithThePlainPassLoop) {
  std::mt19937 rng(20261215);
  int lossyCount = 0;
  for (int round = 0; round < 4000 && !HasFatalFailure(); ++round)
    checkChase(generate(rng), lossyCount, beallitasok());
  EXPECT_GT(lossyCount, 400);
  EXPECT_LT(lossyCount, 3600);
}

TEST_P(BothForms, ChaseOfChainsAgainstTheirFlowAgreesAndEndsAtAFixpoint) {
  // The shapes that run past the sweeps in input order into flow order,
  // where a line decides from the change times whether to look again.
  std::mt19937 rng(20261216);
  int lossyCount = 0;
  for (int round = 0; round < 3000 && !HasFatalFailure(); ++round)
    checkChase(generateFlow(rng), lossyCount, beallitasok());
  // Both verdicts, each often.
  EXPECT_GT(lossyCount, 300);
  EXPECT_LT(lossyCount, 2700);
}

TEST_P(BothForms, ChaseAgreesAtEveryTableauWidth) {
  // Row counts that give columns of one to eight 64-bit words and more, each
  // with its own loops.
  std::mt19937 rng(15122026);
  for (std::size_t sorok : {64, 65, 128, 129, 192, 256, 320, 384, 448, 511, 512, 513, 700}) {
    for (int round = 0; round < 6; ++round) {
      Generated g = generate(rng, sorok, round % 2 == 0);
      SCOPED_TRACE(testing::Message() << sorok << " rows, round " << round);
      Reference ref = reference(g.rows, g.deps);
      Checked fast(g.text, beallitasok());
      ASSERT_EQ(fast.e.eredmenye(), ref.verdict);
      if (ref.verdict == lossy) {
        ASSERT_EQ(fast.table(), ref.table);
      }
      ASSERT_TRUE(endedAtFixpoint(fast.e));
    }
  }
}

TEST_P(BothForms, ChaseOfReverseChainsAndWideRowsAgrees) {
  // Long chains listed last first, with and without a name that keeps every
  // row incomplete, at sizes that cross several 64-row words.
  for (int n : {2, 3, 63, 64, 65, 130}) {
    for (bool extra : {false, true}) {
      std::string text;
      std::vector<Reference::Names> rows;
      std::vector<Reference::Dependency> deps;
      for (int i = 0; i + 1 < n; ++i) {
        rows.push_back({"A" + std::to_string(i), "A" + std::to_string(i + 1)});
        if (extra && i + 2 == n)
          rows.back().push_back("Z");
        text += rows.back()[0] + "," + rows.back()[1] + (rows.back().size() > 2 ? ",Z\n" : "\n");
      }
      text += "\n";
      for (int i = n - 2; i >= 0; --i) {
        deps.push_back({{"A" + std::to_string(i)}, {"A" + std::to_string(i + 1)}});
        text += deps.back().bal[0] + "->" + deps.back().jobb[0] + "\n";
      }
      SCOPED_TRACE(text);
      Reference ref = reference(rows, deps);
      Checked fast(text, beallitasok());
      EXPECT_EQ(fast.e.eredmenye(), ref.verdict);
      EXPECT_EQ(fast.e.eredmenye(), extra && n > 2 ? lossy : lossless);
      if (ref.verdict == lossy) {
        EXPECT_EQ(fast.table(), ref.table);
      }
      EXPECT_TRUE(endedAtFixpoint(fast.e));
    }
  }
}

TEST_P(BothForms, ChaseReachesLinesThatOnlyTheFlowOrderSweepsReach) {
  // After three sweeps in input order the chase visits the lines in flow
  // order. Each chain is listed last first, so that in input order it moves
  // one step a sweep and needs the flow order to finish; the lines after it
  // read columns that no line writes.
  const std::pair<std::string, std::string> cases[] = {
      {"C0,C1,X,Z\nC1,C2\nC2,C3\nC3,C4\nC4,C5\nC5,C6\n\n"
       "C5->C6\nC4->C5\nC3->C4\nC2->C3\nC1->C2\nC0->C1\nX->Z\n",
       lossless},
      // The same with the last link written by a line of two right-hand
      // names, and a row that can never complete.
      {"C0,C1,X,Z\nC1,C2\nC2,C3\nC3,C4\nC4,C5\nC5,C6,Y\nY,W\n\n"
       "C5->C6,W\nC4->C5\nC3->C4\nC2->C3\nC1->C2\nC0->C1\nX->Z\n",
       lossy},
  };
  for (const auto &[text, verdict] : cases) {
    SCOPED_TRACE(text);
    Checked fast(text, beallitasok());
    EXPECT_EQ(fast.e.eredmenye(), verdict);
    if (verdict == lossy) {
      Generated g;
      SzovegOlvaso olvaso(text);
      for (std::string_view sor = olvaso.kovetkezo(); !sor.empty(); sor = olvaso.kovetkezo()) {
        g.rows.emplace_back();
        nevenkent(sor, [&](std::string_view nev) { g.rows.back().emplace_back(nev); });
      }
      std::vector<std::string_view> bal, jobb;
      fuggosegSzovegenkent(fast.e.fuggosegSzakasz(), [&](std::size_t, std::string_view sor) {
        fuggosegReszei(sor, bal, jobb);
        for (std::string_view y : jobb)
          g.deps.push_back({{bal.begin(), bal.end()}, {std::string(y)}});
        return true;
      });
      EXPECT_EQ(fast.table(), reference(g.rows, g.deps).table);
    }
  }
}

} // namespace

namespace {

// ljcheck reads the columns in the order they come, without their byte-order
// numbers: the verdict and every byte written are the same either way.
TEST(Chase, TheVerdictAndTheFileAreTheSameInReadOrder) {
  std::mt19937 rng(47);
  Beallitasok olvasasSorrend;
  olvasasSorrend.bajtSorrend = false;
  for (int n = 0; n < 1500; ++n) {
    const Generated g = n % 2 ? generate(rng) : generateFlow(rng);
    SCOPED_TRACE(testing::PrintToString(g.text));
    Checked sorted(g.text), asRead(g.text, olvasasSorrend);
    ASSERT_EQ(asRead.e.eredmenye(), sorted.e.eredmenye());
    sorted.e.kiiratas("out.txt");
    asRead.e.kiiratas("out.txt");
    ASSERT_EQ(asRead.fs.files.at("out.txt"), sorted.fs.files.at("out.txt"));
    // Read order is the input's: the columns numbered as first seen.
    const std::vector<std::string> a = asRead.columns(), b = sorted.columns();
    ASSERT_TRUE(std::is_permutation(a.begin(), a.end(), b.begin(), b.end()));
  }
}

} // namespace
