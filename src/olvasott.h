#pragma once

// What the reader hands over to the model of the exercise: views into the
// checker's transcript and stores, valid while the checker lives and reads
// nothing new. The model and the analyses stand on this, not on the checker
// with its files, threads and chase.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memoria.h"
#include "nevtabla.h"
#include "tarolas.h"

struct Olvasott {
  // R: the names of the component section, in byte order once the test has
  // sorted them; a name's position is its column number.
  const Vektor<std::string_view> &nevek;
  // Each component line's names as column numbers, repeats kept.
  const Sorok &sorok;
  // The transcript, whose first lines are the component lines.
  std::string_view atirat;
  // Its dependency section, without the line ends the reader added.
  std::string_view fuggosegSzakasz;
  const NevTabla &nevTabla;

  // A name's column number, or the number of columns when it is none.
  Oszlop oszlopa(std::string_view nev) const { return oszlopa(nevTabla, nevek, nev); }
  static Oszlop oszlopa(const NevTabla &tabla, const Vektor<std::string_view> &nevek, std::string_view nev) {
    std::int32_t szam = tabla.keres(nev, nevek);
    return szam < 0 ? static_cast<Oszlop>(nevek.size()) : szam;
  }
};
