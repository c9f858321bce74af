#pragma once

// The classic chase of the textbooks, which equates undistinguished
// symbols, step by step, and the counterexample its final tableau gives when
// no row is complete.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ellenorzo.h"

// A tableau as a table of cells: 0 is distinguished ("a"); any other value
// is the undistinguished symbol that row value - 1 started with ("b" and the
// row's number).
using Tablakep = std::vector<std::vector<int>>;

// The classic chase, which equates undistinguished symbols.
struct Tankonyvi {
  // Rows r1 < r2 agree on the left side of `rekord`, so in its right-hand
  // column the symbol `eltunik` becomes `marad` everywhere.
  struct Lepes {
    FF rekord;
    std::size_t sor1, sor2;
    int eltunik, marad;
    // The rows whose cell changed.
    std::vector<std::size_t> valtozott;
  };
  // The first steps, up to the listing limit, and how many there were.
  std::vector<Lepes> lepesek;
  std::size_t lepesDb = 0;
  Tablakep vegso;
  bool vesztesegmentes = false;
  // The first complete row of `vegso`, or -1.
  std::int64_t teljesSor = -1;
};

// When the classic chase ends with no complete row, its final tableau read
// as a relation r, one value per symbol, is a counterexample: r satisfies the
// dependencies, and the join of its projections onto the components holds
// the tuple of distinguished values, which r lacks.
struct Ellenpelda {
  // The projection onto one component: its columns, in order, and the
  // distinct tuples of r over them, sorted.
  struct Vetulet {
    std::vector<Oszlop> oszlopok;
    std::vector<std::vector<int>> sorok;
  };
  Tablakep relacio;
  // Checked on r: every record whose names are all columns holds, that is,
  // rows that agree on its left side agree on its right-hand column.
  std::size_t fuggosegDb = 0;
  bool fuggosegekTeljesulnek = false;
  // One per row of the tableau, in order.
  std::vector<Vetulet> vetuletek;
  // The join of the projections, sorted, computed on r; not computed when
  // it grows past the limit.
  bool illesztesKesz = false;
  std::vector<std::vector<int>> illesztes;
  // For the tuple of distinguished values, per component the first row of r
  // that agrees with it there (so it is in the join), or -1; and whether r
  // holds it itself.
  std::vector<std::int32_t> tanuk;
  bool illesztesben = false;
  bool relacioban = false;
};

// Builds the counterexample from the classic chase's final tableau `t`, the
// columns of each component, and the records whose names are all columns.
// The join is computed while it stays within `illesztesKorlat` tuples.
Ellenpelda ellenpelda(const Tablakep &t, const std::vector<std::vector<Oszlop>> &komponensek,
                      const std::vector<FF> &rekordok, std::size_t illesztesKorlat);

// Runs the classic chase on `t` (0 distinguished, row i's own symbol i + 1)
// with the records whose names are all columns, passing over them in order
// until nothing changes or, as ljcheck does, a row is complete. Lists up to
// `lepesKorlat` steps.
Tankonyvi tankonyviKovetes(Tablakep t, const std::vector<FF> &rekordok, std::size_t lepesKorlat);
