#pragma once

// A small JSON writer for the one document that ljcheck-explain prints and
// the page reads.
//
// Names are bytes, so strings carry them one byte per character (a byte of
// 0x7F or more as \u007F..\u00FF): the document is ASCII, and a reader
// gets each byte back as the code point of the same value.

#include <cstdio>
#include <string>
#include <string_view>

class Json {
public:
  std::string ki;

  Json &operator<<(const char *nyers) {
    ki += nyers;
    return *this;
  }
  Json &szam(long long n) {
    ki += std::to_string(n);
    return *this;
  }
  Json &logikai(bool b) {
    ki += b ? "true" : "false";
    return *this;
  }
  // A byte string: each byte one character of the JSON string.
  Json &bajtok(std::string_view s) {
    ki += '"';
    for (char c : s) {
      auto b = static_cast<unsigned char>(c);
      if (b == '"' || b == '\\') {
        ki += '\\';
        ki += c;
      } else if (b < 0x20 || b >= 0x7F) {
        char kod[8];
        std::snprintf(kod, sizeof kod, "\\u%04X", b);
        ki += kod;
      } else {
        ki += c;
      }
    }
    ki += '"';
    return *this;
  }
  template <typename T, typename F> Json &tomb(const T &elemek, F elem) {
    ki += '[';
    bool elso = true;
    for (const auto &x : elemek) {
      if (!elso)
        ki += ',';
      elso = false;
      elem(x);
    }
    ki += ']';
    return *this;
  }
  template <typename T> Json &szamok(const T &elemek) {
    return tomb(elemek, [&](auto x) { szam(static_cast<long long>(x)); });
  }
  // Rows of numbers.
  template <typename T> Json &tabla(const T &t) {
    return tomb(t, [&](const auto &sor) { szamok(sor); });
  }
  // Names, each as a byte string.
  template <typename T> Json &nevek(const T &elemek) {
    return tomb(elemek, [&](std::string_view nev) { bajtok(nev); });
  }
};
