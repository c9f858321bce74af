#pragma once

// The exercise as read, built once per input: the schema R (its columns),
// the components, every dependency line, and the records that can matter
// (those of a line whose left-hand names are all columns) by column number
// with their line, up to a limit. The explanation and every analysis work
// on this value; only a name of a record that can never fire is read from
// its line's text again, when it is shown.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "memoria.h"
#include "olvasott.h"
#include "szabalyok.h"
#include "tarolas.h"

struct Feladat {
  // One dependency line of the file.
  struct SzovegSor {
    // The line's number in the input file.
    std::size_t szam;
    std::string_view szoveg;
    // Where its names are kept as read (`idegenSorok`) when one of them is
    // no column, or `nincsIdegen`: then its records' columns are its names.
    std::uint32_t idegen;
    // Its first record kept.
    std::uint32_t rekordEleje;
  };
  static constexpr std::uint32_t nincsIdegen = UINT32_MAX;
  // The names of a line with a name that is no column, as read:
  // idegenNevek[eleje, eleje + balDb) its left side, the next jobbDb its
  // right side.
  struct IdegenSor {
    std::uint32_t eleje, balDb, jobbDb;
  };
  // One record kept: every record of a line whose left-hand names are all
  // columns. One of F (its names all columns) has its left-hand columns at
  // nevek[bal, bal + balDb) and its right-hand one in `jobb`. The other
  // kind, a right-hand name that is no column, has its line and which
  // right-hand name of it it is; its names are read from the line's text
  // when shown. A line with a left-hand name that is no column keeps no
  // record at all: none of its records can fire, and a large input would
  // pay for them.
  struct Rekord {
    std::uint32_t szovegSorHanyadik;
    std::uint32_t bal;
    std::uint32_t balDb;
    Oszlop jobb;
    std::uint32_t jobbHanyadik;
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
  std::vector<Oszlop> elsoSorrendben;
  // Whether a column is named as a tableau's symbol is (a, b12): the
  // symbols are then shown as α and β.
  bool gorogSzimbolumok = false;
  std::vector<Komponens> komponensek;
  // Lists that grow with the input, on huge pages where there are any.
  Vektor<SzovegSor> szovegSorok;
  Vektor<Rekord> rekordok;
  Vektor<Oszlop> nevek;
  std::vector<IdegenSor> idegenSorok;
  std::vector<std::string_view> idegenNevek;
  // Every record of the file, those not kept included: one per right-hand
  // name of each dependency line.
  std::size_t rekordDb = 0;
  // Whether every line is kept. Past the limit on records kept, the lines
  // are counted only, and their text, `maradek`, is walked by `sorokon`;
  // its line k (from 1) is the file's line maradekEltolas + k. F is then
  // not whole, and nothing that needs all of it is answered.
  bool teljes = true;
  // The records that could be kept: past it, F is not whole.
  std::size_t rekordKorlat = SIZE_MAX;
  std::string_view maradek;
  std::size_t maradekEltolas = 0;

  // The end of a kept line's records, the line given by its place in
  // szovegSorok.
  std::size_t rekordVege(std::size_t hanyadik) const {
    return hanyadik + 1 < szovegSorok.size() ? szovegSorok[hanyadik + 1].rekordEleje : rekordok.size();
  }
  // A kept line's names as read, the line given by its place in
  // szovegSorok.
  void oldalai(std::size_t hanyadik, std::vector<std::string_view> &bal,
               std::vector<std::string_view> &jobb) const;

  // Calls f(line number, text, left-hand names, right-hand names) for each
  // dependency line of the file, those not kept included, until f returns
  // false. A kept line's names are the model's; only the lines past them
  // are split again, here.
  template <typename F> void sorokon(F f) const {
    std::vector<std::string_view> bal, jobb;
    for (std::size_t i = 0; i < szovegSorok.size(); ++i) {
      oldalai(i, bal, jobb);
      if (!f(szovegSorok[i].szam, szovegSorok[i].szoveg, bal, jobb))
        return;
    }
    fuggosegSzovegenkent(maradek, [&](std::size_t szam, std::string_view szoveg) {
      fuggosegReszei(szoveg, bal, jobb);
      return f(maradekEltolas + szam, szoveg, bal, jobb);
    });
  }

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
  // Of a record's names, those that are no column, each once, in order.
  std::vector<std::string_view> idegenNevei(std::vector<std::string_view> bal, std::string_view jobb) const;
};

// Calls f(line's place in szovegSorok, first record kept, end of its
// records kept) for each kept dependency line in order, until f returns
// false.
template <typename F> void megtartottSzovegSoronkent(const Feladat &fe, F f) {
  for (std::size_t i = 0; i < fe.szovegSorok.size(); ++i)
    if (!f(i, std::size_t{fe.szovegSorok[i].rekordEleje}, fe.rekordVege(i)))
      return;
}

// Builds the exercise from what a checker has read, once it has sorted its
// names (elokeszites), keeping the lines up to about `rekordKorlat` records;
// a file of more records than that, whose F cannot be whole, up to about
// `csonkaKorlat`.
Feladat feladat(const Olvasott &o, std::size_t rekordKorlat = SIZE_MAX, std::size_t csonkaKorlat = SIZE_MAX);
