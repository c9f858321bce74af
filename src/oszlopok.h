#pragma once

// A set of columns: their numbers ascending, each once. Every analysis
// relies on that order, so the operations on sets live here and check it
// at their door (in a Debug build).

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "tarolas.h"

// A set of columns. Only a sorted list without repeats gets in: built
// from numbers by halmazza, or grown in ascending order, or handed over
// when the caller already holds it so (checked in a Debug build).
class Oszlopok {
public:
  using value_type = Oszlop;
  using const_iterator = std::vector<Oszlop>::const_iterator;
  using iterator = const_iterator;

  Oszlopok() = default;
  Oszlopok(std::initializer_list<Oszlop> o) : elemek(o) { assert(rendben()); }
  // Numbers already ascending, each once.
  explicit Oszlopok(std::vector<Oszlop> o) : elemek(std::move(o)) { assert(rendben()); }

  // The set of the numbers in [eleje, vege), in place of what it held.
  template <typename It> void beallit(It eleje, It vege) {
    elemek.assign(eleje, vege);
    std::sort(elemek.begin(), elemek.end());
    elemek.erase(std::unique(elemek.begin(), elemek.end()), elemek.end());
  }
  // `o` after every number the set holds.
  void hozzaad(Oszlop o) {
    assert(elemek.empty() || elemek.back() < o);
    elemek.push_back(o);
  }
  // `o` in its place, unless the set holds it already.
  void beszur(Oszlop o) {
    auto hely = std::lower_bound(elemek.begin(), elemek.end(), o);
    if (hely == elemek.end() || *hely != o)
      elemek.insert(hely, o);
  }
  // Taking numbers out keeps the rest in order.
  const_iterator erase(const_iterator i) { return elemek.erase(i); }
  const_iterator erase(const_iterator a, const_iterator b) { return elemek.erase(a, b); }
  void clear() { elemek.clear(); }
  void reserve(std::size_t n) { elemek.reserve(n); }

  const std::vector<Oszlop> &vektor() const { return elemek; }
  const Oszlop *data() const { return elemek.data(); }
  operator const std::vector<Oszlop> &() const { return elemek; }
  const_iterator begin() const { return elemek.begin(); }
  const_iterator end() const { return elemek.end(); }
  std::size_t size() const { return elemek.size(); }
  bool empty() const { return elemek.empty(); }
  Oszlop operator[](std::size_t i) const { return elemek[i]; }
  Oszlop front() const { return elemek.front(); }
  Oszlop back() const { return elemek.back(); }

  friend bool operator==(const Oszlopok &a, const Oszlopok &b) { return a.elemek == b.elemek; }
  friend bool operator!=(const Oszlopok &a, const Oszlopok &b) { return a.elemek != b.elemek; }
  friend bool operator<(const Oszlopok &a, const Oszlopok &b) { return a.elemek < b.elemek; }

private:
  bool rendben() const {
    return std::adjacent_find(elemek.begin(), elemek.end(), std::greater_equal<>()) == elemek.end();
  }
  std::vector<Oszlop> elemek;
};

// Whether `o` holds its numbers ascending, each once.
inline bool halmazE(const std::vector<Oszlop> &o) {
  return std::adjacent_find(o.begin(), o.end(), std::greater_equal<>()) == o.end();
}

// The numbers of `v` as a set: ascending, each once.
inline Oszlopok halmazza(std::vector<Oszlop> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return Oszlopok(std::move(v));
}

// The operations take the sets the checker holds as lists too, each
// checked at the door.
inline bool resze(const std::vector<Oszlop> &kicsi, const std::vector<Oszlop> &nagy) {
  assert(halmazE(kicsi) && halmazE(nagy));
  return std::includes(nagy.begin(), nagy.end(), kicsi.begin(), kicsi.end());
}

inline bool benne(const std::vector<Oszlop> &halmaz, Oszlop o) {
  assert(halmazE(halmaz));
  return std::binary_search(halmaz.begin(), halmaz.end(), o);
}

inline Oszlopok kulonbseg(const std::vector<Oszlop> &a, const std::vector<Oszlop> &b) {
  assert(halmazE(a) && halmazE(b));
  std::vector<Oszlop> ki;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return Oszlopok(std::move(ki));
}

inline Oszlopok metszet(const std::vector<Oszlop> &a, const std::vector<Oszlop> &b) {
  assert(halmazE(a) && halmazE(b));
  std::vector<Oszlop> ki;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return Oszlopok(std::move(ki));
}

inline Oszlopok egyesites(const std::vector<Oszlop> &a, const std::vector<Oszlop> &b) {
  assert(halmazE(a) && halmazE(b));
  std::vector<Oszlop> ki;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return Oszlopok(std::move(ki));
}
