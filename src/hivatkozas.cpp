/*
 * Turns an exercise and its settings into a URL fragment and back. toredek percent-encodes each
 * value as it appends it; toredekbol splits at & and at the first = and only then decodes, so a
 * value can hold either mark. The member names are spelled out in both functions and must stay the
 * same in the two. No state is kept between calls.
 */
#include "hivatkozas.h"

namespace {

std::string kodolva(std::string_view s) {
  static const char jegyek[] = "0123456789ABCDEF";
  std::string ki;
  for (char c : s) {
    // The shift below indexes jegyek, so b must not be negative: byte 0xC3 gives %C3, while a
    // signed char would give an index below zero.
    auto b = static_cast<unsigned char>(c);
    // Unreserved, and the brackets, commas and the like that a fragment
    // may hold as they are, so that R(A,B,C) reads in the address; "&",
    // "=", "+" and quotes are encoded.
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
        std::string_view("-._~(),;:@/?!*").find(c) != std::string_view::npos) {
      ki += c;
    } else {
      ki += '%';
      ki += jegyek[b >> 4];
      ki += jegyek[b & 15];
    }
  }
  return ki;
}

int jegy(char c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                : -1;
}

// A % not followed by two hexadecimal digits stands for itself, as a
// browser leaves it.
std::string dekodolva(std::string_view s) {
  std::string ki;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The length is tested before the digits are read, so a % too near the end is copied as it is:
    // 50% and %4 stay unchanged, %2C becomes a comma.
    if (s[i] == '%' && i + 2 < s.size() && jegy(s[i + 1]) >= 0 && jegy(s[i + 2]) >= 0) {
      ki += static_cast<char>(jegy(s[i + 1]) * 16 + jegy(s[i + 2]));
      i += 2;
    } else {
      ki += s[i];
    }
  }
  return ki;
}

} // namespace

std::string toredek(const Hivatkozas &h) {
  std::string ki = "#exercise=" + kodolva(h.feladat);
  if (h.fajl)
    ki += "&input=file";
  if (!h.nyelv.empty())
    ki += "&lang=" + kodolva(h.nyelv);
  if (!h.kovetes.empty())
    ki += "&chase=" + kodolva(h.kovetes);
  if (!h.valaszok.empty())
    ki += "&answers=" + kodolva(h.valaszok);
  return ki;
}

bool toredekbol(std::string_view szoveg, Hivatkozas &h) {
  h = {};
  if (!szoveg.empty() && szoveg[0] == '#')
    szoveg.remove_prefix(1);
  bool vanFeladat = false;
  while (!szoveg.empty()) {
    std::size_t vege = szoveg.find('&');
    std::string_view tag = szoveg.substr(0, vege);
    szoveg = vege == std::string_view::npos ? std::string_view() : szoveg.substr(vege + 1);
    std::size_t egyenlo = tag.find('=');
    if (egyenlo == std::string_view::npos)
      continue;
    std::string_view nev = tag.substr(0, egyenlo);
    std::string ertek = dekodolva(tag.substr(egyenlo + 1));
    if (nev == "exercise") {
      h.feladat = ertek;
      // Set by the member's presence, not its content: #exercise= alone returns true with an empty
      // feladat.
      vanFeladat = true;
    } else if (nev == "input") {
      h.fajl = ertek == "file";
    } else if (nev == "lang" && (ertek == "hu" || ertek == "en")) {
      h.nyelv = ertek;
    } else if (nev == "chase" && (ertek == "textbook" || ertek == "both")) {
      h.kovetes = ertek;
    } else if (nev == "answers" && (ertek == "first" || ertek == "shown")) {
      h.valaszok = ertek;
    }
  }
  return vanFeladat;
}
