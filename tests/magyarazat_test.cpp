#include <gtest/gtest.h>

#include <random>

#include "fake_fs.h"
#include "magyarazat.h"
#include "reference.h"

namespace {

// No limit a test input can reach.
Korlatok korlatlan() {
  Korlatok k;
  k.tablaSor = k.tablaOszlop = INT32_MAX;
  k.fuggoseg = k.tankonyviFuggoseg = k.lepes = SIZE_MAX;
  k.munka = UINT64_MAX;
  return k;
}

std::string name(const Ellenorzo &e, Oszlop o) {
  return std::string(e.attributumLista()[static_cast<std::size_t>(o)]);
}

TEST(Explanation, ListsThePassLoopStepByStepAsThePlainReferenceRunsIt) {
  // Each change of each pass, with the rows gained, so that a listing that
  // fired too little or too much is caught even when the final decision
  // comes out right.
  std::mt19937 rng(20261216);
  for (int round = 0; round < 1500; ++round) {
    Generated g = generate(rng, 0, round % 3 == 0);
    SCOPED_TRACE(testing::PrintToString(g.text));
    Reference ref;
    ref.rows = g.rows;
    ref.deps = g.deps;
    ref.run();
    Beolvasott b(g.text);
    Magyarazat m = magyarazat(b.e, false, korlatlan());
    ASSERT_FALSE(m.csonka);
    ASSERT_EQ(m.menetDb, ref.passes);
    ASSERT_EQ(m.lepesek.size(), ref.steps.size());
    for (std::size_t i = 0; i < ref.steps.size(); ++i) {
      const Lepes &lepes = m.lepesek[i];
      const Reference::Step &step = ref.steps[i];
      const Reference::Dependency &dep = ref.deps[step.dep];
      EXPECT_EQ(lepes.menet, step.pass);
      Reference::Names bal, jobb;
      for (Oszlop o : lepes.rekord.bal)
        bal.push_back(name(b.e, o));
      for (Oszlop o : lepes.rekord.jobb)
        jobb.push_back(name(b.e, o));
      EXPECT_EQ(bal, dep.bal);
      EXPECT_EQ(jobb, dep.jobb);
      std::vector<std::pair<std::string, std::vector<int>>> gains;
      for (const Lepes::Nyereseg &n : lepes.nyeresek)
        gains.push_back({name(b.e, n.oszlop), {n.sorok.begin(), n.sorok.end()}});
      auto refGains = step.gains;
      refGains.erase(
          std::remove_if(refGains.begin(), refGains.end(), [](const auto &g) { return g.second.empty(); }),
          refGains.end());
      EXPECT_EQ(gains, refGains);
    }
    EXPECT_EQ(b.e.eredmenye(), ref.verdict);
  }
}

TEST(Explanation, DependencyLinesCarryTheirFileLineAndTheNamesThatAreNoColumns) {
  Beolvasott b("A,B\nB,C\n\nA->B\n\nQ,A,Q->C,R\n");
  Magyarazat m = magyarazat(b.e, false);
  ASSERT_EQ(m.fuggosegSzovegek.size(), 2u);
  EXPECT_EQ(m.rekordDb, 3u);
  EXPECT_EQ(m.fuggosegSzovegek[0].szam, 4u);
  EXPECT_EQ(m.fuggosegSzovegek[1].szam, 6u);
  EXPECT_EQ(m.fuggosegSzovegek[1].szoveg, "Q,A,Q->C,R");
  const auto &rekordok = m.fuggosegSzovegek[1].rekordok;
  ASSERT_EQ(rekordok.size(), 2u);
  EXPECT_EQ(rekordok[0].jobb, "C");
  EXPECT_EQ(rekordok[0].idegen, (std::vector<std::string_view>{"Q"}));
  EXPECT_EQ(rekordok[1].idegen, (std::vector<std::string_view>{"Q", "R"}));
}

TEST(Explanation, ListingsStopAtTheirLimits) {
  // 3 rows, 4 columns, 4 records; the first three each change something in
  // pass 1.
  const std::string text = "A,B\nA,C\nA,D\n\nA->B\nA->C\nA->D\nA->B\n";
  struct Case {
    std::int32_t tablaSor, tablaOszlop;
    std::size_t fuggoseg, tankonyviFuggoseg, lepes;
    bool tablaKicsi, tankonyviFutott;
    std::size_t sorok, lepesek;
    bool csonka;
  };
  const Case cases[] = {
      {4, 5, 5, 5, 5, true, true, 4, 3, false},   // one above each limit
      {3, 4, 4, 4, 4, true, true, 4, 3, false},   // at every limit
      {2, 4, 3, 4, 3, false, false, 3, 3, true},  // one below: the fourth record is not looked at
      {3, 3, 4, 3, 4, false, false, 4, 3, false}, // one column too many; records past the textbook's limit
      {3, 4, 4, 3, 4, true, false, 4, 3, false},  // records past the textbook's limit alone
  };
  for (const Case &c : cases) {
    Korlatok k;
    k.tablaSor = c.tablaSor;
    k.tablaOszlop = c.tablaOszlop;
    k.fuggoseg = c.fuggoseg;
    k.tankonyviFuggoseg = c.tankonyviFuggoseg;
    k.lepes = c.lepes;
    Beolvasott b(text);
    Magyarazat m = magyarazat(b.e, true, k);
    EXPECT_EQ(m.tablaKicsi, c.tablaKicsi);
    EXPECT_EQ(m.jelolt.empty(), !c.tablaKicsi);
    EXPECT_EQ(m.tankonyviFutott, c.tankonyviFutott);
    EXPECT_EQ(m.fuggosegSzovegek.size(), c.sorok);
    EXPECT_EQ(m.lepesek.size(), c.lepesek);
    EXPECT_EQ(m.csonka, c.csonka);
    // Cut short or not, the verdict is the checker's.
    EXPECT_EQ(b.e.eredmenye(), Ellenorzo::vesztesegmentes);
  }
}

TEST(TextbookChase, EquatesSymbolsUntilNothingChanges) {
  // Tableaus as the explanation gives them: 0 distinguished, row i's own
  // symbol i + 1; records by column number, one right-hand column each.
  struct Case {
    const char *what;
    Tablakep t;
    std::vector<FF> rekordok;
    std::size_t lepesDb;
    Tablakep vegso;
    bool vesztesegmentes;
  };
  const Case cases[] = {
      {"the worked example where it differs from ljcheck: X->A, A->E, D,E->A over columns A D E X",
       {{1, 0, 1, 0}, {2, 2, 0, 0}, {0, 0, 0, 3}},
       {FF({3}, {0}), FF({0}, {2}), FF({1, 2}, {0})},
       3,
       {{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 3}},
       true},
      {"a lossy one: A->B over A B D with rows AB and BD",
       {{0, 0, 1}, {2, 0, 0}},
       {FF({0}, {1})},
       0,
       {{0, 0, 1}, {2, 0, 0}},
       false},
      {"B->D gives row 0 the distinguished D",
       {{0, 0, 1}, {2, 0, 0}},
       {FF({1}, {2})},
       1,
       {{0, 0, 0}, {2, 0, 0}},
       true},
      {"no records", {{0, 1}, {2, 0}}, {}, 0, {{0, 1}, {2, 0}}, false},
      {"no rows", {}, {FF({0}, {1})}, 0, {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Tankonyvi t = tankonyviKovetkeztetes(c.t, c.rekordok, 100);
    EXPECT_EQ(t.lepesDb, c.lepesDb);
    EXPECT_EQ(t.lepesek.size(), c.lepesDb);
    EXPECT_EQ(t.vegso, c.vegso);
    EXPECT_EQ(t.vesztesegmentes, c.vesztesegmentes);
  }
}

TEST(TextbookChase, ListsStepsUpToTheLimitAndCountsTheRest) {
  Tankonyvi t = tankonyviKovetkeztetes({{1, 0, 1, 0}, {2, 2, 0, 0}, {0, 0, 0, 3}},
                                       {FF({3}, {0}), FF({0}, {2}), FF({1, 2}, {0})}, 1);
  EXPECT_EQ(t.lepesDb, 3u);
  ASSERT_EQ(t.lepesek.size(), 1u);
  // X->A: rows 0 and 1 agree on X, so row 1's symbol becomes row 0's in A.
  EXPECT_EQ(t.lepesek[0].sor1, 0u);
  EXPECT_EQ(t.lepesek[0].sor2, 1u);
  EXPECT_EQ(t.lepesek[0].eltunik, 2);
  EXPECT_EQ(t.lepesek[0].marad, 1);
}

} // namespace
