#pragma once

// The evidence behind a wrong answer, said in English: by the command line
// and the feedback files, and by the page, which puts in its own names.

#include <string>

#include "ertekeles.h"

// A piece of evidence's English sentence with its names left as places:
// {dep}, {right}, {name}, {set}, {closure}, {mvd} (X ->> Y), {relation} (the counterexample,
// r(...) = {...}), {a} (the distinguished symbol) and {all_a} (the row of
// them it lacks). Numbers and forms
// are written in.
std::string bizonyitekMintaja(const Bizonyitek &b);
// A piece of evidence in English, names shown as the listing shows them.
std::string bizonyitekSzovege(const Bizonyitek &b, const Feladat &f);

// A sheet's marks as the feedback says them: each question with its lines
// and the evidence for a wrong answer, each line not read, and the score
// over the questions answered.
std::string jegyekSzovege(const Feladat &f, const Valaszlap &lap, const std::vector<Jegy> &jegyek);
