#pragma once

// Each answer of a sheet marked by what it means, against the exercise's
// own analyses, with the evidence for a wrong one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "megoldas.h"
#include "valaszlap.h"

// One piece of evidence behind a wrong answer.
struct Bizonyitek {
  enum class Fajta {
    // lossless: the chase ends with row `sor` all distinguished.
    teljesSor,
    // lossless: the chase ends with no row all distinguished; `relacio`,
    // its final tableau read as a relation (a row per component, a value per
    // column: 0 distinguished, else 1 + the row whose symbol it is), the
    // counterexample, when it was built.
    nincsTeljesSor,
    // preserved: `fuggoseg` is lost, Z stopped at `lezart` (empty when not
    // listed); `fuggoseg` is preserved, Z reached `lezart`; every
    // dependency is preserved.
    elveszett,
    megorzott,
    mindMegorzott,
    // preserved: `fuggoseg`, named as lost, is no dependency of F.
    nincsF,
    // keys: `halmaz` is no key: its closure `lezart` is not all of R (or the
    // component); `halmaz` is a superkey, but holds the key `lezart`; the
    // key `halmaz` is missing.
    nemSzuperkulcs,
    nemMinimalis,
    hianyzoKulcs,
    // a normal form: `fuggoseg` breaks form `normalForma` (for 2NF, being a
    // proper part of the key `lezart`); the component is in form
    // `normalForma`, above the form claimed; the violation claimed,
    // `fuggoseg`, breaks no form above the one claimed: its left side's
    // closure in the component is `lezart`.
    sertes,
    formaban,
    nemSertes,
    // a cover: the record `fuggoseg` of F does not follow from it (its
    // left side's closure under it is `lezart`); its `fuggoseg` does not
    // follow from F (closure under F `lezart`); its `fuggoseg` follows from
    // its other dependencies (closure `lezart`); name `nev` of `fuggoseg`'s
    // left side is extraneous (the closure of the rest is `lezart`).
    nemKovetkezikBelole,
    nemKovetkezikF,
    felesleges,
    idegen,
    // a decomposition: the names `halmaz` of R are in no component; it is
    // not lossless; it does not preserve `fuggoseg`; its component
    // `halmaz` (number `komponens`) is in form `normalForma` only, as
    // `fuggoseg` shows.
    nemFedi,
    veszteseges,
    nemOrzi,
    nemFormaban,
    // closure: the closure of `halmaz` is `lezart`.
    lezaras,
    // with MVDs: `tobbBal` ->> `tobbJobb` breaks 4NF, its left side no
    // superkey; a 4NF decomposition's component `halmaz` (number
    // `komponens`) is not in 4NF, as that MVD shows.
    tobbSertes,
    nemNegyedik,
  };
  Fajta fajta;
  Oszlopok halmaz = {}, lezart = {};
  Vetitett fuggoseg{{}, 0};
  std::size_t komponens = 0;
  std::int32_t sor = -1;
  int normalForma = 0;
  Oszlop nev = 0;
  std::vector<std::vector<int>> relacio = {};
  Oszlopok tobbBal = {}, tobbJobb = {};
  // lossless: decided by the chase with the FDs and the MVDs.
  bool tobbertekuvel = false;
};

// The mark of one question of the exercise.
struct Jegy {
  Kerdes kerdes;
  std::size_t komponens = 0;
  enum class Eredmeny {
    jo,
    rossz,
    nincsMegadva,
    // The exercise's own answer is not known (its budget ran out).
    nemTudni,
  };
  Eredmeny eredmeny = Eredmeny::nincsMegadva;
  // The sheet's lines that answered it.
  std::vector<std::size_t> szovegSorSzamok = {};
  std::vector<Bizonyitek> bizonyitekok = {};
};

// The questions an exercise asks, in the order they are marked: lossless,
// preserved, the keys, each component, the cover, 3NF, BCNF, 4NF where the
// exercise gives MVDs, the closures (a decomposition's questions only when
// one was given, not for R and F alone).
std::vector<Jegy> kerdesei(const Megoldas &feladat);
// Each question of the exercise marked.
std::vector<Jegy> ertekeles(const Megoldas &feladat, const Valaszlap &lap);
// A student's answer quoted in a homework exercise, read as an answer
// sheet (its lines counted from the quote's first), and its marks.
struct IdezettValasz {
  Valaszlap lap;
  std::vector<Jegy> jegyek;
};
// None when the exercise quotes no answer or could not be read.
std::optional<IdezettValasz> idezettValasz(const Megoldas &feladat);

// A question's word ("lossless", "component", "3NF"); with a component's
// number, as a column of the marks ("component 2").
const char *kerdesSzava(Kerdes k);
std::string kerdesNeve(const Jegy &j);
// "right", "wrong", "not given", "not known".
const char *eredmenyNeve(Jegy::Eredmeny e);
