#pragma once

// A solution sheet in LaTeX: each exercise with its tableau (a tabular,
// symbols as a and b_{12}), the textbook chase step by step, its final
// tableau and the answers, for a teacher to print.

#include <string>
#include <vector>

#include "megoldas.h"

// A homework exercise's section, under the title `cim`.
std::string latexFeladat(const Megoldas &feladat, const std::string &cim);
// The document around the sections.
std::string latexDokumentum(const std::vector<std::string> &reszek);
// The same in pieces, for a document too large to hold.
extern const char *const latexDokumentumEleje;
extern const char *const latexReszekKozott;
extern const char *const latexDokumentumVege;
