#pragma once

// The exercise's questions by their definitions, on names, for the tests to
// hold the analyses, the design and the marking against.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fake_fs.h"
#include "gyartas.h"
#include "importalas.h"
#include "magyarazat.h"
#include "megoldas.h"
#include "reference.h"

// The analyses by their definitions, on names, slowly: closures by passes
// until nothing changes, projections and keys by every subset.
using Set = std::set<std::string>;
struct Fd {
  Set bal;
  std::string jobb;
};

inline Set closure(Set x, const std::vector<Fd> &fds) {
  for (bool changed = true; changed;) {
    changed = false;
    for (const Fd &f : fds)
      if (std::includes(x.begin(), x.end(), f.bal.begin(), f.bal.end()) && x.insert(f.jobb).second)
        changed = true;
  }
  return x;
}

inline std::vector<Set> subsets(const Set &s) {
  std::vector<std::string> v(s.begin(), s.end());
  std::vector<Set> out;
  for (std::size_t mask = 0; mask < (std::size_t{1} << v.size()); ++mask) {
    Set x;
    for (std::size_t i = 0; i < v.size(); ++i)
      if (mask >> i & 1)
        x.insert(v[i]);
    out.push_back(x);
  }
  return out;
}

inline Set intersect(const Set &a, const Set &b) {
  Set out;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
  return out;
}

inline bool subset(const Set &a, const Set &b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// Every nontrivial X -> A of F's projection onto `u`.
inline std::vector<Fd> projection(const Set &u, const std::vector<Fd> &fds) {
  std::vector<Fd> out;
  for (const Set &x : subsets(u))
    for (const std::string &a : intersect(closure(x, fds), u))
      if (!x.count(a))
        out.push_back({x, a});
  return out;
}

inline std::vector<Set> keysOf(const Set &u, const std::vector<Fd> &fds) {
  std::vector<Set> supers, keys;
  for (const Set &x : subsets(u))
    if (subset(u, closure(x, fds)))
      supers.push_back(x);
  for (const Set &x : supers)
    if (std::none_of(supers.begin(), supers.end(), [&](const Set &y) { return y != x && subset(y, x); }))
      keys.push_back(x);
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The highest normal form of `u` among 1..3 and 4 for BCNF, by definition.
inline int normalForm(const Set &u, const std::vector<Fd> &fds) {
  std::vector<Set> keys = keysOf(u, fds);
  Set prime;
  for (const Set &k : keys)
    prime.insert(k.begin(), k.end());
  bool bcnf = true, third = true, second = true;
  for (const Fd &f : projection(u, fds)) {
    bool superkey = subset(u, closure(f.bal, fds));
    if (superkey)
      continue;
    bcnf = false;
    if (prime.count(f.jobb))
      continue;
    third = false;
    for (const Set &k : keys)
      if (subset(f.bal, k) && f.bal != k)
        second = false;
  }
  return !second ? 1 : !third ? 2 : !bcnf ? 3 : 4;
}

// `cover`, within `u`, implies exactly what F implies there, each left side
// reduced, no dependency trivial or implied by the others.
inline void expectMinimalCover(const std::vector<Fd> &cover, const std::vector<Fd> &fds, const Set &u) {
  for (const Set &x : subsets(u))
    ASSERT_EQ(intersect(closure(x, cover), u), intersect(closure(x, fds), u));
  for (std::size_t k = 0; k < cover.size(); ++k) {
    EXPECT_FALSE(cover[k].bal.count(cover[k].jobb));
    std::vector<Fd> others = cover;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(k));
    EXPECT_FALSE(closure(cover[k].bal, others).count(cover[k].jobb));
    for (const std::string &n : cover[k].bal) {
      Set less = cover[k].bal;
      less.erase(n);
      EXPECT_FALSE(closure(less, fds).count(cover[k].jobb));
    }
  }
}

struct Exercise {
  std::string text;
  std::vector<Set> components;
  Set r;
  std::vector<Fd> fds; // the records whose names are all columns
};

// Small exercises with components of up to seven names over up to eight
// columns, and now and then a record naming a column that is not one.
inline Exercise generateExercise(std::mt19937 &rng) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const std::vector<std::string> alphabet = {"A", "B", "C", "D", "E", "F", "G", "H"};
  std::size_t names = 2 + pick(7);
  Exercise ex;
  for (std::size_t c = 1 + pick(4); c > 0; --c) {
    Reference::Names line;
    for (std::size_t n = 1 + pick(7); n > 0; --n)
      line.push_back(alphabet[pick(names)]);
    ex.components.push_back(Set(line.begin(), line.end()));
    ex.r.insert(line.begin(), line.end());
    ex.text += joinNames(line) + "\n";
  }
  ex.text += "\n";
  for (std::size_t d = pick(10); d > 0; --d) {
    Reference::Names bal, jobb;
    for (std::size_t n = 1 + pick(3); n > 0; --n)
      bal.push_back(alphabet[pick(names)]);
    for (std::size_t n = 1 + pick(2); n > 0; --n)
      jobb.push_back(pick(12) == 0 ? "Q" : alphabet[pick(names)]);
    ex.text += joinNames(bal) + "->" + joinNames(jobb) + "\n";
    Set b(bal.begin(), bal.end());
    for (const std::string &y : jobb)
      if (subset(b, ex.r) && ex.r.count(y))
        ex.fds.push_back({b, y});
  }
  return ex;
}

// An exercise file, or with `olvasas` as asked, answered as every front end
// answers it.
inline Lap answered(const std::string &text, const Korlatok &k, Olvasas olvasas = Olvasas::feladatfajl,
                    std::optional<Importalt::Olvasat> betuk = std::nullopt) {
  Igeny igeny;
  igeny.olvasas = olvasas;
  igeny.betuk = betuk;
  igeny.korlatok = k;
  return megoldas(text, "in.txt", igeny);
}

struct Analysed {
  Lap lap;
  const Megoldas &f;
  const Ellenorzo &e;
  const Magyarazat &m;
  explicit Analysed(const std::string &text, const Korlatok &k = {})
      : lap(answered(text, k)), f(*lap.feladatok[0]), e(f.ellenorzo()), m(f.magyarazat()) {}
  // A generated exercise, as its textbook notation is read back.
  explicit Analysed(const Gyartott &g)
      : lap(answered(g.szoveg, {}, Olvasas::tankonyvi, g.importalt.olvasat)), f(*lap.feladatok[0]),
        e(f.ellenorzo()), m(f.magyarazat()) {}

  Set names(const std::vector<Oszlop> &o) const {
    Set s;
    for (Oszlop c : o)
      s.insert(std::string(m.feladat.oszlopok[static_cast<std::size_t>(c)]));
    return s;
  }
  std::vector<Set> names(const std::vector<Oszlopok> &sets) const {
    std::vector<Set> out;
    for (const Oszlopok &o : sets)
      out.push_back(names(o));
    std::sort(out.begin(), out.end());
    return out;
  }
  Oszlopok columns(const Set &s) const {
    std::vector<Oszlop> o;
    for (const std::string &n : s)
      o.push_back(e.oszlopa(n));
    return halmazza(std::move(o));
  }
};

// The chase by its definition: rows of symbols, two rows that agree on a
// left side made to agree on its right (a distinguished symbol wins) until
// nothing changes; lossless when a row is all distinguished.
inline bool losslessByChase(const Set &r, const std::vector<Set> &components, const std::vector<Fd> &fds) {
  std::vector<std::map<std::string, int>> rows;
  for (std::size_t i = 0; i < components.size(); ++i) {
    std::map<std::string, int> row;
    for (const std::string &n : r)
      row[n] = components[i].count(n) ? 0 : static_cast<int>(i) + 1;
    rows.push_back(row);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (const Fd &f : fds)
      for (auto &a : rows)
        for (auto &b : rows) {
          if (&a == &b || a[f.jobb] == b[f.jobb] ||
              !std::all_of(f.bal.begin(), f.bal.end(), [&](const std::string &n) { return a[n] == b[n]; }))
            continue;
          int keep = std::min(a[f.jobb], b[f.jobb]), gone = std::max(a[f.jobb], b[f.jobb]);
          for (auto &row : rows)
            if (row[f.jobb] == gone)
              row[f.jobb] = keep;
          changed = true;
        }
  }
  return std::any_of(rows.begin(), rows.end(), [](const std::map<std::string, int> &row) {
    return std::all_of(row.begin(), row.end(), [](const auto &c) { return c.second == 0; });
  });
}

// Whether the union of F's projections onto the components implies all of
// F, the projections taken once.
inline bool preservesAll(const std::vector<Set> &components, const std::vector<Fd> &fds) {
  std::vector<Fd> union_;
  for (const Set &u : components)
    for (const Fd &p : projection(u, fds))
      union_.push_back(p);
  return std::all_of(fds.begin(), fds.end(),
                     [&](const Fd &f) { return closure(f.bal, union_).count(f.jobb) > 0; });
}

// Whether the union of F's projections onto the components implies X -> A.
inline bool preservedByProjections(const Fd &f, const std::vector<Set> &components,
                                   const std::vector<Fd> &fds) {
  std::vector<Fd> union_;
  for (const Set &u : components)
    for (const Fd &p : projection(u, fds))
      union_.push_back(p);
  return closure(f.bal, union_).count(f.jobb) > 0;
}

// An exercise as the homework reader read it back, on names.
struct ReadBack {
  Set r;
  std::vector<Set> components;
  std::vector<Fd> fds;
};

inline ReadBack readBack(const Importalt &im) {
  ReadBack b;
  b.r.insert(im.sema.begin(), im.sema.end());
  for (const auto &k : im.komponensek)
    b.components.push_back(Set(k.begin(), k.end()));
  for (const Importalt::Fuggoseg &f : im.fuggosegek)
    for (const std::string &jobb : f.jobb)
      b.fds.push_back({Set(f.bal.begin(), f.bal.end()), jobb});
  return b;
}
