#pragma once

// A set of columns: their numbers ascending, each once. Every analysis
// relies on that order, so the operations on sets live here and check it
// at their door (in a Debug build).

#include <algorithm>
#include <cassert>
#include <iterator>
#include <vector>

#include "tarolas.h"

using Oszlopok = std::vector<Oszlop>;

// Whether `o` holds its numbers ascending, each once.
inline bool halmazE(const Oszlopok &o) {
  return std::adjacent_find(o.begin(), o.end(), std::greater_equal<>()) == o.end();
}

// The numbers of `v` as a set: ascending, each once.
inline Oszlopok halmazza(std::vector<Oszlop> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

inline bool resze(const Oszlopok &kicsi, const Oszlopok &nagy) {
  assert(halmazE(kicsi) && halmazE(nagy));
  return std::includes(nagy.begin(), nagy.end(), kicsi.begin(), kicsi.end());
}

inline bool benne(const Oszlopok &halmaz, Oszlop o) {
  assert(halmazE(halmaz));
  return std::binary_search(halmaz.begin(), halmaz.end(), o);
}

inline Oszlopok kulonbseg(const Oszlopok &a, const Oszlopok &b) {
  assert(halmazE(a) && halmazE(b));
  Oszlopok ki;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return ki;
}

inline Oszlopok metszet(const Oszlopok &a, const Oszlopok &b) {
  assert(halmazE(a) && halmazE(b));
  Oszlopok ki;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return ki;
}
