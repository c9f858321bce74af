#pragma once

// Reading an exercise as textbooks write it: a schema R(A,B,C), the
// dependencies F = {A→B, CD→A}, the decomposition ρ = {AD, AC, BCD} (or
// R1(A,B), EMP(SSN, ENAME), R1 = ABC, ...), in any order, one per line or
// several on a line; a sheet of several such exercises, numbered (1., 2),
// (3), a), Exercise 4:) or each with its own schema line, with question
// text around them; and writing the exercise file that ljcheck reads.
// Nothing is guessed silently: what the exercise file cannot say is an
// error, and what was assumed or skipped a warning, with its line and
// column in the text as typed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jelsor.h"

struct Importalt {
  // How a run of letters reads: each letter a name (AB is A and B; digits
  // and primes stay with their letter: A1, B'), or each word one name.
  enum class Olvasat { betuk, nevek };
  Olvasat olvasat = Olvasat::betuk;
  // Whether the reading was chosen from the input rather than asked for.
  bool valasztott = false;

  // The exercise's label as the sheet numbers it ("1", "a", "Exercise 4"),
  // or its place on the sheet when it has none.
  std::string cimke;

  struct Uzenet {
    enum class Fajta {
      // Errors: nothing is written.
      olvashatatlan,     // a character that has no place here (`nev`)
      idezet,            // a quote mark (`nev`) that none closes, said once
      zarojel,           // a bracket opened and not closed, or closed and not opened
      melyZarojel,       // `nev`, a bracket, opens more than zarojelMelyseg inside each other
      uresOldal,         // a dependency with an empty side
      uresKomponens,     // a component with no name
      nincsKomponens,    // no decomposition and no schema
      nincsKomponensben, // `nev`, a name of R, is in no component
      nyilHelyett,       // `nev` ("-", ">", "=") stands where an arrow would: `javaslat`
      vetitesTulNagy,    // `nev`, names of F, are not in R, which is too large to project F onto
      // Warnings: the file is written all the same.
      nincsSemaban,    // `nev`, of a component or a dependency, is not in R
      nincsSema,       // no schema: R is the union of the components, `nev`
      kihagyva,        // `nev`, question text or a heading, was skipped
      ketertelmu,      // spacing cannot tell whose `nev` is: read with the one before
      ketOlvasat,      // both readings name the same things throughout: `nev` other
      egyikOlvasat,    // neither reading names the same things throughout
      felbontasNelkul, // no decomposition: R, `nev`, is the file's one component
      nemEgybehangzo,  // the reading asked for, `nev`, does not name the same things throughout
      valaszIdezve,    // a student's answer is quoted here: no part of the exercise, marked as a sheet
      tobbertekuFd,    // F holds multivalued dependencies (`nev`, the first): the file holds the FDs alone
      osszevonasFd,    // with the MVDs, F implies `nev`, an FD that F alone does not (coalescence)
      vetitett,        // `nev`, names of F, are not in R: R's dependencies are what F implies
                       // among R's names (`javaslat`: those added, or empty)
    };
    Fajta fajta;
    // Where: the line and the character in it, counted from 1; 0 when the
    // message is about the whole input.
    std::size_t szovegSorSzam = 0, karakter = 0;
    // A name or a character, in UTF-8.
    std::string nev = {};
    // What to write instead, or how to write it so that it cannot be
    // misread, in UTF-8.
    std::string javaslat = {};
  };
  std::vector<Uzenet> hibak, figyelmeztetesek;
  // Brackets nest no deeper in any exercise; the reader, which follows
  // them one level at a time, refuses deeper ones rather than run out of
  // stack (the page's is small).
  static constexpr std::size_t zarojelMelyseg = 32;

  // What was read, names in UTF-8: R when given, the components, the
  // dependencies (several right-hand names each, as written).
  bool vanSema = false;
  // No decomposition was given, only R (and F): the exercise file holds R
  // as its one component, and only the design questions are asked.
  bool felbontasNelkul = false;
  std::vector<std::string> sema;
  std::vector<std::vector<std::string>> komponensek;
  // The dependencies as typed. When F names names outside R (`rKivul`),
  // the exercise file holds instead what F implies among R's names.
  struct Fuggoseg {
    std::vector<std::string> bal, jobb;
  };
  std::vector<Fuggoseg> fuggosegek;
  bool rKivul = false;
  // The multivalued dependencies X ->> Y, as typed: no part of the file.
  std::vector<Fuggoseg> tobbertekuek;

  // Where each component and each dependency was typed (its first name).
  struct Gepelt {
    std::size_t szovegSorSzam = 0, karakter = 0;
  };
  std::vector<Gepelt> komponensGepelve, fuggosegGepelve;
  // A student's answer quoted in the exercise ("lossless: yes; keys: A"),
  // as typed between its quote marks (several quotes a line each), to be
  // marked as an answer sheet; where its first quote mark stands.
  std::string idezet;
  Gepelt idezetHelye;
  // Where the exercise file's line `fajlSor` (from 1) was typed; null for
  // the empty line and past the end.
  const Gepelt *gepelve(std::size_t fajlSor) const;

  // The exercise file when there is no error: component lines, an empty
  // line, dependency lines, LF line ends; its names in Windows-1250, or in
  // UTF-8 (`utf8`) when one of them has a character that Windows-1250 lacks.
  std::string fajl;
  bool utf8 = false;
};

// One exercise's tokens, what is not notation already left out and said in
// `ki`: read as asked, or as the whole exercise says.
Importalt jelekbol(std::vector<Token> t, std::optional<Importalt::Olvasat> olvasat, Importalt ki);

// The names typed in `szoveg` (UTF-8), read as `im` read its names (with
// letters, AD is A and D), as an exercise file's component line writes
// them: comma-separated, in the file's encoding.
std::string komponensSorkent(const Importalt &im, std::string_view szoveg);

// A name the homework holds (UTF-8) as its exercise file writes it: in
// Windows-1250 unless the file is UTF-8; none when Windows-1250 lacks it.
std::optional<std::string> fajlNeve(const Importalt &im, const std::string &nev);

// An exercise written in textbook notation (UTF-8), as the generator writes
// its own: R(A,B,C), F = {AB → C}, ρ = {AB, BC}; with `szavak`, names
// between commas and sides between spaces: R(Anna, Ben), F = {Anna Ben →
// Clara}, ρ = {(Anna, Ben)}. `komponensek` empty: R and F alone. Each
// dependency is its left side's names and one right-hand name; each MVD,
// after them, its two sides (A ↠ BC).
using TobbertekuSzoveg = std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>;
std::string tankonyviSzoveg(const std::vector<std::string> &r,
                            const std::vector<std::vector<std::string>> &komponensek,
                            const std::vector<std::pair<std::vector<std::string>, std::string>> &f,
                            bool szavak, const TobbertekuSzoveg &mvd = {});

// What a message says, in English, as every front end says it in English.
std::string uzenetLeirasa(const Importalt::Uzenet &u);
// A message as the command-line tools say it: "LINE:COLUMN: text", or
// " text" for the whole input.
std::string uzenetSzovege(const Importalt::Uzenet &u);

// How the reading reads, in a few words with the other one's flag.
const char *olvasatSzovege(Importalt::Olvasat olvasat);
