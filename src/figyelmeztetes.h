#pragma once

// The traps that exercise files set for a new user, found line by line:
// a component line in textbook notation, a name with a space at an end, a
// dependency name that is no column, two column names run together, a
// dependency line without "->".

#include <cstddef>
#include <string_view>
#include <vector>

#include "ellenorzo.h"
#include "feladat.h"

// A trap that exercise files set for a new user, as it is said: one
// warning per name and line. It never changes the verdict: the names are
// read by the fixed rules all the same.
struct Figyelmeztetes {
  enum class Fajta {
    // `nev` begins or ends with a space, which is part of the name.
    szokoz,
    // The same on a dependency line, where it makes `nev` no column.
    szokozNemOszlop,
    // `nev`, on a dependency line, is no column: its record never fires.
    nemOszlop,
    // The right-hand name `nev` is no column, but the column names `elso`
    // and `masodik` run together in it.
    osszefutott,
    // The dependency line has no "->"; `nev` is the arrow it seems to use
    // instead, when one is known, else empty. The line's names get no
    // warnings of their own.
    nyil,
    // The component line is written in textbook notation (a bracket, "=",
    // an arrow): `nev` is the first such mark. Often a whole exercise on
    // one line, which reads as one component. The line's names get no
    // warnings of their own.
    jeloles,
  };
  Fajta fajta;
  // The line's number in the input file.
  std::size_t szovegSorSzam;
  std::string_view nev;
  std::string_view elso = {}, masodik = {};
};

// The warnings of the input, in the order of its lines: the first `limit`
// in `ki`, and how many there are in `db` (past the limit, the rest is not
// looked for, and `db` is one more than the limit).
void figyelmeztetesek(const Ellenorzo &e, const Feladat &fe, std::size_t limit,
                      std::vector<Figyelmeztetes> &ki, std::size_t &db);
