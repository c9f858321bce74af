#include <gtest/gtest.h>

#include <bitset>
#include <map>
#include <random>
#include <set>
#include <string>

#include "definitions.h"
#include "fake_fs.h"
#include "magyarazat.h"
#include "reference.h"

namespace {

TEST(Analyses, ClosuresAddWhatThePlainPassesAddAndSayWhichRecordAddedEach) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 1500; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    for (const Set &x : subsets(ex.r)) {
      if (rng() % 4)
        continue;
      Lezaras l = lezaras(a.m.feladat, a.columns(x));
      ASSERT_EQ(a.names(l.oszlopok), closure(x, ex.fds));
      ASSERT_EQ(l.okok.size() + x.size(), l.oszlopok.size());
      // Each record fires from what came before it and adds its name.
      for (std::size_t i = 0; i < l.okok.size(); ++i) {
        const Feladat::Rekord &r = a.m.feladat.rekordok[l.okok[i]];
        Oszlop added = l.oszlopok[x.size() + i];
        EXPECT_EQ(r.jobb, added);
        for (std::uint32_t k = 0; k < r.balDb; ++k)
          EXPECT_NE(std::find(l.oszlopok.begin(),
                              l.oszlopok.begin() + static_cast<std::ptrdiff_t>(x.size() + i),
                              a.m.feladat.balja(r)[k]),
                    l.oszlopok.begin() + static_cast<std::ptrdiff_t>(x.size() + i));
      }
    }
  }
}

TEST(Analyses, ComponentsKeysCoversAndNormalFormsMatchTheirDefinitions) {
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    ASSERT_EQ(a.m.komponensElemzesek.size(), ex.components.size());
    for (std::size_t i = 0; i < ex.components.size(); ++i) {
      const Set &u = ex.components[i];
      const KomponensElemzes &ke = a.m.komponensElemzesek[i];
      ASSERT_EQ(ke.allapot, KomponensElemzes::Allapot::kesz);
      std::vector<Set> keys = keysOf(u, ex.fds);
      EXPECT_EQ(a.names(ke.kulcsok), keys);
      int nf = normalForm(u, ex.fds);
      EXPECT_EQ(ke.normalForma, nf);

      // The cover: within the component, implies exactly the projection,
      // each left side reduced and no dependency implied by the others.
      ASSERT_TRUE(ke.fedesKesz);
      std::vector<Fd> cover;
      for (const Vetitett &v : ke.fedes)
        cover.push_back(
            {a.names(v.bal), std::string(a.m.feladat.oszlopok[static_cast<std::size_t>(v.jobb)])});
      expectMinimalCover(cover, ex.fds, u);

      // The violation breaks the next form, for the reason given.
      ASSERT_EQ(ke.vanSertes, nf < 4);
      if (!ke.vanSertes)
        continue;
      Set bal = a.names(ke.sertes.bal);
      std::string jobb(a.m.feladat.oszlopok[static_cast<std::size_t>(ke.sertes.jobb)]);
      Set cl = closure(bal, ex.fds);
      EXPECT_TRUE(cl.count(jobb) && !bal.count(jobb));
      EXPECT_FALSE(subset(u, cl));
      bool prime = std::any_of(keys.begin(), keys.end(), [&](const Set &k) { return k.count(jobb) > 0; });
      EXPECT_EQ(ke.jobbElsodleges, prime);
      EXPECT_EQ(prime, nf == 3);
      if (nf == 1) {
        Set key = a.names(ke.sertettKulcs);
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), key) != keys.end());
        EXPECT_TRUE(subset(bal, key) && bal != key);
      }
    }
  }
}

TEST(Design, CoverSynthesisAndBcnfMatchTheirDefinitions) {
  std::mt19937 rng(23);
  for (int round = 0; round < 2000; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    const Tervezes &t = a.m.tervezes;
    auto name = [&](Oszlop o) { return std::string(a.m.feladat.oszlopok[static_cast<std::size_t>(o)]); };
    auto union_ = [](const std::vector<Set> &sets) {
      Set u;
      for (const Set &s : sets)
        u.insert(s.begin(), s.end());
      return u;
    };

    // The cover: equivalent to F, no extraneous name, no redundant
    // dependency; the canonical cover is the same grouped by left side.
    ASSERT_TRUE(t.fedes.kesz);
    std::vector<Fd> cover;
    for (const Vetitett &v : t.fedes.fuggosegek)
      cover.push_back({a.names(v.bal), name(v.jobb)});
    expectMinimalCover(cover, ex.fds, ex.r);
    std::vector<Fd> grouped;
    for (const Fedes::Csoport &c : t.fedes.kanonikus)
      for (Oszlop j : c.jobb)
        grouped.push_back({a.names(c.bal), name(j)});
    for (const Set &x : subsets(ex.r))
      ASSERT_EQ(closure(x, grouped), closure(x, cover));
    // Each step's closure shows what it says.
    for (const FedesLepes &l : t.fedes.lepesek) {
      if (l.fajta == FedesLepes::Fajta::idegen || l.fajta == FedesLepes::Fajta::felesleges) {
        EXPECT_TRUE(std::binary_search(l.lezart.begin(), l.lezart.end(), l.fuggoseg.jobb));
      }
    }

    // 3NF: R covered, lossless, preserving, every component in 3NF.
    ASSERT_TRUE(t.szintezis.kesz);
    std::vector<Set> third;
    for (const Oszlopok &o : t.szintezis.komponensek)
      third.push_back(a.names(o));
    EXPECT_EQ(union_(third), ex.r);
    EXPECT_TRUE(losslessByChase(ex.r, third, ex.fds));
    ASSERT_TRUE(t.szintezis.ellenorzes.vesztesegmentesKesz);
    EXPECT_TRUE(t.szintezis.ellenorzes.vesztesegmentes);
    ASSERT_TRUE(t.szintezis.ellenorzes.megorzesKesz);
    EXPECT_TRUE(t.szintezis.ellenorzes.elveszettek.empty());
    for (const Fd &f : ex.fds)
      EXPECT_TRUE(f.bal.count(f.jobb) || preservedByProjections(f, third, ex.fds));
    for (std::size_t i = 0; i < third.size(); ++i) {
      EXPECT_GE(normalForm(third[i], ex.fds), 3);
      EXPECT_EQ(t.szintezis.ellenorzes.normalFormak[i], normalForm(third[i], ex.fds));
      for (std::size_t j = 0; j < third.size(); ++j)
        EXPECT_TRUE(i == j || !subset(third[i], third[j]));
    }

    // BCNF: R covered, lossless, every component in BCNF, and the records
    // it loses are those the projections do not imply.
    ASSERT_TRUE(t.bcnf.kesz);
    std::vector<Set> bcnf;
    for (const Oszlopok &o : t.bcnf.komponensek)
      bcnf.push_back(a.names(o));
    EXPECT_EQ(union_(bcnf), ex.r);
    EXPECT_TRUE(losslessByChase(ex.r, bcnf, ex.fds));
    EXPECT_TRUE(t.bcnf.ellenorzes.vesztesegmentes);
    for (std::size_t i = 0; i < bcnf.size(); ++i) {
      EXPECT_EQ(normalForm(bcnf[i], ex.fds), 4);
      EXPECT_EQ(t.bcnf.ellenorzes.normalFormak[i], 4);
    }
    std::size_t lost = 0;
    for (const Fd &f : ex.fds)
      lost += !f.bal.count(f.jobb) && !preservedByProjections(f, bcnf, ex.fds);
    EXPECT_EQ(t.bcnf.ellenorzes.elveszettek.size(), lost);
    // Each split is on a dependency whose left side is no superkey there.
    for (const Bcnf::Csomopont &n : t.bcnf.fa)
      if (n.vagott) {
        Set u = a.names(n.oszlopok);
        ASSERT_FALSE(n.sertesek.empty());
        EXPECT_FALSE(subset(u, closure(a.names(n.sertesek[n.valasztott].bal), ex.fds)));
        Set parts = union_({a.names(t.bcnf.fa[n.resz1].oszlopok), a.names(t.bcnf.fa[n.resz2].oszlopok)});
        EXPECT_EQ(parts, u);
      }
  }
}

Set unionOf(const std::vector<Set> &sets) {
  Set u;
  for (const Set &s : sets)
    u.insert(s.begin(), s.end());
  return u;
}

// A 3NF synthesis of `u` under `fds` (u's own dependencies): u covered,
// lossless, every dependency preserved, every component in 3NF and none
// inside another.
void expectThirdNf(const Analysed &a, const Szintezis &sz, const Set &u, const std::vector<Fd> &fds) {
  ASSERT_TRUE(sz.kesz);
  std::vector<Set> parts;
  for (const Oszlopok &o : sz.komponensek)
    parts.push_back(a.names(o));
  EXPECT_EQ(unionOf(parts), u);
  EXPECT_TRUE(losslessByChase(u, parts, fds));
  EXPECT_TRUE(sz.ellenorzes.vesztesegmentesKesz && sz.ellenorzes.vesztesegmentes);
  ASSERT_TRUE(sz.ellenorzes.megorzesKesz);
  EXPECT_TRUE(sz.ellenorzes.elveszettek.empty());
  for (const Fd &f : fds)
    EXPECT_TRUE(f.bal.count(f.jobb) || preservedByProjections(f, parts, fds));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_GE(normalForm(parts[i], fds), 3);
    EXPECT_EQ(sz.ellenorzes.normalFormak[i], normalForm(parts[i], fds));
    for (std::size_t j = 0; j < parts.size(); ++j)
      EXPECT_TRUE(i == j || !subset(parts[i], parts[j]));
  }
}

// A BCNF decomposition of `u` under `fds`: u covered, lossless, every
// component in BCNF, each split into two parts that make up the node, and
// what it loses: of F's records, or with `cover`, of a component's cover,
// which the lost indices name.
void expectBcnf(const Analysed &a, const Bcnf &b, const Set &u, const std::vector<Fd> &fds,
                const std::vector<Fd> *cover = nullptr) {
  ASSERT_TRUE(b.kesz);
  std::vector<Set> parts;
  for (const Oszlopok &o : b.komponensek)
    parts.push_back(a.names(o));
  EXPECT_EQ(unionOf(parts), u);
  EXPECT_TRUE(losslessByChase(u, parts, fds));
  EXPECT_TRUE(b.ellenorzes.vesztesegmentesKesz && b.ellenorzes.vesztesegmentes);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(normalForm(parts[i], fds), 4);
    EXPECT_EQ(b.ellenorzes.normalFormak[i], 4);
  }
  if (cover) {
    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < cover->size(); ++i)
      if (!preservedByProjections((*cover)[i], parts, fds))
        lost.push_back(i);
    EXPECT_EQ(b.ellenorzes.elveszettek, lost);
  } else {
    std::size_t lost = 0;
    for (const Fd &f : fds)
      lost += !f.bal.count(f.jobb) && !preservedByProjections(f, parts, fds);
    EXPECT_EQ(b.ellenorzes.elveszettek.size(), lost);
  }
  for (const Bcnf::Csomopont &n : b.fa)
    if (n.vagott) {
      Set node = a.names(n.oszlopok);
      Set one = a.names(b.fa[n.resz1].oszlopok), two = a.names(b.fa[n.resz2].oszlopok);
      EXPECT_EQ(unionOf({one, two}), node);
      EXPECT_TRUE(one != node && two != node);
    }
}

TEST(Design, EachComponentNotInBcnfIsDecomposedOnItsProjectedDependencies) {
  std::mt19937 rng(29);
  std::size_t designs = 0;
  for (int round = 0; round < 1500; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    std::size_t next = 0;
    for (std::size_t i = 0; i < ex.components.size(); ++i) {
      const Set &u = ex.components[i];
      // A component of all of R is decomposed by R's own design.
      if (normalForm(u, ex.fds) == 4 || u == ex.r)
        continue;
      ASSERT_LT(next, a.m.komponensTervek.size());
      const KomponensTerv &t = a.m.komponensTervek[next++];
      ASSERT_EQ(t.komponens, i);
      // Within the component, F is its projection.
      std::vector<Fd> own = projection(u, ex.fds);
      {
        SCOPED_TRACE("3NF");
        expectThirdNf(a, t.szintezis, u, own);
      }
      {
        SCOPED_TRACE("BCNF");
        std::vector<Fd> cover;
        for (const Vetitett &v : a.m.komponensElemzesek[i].fedes)
          cover.push_back(
              {a.names(v.bal), std::string(a.m.feladat.oszlopok[static_cast<std::size_t>(v.jobb)])});
        expectBcnf(a, t.bcnf, u, own, &cover);
      }
      ++designs;
    }
    EXPECT_EQ(next, a.m.komponensTervek.size());
  }
  EXPECT_GT(designs, 300u);
}

TEST(Design, PastTheProjectionsLimitBcnfSplitsWithoutProjecting) {
  // With a limit of three names, every node past it is split without
  // projecting, and the definitions check the result on every subset.
  Korlatok k;
  k.komponensNev = 3;
  std::mt19937 rng(37);
  std::size_t withoutProjecting = 0;
  for (int round = 0; round < 1500; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text, k);
    const Bcnf &b = a.m.tervezes.bcnf;
    expectBcnf(a, b, ex.r, ex.fds);
    for (const Bcnf::Csomopont &n : b.fa) {
      if (!n.vagott)
        continue;
      EXPECT_EQ(n.vetitesNelkul, n.oszlopok.size() > k.komponensNev);
      if (!n.vetitesNelkul)
        continue;
      ++withoutProjecting;
      // On X -> A, into X ∪ A, in BCNF already, and the node without A.
      ASSERT_EQ(n.sertesek.size(), 1u);
      EXPECT_FALSE(b.fa[n.resz1].vagott);
      const Vetitett &d = n.sertesek[0];
      Set x = a.names(d.bal), node = a.names(n.oszlopok);
      std::string name(a.m.feladat.oszlopok[static_cast<std::size_t>(d.jobb)]);
      EXPECT_TRUE(closure(x, ex.fds).count(name) && !x.count(name));
      Set xa = x;
      xa.insert(name);
      node.erase(name);
      EXPECT_EQ(a.names(b.fa[n.resz1].oszlopok), xa);
      EXPECT_EQ(a.names(b.fa[n.resz2].oszlopok), node);
    }
  }
  EXPECT_GT(withoutProjecting, 300u);
}

// Every minimal cover that the choices reach, by a plain search: remove
// any extraneous name while one is left, then any redundant dependency.
using Cover = std::set<std::pair<Set, std::string>>;
void reachCovers(const Cover &c, const std::vector<Fd> &fds, std::set<Cover> &seen, std::set<Cover> &out) {
  if (!seen.insert(c).second)
    return;
  bool extraneous = false;
  for (const auto &[x, a] : c)
    for (const std::string &b : x) {
      Set less = x;
      less.erase(b);
      if (x.size() > 1 && closure(less, fds).count(a)) {
        extraneous = true;
        Cover next = c;
        next.erase({x, a});
        next.insert({less, a});
        reachCovers(next, fds, seen, out);
      }
    }
  if (extraneous)
    return;
  bool redundant = false;
  for (const auto &d : c) {
    std::vector<Fd> others;
    for (const auto &e : c)
      if (e != d)
        others.push_back({e.first, e.second});
    if (closure(d.first, others).count(d.second)) {
      redundant = true;
      Cover next = c;
      next.erase(d);
      reachCovers(next, fds, seen, out);
    }
  }
  if (!redundant)
    out.insert(c);
}

TEST(Design, EveryMinimalCoverTheChoicesReach) {
  std::mt19937 rng(43);
  std::size_t many = 0;
  for (int round = 0; round < 1000; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    Lezaro lezaro(a.m.feladat);
    Fedesek fs = mindenFedes(lezaro, 1000, 100'000'000);
    ASSERT_TRUE(fs.teljes);
    auto name = [&](Oszlop o) { return std::string(a.m.feladat.oszlopok[static_cast<std::size_t>(o)]); };
    std::set<Cover> got;
    for (const std::vector<Vetitett> &c : fs.fedesek) {
      std::vector<Fd> cover;
      Cover asSet;
      for (const Vetitett &v : c) {
        cover.push_back({a.names(v.bal), name(v.jobb)});
        asSet.insert({a.names(v.bal), name(v.jobb)});
      }
      expectMinimalCover(cover, ex.fds, ex.r);
      EXPECT_TRUE(got.insert(asSet).second) << "listed twice";
    }
    Cover start;
    for (const Fd &f : ex.fds)
      if (!f.bal.count(f.jobb))
        start.insert({f.bal, f.jobb});
    std::set<Cover> seen, expected;
    reachCovers(start, ex.fds, seen, expected);
    EXPECT_EQ(got, expected);
    // The cover F's order chooses is one of them.
    Cover own;
    for (const Vetitett &v : a.m.tervezes.fedes.fuggosegek)
      own.insert({a.names(v.bal), name(v.jobb)});
    EXPECT_TRUE(got.count(own));
    many += got.size() > 1;
  }
  EXPECT_GT(many, 25u);
  // A textbook's two: A and B determine each other, and C through either.
  Analysed t("A,B,C\n\nA->B\nB->A\nA->C\nB->C\n");
  Lezaro lezaro(t.m.feladat);
  Fedesek fs = mindenFedes(lezaro, 100, 1'000'000);
  ASSERT_EQ(fs.fedesek.size(), 2u);
  EXPECT_EQ(t.names(fs.fedesek[0][1].bal), (Set{"A"}));
  EXPECT_EQ(fs.fedesek[0][1].jobb, t.e.oszlopa("C"));
  EXPECT_EQ(t.names(fs.fedesek[1][2].bal), (Set{"B"}));
  // At its limit the search stops and says so.
  Fedesek one = mindenFedes(lezaro, 1, 1'000'000);
  EXPECT_EQ(one.fedesek.size(), 1u);
  EXPECT_FALSE(one.teljes);
}

TEST(Design, PublishedExamplesGiveTheirPrintedAnswers) {
  auto sets = [](const Analysed &a, const std::vector<Oszlopok> &o) { return a.names(o); };
  // Silberschatz, Korth, Sudarshan: R = ABCDE, F = {A→BC, CD→E, B→D, E→A};
  // its canonical cover is F, and 3NF synthesis gives ABC, CDE, BD, EA.
  Analysed s("A,B,C\nA,D,E\n\nA->B,C\nC,D->E\nB->D\nE->A\n");
  EXPECT_EQ(s.m.tervezes.fedes.kanonikus.size(), 4u);
  EXPECT_EQ(sets(s, s.m.tervezes.szintezis.komponensek),
            (std::vector<Set>{{"A", "B", "C"}, {"A", "E"}, {"B", "D"}, {"C", "D", "E"}}));
  // Ullman and Widom's Movies: title year → studioName, studioName →
  // president, president → presAddr. The book splits on studioName, then on
  // president; the tool splits first on president → presAddr, the first
  // violation of the projection's cover (left sides in byte order), and
  // reaches the book's three relations all the same.
  Analysed m("title,year,studioName,president,presAddr\n\ntitle,year->studioName\nstudioName->president\n"
             "president->presAddr\n");
  EXPECT_EQ(sets(m, m.m.tervezes.bcnf.komponensek),
            (std::vector<Set>{
                {"president", "presAddr"}, {"president", "studioName"}, {"studioName", "title", "year"}}));
  ASSERT_EQ(m.m.tervezes.bcnf.fa.size(), 5u);
  EXPECT_EQ(m.names(m.m.tervezes.bcnf.fa[0].sertesek[0].bal), (Set{"president"}));
  EXPECT_EQ(m.m.tervezes.bcnf.fa[0].sertesek.size(), 2u);
  // A cover with a step of each kind: A→A says nothing, A→B comes twice, C
  // of AC→B is extraneous, A→C follows from A→B and B→C.
  Analysed c("A,B,C\n\nA->A\nA->B\nA->B\nA,C->B\nB->C\nA->C\n");
  std::vector<FedesLepes::Fajta> kinds;
  for (const FedesLepes &l : c.m.tervezes.fedes.lepesek)
    kinds.push_back(l.fajta);
  using K = FedesLepes::Fajta;
  EXPECT_EQ(kinds, (std::vector<K>{K::trivialis, K::ismetlodo, K::idegen, K::felesleges, K::felesleges}));
  EXPECT_EQ(c.m.tervezes.fedes.fuggosegek.size(), 2u);
}

// Of candidates that tie, the design keeps the earlier: of two groups of
// the canonical cover that give one component, the later is dropped, and
// its step names it and the one kept; of violations that could each split
// a node, the first of the projection's cover splits it.
TEST(Design, OfCandidatesThatTieTheEarlierIsKept) {
  auto inOrder = [](const Analysed &a, const std::vector<Oszlopok> &sets) {
    std::vector<Set> out;
    for (const Oszlopok &o : sets)
      out.push_back(a.names(o));
    return out;
  };
  struct Case {
    const char *exercise;
    std::vector<Set> result;
    std::vector<std::pair<std::size_t, std::size_t>> drops; // dropped, inside
  };
  const Case cases[] = {
      // AB->C and AC->B both give ABC, with CD between them.
      {"A,B,C,D\n\nA,B->C\nC->D\nA,C->B\n", {{"A", "B", "C"}, {"C", "D"}}, {{2, 0}}},
      // Three groups give ABC: the first kept, each later one inside it.
      {"A,B,C\n\nA,B->C\nA,C->B\nB,C->A\n", {{"A", "B", "C"}}, {{1, 0}, {2, 0}}},
      // BC inside ABC, dropped though it comes first.
      {"A,B,C\n\nC->B\nA,B->C\n", {{"A", "B", "C"}}, {{0, 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.exercise);
    Analysed a(c.exercise);
    const Szintezis &sz = a.m.tervezes.szintezis;
    ASSERT_TRUE(sz.kesz);
    EXPECT_EQ(inOrder(a, sz.komponensek), c.result);
    std::vector<std::pair<std::size_t, std::size_t>> drops;
    for (const Szintezis::Lepes &l : sz.lepesek)
      if (l.fajta == Szintezis::Lepes::Fajta::elhagyva) {
        drops.push_back({l.komponens, l.masik});
        EXPECT_EQ(l.oszlopok, sz.jeloltek[l.komponens]);
      }
    EXPECT_EQ(drops, c.drops);
  }
  // A -> B, A -> C and C -> D each break BCNF in R: A -> B splits it.
  Analysed b("A,B,C,D,E\n\nA->B\nA->C\nC->D\n");
  const Bcnf &t = b.m.tervezes.bcnf;
  ASSERT_TRUE(t.kesz);
  ASSERT_EQ(t.fa[0].sertesek.size(), 3u);
  EXPECT_EQ(t.fa[0].valasztott, 0u);
  EXPECT_EQ(b.names(t.fa[0].sertesek[0].bal), (Set{"A"}));
  EXPECT_EQ(inOrder(b, t.komponensek), (std::vector<Set>{{"C", "D"}, {"A", "B", "C"}, {"A", "E"}}));
}

TEST(Analyses, AnImpliedDependencyIsOneWhoseRightSideTheClosureHolds) {
  std::mt19937 rng(31);
  for (int round = 0; round < 500; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    std::vector<std::string> r(ex.r.begin(), ex.r.end());
    std::string x = r[rng() % r.size()], y1 = r[rng() % r.size()], y2 = r[rng() % r.size()];
    for (const char *arrow : {"->", "\u2192", "=>"}) {
      Kovetkezmeny k;
      std::string_view nemOszlop;
      bool nincsNyil = true;
      ASSERT_TRUE(kovetkezmenySzovegbol(a.m.feladat, x + std::string(arrow) + y1 + "," + y2, k, nemOszlop,
                                        nincsNyil));
      Set cl = closure({x}, ex.fds), missing;
      for (const std::string &y : {y1, y2})
        if (!cl.count(y))
          missing.insert(y);
      EXPECT_EQ(a.names(k.hianyzo), missing);
      EXPECT_EQ(k.kovetkezik(), missing.empty());
      EXPECT_EQ(a.names(k.lezaras.oszlopok), cl);
    }
  }
  Analysed a("A,B\n\nA->B\n");
  Kovetkezmeny k;
  std::string_view nemOszlop;
  bool nincsNyil = false;
  EXPECT_FALSE(kovetkezmenySzovegbol(a.m.feladat, "A,B", k, nemOszlop, nincsNyil));
  EXPECT_TRUE(nincsNyil);
  EXPECT_FALSE(kovetkezmenySzovegbol(a.m.feladat, "A->Q", k, nemOszlop, nincsNyil));
  EXPECT_FALSE(nincsNyil);
  EXPECT_EQ(nemOszlop, "Q");
}

TEST(Analyses, TwoSetsAreEquivalentWhenEachImpliesTheOther) {
  std::mt19937 rng(41);
  std::size_t equivalent = 0;
  for (int round = 0; round < 1500; ++round) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    // G: now F's own records, some dropped, some added, as typed.
    std::vector<std::string> r(ex.r.begin(), ex.r.end());
    std::vector<Fd> g;
    for (const Fd &f : ex.fds)
      if (rng() % 4)
        g.push_back(f);
    for (std::size_t n = rng() % 3; n > 0; --n)
      g.push_back({{r[rng() % r.size()], r[rng() % r.size()]}, r[rng() % r.size()]});
    std::string text;
    std::vector<std::string> items;
    for (const Fd &f : g) {
      Reference::Names left(f.bal.begin(), f.bal.end());
      text += (text.empty() ? "" : rng() % 2 ? "; " : "\n") + joinNames(left) + " -> " + f.jobb;
    }
    SCOPED_TRACE(testing::PrintToString(ex.text + "G: " + text));
    std::vector<std::pair<std::string_view, std::string_view>> sides;
    std::string_view noArrow;
    ASSERT_TRUE(fuggosegekre(text, sides, noArrow));
    for (const auto &[left, right] : sides)
      items.push_back(std::string(left) + "->" + std::string(right));
    Egyenertekuseg eq;
    std::string notColumn;
    ASSERT_TRUE(egyenertekusegSzovegbol(a.m.feladat, items, 1'000'000, eq, notColumn));
    ASSERT_TRUE(eq.kesz);
    ASSERT_EQ(eq.g.size(), g.size());

    // Each of G that F lacks, with X's closure under F; each record of F
    // that G lacks, with its closure under G.
    std::vector<std::pair<Fd, Set>> fLacks, gLacks, gotF, gotG;
    for (const Fd &f : g)
      if (!closure(f.bal, ex.fds).count(f.jobb))
        fLacks.push_back({f, closure(f.bal, ex.fds)});
    for (const Fd &f : ex.fds)
      if (!f.bal.count(f.jobb) && !closure(f.bal, g).count(f.jobb))
        gLacks.push_back({f, closure(f.bal, g)});
    auto name = [&](Oszlop o) { return std::string(a.m.feladat.oszlopok[static_cast<std::size_t>(o)]); };
    for (const Egyenertekuseg::Hiany &h : eq.fNemKoveti)
      gotF.push_back({{a.names(eq.g[h.melyik].bal), name(eq.g[h.melyik].jobb)}, a.names(h.lezart)});
    for (const Egyenertekuseg::Hiany &h : eq.gNemKoveti) {
      const Feladat::Rekord &rec = a.m.feladat.rekordok[h.melyik];
      std::vector<std::string_view> left = a.m.feladat.balNevei(rec);
      gotG.push_back(
          {{Set(left.begin(), left.end()), std::string(a.m.feladat.jobbNeve(rec))}, a.names(h.lezart)});
    }
    auto same = [](const std::vector<std::pair<Fd, Set>> &x, const std::vector<std::pair<Fd, Set>> &y) {
      return x.size() == y.size() &&
             std::equal(x.begin(), x.end(), y.begin(), [](const auto &p, const auto &q) {
               return p.first.bal == q.first.bal && p.first.jobb == q.first.jobb && p.second == q.second;
             });
    };
    EXPECT_TRUE(same(gotF, fLacks));
    EXPECT_TRUE(same(gotG, gLacks));
    // Equivalent exactly when every set has the same closure under both.
    bool byDefinition = true;
    for (const Set &x : subsets(ex.r))
      byDefinition = byDefinition && closure(x, ex.fds) == closure(x, g);
    EXPECT_EQ(eq.egyenerteku(), byDefinition);
    equivalent += byDefinition;
  }
  EXPECT_GT(equivalent, 200u);

  // As typed: items between ";" and line ends, spaces around the arrow,
  // empty items left out; an item with no arrow, a name that is no column.
  std::vector<std::pair<std::string_view, std::string_view>> sides;
  std::string_view noArrow;
  ASSERT_TRUE(fuggosegekre(" A,B -> C ;\n\nB\u2192A;", sides, noArrow));
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_EQ(sides[0], (std::pair<std::string_view, std::string_view>{"A,B", "C"}));
  EXPECT_EQ(sides[1], (std::pair<std::string_view, std::string_view>{"B", "A"}));
  EXPECT_FALSE(fuggosegekre("A->B; A,B", sides, noArrow));
  EXPECT_EQ(noArrow, "A,B");
  Analysed a("A,B\n\nA->B\n");
  Egyenertekuseg eq;
  std::string notColumn;
  EXPECT_FALSE(egyenertekusegSzovegbol(a.m.feladat, {"A->Q"}, 1000, eq, notColumn));
  EXPECT_EQ(notColumn, "Q");
  ASSERT_TRUE(egyenertekusegSzovegbol(a.m.feladat, {}, 1000, eq, notColumn));
  EXPECT_FALSE(eq.egyenerteku());
  EXPECT_EQ(eq.gNemKoveti.size(), 1u);
}

TEST(Analyses, PreservationAndKeysOfRMatchTheirDefinitions) {
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);

    std::vector<Fd> g;
    for (const Set &u : ex.components)
      for (const Fd &f : projection(u, ex.fds))
        g.push_back(f);
    std::vector<std::pair<Set, std::string>> lost;
    for (const Fd &f : ex.fds)
      if (!closure(f.bal, g).count(f.jobb))
        lost.push_back({f.bal, f.jobb});
    const Megorzes &mo = a.m.megorzes;
    ASSERT_TRUE(mo.kesz);
    std::vector<std::pair<Set, std::string>> got;
    for (std::size_t i = 0; i < mo.elveszettek.size(); ++i) {
      const Feladat::Rekord &r = a.m.feladat.rekordok[mo.elveszettek[i]];
      std::vector<std::string_view> bal = a.m.feladat.balNevei(r);
      got.push_back({Set(bal.begin(), bal.end()), std::string(a.m.feladat.jobbNeve(r))});
      // Where it stopped: closed under the projections, without the name.
      Set z = a.names(mo.megalltak[i]);
      EXPECT_EQ(closure(z, g), z);
      EXPECT_TRUE(subset(got.back().first, z) && !z.count(got.back().second));
    }
    EXPECT_EQ(got, lost);

    // Z step by step, for every nontrivial record, preserved or lost: each
    // step adds to Z what a component's closure adds and nothing else; it
    // ends with the right side, or closed under the projections.
    const ZNovekedesek &zn = a.m.zNovekedesek;
    ASSERT_TRUE(zn.kesz);
    std::vector<std::pair<Set, std::string>> traced, tracedLost;
    for (const Fd &f : ex.fds)
      if (!f.bal.count(f.jobb))
        traced.push_back({f.bal, f.jobb});
    ASSERT_EQ(zn.rekordok.size(), traced.size());
    for (std::size_t i = 0; i < zn.rekordok.size(); ++i) {
      const ZNovekedes &n = zn.rekordok[i];
      const Feladat::Rekord &r = a.m.feladat.rekordok[n.rekord];
      std::vector<std::string_view> bal = a.m.feladat.balNevei(r);
      ASSERT_EQ(std::make_pair(Set(bal.begin(), bal.end()), std::string(a.m.feladat.jobbNeve(r))), traced[i]);
      Set z = traced[i].first, all = z;
      all.insert(traced[i].second);
      if (n.egyben >= 0) {
        EXPECT_TRUE(subset(all, ex.components[static_cast<std::size_t>(n.egyben)]));
        EXPECT_TRUE(n.lepesek.empty() && n.megorzott);
        continue;
      }
      EXPECT_TRUE(std::none_of(ex.components.begin(), ex.components.end(),
                               [&](const Set &u) { return subset(all, u); }));
      EXPECT_EQ(a.names(n.kezdet), z);
      for (const ZNovekedes::Lepes &l : n.lepesek) {
        const Set &u = ex.components[l.komponens];
        Set adds = intersect(closure(intersect(z, u), ex.fds), u), added = a.names(l.uj), grown = z;
        grown.insert(adds.begin(), adds.end());
        EXPECT_FALSE(added.empty());
        EXPECT_EQ(added.size() + z.size(), grown.size());
        EXPECT_TRUE(subset(added, grown));
        z = grown;
      }
      EXPECT_EQ(n.megorzott, z.count(traced[i].second) == 1);
      if (!n.megorzott) {
        EXPECT_EQ(closure(z, g), z);
        tracedLost.push_back(traced[i]);
      }
    }
    EXPECT_EQ(tracedLost, lost);

    ASSERT_TRUE(a.m.kulcsok.kesz);
    std::vector<Set> keys = keysOf(ex.r, ex.fds);
    EXPECT_EQ(a.names(a.m.kulcsok.kulcsok), keys);
    std::int64_t holder = -1;
    for (std::size_t i = 0; i < ex.components.size() && holder < 0; ++i)
      for (const Set &k : keys)
        if (subset(k, ex.components[i]))
          holder = static_cast<std::int64_t>(i);
    EXPECT_EQ(a.m.kulcsok.komponens, holder);

    // The shortcut for two components agrees with the textbook chase.
    ASSERT_EQ(a.m.vanKetKomponens, ex.components.size() == 2);
    if (a.m.vanKetKomponens) {
      const KetKomponens &k = a.m.ketKomponens;
      Set common = intersect(ex.components[0], ex.components[1]);
      EXPECT_EQ(a.names(k.metszet), common);
      EXPECT_EQ(a.names(k.lezart), closure(common, ex.fds));
      EXPECT_EQ(k.vesztesegmentes(), a.m.tankonyvi.vesztesegmentes);
    }
  }
}

// Keys as a person reads them: each in byte order, the list in order.
std::vector<std::vector<std::string>> inOrder(const Analysed &a, const std::vector<Oszlopok> &keys) {
  std::vector<std::vector<std::string>> out;
  for (const Oszlopok &k : keys) {
    out.emplace_back();
    for (Oszlop c : k)
      out.back().push_back(std::string(a.m.feladat.oszlopok[static_cast<std::size_t>(c)]));
  }
  return out;
}

TEST(Analyses, KeysAreListedSmallerFirstThenInByteOrder) {
  // Ties of size that only the order breaks, where the order of the
  // subsets as bit masks differs (B,C before A,D): on R of a few names, as
  // a component's keys, and on R past the small search.
  std::string many;
  std::vector<std::string> manyNames;
  for (int i = 0; i < 21; ++i) {
    manyNames.push_back("M" + std::to_string(10 + i));
    many += (i ? "," : "") + manyNames.back();
  }
  auto with = [&](std::vector<std::string> k) {
    k.insert(k.end(), manyNames.begin(), manyNames.end());
    std::sort(k.begin(), k.end());
    return k;
  };
  using Keys = std::vector<std::vector<std::string>>;
  struct Case {
    std::string text;
    Keys r, first;
  };
  const Case cases[] = {
      {"A,B,C,D\n\nA,D->B,C\nB,C->A,D\n", {{"A", "D"}, {"B", "C"}}, {{"A", "D"}, {"B", "C"}}},
      // R's own search, no component being all of R.
      {"A,B,C\nC,D\n\nA,D->B,C\nB,C->A,D\n", {{"A", "D"}, {"B", "C"}}, {{"B", "C"}}},
      {"A,B,C,D,E\n\nA,D->B,C,E\nA,E->B,C,D\nB,C->A,D,E\n",
       {{"A", "D"}, {"A", "E"}, {"B", "C"}},
       {{"A", "D"}, {"A", "E"}, {"B", "C"}}},
      // Names in every key (in no dependency) that sort among the others.
      {"A,B,C,D,Z\n" + many + "\n\nA,Z->B,C,D\nB,D->A,C,Z\n",
       {with({"A", "Z"}), with({"B", "D"})},
       {{"A", "Z"}, {"B", "D"}}},
      {"A,B,C,D,E\n" + many + "\n\nA,D->B,C,E\nA,E->B,C,D\nB,C->A,D,E\n",
       {with({"A", "D"}), with({"A", "E"}), with({"B", "C"})},
       {{"A", "D"}, {"A", "E"}, {"B", "C"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Analysed a(c.text);
    ASSERT_TRUE(a.m.kulcsok.kesz);
    EXPECT_EQ(inOrder(a, a.m.kulcsok.kulcsok), c.r);
    ASSERT_EQ(a.m.komponensElemzesek[0].allapot, KomponensElemzes::Allapot::kesz);
    EXPECT_EQ(inOrder(a, a.m.komponensElemzesek[0].kulcsok), c.first);
  }
}

// Exercises past the analyses' small methods: R of more than 24 names
// (the keys of R by closures, not by every subset), and components whose
// closures reach more than 64 names (closures over F, not over masks).
// Around a core of up to eight letters: 70 names only on left sides, which
// reach A; names in no dependency; names only on right sides.
struct LargeExercise {
  std::string text;
  std::vector<std::string> names; // R; a name's index is its bit below
  std::vector<std::pair<std::vector<std::size_t>, std::size_t>> fds;
  std::vector<Set> components; // those of core letters
  std::vector<Fd> coreFds;     // F, by name, for the plain definitions
};

LargeExercise generateLarge(std::mt19937 &rng) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  LargeExercise ex;
  const std::size_t core = 3 + pick(6);
  for (std::size_t i = 0; i < core; ++i)
    ex.names.push_back(std::string(1, static_cast<char>('A' + i)));
  std::vector<std::string> others;
  for (std::size_t i = 0; i < 70; ++i)
    others.push_back("L" + std::to_string(10 + i));
  for (std::size_t i = 0, n = pick(6); i < n; ++i)
    others.push_back("N" + std::to_string(i));
  std::vector<std::string> onlyRight;
  for (std::size_t i = 0, n = pick(4); i < n; ++i)
    onlyRight.push_back("Y" + std::to_string(i));
  others.insert(others.end(), onlyRight.begin(), onlyRight.end());
  ex.names.insert(ex.names.end(), others.begin(), others.end());
  auto index = [&](const std::string &n) {
    return static_cast<std::size_t>(std::find(ex.names.begin(), ex.names.end(), n) - ex.names.begin());
  };

  for (std::size_t c = 1 + pick(3); c > 0; --c) {
    Reference::Names line;
    for (std::size_t n = 1 + pick(core); n > 0; --n)
      line.push_back(ex.names[pick(core)]);
    ex.components.push_back(Set(line.begin(), line.end()));
    ex.text += joinNames(line) + "\n";
  }
  // Every core letter in some component, so that R holds them all.
  Reference::Names all(ex.names.begin(), ex.names.begin() + static_cast<std::ptrdiff_t>(core));
  ex.components.push_back(Set(all.begin(), all.end()));
  ex.text += joinNames(all) + "\n" + joinNames(others) + "\n\n";

  auto add = [&](const Reference::Names &bal, const std::string &jobb) {
    ex.text += joinNames(bal) + "->" + jobb + "\n";
    std::vector<std::size_t> b;
    for (const std::string &n : bal)
      b.push_back(index(n));
    ex.fds.push_back({b, index(jobb)});
    ex.coreFds.push_back({Set(bal.begin(), bal.end()), jobb});
  };
  for (std::size_t d = pick(9); d > 0; --d) {
    Reference::Names bal;
    for (std::size_t n = 1 + pick(3); n > 0; --n)
      bal.push_back(ex.names[pick(core)]);
    add(bal, ex.names[pick(core)]);
  }
  for (std::size_t i = 0; i + 1 < 70; i += 1 + pick(2))
    add({others[i], others[i + 1]}, pick(3) ? "A" : ex.names[pick(core)]);
  for (const std::string &y : onlyRight)
    add({ex.names[pick(core)]}, y);
  return ex;
}

// Components of 16 names and more are searched by other means than the
// small ones, under a few dependencies as under many: held against the
// definitions by bit masks, as names would take too long.
TEST(Analyses, ComponentsOfSixteenNamesOrMoreMatchTheirDefinitions) {
  std::mt19937 rng(16);
  const std::size_t depCounts[] = {2, 6, 15, 40, 120};
  for (int round = 0; round < 25; ++round) {
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const std::size_t names = 16 + pick(3);
    auto nameOf = [](std::size_t i) { return std::string(1, static_cast<char>('A' + i)); };
    // The first component: all of R but up to two names, which the second
    // holds beside two others.
    std::uint32_t first = (std::uint32_t{1} << names) - 1;
    for (std::size_t d = pick(3); d > 0; --d)
      first &= ~(std::uint32_t{1} << pick(names));
    std::uint32_t second = ~first & ((std::uint32_t{1} << names) - 1);
    second |= std::uint32_t{1} << pick(names);
    second |= std::uint32_t{1} << pick(names);
    std::string text;
    for (std::uint32_t c : {first, second}) {
      std::string line;
      for (std::size_t i = 0; i < names; ++i)
        if (c >> i & 1)
          line += (line.empty() ? "" : ",") + nameOf(i);
      text += line + "\n";
    }
    text += "\n";
    std::vector<std::pair<std::uint32_t, std::size_t>> fds;
    for (std::size_t d = depCounts[round % 5]; d > 0; --d) {
      std::uint32_t bal = 0;
      std::string line;
      for (std::size_t n = 1 + pick(3); n > 0; --n) {
        std::size_t b = pick(names);
        bal |= std::uint32_t{1} << b;
        line += (line.empty() ? "" : ",") + nameOf(b);
      }
      std::size_t jobb = pick(names);
      fds.push_back({bal, jobb});
      text += line + "->" + nameOf(jobb) + "\n";
    }
    SCOPED_TRACE(testing::PrintToString(text));
    auto closure = [&](std::uint32_t x, const std::vector<std::pair<std::uint32_t, std::size_t>> &by) {
      for (bool changed = true; changed;) {
        changed = false;
        for (const auto &[bal, jobb] : by)
          if ((bal & ~x) == 0 && !(x >> jobb & 1)) {
            x |= std::uint32_t{1} << jobb;
            changed = true;
          }
      }
      return x;
    };
    auto setOf = [&](std::uint32_t m) {
      Set s;
      for (std::size_t i = 0; i < names; ++i)
        if (m >> i & 1)
          s.insert(nameOf(i));
      return s;
    };
    auto maskOf = [&](const Set &s) {
      std::uint32_t m = 0;
      for (const std::string &n : s)
        m |= std::uint32_t{1} << (n[0] - 'A');
      return m;
    };
    // Every set's closure, once: X+ from the closure of X less its
    // lowest name, with that name.
    const std::uint32_t r = first | second;
    std::vector<std::uint32_t> cl(std::size_t{1} << names);
    for (std::uint32_t x = 1; x < cl.size(); ++x)
      cl[x] = closure(cl[x & (x - 1)] | x, fds);
    auto submasks = [](std::uint32_t u) {
      std::vector<std::uint32_t> out;
      for (std::uint32_t x = u;; x = (x - 1) & u) {
        out.push_back(x);
        if (x == 0)
          break;
      }
      return out;
    };
    // The keys of u: superkeys none of whose maximal subsets is one.
    auto keysOfMask = [&](std::uint32_t u) {
      std::vector<Set> keys;
      for (std::uint32_t x : submasks(u)) {
        auto super = [&](std::uint32_t y) { return (cl[y] & u) == u; };
        bool minimal = super(x);
        for (std::uint32_t b = x; b && minimal; b &= b - 1)
          minimal = !super(x & ~(b & (~b + 1)));
        if (minimal)
          keys.push_back(setOf(x));
      }
      std::sort(keys.begin(), keys.end());
      return keys;
    };
    ASSERT_EQ(cl[0], closure(0, fds));

    Analysed a(text);
    ASSERT_EQ(a.m.komponensElemzesek.size(), 2u);
    const KomponensElemzes &ke = a.m.komponensElemzesek[0];
    ASSERT_EQ(ke.allapot, KomponensElemzes::Allapot::kesz);
    std::vector<Set> keys = keysOfMask(first);
    EXPECT_EQ(a.names(ke.kulcsok), keys);
    std::uint32_t prime = 0;
    for (const Set &k : keys)
      prime |= maskOf(k);

    bool bcnf = true, third = true, second_ = true;
    for (std::uint32_t x : submasks(first)) {
      if ((cl[x] & first) == first)
        continue;
      for (std::uint32_t y = cl[x] & first & ~x; y; y &= y - 1) {
        bcnf = false;
        if (prime & y & (~y + 1))
          continue;
        third = false;
        for (const Set &k : keys)
          if ((x & ~maskOf(k)) == 0 && x != maskOf(k))
            second_ = false;
      }
    }
    EXPECT_EQ(ke.normalForma, !second_ ? 1 : !third ? 2 : !bcnf ? 3 : 4);

    // The cover holds in F and implies, within the component, all that F
    // implies there, with no name or dependency to spare.
    ASSERT_TRUE(ke.fedesKesz);
    auto letter = [&](Oszlop o) {
      return static_cast<std::size_t>(a.m.feladat.oszlopok[static_cast<std::size_t>(o)][0] - 'A');
    };
    std::vector<std::pair<std::uint32_t, std::size_t>> cover;
    for (const Vetitett &v : ke.fedes)
      cover.push_back({maskOf(a.names(v.bal)), letter(v.jobb)});
    for (std::uint32_t x : submasks(first))
      ASSERT_EQ(closure(x, cover) & first, cl[x] & first);
    for (std::size_t i = 0; i < cover.size(); ++i) {
      auto others = cover;
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_FALSE(closure(cover[i].first, others) >> cover[i].second & 1);
      for (std::uint32_t b = cover[i].first; b; b &= b - 1)
        EXPECT_FALSE(cl[cover[i].first & ~(b & (~b + 1))] >> cover[i].second & 1);
    }

    // The violation breaks the next form, its left side reduced.
    ASSERT_EQ(ke.vanSertes, ke.normalForma < 4);
    if (ke.vanSertes) {
      std::uint32_t bal = maskOf(a.names(ke.sertes.bal));
      std::size_t jobb = letter(ke.sertes.jobb);
      EXPECT_TRUE((cl[bal] >> jobb & 1) && !(bal >> jobb & 1));
      for (std::uint32_t b = bal; b; b &= b - 1)
        EXPECT_FALSE(cl[bal & ~(b & (~b + 1))] >> jobb & 1);
      EXPECT_NE(cl[bal] & first, first);
      EXPECT_EQ(ke.jobbElsodleges, (prime >> jobb & 1) != 0);
    }

    // R's keys, by the same search.
    ASSERT_TRUE(a.m.kulcsok.kesz);
    EXPECT_EQ(a.names(a.m.kulcsok.kulcsok), keysOfMask(r));
  }
}

TEST(Analyses, PastTheSmallMethodsKeysAndComponentsMatchTheirDefinitions) {
  using Bits = std::bitset<128>;
  std::mt19937 rng(2026);
  for (int round = 0; round < 150; ++round) {
    LargeExercise ex = generateLarge(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    ASSERT_GT(ex.names.size(), 24u);
    ASSERT_LE(ex.names.size(), 128u);
    auto closureOf = [&](Bits x) {
      for (bool changed = true; changed;) {
        changed = false;
        for (const auto &[bal, jobb] : ex.fds)
          if (!x[jobb] && std::all_of(bal.begin(), bal.end(), [&](std::size_t b) { return x[b]; }))
            changed = x[jobb] = true;
      }
      return x;
    };
    // The keys of R by their definition: a name on no right side of a
    // nontrivial dependency is in every superkey, so only the subsets of
    // the others need trying.
    Bits onRight, every;
    for (const auto &[bal, jobb] : ex.fds)
      if (std::find(bal.begin(), bal.end(), jobb) == bal.end())
        onRight[jobb] = true;
    for (std::size_t i = 0; i < ex.names.size(); ++i)
      every[i] = true;
    std::vector<std::size_t> tried;
    for (std::size_t i = 0; i < ex.names.size(); ++i)
      if (onRight[i])
        tried.push_back(i);
    std::vector<Bits> supers;
    for (std::size_t m = 0; m < (std::size_t{1} << tried.size()); ++m) {
      Bits x = every & ~onRight;
      for (std::size_t i = 0; i < tried.size(); ++i)
        if (m >> i & 1)
          x[tried[i]] = true;
      if (closureOf(x) == every)
        supers.push_back(x);
    }
    std::vector<std::vector<std::string>> keys;
    for (const Bits &x : supers)
      if (std::none_of(supers.begin(), supers.end(),
                       [&](const Bits &y) { return y != x && (y & ~x).none(); })) {
        keys.emplace_back();
        for (std::size_t i = 0; i < ex.names.size(); ++i)
          if (x[i])
            keys.back().push_back(ex.names[i]);
        std::sort(keys.back().begin(), keys.back().end());
      }
    std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });

    Analysed a(ex.text);
    ASSERT_TRUE(a.m.kulcsok.kesz);
    EXPECT_EQ(inOrder(a, a.m.kulcsok.kulcsok), keys);

    // The components of core letters, by the plain definitions.
    ASSERT_EQ(a.m.komponensElemzesek.size(), ex.components.size() + 1);
    EXPECT_EQ(a.m.komponensElemzesek.back().allapot, KomponensElemzes::Allapot::tulNagy);
    for (std::size_t i = 0; i < ex.components.size(); ++i) {
      const KomponensElemzes &ke = a.m.komponensElemzesek[i];
      ASSERT_EQ(ke.allapot, KomponensElemzes::Allapot::kesz);
      EXPECT_EQ(a.names(ke.kulcsok), keysOf(ex.components[i], ex.coreFds));
      EXPECT_EQ(ke.normalForma, normalForm(ex.components[i], ex.coreFds));
    }
  }
}

} // namespace

namespace {

std::string name(std::size_t i) { return "N" + std::to_string(i); }

// The whole budget, as an exercise of classroom size gets it, so that the
// search itself is what is tried.
Korlatok wholeBudget() {
  Korlatok k;
  k.osztalyRekord = SIZE_MAX;
  return k;
}

TEST(Analyses, LargeInputsFinishOrSayWhichLimitTheyHit) {
  // A component of 64 names is past the projection's limit; R's keys are
  // still found: N0 alone.
  {
    std::string text;
    for (std::size_t i = 0; i < 64; ++i)
      text += (i ? "," : "") + name(i);
    text += "\n\n";
    for (std::size_t i = 0; i + 1 < 64; ++i)
      text += name(i) + "->" + name(i + 1) + "\n";
    Analysed a(text, wholeBudget());
    EXPECT_EQ(a.m.komponensElemzesek[0].allapot, KomponensElemzes::Allapot::tulNagy);
    ASSERT_TRUE(a.m.kulcsok.kesz);
    EXPECT_EQ(a.names(a.m.kulcsok.kulcsok), std::vector<Set>{{"N0"}});
    EXPECT_TRUE(a.m.megorzes.kesz && a.m.megorzes.megorzi());
  }
  // 100,000 components around a hub H: each record lies in one of them,
  // and R's one key is every name but H, which no component holds.
  {
    std::string text, deps;
    Set key;
    for (std::size_t i = 0; i < 100000; ++i) {
      text += "H," + name(i) + "\n";
      deps += name(i) + "->H\n";
      key.insert(name(i));
    }
    Analysed a(text + "\n" + deps, wholeBudget());
    EXPECT_TRUE(a.m.megorzes.kesz && a.m.megorzes.megorzi());
    ASSERT_TRUE(a.m.kulcsok.kesz);
    EXPECT_EQ(a.names(a.m.kulcsok.kulcsok), std::vector<Set>{key});
    EXPECT_EQ(a.m.kulcsok.komponens, -1);
    for (const KomponensElemzes &ke : a.m.komponensElemzesek)
      ASSERT_EQ(ke.allapot, KomponensElemzes::Allapot::kesz);
  }
  // A million records over two components of 16 names that share one:
  // every record crosses them, and the budget could not read F once
  // through (a million records, each step weighed for the cache), so no
  // search is begun and none hangs.
  {
    std::mt19937 rng(3);
    std::string text;
    for (std::size_t c = 0; c < 2; ++c) {
      text += name(0);
      for (std::size_t i = 1; i < 16; ++i)
        text += "," + name(c * 16 + i);
      text += "\n";
    }
    text += "\n";
    for (std::size_t d = 0; d < 1000000; ++d)
      text += name(1 + rng() % 15) + "," + name(17 + rng() % 15) + "->" + name(1 + rng() % 31) + "\n";
    Analysed a(text, wholeBudget());
    EXPECT_FALSE(a.m.megorzes.kesz);
    EXPECT_FALSE(a.m.kulcsok.kesz);
    for (const KomponensElemzes &ke : a.m.komponensElemzesek)
      EXPECT_NE(ke.allapot, KomponensElemzes::Allapot::tulNagy);
  }
}

TEST(Analyses, AClassroomExerciseIsFullyAnsweredAndALargerInputInProportionToItsSize) {
  // A classroom's largest: R of 20 names in one component and two halves,
  // and 200 records with four to six names on the left, so that keys are
  // large and few subsets are passed over.
  std::mt19937 rng(3);
  std::vector<std::string> names;
  for (char c = 'A'; c < 'A' + 20; ++c)
    names.push_back(std::string(1, c));
  auto join = [](std::vector<std::string>::const_iterator b, std::vector<std::string>::const_iterator e) {
    std::string s;
    for (auto i = b; i != e; ++i)
      s += (i == b ? "" : ",") + *i;
    return s;
  };
  std::string text = join(names.begin(), names.end()) + "\n" + join(names.begin(), names.begin() + 10) +
                     "\n" + join(names.begin() + 10, names.end()) + "\n\n";
  for (int r = 0; r < 200; ++r) {
    std::vector<std::string> pool = names;
    std::shuffle(pool.begin(), pool.end(), rng);
    auto left = static_cast<std::ptrdiff_t>(4 + rng() % 3);
    text += join(pool.begin(), pool.begin() + left) + "->" + pool[static_cast<std::size_t>(left)] + "\n";
  }
  {
    Analysed a(text);
    for (const KomponensElemzes &ke : a.m.komponensElemzesek)
      EXPECT_EQ(ke.allapot, KomponensElemzes::Allapot::kesz);
    EXPECT_TRUE(a.m.kulcsok.kesz);
    EXPECT_TRUE(a.m.megorzes.kesz);
    EXPECT_EQ(a.m.korlatok.elemzesMunka, Korlatok{}.elemzesMunka);
  }
  // One record more is past a classroom's size: the budgets follow the
  // input's size, down to a floor.
  text += "A->B\n";
  Korlatok k;
  k.alap = 1000;
  Analysed a(text, k);
  EXPECT_EQ(a.m.korlatok.elemzesMunka, k.bajtonkent * a.e.atirat().size());
  EXPECT_EQ(a.m.korlatok.munka, k.bajtonkent * a.e.atirat().size());
  Analysed floor(text);
  EXPECT_EQ(floor.m.korlatok.elemzesMunka, Korlatok{}.alap);
}

TEST(Analyses, AnFThatTheBudgetCannotReadOnceIsNotBegun) {
  // F has four records; a budget of three cannot read them through. The
  // two-component shortcut, one closure, is still given.
  const std::string text = "A,B,C\nC,D,E,F,G\n\nC->D\nC->E\nC->F\nC->G\n";
  Korlatok k;
  k.elemzesMunka = 3;
  k.komponensNev = 4;
  Analysed a(text, k);
  EXPECT_FALSE(a.m.megorzes.kesz);
  EXPECT_FALSE(a.m.kulcsok.kesz);
  ASSERT_EQ(a.m.komponensElemzesek.size(), 2u);
  EXPECT_EQ(a.m.komponensElemzesek[0].allapot, KomponensElemzes::Allapot::keretFogyott);
  EXPECT_EQ(a.m.komponensElemzesek[1].allapot, KomponensElemzes::Allapot::tulNagy);
  ASSERT_TRUE(a.m.vanKetKomponens);
  EXPECT_TRUE(a.m.ketKomponens.vesztesegmentes());
  // With room to read F, the search is begun and answers.
  k.elemzesMunka = 1000;
  Analysed enough(text, k);
  EXPECT_TRUE(enough.m.megorzes.kesz);
  EXPECT_TRUE(enough.m.kulcsok.kesz);
  EXPECT_EQ(enough.m.komponensElemzesek[0].allapot, KomponensElemzes::Allapot::kesz);
}

TEST(Analyses, PreservationSearchesOneLeftSideOnceAndStopsAtItsBudget) {
  // A chain of components {N_i, N_i+1}, each link a record of its own
  // component; N0 -> N300 is reached by 300 closures of the whole chain,
  // N0 -> Z (Z in a component of its own) by none; N0 -> Y and N0,N0 ->
  // N299 after it are answered by the Z that N0 -> Z grew to.
  std::string text, deps;
  for (std::size_t i = 0; i < 300; ++i) {
    text += name(i) + "," + name(i + 1) + "\n";
    deps += name(i) + "->" + name(i + 1) + "\n";
  }
  text += "Z,Y\n\n" + deps + "N0->N300\nN0->Z\nN0->Y\nN0,N0->N299\n";
  Korlatok k = wholeBudget();
  Analysed a(text, k);
  const Feladat &f = a.m.feladat;
  ASSERT_TRUE(a.m.megorzes.kesz);
  ASSERT_EQ(a.m.megorzes.elveszettek.size(), 2u);
  ASSERT_EQ(a.m.megorzes.megalltak.size(), 2u);
  EXPECT_EQ(f.jobbNeve(f.rekordok[a.m.megorzes.elveszettek[0]]), "Z");
  EXPECT_EQ(f.jobbNeve(f.rekordok[a.m.megorzes.elveszettek[1]]), "Y");
  EXPECT_EQ(a.names(a.m.megorzes.megalltak[1]).size(), 301u);
  EXPECT_EQ(a.m.megorzes.megalltak[0], a.m.megorzes.megalltak[1]);
  // Room to read F, not to search it: no answer.
  k.elemzesMunka = 20000;
  Analysed out(text, k);
  EXPECT_FALSE(out.m.megorzes.kesz);
}

TEST(Analyses, PastTheRecordsKeptLinesAreCountedAndWarnedOfButNotAnalysed) {
  // Three records kept; the lines after them are still counted, listed
  // and warned of, with their own line numbers, and the verdict is the
  // checker's own. F is not whole: nothing that needs it is answered.
  const std::string text = "A,B\nB,C\n\nB->C\nB->A,C\n\nC->A\nC->Q\nA->B\n";
  Korlatok k;
  k.modellRekord = 3;
  Analysed a(text, k);
  EXPECT_FALSE(a.m.feladat.teljes);
  EXPECT_EQ(a.m.feladat.rekordok.size(), 3u);
  EXPECT_EQ(a.m.rekordDb, 6u);
  std::vector<std::size_t> lines;
  for (const FuggosegSzoveg &fs : a.m.fuggosegSzovegek)
    lines.push_back(fs.szam);
  EXPECT_EQ(lines, (std::vector<std::size_t>{4, 5, 7, 8, 9}));
  ASSERT_EQ(a.m.figyelmeztetesek.size(), 1u);
  EXPECT_EQ(a.m.figyelmeztetesek[0].szovegSorSzam, 8u);
  EXPECT_EQ(a.m.figyelmeztetesek[0].nev, "Q");
  EXPECT_TRUE(a.m.csonka);
  EXPECT_EQ(a.e.eredmenye(), Analysed(text).e.eredmenye());
  EXPECT_FALSE(a.m.megorzes.kesz);
  EXPECT_FALSE(a.m.kulcsok.kesz);
  EXPECT_FALSE(a.m.vanKetKomponens);
  for (const KomponensElemzes &ke : a.m.komponensElemzesek)
    EXPECT_NE(ke.allapot, KomponensElemzes::Allapot::kesz);

  // A file of more records than the model holds keeps `csonkaRekord`, and
  // says so; one that the model holds keeps all, whatever that says.
  k.csonkaRekord = 1;
  Analysed fewer(text, k);
  EXPECT_EQ(fewer.m.feladat.rekordok.size(), 1u);
  EXPECT_EQ(fewer.m.korlatok.modellRekord, 1u);
  EXPECT_EQ(fewer.m.rekordDb, 6u);
  k.modellRekord = 6;
  Analysed all(text, k);
  EXPECT_TRUE(all.m.feladat.teljes);
  EXPECT_EQ(all.m.feladat.rekordok.size(), 6u);
  EXPECT_EQ(all.m.korlatok.modellRekord, 6u);
}

} // namespace

// A schema smaller than F's names: R's dependencies are those F implies
// among R's names, for every question, against the definitions on F whole.
TEST(Analyses, ASchemaSmallerThanFsNamesHasTheDependenciesFImpliesAmongThem) {
  std::mt19937 rng(45);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const std::vector<std::string> letters = {"A", "B", "C", "D", "E", "G", "H", "I"};
  auto run = [](const Set &s) {
    std::string out;
    for (const std::string &n : s)
      out += n;
    return out;
  };
  int fragments = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<Fd> fds;
    std::string f;
    for (std::size_t d = 1 + pick(7); d > 0; --d) {
      Fd fd;
      for (std::size_t n = 1 + pick(2); n > 0; --n)
        fd.bal.insert(letters[pick(letters.size())]);
      fd.jobb = letters[pick(letters.size())];
      fds.push_back(fd);
      f += (f.empty() ? "" : ", ") + run(fd.bal) + "->" + fd.jobb;
    }
    Set r;
    for (std::size_t n = 2 + pick(4); r.size() < n;)
      r.insert(letters[pick(letters.size())]);
    std::vector<Set> components = {r};
    std::string text = "R(" + joinNames(Reference::Names(r.begin(), r.end())) + "), F = {" + f + "}";
    if (pick(2)) {
      // Two components that cover R.
      std::vector<std::string> v(r.begin(), r.end());
      std::size_t cut = 1 + pick(v.size() - 1);
      components = {Set(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(cut)),
                    Set(v.begin() + static_cast<std::ptrdiff_t>(cut - 1), v.end())};
      text += ", rho = {" + run(components[0]) + ", " + run(components[1]) + "}";
    }
    SCOPED_TRACE(text);
    Lap lap = answered(text, {}, Olvasas::tankonyvi, Importalt::Olvasat::betuk);
    ASSERT_EQ(lap.feladatok.size(), 1u);
    const Megoldas &mo = *lap.feladatok[0];
    ASSERT_TRUE(mo.olvashato());
    const Magyarazat &m = mo.magyarazat();
    const bool outside = std::any_of(fds.begin(), fds.end(),
                                     [&](const Fd &d) { return !subset(d.bal, r) || !r.count(d.jobb); });
    fragments += outside;
    const std::vector<Importalt::Uzenet> &w = mo.hazi()->figyelmeztetesek;
    EXPECT_EQ(std::count_if(
                  w.begin(), w.end(),
                  [](const Importalt::Uzenet &u) { return u.fajta == Importalt::Uzenet::Fajta::vetitett; }),
              outside ? 1 : 0);
    const std::vector<Fd> inR = projection(r, fds);
    auto names = [&](const Oszlopok &o) {
      Set s;
      for (Oszlop c : o)
        s.insert(std::string(m.feladat.oszlopok[static_cast<std::size_t>(c)]));
      return s;
    };
    ASSERT_TRUE(m.kulcsok.kesz);
    std::vector<Set> keys;
    for (const Oszlopok &k : m.kulcsok.kulcsok)
      keys.push_back(names(k));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, keysOf(r, fds));
    ASSERT_EQ(m.komponensElemzesek.size(), components.size());
    for (std::size_t i = 0; i < components.size(); ++i)
      EXPECT_EQ(m.komponensElemzesek[i].normalForma, normalForm(components[i], fds)) << "component " << i + 1;
    ASSERT_TRUE(m.megorzes.kesz);
    EXPECT_EQ(m.megorzes.megorzi(), preservesAll(components, inR));
    if (components.size() == 2) {
      EXPECT_EQ(m.tankonyvi.vesztesegmentes, losslessByChase(r, components, inR));
    }
    // F as the exercise file holds it implies, among R's names, what F does.
    std::vector<Fd> read;
    for (const Feladat::Rekord &rek : m.feladat.rekordok) {
      std::vector<std::string_view> bal = m.feladat.balNevei(rek);
      Set b;
      for (std::string_view n : bal)
        b.insert(std::string(n));
      read.push_back({b, std::string(m.feladat.jobbNeve(rek))});
    }
    for (const Set &x : subsets(r))
      ASSERT_EQ(intersect(closure(x, read), r), intersect(closure(x, fds), r));
  }
  // Most rounds are fragments.
  EXPECT_GT(fragments, 200);
}

// Whether any BCNF decomposition preserves F, against the definitions:
// the largest subsets of R in BCNF, and whether they preserve F.
TEST(Design, WhetherAnyBcnfDecompositionPreservesFMatchesTheDefinitions) {
  std::mt19937 rng(46);
  int yes = 0, no = 0;
  for (int round = 0; round < 600; ++round) {
    Exercise ex = generateExercise(rng);
    SCOPED_TRACE(testing::PrintToString(ex.text));
    Analysed a(ex.text);
    const Bcnf &b = a.m.tervezes.bcnf;
    ASSERT_TRUE(b.kesz);
    ASSERT_GE(b.orzoLetezik, 0);
    std::vector<Set> inBcnf, largest;
    for (const Set &s : subsets(ex.r))
      if (!s.empty() && normalForm(s, ex.fds) == 4)
        inBcnf.push_back(s);
    for (const Set &s : inBcnf)
      if (std::none_of(inBcnf.begin(), inBcnf.end(), [&](const Set &t) { return t != s && subset(s, t); }))
        largest.push_back(s);
    std::sort(largest.begin(), largest.end());
    EXPECT_EQ(a.names(b.legnagyobbak), largest);
    const bool preserves = preservesAll(largest, ex.fds);
    EXPECT_EQ(b.orzoLetezik, preserves ? 1 : 0);
    EXPECT_EQ(b.orzoElveszett.empty(), preserves);
    (preserves ? yes : no) += 1;
  }
  // Both answers occur.
  EXPECT_GT(yes, 50);
  EXPECT_GT(no, 20);
}
