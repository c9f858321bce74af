#pragma once

// How names and symbols are written for people to read, the same in every
// front end.

#include <cstdint>
#include <string>
#include <string_view>

#include "tarolas.h"

// Text as it can be read on a terminal: control bytes escaped (\r, \t,
// \xNN), and the backslash that starts an escape doubled; every other byte
// as it is.
std::string lathato(std::string_view szoveg);

// A name, quoted when it is empty or holds a space, a quote, a separator or
// a control byte, so that where one name ends is never in doubt.
std::string megjelenit(std::string_view nev);

// The textbook's symbol for cell value `c` in column `j` of a tableau of
// `sorDb` rows and `oszlopDb` columns: "a" when distinguished (0), else b
// with the row it started in and the column, both counted from 1 (b12 is
// row 1's symbol in column 2); the two numbers are run together only while
// each has one digit.
std::string tankonyviSzimbolum(int c, Oszlop j, std::int32_t sorDb, std::int32_t oszlopDb);

// How a text's bytes are best read: plain ASCII, valid UTF-8 with a byte of
// 0x80 or more, or else an 8-bit code page (Windows-1250 here).
enum class Kodolas { ascii, utf8, nyolcBites };
Kodolas kodolasa(std::string_view szoveg);
