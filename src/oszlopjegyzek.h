#pragma once

#include <cstddef>
#include <vector>

#include "memoria.h"
#include "tarolas.h"

// For each column, a list of items (records, components) in one flat
// array: column o's items are elemek[kezdete(o), vege(o)).
template <typename T = std::size_t> class OszlopJegyzek {
public:
  OszlopJegyzek() = default;
  // `felsorol(tesz)` calls tesz(column, item) for every pair, the same
  // pairs each of the two times it is called: once to count, once to fill.
  template <typename F> OszlopJegyzek(std::size_t oszlopDb, F felsorol) : eleje(oszlopDb + 1, 0) {
    felsorol([&](Oszlop o, std::size_t) { ++eleje[static_cast<std::size_t>(o) + 1]; });
    for (std::size_t o = 1; o < eleje.size(); ++o)
      eleje[o] += eleje[o - 1];
    elemek.resize(eleje.back());
    std::vector<std::size_t> iras(eleje.begin(), eleje.end() - 1);
    felsorol([&](Oszlop o, std::size_t elem) {
      elemek[iras[static_cast<std::size_t>(o)]++] = static_cast<T>(elem);
    });
  }
  std::size_t kezdete(Oszlop o) const { return eleje[static_cast<std::size_t>(o)]; }
  std::size_t vege(Oszlop o) const { return eleje[static_cast<std::size_t>(o) + 1]; }
  T operator[](std::size_t k) const { return elemek[k]; }

private:
  Vektor<std::size_t> eleje;
  Vektor<T> elemek;
};
