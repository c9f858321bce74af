#include "megjelenites.h"

#include <cstdio>

std::string lathato(std::string_view szoveg) {
  std::string ki;
  for (char c : szoveg) {
    auto b = static_cast<unsigned char>(c);
    if (b == '\\') {
      ki += "\\\\";
    } else if (b == '\r') {
      ki += "\\r";
    } else if (b == '\t') {
      ki += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\x%02X", b);
      ki += kod;
    } else {
      ki += c;
    }
  }
  return ki;
}

std::string megjelenit(std::string_view nev) {
  std::string ki = lathato(nev);
  bool idezni =
      nev.empty() || ki.size() != nev.size() || nev.find_first_of(" \",->") != std::string_view::npos;
  if (!idezni)
    return ki;
  std::string idezett = "\"";
  for (char c : ki)
    idezett += c == '"' ? std::string("\\\"") : std::string(1, c);
  return idezett + "\"";
}

std::string tankonyviSzimbolum(int c, Oszlop j, std::int32_t sorDb, std::int32_t oszlopDb) {
  if (c == 0)
    return "a";
  // Rows and columns counted from 1, as textbooks count them.
  bool egyJegy = sorDb <= 9 && oszlopDb <= 9;
  return "b" + std::to_string(c) + (egyJegy ? "" : ".") + std::to_string(j + 1);
}

Kodolas kodolasa(std::string_view s) {
  bool magas = false;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    magas = true;
    std::size_t n = b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    if (n == 0 || i + n > s.size())
      return Kodolas::nyolcBites;
    std::uint32_t c = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < n; ++k) {
      auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80)
        return Kodolas::nyolcBites;
      c = c << 6 | (f & 0x3F);
    }
    // Overlong forms, surrogates and past U+10FFFF are not UTF-8.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c < 0xE000))
      return Kodolas::nyolcBites;
    i += n;
  }
  return magas ? Kodolas::utf8 : Kodolas::ascii;
}
