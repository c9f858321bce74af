#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ellenorzo.h"

// Plain versions of what the checker does fast, for the tests and the fuzzer
// to compare against.

// The lossless-join test done the plain way: an int tableau, a linear name
// search and full passes over every dependency until a pass changes nothing.
// Slow on purpose; the fast chase is compared against it.
struct Reference {
  using Names = std::vector<std::string>;
  struct Dependency {
    Names bal;
    Names jobb;
  };

  std::vector<Names> rows;
  std::vector<Dependency> deps;

  Names columns;
  std::vector<std::vector<int>> table;
  int passes = 0;
  std::string verdict;

  int column(const std::string &name) const {
    int i = 0;
    for (const std::string &c : columns) {
      if (c == name)
        return i;
      ++i;
    }
    return i;
  }

  // A name that is no column is never distinguished.
  bool distinguished(std::size_t row, const Names &side) const {
    for (const std::string &name : side) {
      int c = column(name);
      if (c == static_cast<int>(columns.size()) || table[row][static_cast<std::size_t>(c)] == -1)
        return false;
    }
    return true;
  }

  bool apply(const Dependency &f) {
    bool fires = false;
    for (std::size_t r = 0; r < rows.size(); ++r)
      fires = fires || (distinguished(r, f.bal) && distinguished(r, f.jobb));
    if (!fires)
      return false;
    bool changed = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      bool left = distinguished(r, f.bal);
      for (const std::string &name : f.jobb) {
        int c = column(name);
        if (left && table[r][static_cast<std::size_t>(c)] == -1) {
          table[r][static_cast<std::size_t>(c)] = c + 1;
          changed = true;
        }
      }
    }
    return changed;
  }

  void run() {
    for (const Names &row : rows)
      for (const std::string &name : row)
        if (std::find(columns.begin(), columns.end(), name) == columns.end())
          columns.push_back(name);
    std::sort(columns.begin(), columns.end());
    table.assign(rows.size(), std::vector<int>(columns.size(), -1));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (const std::string &name : rows[r]) {
        int c = column(name);
        table[r][static_cast<std::size_t>(c)] = c + 1;
      }
    for (bool changed = true; changed;) {
      ++passes;
      changed = false;
      for (const Dependency &f : deps)
        changed = apply(f) || changed;
    }
    verdict = "nem vesztes\xE9"
              "gmentes";
    for (const std::vector<int> &row : table)
      if (std::find(row.begin(), row.end(), -1) == row.end()) {
        verdict = "vesztes\xE9"
                  "gmentes";
        break;
      }
  }
};

// A dependency line as the chase gets it: left and right column numbers.
using StoredLine = std::pair<std::vector<Oszlop>, std::vector<Oszlop>>;

// The lines the reader kept for the chase.
inline std::vector<StoredLine> storedLines(const Ellenorzo &e) {
  std::vector<StoredLine> lines;
  e.taroltFuggosegek([&](const auto &tar) {
    for (std::size_t poz = 0; poz < tar.vege(); poz = tar.kovetkezo(poz))
      lines.push_back(
          {{tar[poz].bal.begin(), tar[poz].bal.end()}, {tar[poz].jobb.begin(), tar[poz].jobb.end()}});
  });
  return lines;
}

// What the reader should have kept, worked out line by line from the
// transcript with the general splitting rules: every dependency line whose
// left-hand names are all columns, with its right-hand names that are
// columns, if any. Numbers as oszlopSzama gives them after the test sorted
// the columns.
inline std::vector<StoredLine> expectedStoredLines(const Ellenorzo &e) {
  std::vector<StoredLine> lines;
  const Oszlop oszlopDb = e.tablaja().oszlopokSzama();
  fuggosegSoronkent(e.fuggosegSzakasz(), [&](std::size_t, std::string_view sor) {
    StoredLine line;
    bool minden = true;
    fuggosegReszei(
        sor,
        [&](std::string_view nev) {
          line.first.push_back(e.oszlopSzama(nev));
          minden = minden && line.first.back() < oszlopDb;
        },
        [&](std::string_view nev) {
          if (e.oszlopSzama(nev) < oszlopDb)
            line.second.push_back(e.oszlopSzama(nev));
        });
    if (minden && !line.second.empty())
      lines.push_back(line);
    return true;
  });
  return lines;
}
