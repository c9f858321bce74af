#pragma once

// A homework sheet as a teacher writes it: its exercises by their headings
// or schema lines, each read by the homework reader, and whether a text is
// textbook notation at all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importalas.h"

// Reads `szoveg` (UTF-8, or Windows-1250 when it is not valid UTF-8) as
// one exercise, with the reading asked for, or else the one under which the
// schema, F and the decomposition name the same things (a name of the
// decomposition not in R, or a component that shares no name with anything
// else, is not the same things); where both readings are, or neither, the
// look decides (names when a name has a lowercase letter, an underscore or
// a letter outside ASCII, or a list of names in brackets has a word of
// several letters) and a warning says so.
Importalt importalas(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat = std::nullopt);

// Reads `szoveg` as a sheet: one exercise per numbered heading, or per
// schema line when nothing is numbered; each read as `importalas` reads
// one, its places counted in the whole text.
std::vector<Importalt> feladatlap(std::string_view szoveg,
                                  std::optional<Importalt::Olvasat> olvasat = std::nullopt);

// Whether `szoveg` is textbook notation rather than an exercise file, for
// every way in that decides it (the grader, the page's file picker): its
// first lines, up to the first empty one (an exercise file's components),
// hold a bracket, "=", ":", an arrow, a question mark, or begin with a
// heading (1.). Its look alone decides: notation that cannot be read is
// refused as notation, never read as an exercise file instead; a person
// who means it as an exercise file says so.
bool tankonyviJeloles(std::string_view szoveg);

// Whether the exercise's label is a number or a letter (1, a), which a
// heading puts after a word, rather than a heading of its own (Feladat 5).
bool szamozott(const Importalt &im);
// How an exercise is headed when a sheet has several: "Exercise 1" for a
// numbered one, else its label as written.
std::string feladatCime(const Importalt &im);
