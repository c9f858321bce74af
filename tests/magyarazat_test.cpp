#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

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
    Reference ref = reference(g.rows, g.deps);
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

TEST(Explanation, SaysWhereEachRecordStandsWhenNoRowCompletes) {
  // Against the plain reference's final tableau: the rows distinguished on
  // the left side, and which of them on the right, record by record.
  std::mt19937 rng(20261215);
  int nincsBal = 0, nincsJobb = 0, kesz = 0;
  for (int round = 0; round < 600; ++round) {
    Generated g = generate(rng, 0, true);
    SCOPED_TRACE(testing::PrintToString(g.text));
    Reference ref = reference(g.rows, g.deps);
    Beolvasott b(g.text);
    Magyarazat m = magyarazat(b.e, false, korlatlan());
    if (m.teljesSor >= 0) {
      // A complete row says why by itself.
      EXPECT_TRUE(m.allasok.empty());
      continue;
    }
    std::size_t k = 0;
    b.e.fuggosegenkent([&](const FF &f) {
      if (f.jobb[0] == m.oszlopDb ||
          std::any_of(f.bal.begin(), f.bal.end(), [&](Oszlop o) { return o == m.oszlopDb; }))
        return true;
      EXPECT_LT(k, m.allasok.size());
      if (k >= m.allasok.size())
        return false;
      const Allas &a = m.allasok[k++];
      Reference::Names bal, jobb{name(b.e, f.jobb[0])};
      for (Oszlop o : f.bal)
        bal.push_back(name(b.e, o));
      std::vector<std::int32_t> balSorok, jobbSorok;
      for (std::size_t r = 0; r < ref.rows.size(); ++r)
        if (ref.distinguished(r, bal)) {
          balSorok.push_back(static_cast<std::int32_t>(r));
          if (ref.distinguished(r, jobb))
            jobbSorok.push_back(static_cast<std::int32_t>(r));
        }
      EXPECT_EQ(a.rekord.bal, f.bal);
      EXPECT_EQ(a.balSorok, balSorok);
      EXPECT_EQ(a.jobbSorok, jobbSorok);
      nincsBal += balSorok.empty();
      nincsJobb += !balSorok.empty() && jobbSorok.empty();
      kesz += !jobbSorok.empty();
      return true;
    });
    EXPECT_EQ(k, m.allasok.size());
  }
  // Each way a record can stand came up.
  EXPECT_GT(nincsBal, 0);
  EXPECT_GT(nincsJobb, 0);
  EXPECT_GT(kesz, 0);
}

TEST(Explanation, SaysWhereRecordsStandUpToItsLimitsOnly) {
  // Three records over columns, none firing, and Q->A, which is not listed
  // as it names no column. The list covers the records up to the listing
  // limit, and is not made for a tableau past the size limit.
  const std::string text = "A,B\nC,D\n\nA->C\nQ->A\nB->D\nC->A\n";
  struct Case {
    std::size_t fuggoseg;
    std::int32_t tablaSor;
    std::size_t allasok;
  };
  const Case cases[] = {{5, 2, 3}, {4, 2, 3}, {3, 2, 2}, {2, 2, 1}, {1, 2, 1}, {0, 2, 0}, {4, 1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.fuggoseg << " records, " << c.tablaSor << " rows");
    Korlatok k;
    k.fuggoseg = c.fuggoseg;
    k.tablaSor = c.tablaSor;
    Beolvasott b(text);
    Magyarazat m = magyarazat(b.e, false, k);
    EXPECT_EQ(m.allasok.size(), c.allasok);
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

TEST(Explanation, WarnsOfTheTrapsOfExerciseFiles) {
  using F = Figyelmeztetes::Fajta;
  struct Expected {
    F fajta;
    std::size_t sor;
    std::string nev, elso = {}, masodik = {};
  };
  const std::pair<std::string, std::vector<Expected>> cases[] = {
      {"A,B\nB,C\n\nB->C\n", {}},
      // A space at either end of a name, in a component or a dependency.
      {"A,B\nB, C\n\nA -> B\n",
       {{F::szokoz, 2, " C"}, {F::szokozNemOszlop, 4, "A "}, {F::szokozNemOszlop, 4, " B"}}},
      // A space at an end of a name that is a column all the same.
      {"A, B\n\n B->A\n", {{F::szokoz, 1, " B"}, {F::szokoz, 3, " B"}}},
      // Names that are no column, each once a line.
      {"A,B\n\nQ,Q->A,R\n", {{F::nemOszlop, 3, "Q"}, {F::nemOszlop, 3, "R"}}},
      // Two column names run together on the right; not on the left.
      {"A,B,C\n\nA->BC\nBC->A\n", {{F::osszefutott, 3, "BC", "B", "C"}, {F::nemOszlop, 4, "BC"}}},
      // Where a name splits two ways, the first split is said.
      {"A,AB,B,BC,C\n\nA->ABC\n", {{F::osszefutott, 3, "ABC", "A", "BC"}}},
      // A component line in textbook notation, said once at its first mark;
      // its names get no warnings of their own.
      {"R(A,B), F = {A->B}\n", {{F::jeloles, 1, "("}}},
      {"A,B\n{B, C}\nA->B\n", {{F::jeloles, 2, "{"}, {F::jeloles, 3, "->"}}},
      {"A,B\nB,C\nA=>C\nB\xE2\x86\x92"
       "C\n",
       {{F::jeloles, 3, "=>"}, {F::jeloles, 4, "\xE2\x86\x92"}}},
      // Another arrow, half an arrow, or none; such a line's names get no
      // warnings.
      {"A,B\n\nA\xE2\x86\x92Q\nA=>B\nA-B\nA>B\nA=B\nA B\n",
       {{F::nyil, 3, "\xE2\x86\x92"},
        {F::nyil, 4, "=>"},
        {F::nyil, 5, "-"},
        {F::nyil, 6, ">"},
        {F::nyil, 7, "="},
        {F::nyil, 8, ""}}},
  };
  for (const auto &[text, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    Beolvasott b(text);
    std::string before(b.e.atirat());
    Magyarazat m = magyarazat(b.e, false);
    ASSERT_EQ(m.figyelmeztetesek.size(), expected.size());
    EXPECT_EQ(m.figyelmeztetesDb, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Figyelmeztetes &f = m.figyelmeztetesek[i];
      EXPECT_EQ(f.fajta, expected[i].fajta) << i;
      EXPECT_EQ(f.szovegSorSzam, expected[i].sor) << i;
      EXPECT_EQ(f.nev, expected[i].nev) << i;
      EXPECT_EQ(f.elso, expected[i].elso) << i;
      EXPECT_EQ(f.masodik, expected[i].masodik) << i;
    }
    // The verdict is the checker's own.
    FakeFileSystem fs;
    fs.files["in"] = text;
    Ellenorzo plain(fs);
    plain.beolvasas("in");
    plain.ellenorizz();
    EXPECT_EQ(b.e.eredmenye(), plain.eredmenye());
  }
}

TEST(Explanation, NamesEachArrowOfTheHomeworkReaderWhereItStandsForTheFilesArrow) {
  // The README's list of arrows, as the homework reader reads them: on a
  // dependency line without "->", and as the mark of a component line.
  for (const std::string arrow : {"=>", "\u2192", "\u27F6", "\u21D2", "\u27F9", "\\to", "\\rightarrow",
                                  "\\Rightarrow", "\\longrightarrow"}) {
    SCOPED_TRACE(arrow);
    Beolvasott b("A,B\nA " + arrow + " B\n\nA " + arrow + " B\n");
    Magyarazat m = magyarazat(b.e, false);
    ASSERT_EQ(m.figyelmeztetesek.size(), 2u);
    EXPECT_EQ(m.figyelmeztetesek[0].fajta, Figyelmeztetes::Fajta::jeloles);
    EXPECT_EQ(m.figyelmeztetesek[0].nev, arrow);
    EXPECT_EQ(m.figyelmeztetesek[1].fajta, Figyelmeztetes::Fajta::nyil);
    EXPECT_EQ(m.figyelmeztetesek[1].nev, arrow);
  }
}

TEST(Explanation, WarningsStopAtTheirLimit) {
  Korlatok k;
  k.figyelmeztetes = 2;
  Beolvasott b("A\n\nQ->A\nR->A\nS->A\nT->A\n");
  Magyarazat m = magyarazat(b.e, false, k);
  ASSERT_EQ(m.figyelmeztetesek.size(), 2u);
  EXPECT_EQ(m.figyelmeztetesek[1].nev, "R");
  EXPECT_GT(m.figyelmeztetesDb, 2u);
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
      {"it stops at the first complete row: A->B completes row 1, B->C is not applied",
       {{0, 0, 1}, {0, 2, 0}, {3, 0, 3}},
       {FF({0}, {1}), FF({1}, {2})},
       1,
       {{0, 0, 1}, {0, 0, 0}, {3, 0, 3}},
       true},
      {"no rows", {}, {FF({0}, {1})}, 0, {}, false},
      {"it stops at the first complete row within one record: A->C over A B C with rows AB, AC, A completes "
       "row 1, and row 3 keeps its own C",
       {{0, 0, 1}, {0, 2, 0}, {0, 3, 3}},
       {FF({0}, {2})},
       1,
       {{0, 0, 0}, {0, 2, 0}, {0, 3, 3}},
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Tankonyvi t = tankonyviKovetes(c.t, c.rekordok, 100);
    EXPECT_EQ(t.lepesDb, c.lepesDb);
    EXPECT_EQ(t.lepesek.size(), c.lepesDb);
    EXPECT_EQ(t.vegso, c.vegso);
    EXPECT_EQ(t.vesztesegmentes, c.vesztesegmentes);
  }
}

TEST(TextbookChase, ListsStepsUpToTheLimitAndCountsTheRest) {
  Tankonyvi t = tankonyviKovetes({{1, 0, 1, 0}, {2, 2, 0, 0}, {0, 0, 0, 3}},
                                 {FF({3}, {0}), FF({0}, {2}), FF({1, 2}, {0})}, 1);
  EXPECT_EQ(t.lepesDb, 3u);
  ASSERT_EQ(t.lepesek.size(), 1u);
  // X->A: rows 0 and 1 agree on X, so row 1's symbol becomes row 0's in A.
  EXPECT_EQ(t.lepesek[0].sor1, 0u);
  EXPECT_EQ(t.lepesek[0].sor2, 1u);
  EXPECT_EQ(t.lepesek[0].eltunik, 2);
  EXPECT_EQ(t.lepesek[0].marad, 1);
}

// Whether the projection of r onto each component holds the restriction of t.
bool plainInJoin(const Tablakep &r, const std::vector<std::vector<Oszlop>> &components,
                 const std::vector<int> &t) {
  return std::all_of(components.begin(), components.end(), [&](const std::vector<Oszlop> &comp) {
    return std::any_of(r.begin(), r.end(), [&](const std::vector<int> &row) {
      return std::all_of(comp.begin(), comp.end(), [&](Oszlop o) {
        return row[static_cast<std::size_t>(o)] == t[static_cast<std::size_t>(o)];
      });
    });
  });
}

// The join of the projections the plain way: every tuple of values that the
// columns take in r, kept when it is in the join. Empty when there are more
// than `most` such tuples to try.
std::vector<std::vector<int>> plainJoin(const Tablakep &r, const std::vector<std::vector<Oszlop>> &components,
                                        std::size_t most) {
  std::size_t width = r[0].size(), tries = 1;
  std::vector<std::vector<int>> values(width), join;
  for (std::size_t c = 0; c < width; ++c) {
    for (const auto &row : r)
      if (std::find(values[c].begin(), values[c].end(), row[c]) == values[c].end())
        values[c].push_back(row[c]);
    tries *= values[c].size();
    if (tries > most)
      return {};
  }
  std::vector<std::size_t> at(width, 0);
  for (;;) {
    std::vector<int> t(width);
    for (std::size_t c = 0; c < width; ++c)
      t[c] = values[c][at[c]];
    if (plainInJoin(r, components, t))
      join.push_back(t);
    std::size_t c = 0;
    while (c < width && ++at[c] == values[c].size())
      at[c++] = 0;
    if (c == width)
      break;
  }
  std::sort(join.begin(), join.end());
  return join;
}

// Each component's columns, each once, in order: its names as read, each
// found by a plain search of the column names.
std::vector<std::vector<Oszlop>> components(const Ellenorzo &e) {
  const auto &columns = e.attributumLista();
  std::vector<std::vector<Oszlop>> all;
  for (std::int32_t i = 0; i < e.tablaja().sorDb(); ++i) {
    std::set<Oszlop> found;
    for (std::string_view name : e.sorNevei(static_cast<std::size_t>(i)))
      found.insert(static_cast<Oszlop>(std::find(columns.begin(), columns.end(), name) - columns.begin()));
    all.emplace_back(found.begin(), found.end());
  }
  return all;
}

// Whether r satisfies X -> y the plain way: no two rows agree on X and
// differ on y.
bool plainSatisfies(const Tablakep &r, const FF &f) {
  for (const auto &a : r)
    for (const auto &b : r) {
      bool agree = std::all_of(f.bal.begin(), f.bal.end(), [&](Oszlop o) {
        return a[static_cast<std::size_t>(o)] == b[static_cast<std::size_t>(o)];
      });
      if (agree && a[static_cast<std::size_t>(f.jobb[0])] != b[static_cast<std::size_t>(f.jobb[0])])
        return false;
    }
  return true;
}

// What must hold of an explanation with the textbook chase: a counterexample
// exactly when no row became complete, and then one that checks out against
// the plain join and the plain dependency check.
void expectSoundCounterexample(Ellenorzo &e, const Magyarazat &m) {
  ASSERT_TRUE(m.tankonyviFutott);
  ASSERT_EQ(m.vanEllenpelda, !m.tankonyvi.vesztesegmentes && m.sorDb > 0);
  if (!m.vanEllenpelda)
    return;
  const Ellenpelda &p = m.ellenpelda;
  EXPECT_TRUE(p.fuggosegekTeljesulnek);
  for (const FF &f : e.fuggosegLista()) {
    bool columns = std::all_of(f.bal.begin(), f.bal.end(), [&](Oszlop o) { return o < m.oszlopDb; });
    if (columns && f.jobb[0] < m.oszlopDb) {
      EXPECT_TRUE(plainSatisfies(p.relacio, f));
    }
  }
  EXPECT_TRUE(p.illesztesben);
  EXPECT_FALSE(p.relacioban);
  ASSERT_EQ(p.vetuletek.size(), components(e).size());
  for (std::size_t i = 0; i < p.vetuletek.size(); ++i)
    EXPECT_EQ(p.vetuletek[i].oszlopok, components(e)[i]);
  ASSERT_TRUE(p.illesztesKesz);
  std::vector<int> distinguished(static_cast<std::size_t>(m.oszlopDb), 0);
  EXPECT_TRUE(plainInJoin(p.relacio, components(e), distinguished));
  EXPECT_EQ(std::find(p.relacio.begin(), p.relacio.end(), distinguished), p.relacio.end());
  for (const std::vector<int> &t : p.illesztes)
    EXPECT_TRUE(plainInJoin(p.relacio, components(e), t));
  // The whole join, where trying every tuple stays cheap.
  std::vector<std::vector<int>> join = plainJoin(p.relacio, components(e), 20000);
  if (!join.empty()) {
    EXPECT_EQ(p.illesztes, join);
  }
}

TEST(Counterexample, LossyDecompositionsGetARelationThatTheJoinGetsWrong) {
  const char *cases[] = {
      "A,B\nB,D\n\nA->B\n",                // examples/lossy.txt
      "A,B\nB,D\n\n",                      // no dependency at all
      "A,B\nC,D\n\nA->B\nC->D\n",          // nothing shared
      "A,B,C\nC,D\nB,D,E\n\nA->B\nD->E\n", // three components
      "A,,B\n,C\n\n->A\nQ->C\n",           // the empty name, and a record that is no column
      "A,A,B\nB,D,B\n\nA->B\n",            // names repeated in a component
  };
  for (const char *text : cases) {
    SCOPED_TRACE(text);
    Beolvasott b(text);
    Magyarazat m = magyarazat(b.e, true);
    EXPECT_EQ(b.e.eredmenye(), Ellenorzo::nemVesztesegmentes);
    ASSERT_TRUE(m.vanEllenpelda);
    expectSoundCounterexample(b.e, m);
  }
}

TEST(Counterexample, NoneWhereTheTextbookChaseFindsACompleteRow) {
  // The worked example where the two chases differ: ljcheck says lossy, but
  // every relation that satisfies the dependencies is the join of its
  // projections.
  for (const char *text : {"X,D\nX,E\nA,D,E\n\nX->A\nA->E\nD,E->A\n", "A,B\nB,D\n\nB->D\n"}) {
    Beolvasott b(text);
    Magyarazat m = magyarazat(b.e, true);
    EXPECT_TRUE(m.tankonyvi.vesztesegmentes);
    EXPECT_FALSE(m.vanEllenpelda);
  }
}

TEST(Counterexample, GeneratedInputsCheckOut) {
  std::mt19937 rng(14);
  int counterexamples = 0;
  for (int round = 0; round < 600; ++round) {
    Generated g = generate(rng);
    SCOPED_TRACE(testing::PrintToString(g.text));
    Beolvasott b(g.text);
    Magyarazat m = magyarazat(b.e, true);
    expectSoundCounterexample(b.e, m);
    counterexamples += m.vanEllenpelda;
  }
  EXPECT_GT(counterexamples, 50);
}

TEST(Counterexample, EachWitnessIsTheFirstRowThatAgrees) {
  // A,B / A / B,C over A B C, no dependencies: rows 1 and 2 agree with the
  // distinguished tuple on A, rows 1 and 3 on B,C only partly.
  const std::pair<const char *, std::vector<std::int32_t>> cases[] = {
      {"A,B\nA\nB,C\n\n", {0, 0, 2}},
      {"A\nA,B\nA,C\n\n", {0, 1, 2}},
      {"A,B\nB,C\nA,B\n\n", {0, 1, 0}},
  };
  for (const auto &[text, witnesses] : cases) {
    SCOPED_TRACE(text);
    Beolvasott b(text);
    Magyarazat m = magyarazat(b.e, true);
    ASSERT_TRUE(m.vanEllenpelda);
    EXPECT_EQ(m.ellenpelda.tanuk, witnesses);
  }
}

TEST(Counterexample, PastTheJoinLimitTheWitnessesStillShowTheMissingTuple) {
  Beolvasott b("A,B\nB,D\n\nA->B\n");
  Korlatok k;
  k.illesztes = 3; // the join has 4 tuples
  Magyarazat m = magyarazat(b.e, true, k);
  ASSERT_TRUE(m.vanEllenpelda);
  EXPECT_FALSE(m.ellenpelda.illesztesKesz);
  EXPECT_TRUE(m.ellenpelda.illesztes.empty());
  EXPECT_EQ(m.ellenpelda.tanuk, (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(m.ellenpelda.illesztesben);
  EXPECT_FALSE(m.ellenpelda.relacioban);
}

} // namespace
