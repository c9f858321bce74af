#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "definitions.h"
#include "gyartas.h"

namespace {

const char *describe(int v) { return v < 0 ? "either" : v ? "yes" : "no"; }

// Every combination of properties, on a few sizes of R: each exercise made
// has exactly the properties asked for, by the definitions, and is one an
// exercise would give.
TEST(Exercises, EachHasExactlyThePropertiesAskedFor) {
  for (int vm : {-1, 0, 1})
    for (int mo : {-1, 0, 1})
      for (int forma : {0, 2, 3, 4})
        for (bool nelkul : {false, true}) {
          if (nelkul && (vm >= 0 || mo >= 0))
            continue;
          Megrendeles r;
          r.mag = static_cast<std::uint64_t>(100 * (vm + 1) + 10 * (mo + 1) + forma);
          r.darab = nelkul ? 100 : 200;
          r.nevDb = 4 + static_cast<std::size_t>((vm + mo + forma + 3) % 3);
          r.vesztesegmentes = vm;
          r.megorzo = mo;
          r.forma = forma;
          r.felbontasNelkul = nelkul;
          r.szavak = (vm + forma) % 2 != 0;
          SCOPED_TRACE(std::string("lossless ") + describe(vm) + ", preserving " + describe(mo) + ", form " +
                       std::to_string(forma) + (nelkul ? ", no decomposition" : ""));
          Akadaly a;
          std::vector<Gyartott> made = gyartas(r, a);
          ASSERT_EQ(a.fajta, Akadaly::Fajta::nincs) << akadalySzovege(a);
          ASSERT_EQ(made.size(), r.darab);
          std::set<std::string> texts;
          for (const Gyartott &g : made) {
            SCOPED_TRACE(g.szoveg);
            EXPECT_TRUE(texts.insert(g.szoveg).second);
            EXPECT_TRUE(g.importalt.hibak.empty());
            ReadBack b = readBack(g.importalt);
            ASSERT_EQ(b.r.size(), r.nevDb);
            ASSERT_FALSE(b.fds.empty());
            for (const Fd &f : b.fds)
              EXPECT_FALSE(f.bal.count(f.jobb)) << "a trivial dependency";
            if (nelkul) {
              EXPECT_TRUE(g.importalt.felbontasNelkul);
              if (forma) {
                EXPECT_EQ(normalForm(b.r, b.fds), forma);
              }
              continue;
            }
            ASSERT_GE(b.components.size(), 2u);
            Set covered;
            for (std::size_t i = 0; i < b.components.size(); ++i) {
              covered.insert(b.components[i].begin(), b.components[i].end());
              EXPECT_NE(b.components[i], b.r);
              for (std::size_t j = 0; j < b.components.size(); ++j)
                EXPECT_TRUE(i == j || !subset(b.components[i], b.components[j]))
                    << "a component inside another";
            }
            EXPECT_EQ(covered, b.r);
            bool lossless = losslessByChase(b.r, b.components, b.fds);
            if (vm >= 0) {
              EXPECT_EQ(lossless, vm == 1);
            }
            bool preserving = preservesAll(b.components, b.fds);
            if (mo >= 0) {
              EXPECT_EQ(preserving, mo == 1);
            }
            if (forma) {
              EXPECT_TRUE(std::any_of(b.components.begin(), b.components.end(),
                                      [&](const Set &u) { return normalForm(u, b.fds) == forma; }));
            }
          }
        }
}

// With --mvd: each MVD says what the FDs do not (by the FDs alone X ->> Y
// holds only where Y - X or the rest lies in X+), its left side is no
// superkey, and, on three names, lossless is what every relation over
// {0, 1} satisfying both kinds says (each is the join of its projections).
TEST(Exercises, WithMultivaluedDependenciesEachSaysSomethingAndLosslessIsByBothKinds) {
  for (int vm : {-1, 0, 1})
    for (std::size_t names : {3u, 5u}) {
      // On three names, none is lossy (the order is refused).
      if (vm == 0 && names == 3)
        continue;
      Megrendeles r;
      r.mag = 49 + static_cast<std::uint64_t>(vm + 1);
      r.darab = 30;
      r.nevDb = names;
      r.vesztesegmentes = vm;
      r.tobberteku = true;
      SCOPED_TRACE(std::string("lossless ") + describe(vm) + ", names " + std::to_string(names));
      Akadaly a;
      std::vector<Gyartott> made = gyartas(r, a);
      ASSERT_EQ(a.fajta, Akadaly::Fajta::nincs) << akadalySzovege(a);
      ASSERT_EQ(made.size(), r.darab);
      for (const Gyartott &g : made) {
        SCOPED_TRACE(g.szoveg);
        ReadBack b = readBack(g.importalt);
        const std::vector<Importalt::Fuggoseg> &mvds = g.importalt.tobbertekuek;
        // No FD follows by coalescence that F alone lacks: the FD answers stay exact.
        for (const Importalt::Uzenet &u : g.importalt.figyelmeztetesek)
          EXPECT_NE(u.fajta, Importalt::Uzenet::Fajta::osszevonasFd) << u.nev;
        ASSERT_GE(mvds.size(), 1u);
        ASSERT_LE(mvds.size(), 2u);
        for (const Importalt::Fuggoseg &m : mvds) {
          const Set x(m.bal.begin(), m.bal.end()), y(m.jobb.begin(), m.jobb.end());
          Set rest, yx;
          for (const std::string &n : b.r)
            if (!x.count(n))
              (y.count(n) ? yx : rest).insert(n);
          const Set cl = closure(x, b.fds);
          EXPECT_FALSE(subset(yx, cl) || subset(rest, cl)) << "implied by the FDs alone";
          EXPECT_NE(cl, b.r) << "a superkey on the left";
        }
        if (names != 3)
          continue;
        // Relations over {0, 1}: a tuple a bit per name, in R's order.
        std::vector<std::string> order(b.r.begin(), b.r.end());
        auto bits = [&](const std::vector<std::string> &side) {
          unsigned h = 0;
          for (const std::string &n : side)
            h |= 1u << (std::find(order.begin(), order.end(), n) - order.begin());
          return h;
        };
        bool allJoins = true;
        for (unsigned set = 0; set < 256; ++set) {
          std::vector<unsigned> rel;
          for (unsigned t = 0; t < 8; ++t)
            if (set >> t & 1)
              rel.push_back(t);
          auto in = [&](unsigned t) { return std::find(rel.begin(), rel.end(), t) != rel.end(); };
          bool sat = true;
          for (const Fd &f : b.fds) {
            const unsigned l = bits({f.bal.begin(), f.bal.end()}), rr = bits({f.jobb});
            for (unsigned t : rel)
              for (unsigned u : rel)
                sat = sat && (((t ^ u) & l) != 0 || ((t ^ u) & rr) == 0);
          }
          for (const Importalt::Fuggoseg &m : mvds) {
            const unsigned l = bits(m.bal), first = l | bits(m.jobb);
            for (unsigned t : rel)
              for (unsigned u : rel)
                sat = sat && (((t ^ u) & l) != 0 || in((t & first) | (u & ~first & 7u)));
          }
          if (!sat)
            continue;
          for (unsigned t = 0; t < 8 && allJoins; ++t) {
            bool join = true;
            for (const Set &c : b.components) {
              const unsigned cb = bits({c.begin(), c.end()});
              join = join &&
                     std::any_of(rel.begin(), rel.end(), [&](unsigned u) { return ((t ^ u) & cb) == 0; });
            }
            allJoins = !join || in(t);
          }
        }
        if (vm >= 0) {
          EXPECT_EQ(allJoins, vm == 1);
        }
      }
    }
}

// The same seed gives the same exercises; another seed, others; the first
// exercises of an order are those of a smaller one.
// Difficulty: at most --max-keys keys of R; and across a set, without a
// form asked for, each normal form the answer to at least a fifth of the
// normal-form questions, by the definitions, where the names allow it.
TEST(Exercises, KeysAreBoundedAndNormalFormsSpreadAcrossASet) {
  for (bool words : {false, true})
    for (bool nelkul : {false, true}) {
      Megrendeles r;
      r.mag = 71 + words + 2 * nelkul;
      r.darab = 100;
      r.nevDb = 5 + words;
      r.szavak = words;
      r.felbontasNelkul = nelkul;
      r.kulcsKorlat = nelkul ? 0 : 2;
      SCOPED_TRACE(std::string(words ? "words" : "letters") + (nelkul ? ", no decomposition" : ""));
      Akadaly a;
      std::vector<Gyartott> made = gyartas(r, a);
      ASSERT_EQ(a.fajta, Akadaly::Fajta::nincs) << akadalySzovege(a);
      std::size_t forms[5] = {0, 0, 0, 0, 0}, all = 0;
      for (const Gyartott &g : made) {
        ReadBack b = readBack(g.importalt);
        if (r.kulcsKorlat) {
          EXPECT_LE(keysOf(b.r, b.fds).size(), r.kulcsKorlat) << g.szoveg;
        }
        for (const Set &u : nelkul ? std::vector<Set>{b.r} : b.components) {
          ++forms[normalForm(u, b.fds)];
          ++all;
        }
      }
      for (int f = 1; f <= 4; ++f)
        EXPECT_GE(forms[f] * 5, all) << "form " << f << ": " << forms[f] << " of " << all;
    }
  // Fewer names than a form needs: what the names allow, and no failure.
  Megrendeles small;
  small.darab = 20;
  small.nevDb = 3;
  Akadaly a;
  EXPECT_EQ(gyartas(small, a).size(), 20u);
  EXPECT_EQ(a.fajta, Akadaly::Fajta::nincs);
}

TEST(Exercises, TheSeedDecidesEveryExercise) {
  Megrendeles r;
  r.mag = 2027;
  r.darab = 5;
  Akadaly a;
  std::vector<Gyartott> first = gyartas(r, a), again = gyartas(r, a);
  r.darab = 2;
  std::vector<Gyartott> fewer = gyartas(r, a);
  r.mag = 2028;
  std::vector<Gyartott> other = gyartas(r, a);
  ASSERT_EQ(first.size(), 5u);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(first[i].szoveg, again[i].szoveg);
  for (std::size_t i = 0; i < fewer.size(); ++i)
    EXPECT_EQ(first[i].szoveg, fewer[i].szoveg);
  EXPECT_NE(first[0].szoveg, other[0].szoveg);
}

// What cannot exist is refused before any search, with the property that
// needs more names, or the two that exclude each other.
TEST(Exercises, WhatCannotExistIsRefusedWithAReason) {
  struct Case {
    std::size_t names;
    int lossless, preserving, form;
    bool noDecomposition;
    const char *reason;
  };
  const Case cases[] = {
      {1, 0, -1, 0, false, "--lossy needs at least 2 names"},
      {1, -1, -1, 0, true, "an exercise needs at least 2 names"},
      {2, -1, -1, 2, false, "--form 2NF needs at least 4 names"},
      {3, -1, -1, 3, false, "--form 3NF needs at least 4 names"},
      {2, -1, -1, 2, true, "--form 2NF needs at least 3 names"},
      {2, 1, -1, 0, false, "--lossless needs at least 3 names"},
      {2, -1, 1, 0, false, "--preserving needs at least 3 names"},
      {5, 1, -1, 0, true, "--no-decomposition and --lossless exclude each other"},
      {5, -1, 0, 0, true, "--no-decomposition and --not-preserving exclude each other"},
      {26, -1, -1, 0, false, "there are at most 25 names"},
  };
  auto order = [](const Case &c) {
    Megrendeles r;
    r.nevDb = c.names;
    r.vesztesegmentes = c.lossless;
    r.megorzo = c.preserving;
    r.forma = c.form;
    r.felbontasNelkul = c.noDecomposition;
    return r;
  };
  for (const Case &c : cases) {
    Akadaly a;
    EXPECT_TRUE(gyartas(order(c), a).empty());
    EXPECT_EQ(akadalySzovege(a), c.reason);
  }
  // Every letter but F, which names the set of dependencies.
  Megrendeles all;
  all.nevDb = 25;
  Akadaly a;
  std::vector<Gyartott> made = gyartas(all, a);
  ASSERT_EQ(made.size(), 1u);
  const std::string schema = made[0].szoveg.substr(0, made[0].szoveg.find(')') + 1);
  EXPECT_EQ(schema, "R(A,B,C,D,E,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z)");
  // At the fewest names each property needs, the search finds it.
  for (const Case &c :
       {Case{2, 0, 0, 4, false, ""}, Case{3, 1, 0, 0, false, ""}, Case{3, 0, 1, 0, false, ""},
        Case{4, -1, -1, 2, false, ""}, Case{4, -1, -1, 3, false, ""}, Case{3, -1, -1, 3, true, ""}}) {
    Akadaly a;
    EXPECT_EQ(gyartas(order(c), a).size(), 1u) << c.names << " names: " << akadalySzovege(a);
  }
}

} // namespace
