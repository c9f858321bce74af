#pragma once

// The evidence behind a wrong answer, said in English as the command line
// and the feedback files say it.

#include <string>

#include "ertekeles.h"

// A piece of evidence in English, names shown as the listing shows them.
std::string bizonyitekSzovege(const Bizonyitek &b, const Feladat &f);
