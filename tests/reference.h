#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ellenorzo.h"
#include "fake_fs.h"
#include "importalas.h"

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
  // Each application that changed a cell: the pass, the dependency's
  // index, and the rows that gained each of its right-hand names.
  struct Step {
    int pass;
    std::size_t dep;
    std::vector<std::pair<std::string, std::vector<int>>> gains;
  };
  std::vector<Step> steps;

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

  bool apply(std::size_t dep) {
    const Dependency &f = deps[dep];
    bool fires = false;
    for (std::size_t r = 0; r < rows.size(); ++r)
      fires = fires || (distinguished(r, f.bal) && distinguished(r, f.jobb));
    if (!fires)
      return false;
    Step step{passes, dep, {}};
    for (const std::string &name : f.jobb)
      step.gains.push_back({name, {}});
    bool changed = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      bool left = distinguished(r, f.bal);
      for (std::size_t k = 0; k < f.jobb.size(); ++k) {
        int c = column(f.jobb[k]);
        if (left && table[r][static_cast<std::size_t>(c)] == -1) {
          table[r][static_cast<std::size_t>(c)] = c + 1;
          step.gains[k].second.push_back(static_cast<int>(r));
          changed = true;
        }
      }
    }
    if (changed)
      steps.push_back(step);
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
      for (std::size_t d = 0; d < deps.size(); ++d)
        changed = apply(d) || changed;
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
// columns, if any. Numbers as oszlopa gives them after the test sorted
// the columns.
inline std::vector<StoredLine> expectedStoredLines(const Ellenorzo &e) {
  std::vector<StoredLine> lines;
  const Oszlop oszlopDb = e.tablaja().oszlopDb();
  fuggosegSzovegenkent(e.fuggosegSzakasz(), [&](std::size_t, std::string_view sor) {
    StoredLine line;
    bool minden = true;
    fuggosegReszei(
        sor,
        [&](std::string_view nev) {
          line.first.push_back(e.oszlopa(nev));
          minden = minden && line.first.back() < oszlopDb;
        },
        [&](std::string_view nev) {
          if (e.oszlopa(nev) < oszlopDb)
            line.second.push_back(e.oszlopa(nev));
        });
    if (minden && !line.second.empty())
      lines.push_back(line);
    return true;
  });
  return lines;
}

// The plain reference run to its end on `rows` and `deps`.
inline Reference reference(std::vector<Reference::Names> rows, std::vector<Reference::Dependency> deps) {
  Reference ref;
  ref.rows = std::move(rows);
  ref.deps = std::move(deps);
  ref.run();
  return ref;
}

// Names as a line writes them: separated by commas.
inline std::string joinNames(const Reference::Names &l) {
  std::string s;
  for (std::size_t i = 0; i < l.size(); ++i)
    s += (i ? "," : "") + l[i];
  return s;
}

struct Generated {
  std::string text;
  std::vector<Reference::Names> rows;
  std::vector<Reference::Dependency> deps;
};

// Random inputs over a small alphabet, so that names repeat, dependencies
// chain, and empty names and names that are no columns turn up. `sorok`
// rows, or up to six when 0; `hianyos` puts a name that no dependency
// mentions into row 0 and another into row 1, so that no row can become
// complete and the whole fixpoint is compared.
inline Generated generate(std::mt19937 &rng, std::size_t sorok = 0, bool hianyos = false) {
  const std::vector<std::string> alphabet = {"A", "B", "C", "D", "E", "F", "G", "H", "", "a", " A", "\xE9"};
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  std::size_t names = 2 + pick(alphabet.size() - 1);
  auto name = [&] { return alphabet[pick(names)]; };
  auto list = [&](std::size_t most) {
    Reference::Names l(1 + pick(most));
    for (std::string &n : l)
      n = name();
    return l;
  };
  Generated g;
  for (std::size_t r = 0, db = sorok != 0 ? sorok : pick(7); r < db; ++r) {
    Reference::Names row = list(5);
    if (row.size() == 1 && row[0].empty())
      row[0] = "A";
    if (hianyos && r < 2)
      row.push_back(r == 0 ? "Y" : "Z");
    g.rows.push_back(row);
    g.text += joinNames(row) + "\n";
  }
  g.text += "\n";
  for (std::size_t d = pick(12); d > 0; --d) {
    Reference::Names bal = list(3), jobb = list(3);
    if (pick(8) == 0)
      jobb[0] = "Q"; // never a column
    g.text += joinNames(bal) + "->" + joinNames(jobb) + (pick(6) == 0 ? "\n\n" : "\n");
    for (const std::string &y : jobb)
      g.deps.push_back({bal, {y}});
  }
  return g;
}

// Whether a checked run ended where the chase may end: at a complete row,
// or at a fixpoint, where one more plain pass over every record changes
// nothing. A chase that passed over a line it should have looked at fails
// this even when the verdict happens to come out right. May change the
// tableau, and then the run is spoilt for further checks.
inline bool endedAtFixpoint(Ellenorzo &e) {
  bool teljes = e.tablaja().elsoTeljesSor() >= 0;
  if (e.eredmenye() != (teljes ? Ellenorzo::vesztesegmentes : Ellenorzo::nemVesztesegmentes))
    return false;
  if (teljes)
    return true;
  for (const FF &f : e.fuggosegLista())
    if (e.sorraFeltetel(f))
      return false;
  return true;
}

// Inputs of the shapes that reach the fast chase's later sweeps, which the
// uniform ones above rarely do: chains listed against their flow (so that
// sweeps in input order advance one link each and the flow order takes
// over), closed by cycles back into the chain, with lines of several
// right-hand names, repeated and trivial lines, and some uniform noise.
inline Generated generateFlow(std::mt19937 &rng) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const std::size_t n = 5 + pick(14);
  auto S = [](std::size_t i) { return "S" + std::to_string(i); };
  Generated g;
  std::vector<std::pair<Reference::Names, Reference::Names>> lines;
  // The chain's links, and a row that can never complete now and then.
  std::vector<Reference::Names> rows;
  for (std::size_t i = 0; i + 1 < n; ++i)
    rows.push_back({S(i), S(i + 1)});
  rows[0].push_back("X");
  if (pick(3) == 0)
    rows[pick(rows.size())].push_back("Z");
  if (pick(2) == 0)
    rows.push_back({"Y", "V"});
  if (pick(3) == 0)
    std::shuffle(rows.begin(), rows.end(), rng);
  for (Reference::Names &r : rows)
    g.text += joinNames(r) + "\n";
  g.rows = std::move(rows);
  // Links against the flow, some with a second right-hand name.
  for (std::size_t i = n - 1; i-- > 0;) {
    Reference::Names jobb = {S(i + 1)};
    if (pick(4) == 0)
      jobb.push_back(pick(2) ? "X" : S(pick(n)));
    lines.push_back({{S(i)}, jobb});
  }
  // A cycle closing on the chain's end, listed before or after it.
  if (pick(2) == 0) {
    std::vector<std::pair<Reference::Names, Reference::Names>> cycle = {
        {{S(n - 1)}, {"Y"}}, {{"Y"}, {"X", "V"}}, {{"V"}, {"Y"}}};
    lines.insert(pick(2) ? lines.begin() : lines.end(), cycle.begin(), cycle.end());
  }
  // Trivial and repeated lines, and a little noise, anywhere.
  for (std::size_t k = pick(4); k > 0; --k) {
    std::string a = S(pick(n));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size() + 1)), {{a}, {a}});
  }
  for (std::size_t k = pick(3); k > 0; --k)
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size() + 1)),
                 lines[pick(lines.size())]);
  for (std::size_t k = pick(3); k > 0; --k)
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size() + 1)),
                 {{S(pick(n)), "X"}, {S(pick(n))}});
  g.text += "\n";
  for (const auto &[bal, jobb] : lines) {
    g.text += joinNames(bal) + "->" + joinNames(jobb) + "\n";
    for (const std::string &y : jobb)
      g.deps.push_back({bal, {y}});
  }
  return g;
}

// Where ljcheck's own reader disagrees with what the importer says its
// exercise file holds: the components (their names, where the file holds
// them as the importer reports them: UTF-8, or plain ASCII) and the count of
// dependency records. Empty when they agree.
inline std::string readBackDiffers(const Importalt &im) {
  Beolvasott b(im.fajl);
  b.e.elokeszites();
  if (b.e.tablaja().sorDb() != static_cast<std::int32_t>(im.komponensek.size()))
    return "the file's components differ from those reported";
  for (std::size_t i = 0; i < im.komponensek.size(); ++i) {
    std::vector<std::string> got;
    for (std::string_view n : b.e.sorNevei(i))
      got.emplace_back(n);
    const std::vector<std::string> &want = im.komponensek[i];
    bool ascii = std::all_of(want.begin(), want.end(), [](const std::string &n) {
      return std::all_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    });
    if (got.size() != want.size() || ((im.utf8 || ascii) && got != want))
      return "component " + std::to_string(i + 1) + "'s names differ from those reported";
  }
  // A fragment's file holds what F implies among R's names, not F as typed.
  if (im.rKivul)
    return {};
  std::size_t records = 0;
  for (const Importalt::Fuggoseg &f : im.fuggosegek)
    records += f.jobb.size();
  if (b.e.fuggosegLista().size() != records)
    return "the file's dependency records differ from those reported";
  return {};
}
