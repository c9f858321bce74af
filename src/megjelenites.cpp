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
  bool egyJegy = sorDb <= 10 && oszlopDb <= 10;
  return "b" + std::to_string(c - 1) + (egyJegy ? "" : ".") + std::to_string(j);
}
