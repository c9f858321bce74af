#pragma once

// Design, not only check: a minimal cover of F with its steps, the 3NF
// decomposition by synthesis and the BCNF decomposition by splitting, each
// result checked by the analyses (the textbook chase for lossless, the
// preservation test, each component's normal form). F is the records whose
// names are all columns, in input order, which decides every choice.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "elemzes.h"

// A step of the minimal cover, on the dependency as it stood.
struct FedesLepes {
  enum class Fajta {
    // X -> A with A in X: it says nothing.
    trivialis,
    // The same X -> A once more.
    ismetlodo,
    // `nev` of X is extraneous: A is in (X - nev)+, `lezart`.
    idegen,
    // X -> A follows from the others: A is in X+ under them, `lezart`.
    felesleges,
  };
  Fajta fajta;
  Vetitett fuggoseg;
  Oszlop nev = 0;
  Oszlopok lezart = {};
  // The record of F it came from (index into f.rekordok).
  std::size_t rekord = 0;
};

// A minimal cover of F: right sides split (the records are), extraneous
// left-hand names removed in F's order, then redundant dependencies; other
// minimal covers may exist, and F's order chose this one.
struct Fedes {
  // False when the budget ran out: not known.
  bool kesz = false;
  // One right-hand name each, in F's order, and the record each came from.
  std::vector<Vetitett> fuggosegek;
  std::vector<std::size_t> rekordjai;
  std::vector<FedesLepes> lepesek;
  // The canonical cover: grouped by left side, in the order each left side
  // first comes.
  struct Csoport {
    Oszlopok bal, jobb;
  };
  std::vector<Csoport> kanonikus;
};

// A design's components checked by the analyses. Each answer is known or
// not (its budget ran out, or a component is past the projection's limit).
struct Ellenorzes {
  bool vesztesegmentesKesz = false, vesztesegmentes = false;
  bool megorzesKesz = false;
  // The records of F that the result does not preserve, in input order; for
  // a component's design, the indices of its projected cover's
  // dependencies.
  std::vector<std::size_t> elveszettek;
  // Per component: 1 to 3, 4 for BCNF, 0 when not known.
  std::vector<int> normalFormak;
  // The form the design asks of each component: 3 (3NF) or 4 (BCNF).
  int forma = 0;
  // Whether every component is in that form: 1 yes, 0 no, -1 not known.
  int mindFormaban() const;
};

// 3NF by synthesis from the canonical cover.
struct Szintezis {
  bool kesz = false;
  struct Lepes {
    enum class Fajta {
      // Group `csoport` of the canonical cover gives component `oszlopok`.
      csoportbol,
      // Component `komponens` holds the key `oszlopok` of R.
      kulcsBenne,
      // No component holds a key of R: the key `oszlopok` is added.
      kulcsHozzaadva,
      // Component `komponens` is contained in component `masik`: dropped.
      elhagyva,
    };
    Fajta fajta;
    Oszlopok oszlopok;
    std::size_t csoport = 0, komponens = 0, masik = 0;
  };
  // The components before dropping, as the steps number them (from 0).
  std::vector<Oszlopok> jeloltek;
  std::vector<Lepes> lepesek;
  std::vector<Oszlopok> komponensek;
  Ellenorzes ellenorzes;
};

// BCNF by splitting: while a component violates BCNF, a dependency of its
// projection's minimal cover whose left side X is no superkey (the first,
// unless another is chosen) splits it into X+ ∩ Ri and X ∪ (Ri − X+). A
// component past the projection's limit is split without projecting: it
// has names A, B with A in (Ri − A − B)+ (else it is in BCNF); names are
// dropped from it while such a pair remains, each B of the pair, which
// leaves a part X ∪ A in BCNF with X -> A; the component splits into
// X ∪ A and Ri − A.
struct Bcnf {
  bool kesz = false;
  struct Csomopont {
    Oszlopok oszlopok;
    // When split: every dependency that could split it (in the cover's
    // order), the one chosen, and the two parts' nodes.
    bool vagott = false;
    // Split without projecting, as the node is past the projection's
    // limit: on X -> A with X ∪ A in BCNF, into X ∪ A and Ri − A (its one
    // violation, `sertesek`, is that X -> A).
    bool vetitesNelkul = false;
    std::vector<Vetitett> sertesek = {};
    std::size_t valasztott = 0;
    std::size_t resz1 = 0, resz2 = 0;
  };
  // The tree: node 0 is R; each split's parts follow it.
  std::vector<Csomopont> fa;
  // The leaves, left to right.
  std::vector<Oszlopok> komponensek;
  Ellenorzes ellenorzes;
  // Whether any BCNF decomposition preserves F: 1 yes, 0 no, -1 not known
  // (past `orzoNevKorlat` names, or the budget). BCNF passes to every
  // subset, and a larger component preserves what a smaller one does, so
  // it is decided on the largest subsets in BCNF (`legnagyobbak`): one
  // exists exactly when they preserve F (a key of R added, it is lossless
  // too). `orzoElveszett`: the records of F they lose.
  int orzoLetezik = -1;
  std::vector<Oszlopok> legnagyobbak;
  std::vector<std::size_t> orzoElveszett;
  static constexpr std::size_t orzoNevKorlat = 16;
};

struct Tervezes {
  Fedes fedes;
  Szintezis szintezis;
  Bcnf bcnf;
};

// A component of the given decomposition that is not in BCNF, decomposed
// with the same two algorithms on its projected dependencies (its minimal
// cover): the 3NF synthesis from that cover and its first key, and the
// BCNF splitting from the component down.
struct KomponensTerv {
  std::size_t komponens;
  Szintezis szintezis;
  Bcnf bcnf;
};

// Any decomposition of R (each component ascending) checked as a design's
// result is, against `forma` (3 or 4).
Ellenorzes felbontasEllenorzese(Lezaro &lezaro, const std::vector<Oszlopok> &komponensek, int forma,
                                std::size_t nevKorlat, std::uint64_t keret, std::size_t fedesKorlat);

// The design questions on F and R, within `keret` closure steps in all;
// `kulcsok`, the keys of R when known (a 3NF synthesis adds the first).
Tervezes tervezes(Lezaro &lezaro, const Kulcsok &kulcsok, std::size_t nevKorlat, std::uint64_t keret,
                  std::size_t fedesKorlat);

// Every minimal cover that the cover's algorithm reaches by its choices
// (which extraneous name is removed first, which redundant dependency),
// each with its dependencies ordered by left side, then right, as names
// sort: the order of F no longer decides.
struct Fedesek {
  // Whether the search saw every choice: false when `darabKorlat` covers
  // were found or the budget ran out first.
  bool teljes = false;
  std::vector<std::vector<Vetitett>> fedesek;
};
Fedesek mindenFedes(Lezaro &lezaro, std::size_t darabKorlat, std::uint64_t keret);

// The design of each component that its analysis found not in BCNF (but
// one of all of R, whose design is R's), the first `darabKorlat` of them, within `keret` closure steps in
// all.
std::vector<KomponensTerv> komponensTervek(Lezaro &lezaro, const std::vector<KomponensElemzes> &elemzesek,
                                           std::size_t nevKorlat, std::uint64_t keret,
                                           std::size_t fedesKorlat, std::size_t darabKorlat);

// The BCNF decomposition with choices: node n (as the tree numbers it from
// 0) is split on its violation valasztasok[n] (an index into its
// `sertesek`; the first past the list's end or the node's violations).
// The nodes before the first choice that differs stay as they were.
Bcnf bcnfFelbontas(Lezaro &lezaro, const std::vector<std::size_t> &valasztasok, std::size_t nevKorlat,
                   std::uint64_t keret, std::size_t fedesKorlat);
