#pragma once

// The reading rules: how a text falls into lines, a component line into
// names and a dependency line into its two sides. The reader, the record
// views, ljcheck-explain and the tests' plain reference all split by these.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "bitek.h"

// Reads a text line by line: a LF ends a line, the last line may lack it, and
// a read made after the end has been met gives an empty line.
class SzovegOlvaso {
public:
  explicit SzovegOlvaso(std::string_view szoveg) : szoveg(szoveg) {}

  std::string_view kovetkezo() {
    if (elfogyott)
      return {};
    std::size_t lf = szoveg.find('\n', poz);
    if (lf == std::string_view::npos) {
      elfogyott = true;
      std::string_view szovegSor = szoveg.substr(poz);
      poz = szoveg.size();
      return szovegSor;
    }
    std::string_view szovegSor = szoveg.substr(poz, lf - poz);
    poz = lf + 1;
    return szovegSor;
  }

  // True once a read has met the end of the text.
  bool elfogyottE() const { return elfogyott; }
  // Where the next line starts.
  std::size_t pozicio() const { return poz; }

private:
  std::string_view szoveg;
  std::size_t poz = 0;
  bool elfogyott = false;
};

// Calls f for each name of a component line: the pieces between commas, so
// that k commas give k + 1 names.
template <typename F> void nevenkent(std::string_view szovegSor, F f) {
  for (;;) {
    std::size_t vesszo = szovegSor.find(',');
    if (vesszo == std::string_view::npos) {
      f(szovegSor);
      return;
    }
    f(szovegSor.substr(0, vesszo));
    szovegSor.remove_prefix(vesszo + 1);
  }
}

// Where the sides of a dependency line lie. The left side ends at the
// first "-" (kotojel; without one the whole line is the one left-hand
// name); its last name starts at `farok`. The right side, [jobbEleje,
// jobbVege), starts after the first ">" from the last left-hand name on,
// so that a ">" inside that name already starts it; without a ">" it is
// what follows the last left-hand name, less its last byte.
struct Oldalak {
  const char *kotojel;
  const char *farok;
  const char *jobbEleje;
  const char *jobbVege;
};
inline Oldalak oldalai(std::string_view szovegSor) {
  const char *eleje = szovegSor.data();
  const char *vege = eleje + szovegSor.size();
  auto keres = [](const char *tol, const char *ig, char c) {
    return tol < ig ? static_cast<const char *>(std::memchr(tol, c, static_cast<std::size_t>(ig - tol)))
                    : nullptr;
  };
  Oldalak o{keres(eleje, vege, '-'), eleje, nullptr, nullptr};
  if (o.kotojel)
    for (const char *p = o.kotojel; p > eleje; --p)
      if (p[-1] == ',') {
        o.farok = p;
        break;
      }
  const char *nyil = keres(o.farok, vege, '>');
  o.jobbEleje = nyil ? nyil + 1 : o.farok;
  o.jobbVege = nyil || vege == o.farok ? vege : vege - 1;
  return o;
}

// Splits a dependency line: calls bal(name) for each left-hand name, then
// jobb(name) for each right-hand name, the names between commas of each
// side (oldalai). The names are views into `szovegSor`.
template <typename Bal, typename Jobb> void fuggosegReszei(std::string_view szovegSor, Bal bal, Jobb jobb) {
  const Oldalak o = oldalai(szovegSor);
  auto vesszonkent = [](const char *nev, const char *vege, auto f) {
    for (const char *vesszo; nev < vege && (vesszo = static_cast<const char *>(std::memchr(
                                                nev, ',', static_cast<std::size_t>(vege - nev)))) != nullptr;
         nev = vesszo + 1)
      f(std::string_view(nev, static_cast<std::size_t>(vesszo - nev)));
    f(std::string_view(nev, static_cast<std::size_t>(vege - nev)));
  };
  if (o.kotojel)
    vesszonkent(szovegSor.data(), o.kotojel, bal);
  else
    bal(szovegSor);
  vesszonkent(o.jobbEleje, o.jobbVege, jobb);
}

// How many right-hand names the non-empty lines of a dependency section
// have in all, as fuggosegReszei splits them (oldalai), in one pass over
// 64-byte blocks that stops only at the bytes that decide a line's sides:
// the model counts the records past those it keeps with it, where a 50 MB
// section is read once more.
inline std::uint64_t jobbNevekSzama(std::string_view szakasz) {
  // Where a line is: before its first "-"; after it, before the arrow; on
  // the right side.
  enum class Resz { bal, kotojelUtan, jobb } resz = Resz::bal;
  // Before the "-": whether a ">" came, whether one came since the last
  // comma (or the line's start), the commas, and those after the first ">".
  bool nyil = false, nyilVesszoUtan = false;
  std::uint64_t vesszok = 0, nyilUtan = 0;
  // Commas after the "-", and on the right side.
  std::uint64_t kotojelUtan = 0, jobbVesszok = 0;
  std::uint64_t db = 0;
  std::size_t eleje = 0;
  auto sorVege = [&](std::size_t vege) {
    if (vege > eleje) {
      // With no arrow the right side ends a byte short of the line.
      const std::uint64_t utolsoVesszo = szakasz[vege - 1] == ',';
      db += 1 + (resz == Resz::jobb          ? jobbVesszok
                 : resz == Resz::kotojelUtan ? kotojelUtan - utolsoVesszo
                 : nyil                      ? nyilUtan
                                             : vesszok - utolsoVesszo);
    }
    resz = Resz::bal;
    nyil = nyilVesszoUtan = false;
    vesszok = nyilUtan = kotojelUtan = jobbVesszok = 0;
    eleje = vege + 1;
  };
  auto jel = [&](std::size_t i, char c) {
    if (c == '\n') {
      sorVege(i);
    } else if (c == ',') {
      if (resz == Resz::bal) {
        ++vesszok;
        nyilUtan += nyil;
        nyilVesszoUtan = false;
      } else {
        ++(resz == Resz::jobb ? jobbVesszok : kotojelUtan);
      }
    } else if (c == '>') {
      if (resz == Resz::bal)
        nyil = nyilVesszoUtan = true;
      else if (resz == Resz::kotojelUtan)
        resz = Resz::jobb;
    } else if (resz == Resz::bal) {
      // The first "-": the arrow is the first ">" after the last comma
      // before it, which may have come already.
      resz = nyilVesszoUtan ? Resz::jobb : Resz::kotojelUtan;
    }
  };
  const char *p = szakasz.data();
  std::size_t b = 0;
  for (; b + 64 <= szakasz.size(); b += 64)
    for (std::uint64_t bitek = bajtBitek<'\n', ',', '-', '>'>(p + b); bitek; bitek &= bitek - 1) {
      const std::size_t i = b + static_cast<std::size_t>(alsoBit(bitek));
      jel(i, p[i]);
    }
  for (; b < szakasz.size(); ++b)
    if (p[b] == '\n' || p[b] == ',' || p[b] == '-' || p[b] == '>')
      jel(b, p[b]);
  sorVege(szakasz.size());
  return db;
}

inline void fuggosegReszei(std::string_view szovegSor, std::vector<std::string_view> &bal,
                           std::vector<std::string_view> &jobb) {
  bal.clear();
  jobb.clear();
  fuggosegReszei(
      szovegSor, [&](std::string_view nev) { bal.push_back(nev); },
      [&](std::string_view nev) { jobb.push_back(nev); });
}

// Calls f(number, line) for each dependency line of a dependency section, the
// empty lines passed over; lines are numbered from 1 at the section's start.
// Stops early when f returns false.
template <typename F> void fuggosegSzovegenkent(std::string_view szakasz, F f) {
  SzovegOlvaso olvaso(szakasz);
  for (std::size_t szam = 1; olvaso.pozicio() < szakasz.size(); ++szam) {
    std::string_view szovegSor = olvaso.kovetkezo();
    if (!szovegSor.empty() && !f(szam, szovegSor))
      return;
  }
}
