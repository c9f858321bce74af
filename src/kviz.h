#pragma once

// A quiz of generated exercises for a learning platform, in Moodle XML: per
// exercise, true/false for lossless and preserved, multiple choice for each
// component's normal form, short answer for the keys of R, each with the
// answer key's steps (ljcheck-explain's listing) as its general feedback.

#include <string>
#include <vector>

#include "megoldas.h"

struct KvizKerdes {
  // A whole exercise is one question of embedded answers (Moodle's cloze),
  // its parts the separate questions.
  enum class Fajta { igazHamis, tobbValasztos, rovidValasz, beagyazott };
  Fajta fajta;
  // The question's name, its text and its general feedback, as plain text
  // (UTF-8); the writer escapes them. `kerdes`: the text's last line, the
  // question itself, after the exercise.
  std::string nev, szoveg, visszajelzes;
  std::string kerdes = {};
  // Each answer offered and whether it is right: exactly one is, but for a
  // short answer, whose answers are the forms of the right one.
  struct Valasz {
    std::string szoveg;
    bool jo;
  };
  std::vector<Valasz> valaszok;
  std::vector<KvizKerdes> reszek = {};
};

// The questions of a homework exercise, `szoveg` in textbook notation, under
// the title `cim`: each on its own, each feedback the steps of its own
// answer alone.
std::vector<KvizKerdes> kvizKerdesek(const Megoldas &feladat, const std::string &szoveg,
                                     const std::string &cim);
// The whole exercise as one question of those parts, its feedback every
// step; shown after the attempt.
KvizKerdes egeszFeladat(const Megoldas &feladat, const std::string &szoveg, const std::string &cim,
                        std::vector<KvizKerdes> reszek);

// A set's two categories, under `kategoria`: one whole exercise a question
// (a random question from it gives each student one exercise), and the
// separate questions.
std::string egeszKategoria(const std::string &kategoria);
std::string kulonKategoria(const std::string &kategoria);

// The quiz file, the questions in `kategoria`.
std::string moodleXml(const std::vector<KvizKerdes> &kerdesek, const std::string &kategoria);
// The same in pieces, for a quiz too large to hold: its start, a change of
// category, each question, its end.
constexpr const char *moodleXmlEleje = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
std::string moodleXmlKategoria(const std::string &kategoria);
std::string moodleXmlKerdes(const KvizKerdes &k);
constexpr const char *moodleXmlVege = "</quiz>\n";
