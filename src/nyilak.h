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

// What stands for an arrow half typed (A-B, A>B, A=B): the homework reader
// and the exercise file's warnings say what was meant.
inline constexpr std::string_view felNyilak[] = {"-", ">", "="};
