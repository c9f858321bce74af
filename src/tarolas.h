#pragma once

// How the checker stores rows and dependency lines: column numbers end to
// end in one block each, not a list per row or line.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#include "memoria.h"

// Column number of an attribute name. A name that is no column gets the
// number of columns, one past the last, as oszlopa gives it.
using Oszlop = std::int32_t;

// A run of column numbers stored as E, read as Oszlop.
template <typename E> struct OszlopSor {
  const E *eleje;
  const E *vege;
  const E *begin() const { return eleje; }
  const E *end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  Oszlop operator[](std::size_t i) const { return static_cast<Oszlop>(eleje[i]); }
};

// The rows, each its component line's names as column numbers, stored end
// to end.
class Sorok {
public:
  using Sor = OszlopSor<Oszlop>;

  void reserve(std::size_t elemDb) { elemek.reserve(elemDb); }
  void ujSor() { kezdet.push_back(elemek.size()); }
  // Appends to the row begun last.
  void hozzaad(Oszlop o) {
    assert(!kezdet.empty());
    elemek.push_back(o);
  }
  std::size_t size() const { return kezdet.size(); }
  Sor operator[](std::size_t i) const {
    const Oszlop *alap = elemek.data();
    std::size_t veg = i + 1 < kezdet.size() ? kezdet[i + 1] : elemek.size();
    return {alap + kezdet[i], alap + veg};
  }
  // Replaces every number o by ujSzam[o].
  template <typename Szamok> void atszamoz(const Szamok &ujSzam) {
    for (Oszlop &o : elemek)
      o = ujSzam[static_cast<std::size_t>(o)];
  }

private:
  Vektor<Oszlop> elemek;
  Vektor<std::size_t> kezdet;
};

// The dependency lines as the chase reads them, in input order, stored end to
// end as [left count, right count, left columns, right columns]. Only what
// can fire is kept: a line with a left-hand name that is no column is left
// out, and so are right-hand names that are no column, and a line left with
// none. E is the element type: 16 bits when every column number fits, which
// halves the memory the reader writes and the chase reads, else 32.
//
// Lines are written in place at the end: ask for room with hely, write the
// columns from two places past the line's start (its head), then lezar.
template <typename E> class Fuggosegek {
public:
  // The column numbers of the two sides of a stored line.
  struct Fuggoseg {
    OszlopSor<E> bal;
    OszlopSor<E> jobb;
  };

  void reserve(std::size_t elemDb) {
    elemek.reserve(elemDb);
    elemek.resize(elemek.capacity());
  }

  // The elements, with room for `tobb` more after the first `db`; what lies
  // past the lines kept so far may be overwritten.
  E *hely(std::size_t db, std::size_t tobb) {
    if (db + tobb > elemek.size()) {
      if (tobb > legtobb || db > legtobb - tobb)
        throw std::bad_alloc();
      // Only the first db elements are kept across the move.
      elemek.resize(db);
      elemek.reserve(std::max(db + tobb, 2 * elemek.capacity()));
      elemek.resize(elemek.capacity());
    }
    return elemek.data();
  }

  // Ends the line with its head at `fej`, its left side from fej + 2 and its
  // right side from `jobbEleje` to `vege`, and returns where the next line's
  // head goes. A line whose right side holds no column is dropped. A side
  // with more names than a count can hold has repeats, as there are not that
  // many columns; it keeps each column once, which fires the same.
  static std::size_t lezar(E *t, std::size_t fej, std::size_t jobbEleje, std::size_t vege) {
    assert(fej + 2 <= jobbEleje && jobbEleje <= vege);
    // Whether the right side holds a column is a coin toss on some inputs:
    // the counts are written either way and the end chosen by a select.
    t[fej] = static_cast<E>(jobbEleje - fej - 2);
    t[fej + 1] = static_cast<E>(vege - jobbEleje);
    if (jobbEleje - fej - 2 > legtobbNev || vege - jobbEleje > legtobbNev)
      return vege != jobbEleje ? tomorit(t, fej, jobbEleje, vege) : fej;
    return vege != jobbEleje ? vege : fej;
  }

  // Puts the lines of `masik` after these.
  void hozzafuz(const Fuggosegek &masik) {
    E *t = hely(hossz, masik.hossz);
    std::copy(masik.elemek.data(), masik.elemek.data() + masik.hossz, t + hossz);
    hossz += masik.hossz;
  }

  // The lines kept are the first `db` elements.
  void hasznalt(std::size_t db) {
    assert(db <= elemek.size());
    hossz = db;
  }

  // Lines are found by position: 0 is the first, vege() is past the last.
  std::size_t vege() const { return hossz; }
  Fuggoseg operator[](std::size_t poz) const {
    assert(poz + 2 <= hossz);
    const E *e = elemek.data() + poz;
    return {{e + 2, e + 2 + e[0]}, {e + 2 + e[0], e + 2 + e[0] + e[1]}};
  }
  std::size_t kovetkezo(std::size_t poz) const {
    return poz + 2 + static_cast<std::size_t>(elemek[poz]) + static_cast<std::size_t>(elemek[poz + 1]);
  }

private:
  // Positions must fit an Oszlop.
  static constexpr std::size_t legtobb = INT32_MAX;
  static constexpr std::size_t legtobbNev = std::numeric_limits<E>::max();

  static std::size_t tomorit(E *t, std::size_t fej, std::size_t jobbEleje, std::size_t vege) {
    std::sort(t + fej + 2, t + jobbEleje);
    E *balVege = std::unique(t + fej + 2, t + jobbEleje);
    std::sort(t + jobbEleje, t + vege);
    E *jobbVege = std::unique(t + jobbEleje, t + vege);
    E *vegen = std::copy(t + jobbEleje, jobbVege, balVege);
    t[fej] = static_cast<E>(balVege - (t + fej + 2));
    t[fej + 1] = static_cast<E>(jobbVege - (t + jobbEleje));
    return static_cast<std::size_t>(vegen - t);
  }

  // Room for the lines, and past them, uninitialised, for the line being
  // written.
  Vektor<E> elemek;
  std::size_t hossz = 0;
};
