#include "figyelmeztetes.h"

#include <algorithm>
#include <iterator>

#include "nyilak.h"

namespace {

// The first of `jelek` in the line, as a view into it, or empty; where two
// start at the same place, the one listed first.
template <typename Jelek> std::string_view tankonyviJel(std::string_view szovegSor, const Jelek &jelek) {
  std::string_view elso;
  std::size_t elsoHelye = std::string_view::npos;
  for (std::string_view jel : jelek) {
    std::size_t hol = szovegSor.find(jel);
    if (hol < elsoHelye) {
      elsoHelye = hol;
      elso = szovegSor.substr(hol, jel.size());
    }
  }
  return elso;
}

// What makes a component line textbook notation: brackets, an arrow, "="
// (after the arrows, so that "=>" is named whole).
const std::vector<std::string_view> komponensJelek = [] {
  std::vector<std::string_view> v = {"{", "}", "(", ")"};
  v.insert(v.end(), std::begin(tankonyviNyilak), std::end(tankonyviNyilak));
  v.push_back("=");
  return v;
}();

// The traps of each line: component lines in textbook notation, names
// with a space at an end, dependency names that are no column, right-hand
// names that are two columns run together, dependency lines without "->".
} // namespace

void figyelmeztetesek(const Ellenorzo &e, const Feladat &fe, std::size_t limit,
                      std::vector<Figyelmeztetes> &ki, std::size_t &db) {
  auto figyelmeztet = [&](Figyelmeztetes f) {
    if (db++ < limit)
      ki.push_back(f);
  };
  // By the checker's hash: a clean input is walked whole.
  auto oszlop = [&](std::string_view nev) { return e.oszlopa(nev) < fe.oszlopDb(); };
  auto szokoz = [&](std::size_t szam, std::string_view nev) {
    if (!nev.empty() && (nev.front() == ' ' || nev.back() == ' '))
      figyelmeztet({Figyelmeztetes::Fajta::szokoz, szam, nev});
  };
  for (std::size_t i = 0; i < fe.komponensek.size(); ++i) {
    const Feladat::Komponens &k = fe.komponensek[i];
    std::string_view jel = tankonyviJel(k.szoveg, komponensJelek);
    if (!jel.empty())
      figyelmeztet({Figyelmeztetes::Fajta::jeloles, i + 1, jel});
    else
      for (std::string_view nev : k.nevek)
        szokoz(i + 1, nev);
  }

  std::vector<std::string_view> latott;
  fe.sorokon([&](std::size_t szam, std::string_view szoveg, const std::vector<std::string_view> &bal,
                 const std::vector<std::string_view> &jobb) {
    // Past the limit the rest is not looked for, so that a large input
    // stays quick to explain.
    if (db > limit)
      return false;
    if (szoveg.find("->") == std::string_view::npos) {
      std::string_view nyil = tankonyviJel(szoveg, tankonyviNyilak);
      // Half an arrow is named only where it is the one mark: A-B, not A-x>B.
      if (nyil.empty() && std::count_if(szoveg.begin(), szoveg.end(), [](char c) {
                            return std::any_of(std::begin(felNyilak), std::end(felNyilak),
                                               [&](std::string_view n) { return n[0] == c; });
                          }) == 1)
        nyil = tankonyviJel(szoveg, felNyilak);
      // Its names, read by the rules for such lines, would only add noise.
      figyelmeztet({Figyelmeztetes::Fajta::nyil, szam, nyil});
      return true;
    }
    latott.clear();
    auto nevet = [&](std::string_view nev, bool jobbOldali) {
      if (std::find(latott.begin(), latott.end(), nev) != latott.end())
        return;
      latott.push_back(nev);
      bool szokozos = !nev.empty() && (nev.front() == ' ' || nev.back() == ' ');
      if (oszlop(nev)) {
        szokoz(szam, nev);
        return;
      }
      if (szokozos) {
        figyelmeztet({Figyelmeztetes::Fajta::szokozNemOszlop, szam, nev});
        return;
      }
      for (std::size_t k = 1; jobbOldali && k < nev.size(); ++k)
        if (oszlop(nev.substr(0, k)) && oszlop(nev.substr(k))) {
          figyelmeztet({Figyelmeztetes::Fajta::osszefutott, szam, nev, nev.substr(0, k), nev.substr(k)});
          return;
        }
      figyelmeztet({Figyelmeztetes::Fajta::nemOszlop, szam, nev});
    };
    for (std::string_view nev : bal)
      nevet(nev, false);
    for (std::string_view nev : jobb)
      nevet(nev, true);
    return true;
  });
}
