#pragma once

// Exercises made to order: R, F and (unless only the design questions are
// wanted) a decomposition, with exactly the properties asked for, each
// checked by the analyses on the exercise as the homework reader reads it
// back. The same order and seed give the same exercises everywhere: the
// generator draws from its own sequence of numbers, not the platform's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "importalas.h"

struct Megrendeles {
  std::uint64_t mag = 1;
  std::size_t darab = 1;
  // Names A, B, ... or, with `szavak`, given names.
  std::size_t nevDb = 5;
  bool szavak = false;
  // -1 either, 0 no, 1 yes; lossless as the textbook chase decides it.
  int vesztesegmentes = -1;
  int megorzo = -1;
  // Some component exactly in this form: 2, 3 or 4 (BCNF); 0 any.
  int forma = 0;
  // R and F alone, for the design questions.
  bool felbontasNelkul = false;
  // At most this many candidate keys of R; 0 any.
  std::size_t kulcsKorlat = 0;
  // F holds one or two multivalued dependencies, none implied by the FDs;
  // lossless is then as the chase with both kinds decides it.
  bool tobberteku = false;
};

// Why an order cannot be made.
struct Akadaly {
  enum class Fajta {
    nincs,
    // Two properties that exclude each other: `mi` and `masik`.
    ellentmond,
    // `mi` needs at least `legalabb` names.
    kevesNev,
    // More names than there are: at most `legalabb`.
    sokNev,
    // Nothing is asked for.
    nullaDarab,
    // No exercise with the properties was found within the budget of tries.
    nemTalalt,
  };
  Fajta fajta = Fajta::nincs;
  std::string mi, masik;
  std::size_t legalabb = 0;
};
// What it says, in English, as the command line says it.
std::string akadalySzovege(const Akadaly &a);

// The most names either kind can have.
std::size_t legtobbNev(bool szavak);

struct Gyartott {
  // The exercise in textbook notation (UTF-8), as a homework sheet holds it.
  std::string szoveg;
  // As the homework reader reads it back: the exercise file, its names.
  Importalt importalt;
};

// The `darab` exercises of the order, or the reason there are none. The
// order is refused, before any search, when it asks for what cannot be.
std::vector<Gyartott> gyartas(const Megrendeles &r, Akadaly &akadaly);
// The command line of ljcheck-exercises that makes the same order.
std::string parancssor(const Megrendeles &r);
// The reason an order cannot be, when it plainly cannot.
Akadaly lehetetlen(const Megrendeles &r);
