/*
 * Runs the chase that equates symbols in a table, and examines a final table as a counterexample
 * relation. tankonyviKovetes rewrites its own copy of the table until a row is all 0 or a whole
 * pass changes nothing. ellenpelda takes such a table, tests the dependencies on it, projects it
 * onto the components, joins the projections and looks for the all-0 tuple in both the join and
 * the table. Only the first right-hand column of a record is read, so each record needs one.
 */
#include "tankonyvi.h"

#include <algorithm>
#include <map>

Tankonyvi tankonyviKovetes(Tablakep t, const std::vector<FF> &rekordok, std::size_t lepesKorlat) {
  Tankonyvi eredmeny;
  auto teljes = [](const std::vector<int> &sor) {
    return std::all_of(sor.begin(), sor.end(), [](int c) { return c == 0; });
  };
  // Like ljcheck, it stops at the first complete row.
  bool kesz = std::any_of(t.begin(), t.end(), teljes);
  // Each step takes one symbol out of a column and none is added, so the passes come to an end.
  for (bool valtozott = !kesz; valtozott && !kesz;) {
    valtozott = false;
    for (std::size_t k = 0; k < rekordok.size() && !kesz; ++k) {
      const FF &f = rekordok[k];
      auto y = static_cast<std::size_t>(f.jobb[0]);
      // The first row with each combination of left-hand symbols.
      std::map<std::vector<int>, std::size_t> elso;
      for (std::size_t r = 0; r < t.size(); ++r) {
        std::vector<int> kulcs;
        for (Oszlop x : f.bal)
          kulcs.push_back(t[r][static_cast<std::size_t>(x)]);
        auto [talalat, uj] = elso.emplace(kulcs, r);
        if (uj)
          continue;
        int a = t[talalat->second][y], b = t[r][y];
        if (a == b)
          continue;
        // The smaller symbol stays, so 0 beats any other: 0 and 3 become 0, 2 and 3 become 2. The
        // whole column is rewritten, as other rows may hold the lost symbol too.
        int marad = std::min(a, b), eltunik = std::max(a, b);
        std::vector<std::size_t> sorok;
        for (std::size_t i = 0; i < t.size(); ++i)
          if (t[i][y] == eltunik) {
            t[i][y] = marad;
            sorok.push_back(i);
          }
        valtozott = true;
        // Steps past the limit are still counted, just not listed.
        if (++eredmeny.lepesDb <= lepesKorlat)
          eredmeny.lepesek.push_back({f, talalat->second, r, eltunik, marad, std::move(sorok)});
        // A row can only become complete when a 0 was written, so other steps skip the scan.
        if (marad == 0 && std::any_of(t.begin(), t.end(), teljes)) {
          kesz = true;
          break;
        }
      }
    }
  }
  eredmeny.vesztesegmentes = kesz;
  auto teljesSor = std::find_if(t.begin(), t.end(), teljes);
  eredmeny.teljesSor = teljesSor == t.end() ? -1 : teljesSor - t.begin();
  eredmeny.vegso = std::move(t);
  return eredmeny;
}

namespace {

// The values of tuple `sor` in the columns `oszlopok`.
std::vector<int> vetites(const std::vector<int> &sor, const std::vector<Oszlop> &oszlopok) {
  std::vector<int> ki;
  for (Oszlop o : oszlopok)
    ki.push_back(sor[static_cast<std::size_t>(o)]);
  return ki;
}

bool teljesul(const Tablakep &r, const FF &f) {
  std::map<std::vector<int>, int> jobbErteke;
  auto y = static_cast<std::size_t>(f.jobb[0]);
  for (const std::vector<int> &sor : r) {
    // The first row with given left-hand values fixes the right-hand value that later rows with
    // the same ones must repeat.
    auto [talalat, uj] = jobbErteke.emplace(vetites(sor, f.bal), sor[y]);
    if (!uj && talalat->second != sor[y])
      return false;
  }
  return true;
}

// The join of the projections, one component at a time; a column not yet
// bound holds -1. False when it grows past `limit` tuples.
bool illesztes(const std::vector<Ellenpelda::Vetulet> &vetuletek, std::size_t oszlopDb, std::size_t limit,
               std::vector<std::vector<int>> &ki) {
  // A single unbound tuple lets the first projection in unchanged; starting from no tuples would
  // leave the join empty.
  ki.assign(1, std::vector<int>(oszlopDb, -1));
  for (const Ellenpelda::Vetulet &v : vetuletek) {
    std::vector<std::vector<int>> uj;
    for (const std::vector<int> &t : ki)
      for (const std::vector<int> &p : v.sorok) {
        std::vector<int> osszes = t;
        bool illik = true;
        for (std::size_t k = 0; k < v.oszlopok.size() && illik; ++k) {
          int &cella = osszes[static_cast<std::size_t>(v.oszlopok[k])];
          illik = cella == -1 || cella == p[k];
          cella = p[k];
        }
        if (!illik)
          continue;
        // The limit is tested before duplicates are removed, so it bounds the memory used for each
        // component, not just the size of the result.
        if (uj.size() == limit)
          return false;
        uj.push_back(std::move(osszes));
      }
    // Besides serving unique, the order is what lets ellenpelda search the join by halving.
    std::sort(uj.begin(), uj.end());
    uj.erase(std::unique(uj.begin(), uj.end()), uj.end());
    ki = std::move(uj);
  }
  return true;
}

} // namespace

Ellenpelda ellenpelda(const Tablakep &t, const std::vector<std::vector<Oszlop>> &komponensek,
                      const std::vector<FF> &rekordok, std::size_t illesztesKorlat) {
  Ellenpelda e;
  e.relacio = t;
  e.fuggosegDb = rekordok.size();
  e.fuggosegekTeljesulnek =
      std::all_of(rekordok.begin(), rekordok.end(), [&](const FF &f) { return teljesul(t, f); });
  std::size_t oszlopDb = t.empty() ? 0 : t[0].size();
  const std::vector<int> megkulonboztetett(oszlopDb, 0);
  for (const std::vector<Oszlop> &oszlopok : komponensek) {
    Ellenpelda::Vetulet v{oszlopok, {}};
    for (const std::vector<int> &sor : t)
      v.sorok.push_back(vetites(sor, oszlopok));
    std::sort(v.sorok.begin(), v.sorok.end());
    v.sorok.erase(std::unique(v.sorok.begin(), v.sorok.end()), v.sorok.end());
    std::int32_t tanu = -1;
    for (std::size_t r = 0; r < t.size() && tanu < 0; ++r)
      if (vetites(t[r], oszlopok) == vetites(megkulonboztetett, oszlopok))
        tanu = static_cast<std::int32_t>(r);
    e.tanuk.push_back(tanu);
    e.vetuletek.push_back(std::move(v));
  }
  e.illesztesKesz = !t.empty() && illesztes(e.vetuletek, oszlopDb, illesztesKorlat, e.illesztes);
  if (!e.illesztesKesz)
    e.illesztes.clear();
  // Without the join the witnesses still decide: the all-0 tuple is in it when every projection
  // holds that tuple's part, that is, when each component has a witness row.
  e.illesztesben = e.illesztesKesz
                       ? std::binary_search(e.illesztes.begin(), e.illesztes.end(), megkulonboztetett)
                       : std::all_of(e.tanuk.begin(), e.tanuk.end(), [](std::int32_t r) { return r >= 0; });
  e.relacioban = std::find(t.begin(), t.end(), megkulonboztetett) != t.end();
  return e;
}
