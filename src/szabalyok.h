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
// 64-byte blocks that stops only at line ends, "-" and ">"; commas are
// counted by the block, as the commas before a place. The model counts the
// records with it before it reads the lines, a 50 MB section once more.
inline std::uint64_t jobbNevekDb(std::string_view szakasz) {
  const char *p = szakasz.data();
  const std::size_t n = szakasz.size();
  // The block at `b`, its commas, and the commas before it.
  std::size_t b = 0;
  std::uint64_t vesszoBitek = 0, vesszokElotte = 0;
  auto vesszokEddig = [&](std::size_t i) {
    const std::size_t k = i - b;
    return vesszokElotte + static_cast<std::uint64_t>(
                               bitDb(k >= 64 ? vesszoBitek : vesszoBitek & ((std::uint64_t{1} << k) - 1)));
  };
  // Where a line is: before its first "-"; after it, before the arrow; on
  // the right side. The counts below are commas before a place: the line's
  // start, the "-", the first ">" before the "-", the last ">" before it,
  // and where the right side starts.
  enum class Resz { bal, kotojelUtan, jobb } resz = Resz::bal;
  bool nyil = false;
  std::uint64_t eleje = 0, kotojel = 0, elsoNyil = 0, utolsoNyil = 0, jobbEleje = 0;
  std::size_t sorEleje = 0;
  std::uint64_t db = 0;
  auto sorVege = [&](std::size_t vege) {
    if (vege > sorEleje) {
      const std::uint64_t v = vesszokEddig(vege);
      // With no arrow the right side ends a byte short of the line.
      const std::uint64_t utolsoVesszo = p[vege - 1] == ',';
      db += 1 + (resz == Resz::jobb          ? v - jobbEleje
                 : resz == Resz::kotojelUtan ? v - kotojel - utolsoVesszo
                 : nyil                      ? v - elsoNyil
                                             : v - eleje - utolsoVesszo);
    }
    resz = Resz::bal;
    nyil = false;
    sorEleje = vege + 1;
    eleje = vesszokEddig(sorEleje);
  };
  auto jel = [&](std::size_t i) {
    const char c = p[i];
    if (c == '\n') {
      sorVege(i);
    } else if (c == '>') {
      if (resz == Resz::bal) {
        utolsoNyil = vesszokEddig(i);
        if (!nyil)
          elsoNyil = utolsoNyil;
        nyil = true;
      } else if (resz == Resz::kotojelUtan) {
        resz = Resz::jobb;
        jobbEleje = vesszokEddig(i);
      }
    } else if (resz == Resz::bal) {
      // The first "-": the arrow is the first ">" after the last comma
      // before it, which has come already when no comma follows the last
      // ">"; the right side's commas are then those after the "-".
      kotojel = vesszokEddig(i);
      if (nyil && utolsoNyil == kotojel) {
        resz = Resz::jobb;
        jobbEleje = kotojel;
      } else {
        resz = Resz::kotojelUtan;
      }
    }
  };
  // A block of plain lines, each "left->right" with no other "-" or ">",
  // as most are, taken at once: its line ends and arrows alternate, so the
  // bits of the right sides are the parity of those before them. False,
  // and nothing done, for any other block.
  auto simaBlokk = [&](std::uint64_t sorvegek, std::uint64_t kotojelek, std::uint64_t nyilak) {
    const bool jobbanKezd = resz == Resz::jobb;
    if (!(jobbanKezd || (resz == Resz::bal && !nyil)) || (kotojelek << 1) != nyilak || kotojelek >> 63)
      return false;
    const std::uint64_t jobbon = elotteParitas(sorvegek | nyilak) ^ (jobbanKezd ? ~std::uint64_t{0} : 0);
    if ((nyilak & ~jobbon) != 0 || (sorvegek & jobbon) != 0)
      return false;
    std::uint64_t hatra = nyilak;
    if (sorvegek) {
      // The lines that end here: one record each, and one per comma of
      // their right sides, the first one's before this block too.
      const int utolso = felsoBit(sorvegek);
      db += static_cast<std::uint64_t>(bitDb(sorvegek) + bitDb(vesszoBitek & jobbon & alattaBitek(utolso))) +
            (jobbanKezd ? vesszokElotte - jobbEleje : 0);
      resz = Resz::bal;
      sorEleje = b + static_cast<std::size_t>(utolso) + 1;
      eleje = vesszokEddig(sorEleje);
      hatra &= ~alattaBitek(utolso + 1);
    }
    if (hatra) {
      resz = Resz::jobb;
      jobbEleje = vesszokEddig(b + static_cast<std::size_t>(felsoBit(hatra)));
    }
    return true;
  };
  for (; b + 64 <= n; b += 64) {
    const auto [vesszok, sorvegek, kotojelek, nyilak] = bajtBitekKulon<',', '\n', '-', '>'>(p + b);
    vesszoBitek = vesszok;
    if (!simaBlokk(sorvegek, kotojelek, nyilak))
      for (std::uint64_t bitek = sorvegek | kotojelek | nyilak; bitek; bitek &= bitek - 1)
        jel(b + static_cast<std::size_t>(alsoBit(bitek)));
    vesszokElotte += static_cast<std::uint64_t>(bitDb(vesszoBitek));
  }
  // The last bytes, as a block of their own.
  vesszoBitek = 0;
  for (std::size_t i = b; i < n; ++i)
    if (p[i] == ',')
      vesszoBitek |= std::uint64_t{1} << (i - b);
  for (std::size_t i = b; i < n; ++i)
    if (p[i] == '\n' || p[i] == '-' || p[i] == '>')
      jel(i);
  sorVege(n);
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
