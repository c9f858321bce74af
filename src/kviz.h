#pragma once

// A quiz of generated exercises for a learning platform, in Moodle XML: per
// exercise, true/false for lossless and preserved, multiple choice for each
// component's normal form, short answer for the keys of R, each with the
// answer key's steps (ljcheck-explain's listing) as its general feedback.

#include <string>
#include <vector>

#include "megoldas.h"

struct KvizKerdes {
  enum class Fajta { igazHamis, tobbValasztos, rovidValasz };
  Fajta fajta;
  // The question's name, its text and its general feedback, as plain text
  // (UTF-8); the writer escapes them.
  std::string nev, szoveg, visszajelzes;
  // Each answer offered and whether it is right: exactly one is, but for a
  // short answer, whose answers are the forms of the right one.
  struct Valasz {
    std::string szoveg;
    bool jo;
  };
  std::vector<Valasz> valaszok;
};

// The questions of a homework exercise, `szoveg` in textbook notation, under
// the title `cim`.
std::vector<KvizKerdes> kvizKerdesek(const Megoldas &feladat, const std::string &szoveg,
                                     const std::string &cim);

// The quiz file: every question in one category, `kategoria`.
std::string moodleXml(const std::vector<KvizKerdes> &kerdesek, const std::string &kategoria);
// The same in pieces, for a quiz too large to hold: its start, each
// question, its end.
std::string moodleXmlEleje(const std::string &kategoria);
std::string moodleXmlKerdes(const KvizKerdes &k);
constexpr const char *moodleXmlVege = "</quiz>\n";
