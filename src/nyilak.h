#pragma once

// The arrows of textbook notation, in UTF-8: one list for what the homework
// reader reads as an arrow and for what the exercise file's warnings name
// on a dependency line without "->". A LaTeX command is an arrow only as a
// whole word (\top is none).

#include <string_view>

inline constexpr std::string_view tankonyviNyilak[] = {
    "->",           "=>",
    "\xE2\x86\x92", // →
    "\xE2\x9F\xB6", // ⟶
    "\xE2\x87\x92", // ⇒
    "\xE2\x9F\xB9", // ⟹
    "\\to",         "\\rightarrow", "\\Rightarrow", "\\longrightarrow",
};

// The arrows of a multivalued dependency X ->> Y, read before the others
// (->> is no -> and a stray >).
inline constexpr std::string_view tobbertekuNyilak[] = {
    "-->>",
    "->>",
    "\xE2\x86\xA0",             // ↠
    "\xE2\x86\x92\xE2\x86\x92", // →→
    "\\twoheadrightarrow",
};

// What stands for an arrow half typed (A-B, A>B, A=B): the homework reader
// and the exercise file's warnings say what was meant.
inline constexpr std::string_view felNyilak[] = {"-", ">", "="};

// Splits `szoveg` at its first arrow (of the first listed where two start
// at one place) into the text before and after it; false when it has none.
inline bool nyilnalKetten(std::string_view szoveg, std::string_view &bal, std::string_view &jobb) {
  std::size_t hol = std::string_view::npos, hossz = 0;
  for (std::string_view n : tankonyviNyilak)
    if (std::size_t i = szoveg.find(n); i < hol) {
      hol = i;
      hossz = n.size();
    }
  if (hol == std::string_view::npos)
    return false;
  bal = szoveg.substr(0, hol);
  jobb = szoveg.substr(hol + hossz);
  return true;
}
