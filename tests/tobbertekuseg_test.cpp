#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "feladatlap.h"
#include "tobbertekuseg.h"

namespace {

using Tuple = unsigned; // one bit a name: a relation over the domain {0, 1}

// The definitions on relations over {0, 1}: whether r satisfies X -> A, or
// X ->> Y (for two tuples agreeing on X, the tuple of X ∪ Y from one and
// the rest from the other is in r too).
bool fdHolds(const std::vector<Tuple> &r, NevHalmaz x, NevHalmaz y) {
  for (Tuple t : r)
    for (Tuple u : r)
      if (((t ^ u) & x) == 0 && ((t ^ u) & y) != 0)
        return false;
  return true;
}
bool mvdHolds(const std::vector<Tuple> &r, NevHalmaz x, NevHalmaz y) {
  const std::set<Tuple> in(r.begin(), r.end());
  const NevHalmaz first = x | y;
  for (Tuple t : r)
    for (Tuple u : r)
      if (((t ^ u) & x) == 0 && !in.count(static_cast<Tuple>((t & first) | (u & ~first))))
        return false;
  return true;
}
bool satisfies(const std::vector<Tuple> &r, const Fuggesek &d) {
  return std::all_of(d.fd.begin(), d.fd.end(), [&](const auto &f) { return fdHolds(r, f.bal, f.jobb); }) &&
         std::all_of(d.mvd.begin(), d.mvd.end(), [&](const auto &m) { return mvdHolds(r, m.bal, m.jobb); });
}
// Whether r is the join of its projections onto the components.
bool isJoin(const std::vector<Tuple> &r, const std::vector<NevHalmaz> &components, std::size_t n) {
  const std::set<Tuple> in(r.begin(), r.end());
  for (Tuple t = 0; t < (1u << n); ++t) {
    bool inJoin = std::all_of(components.begin(), components.end(), [&](NevHalmaz c) {
      return std::any_of(r.begin(), r.end(), [&](Tuple u) { return ((t ^ u) & c) == 0; });
    });
    if (inJoin && !in.count(t))
      return false;
  }
  return true;
}
// Every relation over {0, 1} on n names.
template <typename F> void eachRelation(std::size_t n, F f) {
  const std::size_t tuples = std::size_t{1} << n;
  for (std::uint64_t set = 0; set < (std::uint64_t{1} << tuples); ++set) {
    std::vector<Tuple> r;
    for (Tuple t = 0; t < tuples; ++t)
      if (set >> t & 1)
        r.push_back(t);
    f(r);
  }
}

Fuggesek generate(std::mt19937 &rng, std::size_t n) {
  auto pick = [&](std::size_t k) { return static_cast<std::size_t>(rng() % k); };
  Fuggesek d;
  d.n = n;
  auto side = [&] {
    NevHalmaz s = 0;
    for (std::size_t k = 1 + pick(2); k > 0; --k)
      s |= NevHalmaz{1} << pick(n);
    return s;
  };
  for (std::size_t k = pick(3); k > 0; --k)
    d.fd.push_back({side(), side()});
  for (std::size_t k = 1 + pick(2); k > 0; --k)
    d.mvd.push_back({side(), side()});
  return d;
}

std::vector<NevHalmaz> components(std::mt19937 &rng, std::size_t n) {
  std::vector<NevHalmaz> c;
  NevHalmaz all = 0;
  while (all != (NevHalmaz{1} << n) - 1 || c.size() < 2) {
    NevHalmaz part = 0;
    for (std::size_t k = 1 + rng() % (n - 1); k > 0; --k)
      part |= NevHalmaz{1} << (rng() % n);
    c.push_back(part);
    all |= part;
  }
  return c;
}

// The textbooks' worked examples, with their printed answers.
TEST(FourthNormalForm, TheTextbooksWorkedExamplesGiveTheirAnswers) {
  // R(A,B,C,D), A -> B, A ->> C: AB, AC, AD.
  Fuggesek d;
  d.n = 4;
  d.fd = {{0b0001, 0b0010}};
  d.mvd = {{0b0001, 0b0100}};
  EXPECT_EQ(fuggosegiBazis(d, 0b0001), (std::vector<NevHalmaz>{0b0010, 0b0100, 0b1000}));
  Negyedik r = negyedik(d, 0b1111);
  ASSERT_TRUE(r.kesz);
  EXPECT_FALSE(r.benne);
  NegyedikFelbontas f = negyedikFelbontas(d);
  ASSERT_TRUE(f.kesz);
  std::vector<NevHalmaz> got = f.komponensek;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<NevHalmaz>{0b0011, 0b0101, 0b1001}));
  EXPECT_TRUE(f.ellenorzes.vesztesegmentes);
  EXPECT_TRUE(f.elveszettFd.empty());
  // Its chase adds four rows to the three: past a budget of rows, or of
  // pairs looked at, it is not known rather than wrong.
  EXPECT_TRUE(tobbertekuKovetes(d, {0b0011, 0b0101, 0b1001}).vesztesegmentes);
  EXPECT_FALSE(tobbertekuKovetes(d, {0b0011, 0b0101, 0b1001}, 5).kesz);
  EXPECT_FALSE(tobbertekuKovetes(d, {0b0011, 0b0101, 0b1001}, 4096, 10).kesz);
  // Person ->> child, person ->> car: (person, child), (person, car).
  Fuggesek p;
  p.n = 3;
  p.mvd = {{0b001, 0b010}, {0b001, 0b100}};
  NegyedikFelbontas g = negyedikFelbontas(p);
  ASSERT_TRUE(g.kesz);
  std::vector<NevHalmaz> parts = g.komponensek;
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, (std::vector<NevHalmaz>{0b011, 0b101}));
  // A ->> C follows by complementation from A ->> B in R(A,B,C); the
  // chase with the MVD makes AB, AC lossless where the FDs alone do not.
  Fuggesek c;
  c.n = 3;
  c.mvd = {{0b001, 0b010}};
  EXPECT_TRUE(tobbertekuKovetkezik(c, 0b001, 0b100));
  EXPECT_TRUE(tobbertekuKovetes(c, {0b011, 0b101}).vesztesegmentes);
  EXPECT_FALSE(tobbertekuKovetes(c, {0b011, 0b110}).vesztesegmentes);
}

// The textbooks' 4NF examples as a sheet (tests/fixtures/mvd-textbooks.hw)
// reads them, each decomposed as the book prints it. Where a book splits
// otherwise, the tool's own choice is said, and the book's is reached by
// choosing its violations at the page's nodes.
TEST(FourthNormalForm, TheTextbooksDecompositionsAsTheyPrintThem) {
  std::ifstream in(std::string(LJCHECK_FIXTURES) + "/mvd-textbooks.hw", std::ios::binary);
  const std::string sheet((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<Importalt> exercises = feladatlap(sheet);
  ASSERT_EQ(exercises.size(), 5u);
  using Parts = std::vector<std::set<std::string>>;
  struct Book {
    // The tool's own result, and the book's where it differs.
    Parts own, printed;
    // The book's splits, node by node: X ->> Z.
    std::vector<std::pair<std::set<std::string>, std::set<std::string>>> splits = {};
  };
  const Book books[] = {
      // Silberschatz, Korth, Sudarshan (the 4NF decomposition's example):
      // (A, B), (C, G, H), (A, I), (A, C, G), splitting (A, C, G, H, I) on
      // CG ->> H, which keeps CG -> H. The tool takes the violation of
      // fewest left-hand names first, A ->> CG, and loses CG -> H.
      {{{"A", "B"}, {"A", "C", "G"}, {"A", "H"}, {"A", "I"}},
       {{"A", "B"}, {"C", "G", "H"}, {"A", "I"}, {"A", "C", "G"}},
       {{{"A"}, {"B"}}, {{"C", "G"}, {"H"}}, {{"A"}, {"I"}}}},
      // Elmasri and Navathe: EMP_PROJECTS, EMP_DEPENDENTS.
      {{{"Ename", "Pname"}, {"Ename", "Dname"}}, {}},
      // Ullman and Widom: stars with their addresses, and with their films.
      {{{"name", "street", "city"}, {"name", "title", "year"}}, {}},
      // Ramakrishnan and Gehrke: CT and CB.
      {{{"course", "teacher"}, {"course", "book"}}, {}},
      // Silberschatz et al.: inst_child and inst_phone.
      {{{"ID", "child_name"}, {"ID", "phone"}}, {}},
  };
  for (std::size_t e = 0; e < exercises.size(); ++e) {
    SCOPED_TRACE(exercises[e].cimke);
    std::optional<HaziFuggesek> hf = haziFuggesei(exercises[e]);
    ASSERT_TRUE(hf);
    auto names = [&](NevHalmaz h) {
      std::set<std::string> s;
      for (std::size_t i = 0; i < hf->nevek.size(); ++i)
        if (h >> i & 1)
          s.insert(hf->nevek[i]);
      return s;
    };
    auto parts = [&](const NegyedikFelbontas &f) {
      Parts p;
      for (NevHalmaz c : f.komponensek)
        p.push_back(names(c));
      std::sort(p.begin(), p.end());
      return p;
    };
    auto sorted = [](Parts p) {
      std::sort(p.begin(), p.end());
      return p;
    };
    const NegyedikFelbontas own = negyedikFelbontas(hf->d);
    ASSERT_TRUE(own.kesz);
    EXPECT_EQ(parts(own), sorted(books[e].own));
    EXPECT_TRUE(own.ellenorzes.vesztesegmentes);
    if (books[e].printed.empty())
      continue;
    // The book's splits chosen where they split, node by node.
    std::vector<std::size_t> choices;
    NegyedikFelbontas f = own;
    for (const auto &[x, z] : books[e].splits) {
      std::size_t node = 0;
      while (node < f.fa.size() && !(f.fa[node].vagott && node >= choices.size()))
        ++node;
      ASSERT_LT(node, f.fa.size());
      // X ->> Z and X ->> (the rest) split alike: one stands for both.
      const auto &v = f.fa[node].sertesek;
      const NevHalmaz s = f.fa[node].oszlopok;
      auto split = [&](NevHalmaz a, NevHalmaz b) {
        return std::set<std::set<std::string>>{names(a | b), names(s & ~b)};
      };
      NevHalmaz bx = 0, bz = 0;
      for (std::size_t i = 0; i < hf->nevek.size(); ++i) {
        bx |= x.count(hf->nevek[i]) ? NevHalmaz{1} << i : 0;
        bz |= z.count(hf->nevek[i]) ? NevHalmaz{1} << i : 0;
      }
      auto hol = std::find_if(v.begin(), v.end(),
                              [&](const auto &w) { return split(w.first, w.second) == split(bx, bz); });
      ASSERT_NE(hol, v.end()) << "node " << node;
      choices.resize(node + 1, 0);
      choices[node] = static_cast<std::size_t>(hol - v.begin());
      f = negyedikFelbontas(hf->d, choices);
    }
    EXPECT_EQ(parts(f), sorted(books[e].printed));
    EXPECT_TRUE(f.ellenorzes.vesztesegmentes);
    EXPECT_TRUE(f.elveszettFd.empty());
  }
}

// Against the relations over {0, 1} that satisfy D: what the analyses say
// follows holds in each of them (the chase's lossless, the basis's MVDs,
// the closure's FDs), and what they say does not follow fails in one of
// them where two values can show it.
TEST(FourthNormalForm, TheChaseTheBasisAndTheClosureHoldInEveryRelation) {
  std::mt19937 rng(49);
  int lossless = 0, lossy = 0;
  for (int round = 0; round < 400; ++round) {
    const std::size_t n = 3;
    Fuggesek d = generate(rng, n);
    std::vector<NevHalmaz> comps = components(rng, n);
    TobbKovetes chase = tobbertekuKovetes(d, comps);
    ASSERT_TRUE(chase.kesz);
    (chase.vesztesegmentes ? lossless : lossy) += 1;
    bool joinFails = false;
    std::vector<std::vector<Tuple>> models;
    eachRelation(n, [&](const std::vector<Tuple> &r) {
      if (!satisfies(r, d))
        return;
      models.push_back(r);
      joinFails = joinFails || !isJoin(r, comps, n);
    });
    EXPECT_EQ(chase.vesztesegmentes, !joinFails) << round;
    for (NevHalmaz x = 0; x < (1u << n); ++x) {
      const NevHalmaz cl = lezaras(d, x);
      for (NevHalmaz y = 1; y < (1u << n); ++y) {
        const bool mvd = tobbertekuKovetkezik(d, x, y);
        EXPECT_EQ(tobbertekuKovetkezmeny(d, x, y, true).kovetkezik, mvd);
        EXPECT_EQ(tobbertekuKovetkezmeny(d, x, y, false).kovetkezik, (cl & y) == y);
        const bool mvdEverywhere = std::all_of(
            models.begin(), models.end(), [&](const std::vector<Tuple> &r) { return mvdHolds(r, x, y); });
        EXPECT_EQ(mvd, mvdEverywhere) << round << ": " << x << " ->> " << y;
        const bool fd = (cl & y) == y;
        const bool fdEverywhere = std::all_of(models.begin(), models.end(),
                                              [&](const std::vector<Tuple> &r) { return fdHolds(r, x, y); });
        EXPECT_EQ(fd, fdEverywhere) << round << ": " << x << " -> " << y;
      }
    }
  }
  EXPECT_GT(lossless, 20);
  EXPECT_GT(lossy, 20);
}

// Where the chase ends without a row of a's, its rows are a counterexample:
// they satisfy every FD and MVD, and the join of their projections holds
// the row of a's they lack. Replaying the listed steps on the first
// tableau gives the rows at the end.
TEST(FourthNormalForm, TheChaseStepsReplayAndALossyEndIsACounterexample) {
  using Row = std::vector<int>;
  auto agree = [](const Row &a, const Row &b, NevHalmaz h) {
    for (std::size_t j = 0; j < a.size(); ++j)
      if ((h >> j & 1) && a[j] != b[j])
        return false;
    return true;
  };
  std::mt19937 rng(51);
  int counterexamples = 0;
  for (int round = 0; round < 500; ++round) {
    const std::size_t n = 3 + rng() % 3;
    Fuggesek d = generate(rng, n);
    std::vector<NevHalmaz> comps = components(rng, n);
    TobbKovetes chase = tobbertekuKovetes(d, comps);
    ASSERT_TRUE(chase.kesz);
    std::vector<Row> rows;
    for (std::size_t i = 0; i < comps.size(); ++i) {
      Row r(n);
      for (std::size_t j = 0; j < n; ++j)
        r[j] = comps[i] >> j & 1 ? 0 : static_cast<int>(i + 1);
      rows.push_back(r);
    }
    if (chase.lepesDb <= TobbKovetes::lepesKorlat) {
      for (const TobbKovetes::Lepes &l : chase.lepesek) {
        ASSERT_LT(std::max(l.sor1, l.sor2), rows.size());
        if (l.tobberteku) {
          const Fuggesek::Fuggoseg &m = d.mvd[l.fuggoseg];
          ASSERT_TRUE(agree(rows[l.sor1], rows[l.sor2], m.bal));
          ASSERT_EQ(l.ujSor, rows.size());
          Row added(n);
          for (std::size_t j = 0; j < n; ++j)
            added[j] = (m.bal | m.jobb) >> j & 1 ? rows[l.sor1][j] : rows[l.sor2][j];
          EXPECT_EQ(added, l.sor);
          rows.push_back(added);
        } else {
          ASSERT_TRUE(agree(rows[l.sor1], rows[l.sor2], d.fd[l.fuggoseg].bal));
          for (Row &r : rows)
            if (r[l.oszlop] == l.regi)
              r[l.oszlop] = l.uj;
        }
      }
      EXPECT_EQ(rows, chase.sorok) << round;
    }
    const Row as(n, 0);
    EXPECT_EQ(chase.teljesSor >= 0 && chase.sorok[static_cast<std::size_t>(chase.teljesSor)] == as,
              chase.vesztesegmentes);
    if (chase.vesztesegmentes)
      continue;
    ++counterexamples;
    const std::vector<Row> &r = chase.sorok;
    for (const Row &t : r)
      for (const Row &u : r) {
        for (const Fuggesek::Fuggoseg &f : d.fd)
          EXPECT_TRUE(!agree(t, u, f.bal) || agree(t, u, f.jobb)) << round;
        for (const Fuggesek::Fuggoseg &m : d.mvd) {
          if (!agree(t, u, m.bal))
            continue;
          Row w(n);
          for (std::size_t j = 0; j < n; ++j)
            w[j] = (m.bal | m.jobb) >> j & 1 ? t[j] : u[j];
          EXPECT_NE(std::find(r.begin(), r.end(), w), r.end()) << round;
        }
      }
    EXPECT_EQ(std::find(r.begin(), r.end(), as), r.end());
    for (NevHalmaz c : comps)
      EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const Row &t) { return agree(t, as, c); }));
  }
  EXPECT_GT(counterexamples, 50);
}

// 4NF against the restriction of D+: S is in 4NF when every X ⊆ S with a
// nontrivial X ->> (W ∩ S) is a superkey of S; each 4NF decomposition is
// lossless (in every relation) and each of its parts in 4NF.
TEST(FourthNormalForm, TheTestAndTheDecompositionMatchTheirDefinitions) {
  std::mt19937 rng(50);
  for (int round = 0; round < 300; ++round) {
    const std::size_t n = 3 + rng() % 2;
    Fuggesek d = generate(rng, n);
    for (NevHalmaz s = 1; s <= d.mind(); ++s) {
      bool in4nf = true;
      for (NevHalmaz x = s;; x = (x - 1) & s) {
        const bool superkey = (lezaras(d, x) & s) == s;
        for (NevHalmaz w = 0; w <= d.mind() && !superkey; ++w) {
          const NevHalmaz z = w & s;
          if ((z & ~x) != 0 && (x | z) != s && tobbertekuKovetkezik(d, x, w))
            in4nf = false;
        }
        if (x == 0)
          break;
      }
      const Negyedik nf = negyedik(d, s);
      ASSERT_TRUE(nf.kesz);
      EXPECT_EQ(nf.benne, in4nf) << round << ": " << s;
    }
    // Whichever violation splits each node.
    std::vector<std::size_t> choices;
    for (std::size_t k = rng() % 4; k > 0; --k)
      choices.push_back(rng() % 3);
    NegyedikFelbontas f = negyedikFelbontas(d, choices);
    ASSERT_TRUE(f.kesz);
    for (std::size_t i = 0; i < f.fa.size(); ++i) {
      const NegyedikFelbontas::Csomopont &node = f.fa[i];
      if (!node.vagott)
        continue;
      ASSERT_LT(node.valasztott, node.sertesek.size());
      EXPECT_EQ(node.valasztott, i < choices.size() && choices[i] < node.sertesek.size() ? choices[i] : 0u);
      EXPECT_EQ(std::make_pair(node.x, node.z), node.sertesek[node.valasztott]);
      // Each listed violation is one: X no superkey of the node, and
      // X ->> W in D+ with Z = (W ∩ node) - X, neither empty nor the rest.
      for (const auto &[x, z] : node.sertesek) {
        EXPECT_NE(lezaras(d, x) & node.oszlopok, node.oszlopok);
        bool restricted = false;
        for (NevHalmaz w = 0; w <= d.mind() && !restricted; ++w)
          restricted = (w & node.oszlopok & ~x) == z && tobbertekuKovetkezik(d, x, w);
        EXPECT_TRUE(restricted);
        EXPECT_TRUE(z != 0 && (x & z) == 0 && (x | z) != node.oszlopok);
      }
    }
    for (NevHalmaz c : f.komponensek)
      EXPECT_TRUE(negyedik(d, c).benne) << c;
    EXPECT_TRUE(f.ellenorzes.vesztesegmentes);
    if (n == 3) {
      bool joinFails = false;
      eachRelation(n, [&](const std::vector<Tuple> &r) {
        joinFails = joinFails || (satisfies(r, d) && !isJoin(r, f.komponensek, n));
      });
      EXPECT_FALSE(joinFails) << round;
    }
  }
}

} // namespace
