#pragma once

// The one JSON document of an exercise: the model, the verdicts and every
// analysis, with the records of the chase that the page steps through.
// ljcheck-explain --json prints it; the page reads the same members.

#include <ostream>

#include "ertekeles.h"
#include "importalas.h"
#include "json.h"
#include "magyarazat.h"
#include "megoldas.h"

// Writes the document's members without the braces around them, so that
// the page's answer can carry them beside its own. Of a homework exercise,
// its label and, beside each line of the exercise file named, where that
// line's dependency was typed. `kerdesek`: the questions asked beside the
// answers.
void dokumentumTagjai(Json &j, const Megoldas &feladat, const GepeltKerdesek &kerdesek = {});

// Every minimal cover the choices reach, as the document's `all_covers`.
void fedesekKi(Json &j, const Feladat &f, const Fedesek &fs);

// F against G: G's dependencies, whether they are equivalent, and what
// each does not imply of the other, with the closure that shows it.
void egyenertekusegKi(Json &j, const Feladat &f, const Egyenertekuseg &eq, const Importalt *hazi = nullptr);

// Whether X -> Y follows from F: its sides, the answer, the names of Y
// that X+ lacks, and X+ step by step.
void kovetkezmenyKi(Json &j, const Feladat &f, const Kovetkezmeny &k, const Importalt *hazi = nullptr);

// Whether X ->> Y or X -> Y follows from the FDs and MVDs: its sides, the
// answer, X's dependency basis with its splits, X+ with each name's FD.
void tobbKovetkezmenyKi(Json &j, const TobbKerdes &k, const Importalt &hazi);

// A 4NF decomposition as the document's `fourth_nf` member writes it
// (null where it is not known).
void negyedikFelbontasKi(Json &j, const Importalt &hazi, const HaziFuggesek &hf, const NegyedikFelbontas &nf);

// A BCNF decomposition as the document's `bcnf` member writes it.
void bcnfKi(Json &j, const Feladat &f, const Bcnf &b, const Importalt *hazi = nullptr);

// A closure asked for: its names, the closure, and each step.
void lezarasKi(Json &j, const Feladat &f, const Lezaras &l, const Importalt *hazi = nullptr);

// An answer sheet's marks: {"marks": [...], "errors": [...], "right": n,
// "asked": n}, each mark with its evidence as data.
void ertekelesKi(Json &j, const Feladat &f, const Valaszlap &lap, const std::vector<Jegy> &jegyek);

// The whole document and a line end, written to `ki` as it is made.
void dokumentum(std::ostream &ki, const Megoldas &feladat, const GepeltKerdesek &kerdesek = {});
