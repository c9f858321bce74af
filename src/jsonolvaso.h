#pragma once

// The one JSON reader (json.h is the writer): a document read into values,
// each with where it starts, or the first place that is no JSON.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "megjelenites.h"

// A JSON value as read; strings as names are kept: each code point up to
// 0xFF one byte, as the document writes names; past it, UTF-8.
struct JsonErtek {
  enum class Tipus { semmi, logikai, szam, szoveg, tomb, objektum } tipus = Tipus::semmi;
  bool logikai = false;
  std::string szoveg;
  // A text of code points up to U+00FF is kept as those bytes (as the
  // document writes a name's bytes); any other, in UTF-8.
  bool bajtonkent = true;
  std::vector<JsonErtek> elemek;
  std::vector<std::pair<std::string, JsonErtek>> tagok;
  std::size_t hol = 0;
  const JsonErtek *tag(std::string_view nev) const {
    for (const auto &[n, e] : tagok)
      if (n == nev)
        return &e;
    return nullptr;
  }
};

class JsonOlvaso {
public:
  explicit JsonOlvaso(std::string_view s) : s(s) {
    // The mark an editor may put first is no part of the document.
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
      i = 3;
  }
  // False with `hiba` set at `i` when the text is no JSON.
  bool ertek(JsonErtek &ki, int melyseg = 0) {
    ures();
    ki.hol = i;
    if (i >= s.size())
      return rossz("the document ends early");
    if (melyseg > 64)
      return rossz("nested too deep");
    char c = s[i];
    if (c == '{') {
      ki.tipus = JsonErtek::Tipus::objektum;
      ++i;
      ures();
      if (i < s.size() && s[i] == '}')
        return ++i, true;
      for (;;) {
        JsonErtek nev;
        ures();
        if (i >= s.size() || s[i] != '"' || !ertek(nev, melyseg + 1))
          return hiba.empty() ? rossz("a member's name in quotes expected") : false;
        // Which of two values would count is a guess: neither is taken.
        if (ki.tag(nev.szoveg)) {
          i = nev.hol;
          hiba = "the member \"" +
                 lathato(nev.bajtonkent ? utf8(kodpontok(nev.szoveg, Kodlap::latin1)) : nev.szoveg) +
                 "\" is given twice";
          return false;
        }
        ures();
        if (i >= s.size() || s[i] != ':')
          return rossz("':' expected");
        ++i;
        JsonErtek e;
        if (!ertek(e, melyseg + 1))
          return false;
        ki.tagok.emplace_back(std::move(nev.szoveg), std::move(e));
        ures();
        if (i < s.size() && s[i] == ',') {
          ++i;
          continue;
        }
        if (i < s.size() && s[i] == '}')
          return ++i, true;
        return rossz("',' or '}' expected");
      }
    }
    if (c == '[') {
      ki.tipus = JsonErtek::Tipus::tomb;
      ++i;
      ures();
      if (i < s.size() && s[i] == ']')
        return ++i, true;
      for (;;) {
        JsonErtek e;
        if (!ertek(e, melyseg + 1))
          return false;
        ki.elemek.push_back(std::move(e));
        ures();
        if (i < s.size() && s[i] == ',') {
          ++i;
          continue;
        }
        if (i < s.size() && s[i] == ']')
          return ++i, true;
        return rossz("',' or ']' expected");
      }
    }
    if (c == '"')
      return szoveg(ki);
    for (auto [szo, tipus, b] : {std::tuple{"true", JsonErtek::Tipus::logikai, true},
                                 std::tuple{"false", JsonErtek::Tipus::logikai, false},
                                 std::tuple{"null", JsonErtek::Tipus::semmi, false}})
      if (s.substr(i, std::string_view(szo).size()) == szo) {
        ki.tipus = tipus;
        ki.logikai = b;
        i += std::string_view(szo).size();
        return true;
      }
    if (c == '-' || (c >= '0' && c <= '9')) {
      ki.tipus = JsonErtek::Tipus::szam;
      while (i < s.size() &&
             (std::string_view("+-.eE").find(s[i]) != std::string_view::npos || (s[i] >= '0' && s[i] <= '9')))
        ki.szoveg += s[i++];
      return true;
    }
    return rossz("a value expected");
  }
  void ures() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
      ++i;
  }
  bool vege() {
    ures();
    return i >= s.size() || rossz("more after the document's end");
  }
  std::string_view s;
  std::size_t i = 0;
  std::string hiba;

private:
  bool rossz(const char *miert) {
    hiba = miert;
    return false;
  }
  bool hex(std::uint32_t &ki) {
    if (i + 4 > s.size())
      return false;
    ki = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s[i++];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0)
        return false;
      ki = ki * 16 + static_cast<std::uint32_t>(d);
    }
    return true;
  }
  bool szoveg(JsonErtek &ki) {
    ki.tipus = JsonErtek::Tipus::szoveg;
    ++i;
    std::u32string kp;
    // Raw bytes: UTF-8 read as code points.
    std::size_t kezd = i;
    while (i < s.size() && s[i] != '"') {
      if (s[i] != '\\') {
        std::size_t e = i;
        while (i < s.size() && s[i] != '"' && s[i] != '\\')
          ++i;
        for (char32_t c : dekodol(s.substr(e, i - e)))
          kp += c;
        continue;
      }
      if (++i >= s.size())
        break;
      char c = s[i++];
      switch (c) {
      case 'n':
        kp += U'\n';
        break;
      case 't':
        kp += U'\t';
        break;
      case 'r':
        kp += U'\r';
        break;
      case 'b':
        kp += U'\b';
        break;
      case 'f':
        kp += U'\f';
        break;
      case 'u': {
        std::uint32_t u = 0;
        if (!hex(u))
          return rossz("a \\u escape needs four hex digits");
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
          i += 2;
          std::uint32_t lo = 0;
          if (!hex(lo))
            return rossz("a \\u escape needs four hex digits");
          u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        }
        kp += static_cast<char32_t>(u);
        break;
      }
      default:
        kp += static_cast<char32_t>(static_cast<unsigned char>(c));
      }
    }
    (void)kezd;
    if (i >= s.size())
      return rossz("a string is not closed");
    ++i;
    bool bajtok = std::all_of(kp.begin(), kp.end(), [](char32_t c) { return c <= 0xFF; });
    ki.bajtonkent = bajtok;
    if (bajtok)
      for (char32_t c : kp)
        ki.szoveg += static_cast<char>(c);
    else
      ki.szoveg = utf8(kp);
    return true;
  }
};
