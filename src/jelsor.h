#pragma once

// The homework reader's first step: textbook notation as tokens (words,
// arrows, brackets, separators, line ends, and the marks that are not
// notation), each with its line and column as typed; and what the steps
// after it share: how a word reads as names, and one exercise's tokens read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `pont` and `kerdo` end sentences; `majdnem` ("-", ">") is half an arrow.
enum class Jel { szo, nyil, egyenlo, nyito, zaro, elvalaszto, ujSor, pont, kerdo, majdnem, olvashatatlan };

struct Token {
  Jel jel;
  std::u32string szoveg;
  std::size_t szovegSorSzam, karakter;
  // For brackets: the kind, '{' or '('.
  char32_t zarojel = 0;
};

// The text as code points: UTF-8 when it is valid, else Windows-1250.
std::u32string dekodol(std::string_view s);
std::vector<Token> tokenek(const std::u32string &s);

inline bool van(const std::vector<Token> &t, std::size_t i, Jel j) { return i < t.size() && t[i].jel == j; }
bool kisbetus(char32_t c);
// What stays with the letter before it when letters are names: A1, B'.
bool toldalek(char32_t c);
// A word's names: each letter with what stays with it, or the word.
std::vector<std::u32string> szoNevei(const std::u32string &szo, bool betuk);
// The tokens [eleje, vege) as typed, joined by `koz`.
std::string szovege(const std::vector<Token> &t, std::size_t eleje, std::size_t vege, const char *koz);
// Whether an arrow token is a multivalued dependency's (->>, ↠).
bool tobbertekuNyil(const std::u32string &nyil);
// Whether a mark quotes: " or a typographic double quote.
bool idezojel(const std::u32string &s);
// The names of a schema: R, U, r, u (R1 numbers a component).
bool semaNev(const std::u32string &nev);
