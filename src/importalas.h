#pragma once

// Reading an exercise as textbooks write it: a schema R(A,B,C), the
// dependencies F = {A→B, CD→A}, the decomposition ρ = {AD, AC, BCD} (or
// R1(A,B), EMP(SSN, ENAME), R1 = ABC, ...), in any order, one per line or
// several on a line; and writing the exercise file that ljcheck reads.
// Nothing is guessed silently: what the exercise file cannot say is an
// error or a warning, with its line and column.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Importalt {
  // How a run of letters reads: each letter a name (AB is A and B; digits
  // and primes stay with their letter: A1, B'), or each word one name.
  enum class Olvasat { betuk, nevek };
  Olvasat olvasat = Olvasat::betuk;
  // Whether the reading was chosen from the input rather than asked for.
  bool valasztott = false;

  struct Uzenet {
    enum class Fajta {
      // Errors: nothing is written.
      olvashatatlan,     // a character that has no place here (`nev`)
      zarojel,           // a bracket opened and not closed, or closed and not opened
      uresOldal,         // a dependency with an empty side
      uresKomponens,     // a component with no name
      nincsKomponens,    // no decomposition at all
      nincsKomponensben, // `nev`, a name of R, is in no component
      // Warnings: the file is written all the same.
      nincsSemaban, // `nev`, of a component or a dependency, is not in R
    };
    Fajta fajta;
    // Where: the line and the character in it, counted from 1; 0 when the
    // message is about the whole input.
    std::size_t szovegSorSzam = 0, karakter = 0;
    // A name or a character, in UTF-8.
    std::string nev = {};
  };
  std::vector<Uzenet> hibak, figyelmeztetesek;

  // What was read, names in UTF-8: R when given, the components, the
  // dependencies (several right-hand names each, as written).
  bool vanSema = false;
  std::vector<std::string> sema;
  std::vector<std::vector<std::string>> komponensek;
  struct Fuggoseg {
    std::vector<std::string> bal, jobb;
  };
  std::vector<Fuggoseg> fuggosegek;

  // The exercise file when there is no error: component lines, an empty
  // line, dependency lines, LF line ends; its names in Windows-1250, or in
  // UTF-8 (`utf8`) when one of them has a character that Windows-1250 lacks.
  std::string fajl;
  bool utf8 = false;
};

// Reads `szoveg` (UTF-8, or Windows-1250 when it is not valid UTF-8) with
// the reading asked for, or the one the input suggests: names when a name
// has a lowercase letter, an underscore or a letter outside ASCII, or a
// list of names in brackets has a word of several letters.
Importalt importalas(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat = std::nullopt);

// What a message says, in English, as every front end says it in English.
std::string uzenetLeirasa(const Importalt::Uzenet &u);
// A message as the command-line tools say it: "LINE:COLUMN: text", or
// " text" for the whole input.
std::string uzenetSzovege(const Importalt::Uzenet &u);

// How the reading reads, in a few words with the other one's flag.
const char *olvasatSzovege(Importalt::Olvasat olvasat);
