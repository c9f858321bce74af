#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
