#pragma once

// The exercise as read, built once per input: the schema R (its columns),
// the components, and every dependency record by column number with its
// line. The explanation and every analysis work on this value; none reads
// the text again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ellenorzo.h"

struct Feladat {
  // One dependency line of the file.
  struct Sor {
    // The line's number in the input file.
    std::size_t szam;
    std::string_view szoveg;
  };
  // One record. A record whose names are all columns (one of F) has its
  // left-hand columns at nevek[bal, bal + balDb) and its right-hand one in
  // `jobb`. Any other record has only its line and which right-hand name of
  // the line it is: its names are read from the line's text when shown,
  // which a large input never pays for.
  struct Rekord {
    std::uint32_t sor;
    std::uint32_t bal;
    std::uint32_t balDb;
    Oszlop jobb;
    std::uint32_t jobbSzama;
    bool oszlopokon;
  };

  struct Komponens {
    // Its names as read, repeats kept.
    std::vector<std::string_view> nevek;
    // Its columns, each once, ascending.
    std::vector<Oszlop> oszlopok;
    // Its line as read.
    std::string_view szoveg;
  };

  // R: the names of the component section, in byte order; a name's
  // position is its column number.
  std::vector<std::string_view> oszlopok;
  // The column numbers in the order the exercise first lists them, the
  // order people read them in; and each column's place in that order.
  std::vector<Oszlop> elsoSorrend;
  std::vector<Oszlop> helye;
  std::vector<Komponens> komponensek;
  // Lists that grow with the input, on huge pages where there are any.
  Vektor<Sor> sorok;
  Vektor<Rekord> rekordok;
  Vektor<Oszlop> nevek;

  Oszlop oszlopDb() const { return static_cast<Oszlop>(oszlopok.size()); }
  // A name's column number, or oszlopDb when it is none.
  Oszlop oszlopa(std::string_view nev) const;

  // Whether every name of the record is a column: only such records can
  // fire, and only they are the F of the analyses.
  static bool oszlopokon(const Rekord &r) { return r.oszlopokon; }

  // For records of F only.
  const Oszlop *balja(const Rekord &r) const { return nevek.data() + r.bal; }
  // Whether the record's right-hand name is on its left side too.
  bool trivialis(const Rekord &r) const {
    return std::find(balja(r), balja(r) + r.balDb, r.jobb) != balja(r) + r.balDb;
  }
  // The record's left-hand names as text; its right-hand name, valid while
  // the transcript is.
  std::vector<std::string_view> balNevei(const Rekord &r) const;
  std::string_view jobbNeve(const Rekord &r) const;
  // The record's names that are no column, each once, in order.
  std::vector<std::string_view> idegenNevei(const Rekord &r) const;
  // A record of F as the chase takes it, in `ki`, whose room is reused.
  void ff(const Rekord &r, FF &ki) const;
};

// Builds the exercise from a checker that has read its input and sorted its
// names (elokeszites).
Feladat feladat(const Ellenorzo &e);
