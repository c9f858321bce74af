#pragma once

// The reading rules: how a text falls into lines, a component line into
// names and a dependency line into its two sides. The reader, the record
// views, ljcheck-explain and the tests' plain reference all split by these.

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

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

// Splits a dependency line: calls bal(name) for each left-hand name, then
// jobb(name) for each right-hand name. The names are views into `szovegSor`.
// The left side ends at the first "-"; the right side starts after the first
// ">" from the last left-hand name on. Without a "-" the whole line is the
// one left-hand name; without a ">" the right side is what follows the last
// left-hand name, less its last byte.
template <typename Bal, typename Jobb> void fuggosegReszei(std::string_view szovegSor, Bal bal, Jobb jobb) {
  const char *eleje = szovegSor.data();
  const char *vege = eleje + szovegSor.size();
  auto keres = [](const char *tol, const char *ig, char c) {
    return tol < ig ? static_cast<const char *>(std::memchr(tol, c, static_cast<std::size_t>(ig - tol)))
                    : nullptr;
  };
  // The tail starts at the last left-hand name, so that a ">" inside that
  // name already starts the right-hand side.
  const char *farok = eleje;
  if (const char *kotojel = keres(eleje, vege, '-')) {
    for (const char *vesszo; (vesszo = keres(farok, kotojel, ',')); farok = vesszo + 1)
      bal(std::string_view(farok, static_cast<std::size_t>(vesszo - farok)));
    bal(std::string_view(farok, static_cast<std::size_t>(kotojel - farok)));
  } else {
    bal(szovegSor);
  }
  const char *nyil = keres(farok, vege, '>');
  const char *nev = nyil ? nyil + 1 : farok;
  const char *jobbVege = nyil || vege == farok ? vege : vege - 1;
  for (const char *vesszo; (vesszo = keres(nev, jobbVege, ',')); nev = vesszo + 1)
    jobb(std::string_view(nev, static_cast<std::size_t>(vesszo - nev)));
  jobb(std::string_view(nev, static_cast<std::size_t>(jobbVege - nev)));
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
