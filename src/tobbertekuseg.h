#pragma once

// The chapter after BCNF: multivalued dependencies X ->> Y beside the
// functional ones, on a schema of up to 64 names, each set of names a word
// of bits (bit i: R's name i). The lossless-join test with both (the
// textbook chase, an MVD adding rows), the dependency basis and what
// follows, fourth normal form and a decomposition into it. ljcheck's own
// verdict reads the functional dependencies alone and is not touched.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "feladat.h"
#include "importalas.h"

using NevHalmaz = std::uint64_t;

// D: the functional and the multivalued dependencies over R's `n` names.
struct Fuggesek {
  std::size_t n = 0;
  struct Fuggoseg {
    NevHalmaz bal, jobb;
  };
  std::vector<Fuggoseg> fd, mvd;
  NevHalmaz mind() const { return n == 64 ? ~NevHalmaz{0} : (NevHalmaz{1} << n) - 1; }
};

// The dependency basis of X: R - X split into the blocks that X ->> each
// block, by Beeri's algorithm (an FD U -> V taken as U ->> A for each A of
// V), in ascending order of their lowest name.
// With `lepesek`, each split as it was made.
struct BazisLepes {
  // The MVD that split: an FD's U ->> A (`fd`, an index into d.fd) or an
  // MVD (into d.mvd); the block it split into block ∩ W and block - W.
  bool fd = false;
  std::size_t fuggoseg = 0;
  NevHalmaz bal = 0, jobb = 0, blokk = 0;
};
std::vector<NevHalmaz> fuggosegiBazis(const Fuggesek &d, NevHalmaz x,
                                      std::vector<BazisLepes> *lepesek = nullptr);
// Whether X ->> Y follows from D: Y - X is a union of blocks of X's basis.
bool tobbertekuKovetkezik(const Fuggesek &d, NevHalmaz x, NevHalmaz y);
// X+ under D, the FDs and MVDs together: besides X, each A that is a block
// of its own in X's basis and the right side, not the left, of some FD
// (coalescence).
NevHalmaz lezaras(const Fuggesek &d, NevHalmaz x);

// Whether X ->> Y (`tobberteku`) or X -> Y follows from D, and why: X's
// dependency basis with its steps; for X -> Y, X+ with the FD that gives
// each name beyond X (coalescence: X ->> A, A a block, and U -> A with A
// outside U); `hianyzik`, what X+ lacks of Y (for X ->> Y, the blocks
// that Y cuts).
struct TobbKovetkezmeny {
  bool tobberteku = false;
  NevHalmaz x = 0, y = 0;
  std::vector<BazisLepes> lepesek;
  std::vector<NevHalmaz> bazis;
  NevHalmaz lezart = 0;
  // Each name of X+ beyond X (a bit index), and the FD (into d.fd).
  std::vector<std::pair<std::size_t, std::size_t>> osszevonasok;
  bool kovetkezik = false;
  NevHalmaz hianyzik = 0;
};
TobbKovetkezmeny tobbertekuKovetkezmeny(const Fuggesek &d, NevHalmaz x, NevHalmaz y, bool tobberteku);

// The textbook chase with both kinds: an FD equates symbols, an MVD X ->> Y
// adds, for two rows that agree on X, the row that takes X ∪ Y from the
// first and the rest from the second. It stops at a row of a's; past
// `sorKorlat` rows, or `parKorlat` pairs of rows looked at, not known. A cell holds 0 for a, else the row
// (from 1) whose b it started as: a symbol stays in its column.
struct TobbKovetes {
  bool kesz = false;
  bool vesztesegmentes = false;
  // Rows at the end, and how many the MVDs added.
  std::size_t sorDb = 0, hozzaadott = 0;
  // The row of a's, or -1.
  long teljesSor = -1;
  // Every row at the end (finished without a row of a's: a relation that
  // satisfies D and lacks the row of a's its projections join to).
  std::vector<std::vector<int>> sorok;
  // The steps, the first `lepesKorlat` of them: an FD (index into d.fd)
  // turned `regi` into `uj` in column `oszlop`, rows `sor1` and `sor2`
  // agreeing on its left; an MVD (index into d.mvd) added row `ujSor` from
  // `sor1` (X ∪ Y) and `sor2` (the rest), as `sor` when added.
  struct Lepes {
    bool tobberteku = false;
    std::size_t fuggoseg = 0, sor1 = 0, sor2 = 0;
    std::size_t oszlop = 0;
    int regi = 0, uj = 0;
    std::size_t ujSor = 0;
    std::vector<int> sor;
  };
  static constexpr std::size_t lepesKorlat = 200;
  std::vector<Lepes> lepesek;
  std::size_t lepesDb = 0;
};
constexpr std::size_t tobbSorKorlat = 4096;
constexpr std::uint64_t tobbParKorlat = 200000000;
TobbKovetes tobbertekuKovetes(const Fuggesek &d, const std::vector<NevHalmaz> &komponensek,
                              std::size_t sorKorlat = tobbSorKorlat, std::uint64_t parKorlat = tobbParKorlat);

// Whether S is in 4NF under D's restriction to it: no X ⊂ S, not a superkey
// of S, has X ->> Z for a Z of S that is neither inside X nor all the rest.
// Not known (`kesz` false) past `nevKorlat` names. A violation: X ->> Z,
// Z the first piece of S - X that X's basis cuts off.
struct Negyedik {
  bool kesz = false;
  bool benne = false;
  NevHalmaz x = 0, z = 0;
};
constexpr std::size_t negyedikNevKorlat = 16;
Negyedik negyedik(const Fuggesek &d, NevHalmaz s);
// The highest normal form of S (1 to 4 as the FDs give it, `normalForma`)
// with MVDs: 5 (4NF) where it is BCNF and in 4NF; -1 where that is not
// known (past `negyedikNevKorlat` names).
int negyedikkel(int normalForma, const Fuggesek &d, NevHalmaz s);

// Every such violation X ->> Z, up to `korlat`: X fewer names first, then
// by value; for each X, each piece Z of S - X that X's basis cuts off,
// but one that splits S as an earlier one does. Empty where S is in 4NF
// or past `negyedikNevKorlat` names.
std::vector<std::pair<NevHalmaz, NevHalmaz>> negyedikSertesei(const Fuggesek &d, NevHalmaz s,
                                                              std::size_t korlat);

// Into 4NF by splitting: while a part violates 4NF on X ->> Z, it splits
// into X ∪ Z and the part without Z. A tree, node 0 R, each split's parts
// numbered as they are made; the leaves, left to right; the result
// checked: lossless by the chase, every leaf in 4NF; the FDs of D it does
// not preserve (indices into d.fd). Node n splits on its violation
// valasztasok[n] (into `sertesek`; the first past the list or the node's
// violations).
struct NegyedikFelbontas {
  bool kesz = false;
  struct Csomopont {
    NevHalmaz oszlopok;
    bool vagott = false;
    NevHalmaz x = 0, z = 0;
    std::size_t resz1 = 0, resz2 = 0;
    std::vector<std::pair<NevHalmaz, NevHalmaz>> sertesek = {};
    std::size_t valasztott = 0;
  };
  static constexpr std::size_t sertesKorlat = 12;
  std::vector<Csomopont> fa;
  std::vector<NevHalmaz> komponensek;
  TobbKovetes ellenorzes;
  std::vector<std::size_t> elveszettFd;
};
NegyedikFelbontas negyedikFelbontas(const Fuggesek &d, const std::vector<std::size_t> &valasztasok = {});

// D of a homework exercise: R's names (the schema's, or the components'),
// its FDs and MVDs among them, a name a bit in R's order; none past 64
// names. A dependency that names something outside R is left out.
struct HaziFuggesek {
  std::vector<std::string> nevek;
  Fuggesek d;
  std::vector<NevHalmaz> komponensek;
};
std::optional<HaziFuggesek> haziFuggesei(const Importalt &hazi);
// Each of R's names as a column of the exercise file `f` the homework
// made (its name in the file's encoding), or -1 where it is none.
std::vector<Oszlop> haziOszlopai(const HaziFuggesek &hf, const Importalt &hazi, const Feladat &f);
