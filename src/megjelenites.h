#pragma once

// How names and symbols are written for people to read, the same in every
// front end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarolas.h"

// The ways a text's bytes are read for people: as they are (a terminal's
// way), or decoded from Windows-1250, ISO 8859-1 or UTF-8, as browsers
// decode them (a byte Windows-1250 leaves undefined keeps its value; each
// bad UTF-8 sequence is one U+FFFD).
enum class Kodlap { nyers, windows1250, latin1, utf8 };
// The page's choices, in the order its answers list them.
constexpr Kodlap oldalKodlapjai[] = {Kodlap::windows1250, Kodlap::latin1, Kodlap::utf8};

// The bytes as code points; `nyers` takes each byte as its own.
std::u32string kodpontok(std::string_view bajtok, Kodlap k);
std::string utf8(std::u32string_view szoveg);
// Windows-1250's byte of a code point of 0x80 or more, or -1.
int windows1250Bajtja(char32_t c);
// A text as Windows-1250 bytes, or nothing when it has a character that
// Windows-1250 lacks.
std::optional<std::string> windows1250Bajtok(std::u32string_view szoveg);

// Text as it can be read: control characters escaped (\r, \t, \xNN, C1
// ones too once decoded), and the backslash that starts an escape doubled;
// every other character as it is, in UTF-8 (`nyers`: every other byte).
std::string lathato(std::string_view szoveg, Kodlap k = Kodlap::nyers);

// A name, quoted when it is empty or holds a space, a quote, a separator or
// a control character, so that where one name ends is never in doubt.
std::string megjelenit(std::string_view nev, Kodlap k = Kodlap::nyers);
// The elements joined by the separator.
std::string lista(const std::vector<std::string> &elemek, const char *elvalaszto);
// Bytes as they read on a UTF-8 terminal: the output file's bytes, and
// the names the listings show, are Windows-1250 (its é the byte 0xE9).
std::string terminalra(std::string_view bajtok);

// Whether a name (or a text) reads as its bytes in every way of reading:
// it needs nothing from the core to be shown.
bool nevKentSima(std::string_view nev);
bool szovegKentSima(std::string_view szoveg);

// The textbook's symbol for cell value `c` in column `j` of a tableau of
// `sorDb` rows and `oszlopDb` columns: "a" when distinguished (0), else b
// with the row it started in and the column, both counted from 1 (b12 is
// row 1's symbol in column 2); the two numbers are run together only while
// each has one digit. With `gorog` (a column is named a or b), α and β
// instead, so that no symbol reads as a name.
std::string tankonyviSzimbolum(int c, Oszlop j, std::int32_t sorDb, std::int32_t oszlopDb,
                               bool gorog = false);
// Whether a name could be read as a tableau's symbol: a, b, b12, b1.2.
bool szimbolumNev(std::string_view nev);

// A text as a person saved it (an answer sheet, textbook notation; never
// an exercise file, whose bytes ljcheck reads by its fixed rules), with LF
// line ends: UTF-16, with its byte-order mark (as Windows PowerShell's `>`
// writes it) or of its shape, decoded to UTF-8, and a CR alone (old Mac
// editors) a line end. Else the bytes as they are.
std::string szovegKent(std::string_view bajtok);

// How a text's bytes are best read: plain ASCII, valid UTF-8 with a byte of
// 0x80 or more, or else an 8-bit code page (Windows-1250 here).
enum class Kodolas { ascii, utf8, nyolcBites };
Kodolas kodolasa(std::string_view szoveg);
