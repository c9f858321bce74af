#pragma once

// A small JSON writer for the one document that ljcheck-explain prints and
// the page reads.
//
// Names are bytes, so strings carry them one byte per character (a byte of
// 0x7F or more as \u007F..\u00FF): the document is ASCII, and a reader
// gets each byte back as the code point of the same value.
//
// A name or a text line written with `nev` or `szoveg` is one a person
// will read; those that do not read as their bytes are kept, and
// `megjelenitesek` writes how each reads in each of the page's ways of
// reading bytes, so that the page shows what the core says.

#include <charconv>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "megjelenites.h"

class Json {
public:
  std::string ki;

  Json() = default;
  // Written out to `cel` as it grows, so that a document of millions of
  // names is never held whole; what is left goes out with `urit`.
  explicit Json(std::ostream &cel) : cel(&cel) {}
  void urit() {
    if (cel) {
      cel->write(ki.data(), static_cast<std::streamsize>(ki.size()));
      ki.clear();
    }
  }

  Json &operator<<(const char *nyers) {
    ki += nyers;
    return *this;
  }
  Json &szam(long long n) {
    char szoveg[24];
    ki.append(szoveg,
              static_cast<std::size_t>(std::to_chars(szoveg, szoveg + sizeof szoveg, n).ptr - szoveg));
    return *this;
  }
  Json &logikai(bool b) {
    ki += b ? "true" : "false";
    return *this;
  }
  // A byte string: each byte one character of the JSON string. The bytes
  // that need no escape go in as runs: a document can hold millions of
  // names.
  Json &bajtok(std::string_view s) {
    ki += '"';
    std::size_t eleje = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      auto b = static_cast<unsigned char>(s[i]);
      if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\')
        continue;
      ki.append(s.data() + eleje, i - eleje);
      eleje = i + 1;
      if (b == '"' || b == '\\') {
        ki += '\\';
        ki += s[i];
      } else {
        egyseg(b);
      }
    }
    ki.append(s.data() + eleje, s.size() - eleje);
    ki += '"';
    return *this;
  }
  // A name, or a line of text, that a person will read.
  Json &nev(std::string_view s) {
    if (!nevKentSima(s)) {
      nemSimaNevek.emplace(s);
      return bajtok(s);
    }
    // A plain name has nothing to escape.
    ki += '"';
    ki.append(s);
    ki += '"';
    return *this;
  }
  Json &szoveg(std::string_view s) {
    if (!szovegKentSima(s))
      nemSimaSzovegek.emplace(s);
    return bajtok(s);
  }
  // Text to show: the bytes read as `k` says, as \uXXXX past ASCII.
  Json &olvasva(std::string_view bajtok, Kodlap k) {
    ki += '"';
    for (char32_t c : kodpontok(bajtok, k)) {
      if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
        ki += static_cast<char>(c);
      } else if (c < 0x10000) {
        egyseg(c);
      } else {
        egyseg(0xD800 + ((c - 0x10000) >> 10));
        egyseg(0xDC00 + ((c - 0x10000) & 0x3FF));
      }
    }
    ki += '"';
    return *this;
  }
  // {"nevek": {name: [as read each way]}, "szovegek": {...}} for the names
  // and texts written so far that do not read as their bytes, each way of
  // oldalKodlapjai in turn.
  Json &megjelenitesek() {
    auto tabla = [&](const std::set<std::string> &elemek, bool nevKent) {
      ki += '{';
      bool elso = true;
      for (const std::string &x : elemek) {
        ki += elso ? "" : ",";
        elso = false;
        bajtok(x) << ":";
        ki += '[';
        for (Kodlap k : oldalKodlapjai) {
          ki += k == oldalKodlapjai[0] ? "" : ",";
          olvasva(nevKent ? megjelenit(x, k) : lathato(x, k), Kodlap::utf8);
        }
        ki += ']';
      }
      ki += '}';
    };
    ki += "{\"nevek\":";
    tabla(nemSimaNevek, true);
    ki += ",\"szovegek\":";
    tabla(nemSimaSzovegek, false);
    ki += '}';
    return *this;
  }

  template <typename T, typename F> Json &tomb(const T &elemek, F elem) {
    return tomb(elemek, elem, SIZE_MAX);
  }
  template <typename T> Json &szamok(const T &elemek) {
    return tomb(elemek, [&](auto x) { szam(static_cast<long long>(x)); });
  }
  // Rows of numbers.
  template <typename T> Json &tabla(const T &t) {
    return tomb(t, [&](const auto &sor) { szamok(sor); });
  }
  // A list of names, `nevet(x)` writing each: past `nevListaKorlat` names
  // it is cut, its last element {"tobb": how many were left out}.
  template <typename T, typename F> Json &nevLista(const T &elemek, F nevet) {
    return tomb(elemek, nevet, nevListaKorlat);
  }
  // Names, each as a byte string.
  template <typename T> Json &nevek(const T &elemek) {
    return nevLista(elemek, [&](std::string_view n) { nev(n); });
  }

  // Where the lists of names are cut: nowhere for scripts; for the page,
  // which shows no more, where a person stops reading, so that it never
  // parses a million names five times over.
  std::size_t nevListaKorlat = SIZE_MAX;

private:
  // The elements up to `hatar`; past it, {"tobb": how many were left out}.
  template <typename T, typename F> Json &tomb(const T &elemek, F elem, std::size_t hatar) {
    ki += '[';
    std::size_t db = 0;
    for (auto x = std::begin(elemek); x != std::end(elemek); ++x) {
      if (db == hatar) {
        ki += ",{\"tobb\":";
        szam(static_cast<long long>(std::distance(x, std::end(elemek))));
        ki += '}';
        break;
      }
      if (db++ > 0)
        ki += ',';
      elem(*x);
      if (ki.size() >= reszlet)
        urit();
    }
    ki += ']';
    return *this;
  }

  void egyseg(char32_t c) {
    const char *jegyek = "0123456789ABCDEF";
    ki += "\\u";
    for (int eltolas = 12; eltolas >= 0; eltolas -= 4)
      ki += jegyek[c >> eltolas & 15];
  }

  std::set<std::string> nemSimaNevek, nemSimaSzovegek;
  static constexpr std::size_t reszlet = std::size_t{1} << 20;
  std::ostream *cel = nullptr;
};
