#pragma once

// The exercise's other questions, on the model: attribute closures, the
// two-component shortcut, dependency preservation, each component's keys,
// projected dependencies and normal form, and the keys of R. F is the
// records whose names are all columns. The analyses of an exercise share
// one Lezaro, its index of F built once. Each analysis that can grow past
// any classroom size works within a budget of its own, counted from its
// start, and says when it ran out.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "feladat.h"
#include "oszlopjegyzek.h"
#include "oszlopok.h"

// One dependency X -> A over columns (of a component's projection, a cover, G).
struct Vetitett {
  Oszlopok bal;
  Oszlop jobb;
};

// The work of reading F once, as closures count it. An analysis whose
// budget is smaller could not finish on it, and is not begun.
std::uint64_t olvasasMunka(const Feladat &f);

// Attribute closures under F by the counting algorithm: each record keeps
// how many of its left-hand names are still missing, so a closure costs the
// records it touches, not passes over F.
class Lezaro {
public:
  explicit Lezaro(const Feladat &f);

  // X⁺ under F: the columns of x (each once, in order), then each column
  // added, in order. With `okok`, the record (index into f.rekordok) that
  // added each. Valid until the next call; asked again for the same x
  // without `okok`, it is not worked out again.
  const std::vector<Oszlop> &lezaras(const Oszlop *x, std::size_t n,
                                     std::vector<std::size_t> *okok = nullptr);
  const std::vector<Oszlop> &lezaras(const std::vector<Oszlop> &x, std::vector<std::size_t> *okok = nullptr) {
    return lezaras(x.data(), x.size(), okok);
  }
  // Whether o is in the last closure.
  bool benne(Oszlop o) const { return bentKor[static_cast<std::size_t>(o)] == kor; }
  const Feladat &feladat() const { return f; }
  // For each column, the nontrivial records of F with it on the right;
  // built when first asked for.
  const OszlopJegyzek<> &jobbon();

  // Records touched and columns added, over every call: the analyses'
  // measure of work. Each counts more on a large F, whose closures miss
  // the cache: one step more per 1,024 records of F.
  std::uint64_t munka = 0;

private:
  void ujKor();

  const Feladat &f;
  // For each column, the records of F that have it on their left side,
  // each once.
  OszlopJegyzek<> balon;
  OszlopJegyzek<> jobbonJegyzek;
  bool jobbonKesz = false;
  // Per record, its distinct left-hand names; the count still missing in
  // the current call, valid where hianyKor is the call's number.
  Vektor<std::uint32_t> balDb, hiany, hianyKor;
  Vektor<std::uint32_t> bentKor;
  std::uint32_t kor = 0;
  std::vector<Oszlop> ki;
  // The x of the last call, and whether `ki` is still its closure.
  std::vector<Oszlop> utolsoX;
  bool utolsoErvenyes = false;
  std::uint64_t suly = 1;
};

struct Lezaras {
  Oszlopok kezdet;
  // The closure: kezdet's columns, then the added ones in order, each with
  // the record that added it.
  std::vector<Oszlop> oszlopok;
  std::vector<std::size_t> okok;
};
Lezaras lezaras(const Feladat &f, const Oszlopok &x);
// The closure of names written as a component line writes them (between
// commas), as the user asks for it; false, with the first name that is no
// column in `nemOszlop`, when there is one.
bool lezarasSzovegbol(const Feladat &f, std::string_view nevek, Lezaras &ki, std::string_view &nemOszlop);

// Whether X -> Y follows from F, and why: X+ step by step, and the names
// of Y that it lacks.
struct Kovetkezmeny {
  Lezaras lezaras;
  Oszlopok jobb, hianyzo;
  bool kovetkezik() const { return hianyzo.empty(); }
};
// `szoveg` is X -> Y, each side written as a component line writes it (A,B),
// the arrow one of textbook notation's, spaces around it left out; false with `nemOszlop` the first
// name that is no column, or with `nincsNyil` when there is no arrow.
bool kovetkezmenySzovegbol(const Feladat &f, std::string_view szoveg, Kovetkezmeny &ki,
                           std::string_view &nemOszlop, bool &nincsNyil);

// Whether F and a second set G of dependencies are equivalent, and what
// each lacks from the other.
struct Egyenertekuseg {
  // G's dependencies, one right-hand name each, in the order typed.
  std::vector<Vetitett> g;
  // What one side does not imply: a dependency of the other and its left
  // side's closure under the first.
  struct Hiany {
    std::size_t melyik;
    Oszlopok lezart;
  };
  // Of G, the dependencies F does not imply (indices into g); of F, the
  // records G does not imply (indices into f.rekordok), in order.
  std::vector<Hiany> fNemKoveti, gNemKoveti;
  // False when the budget ran out: not known.
  bool kesz = false;
  bool egyenerteku() const { return fNemKoveti.empty() && gNemKoveti.empty(); }
};
// G as typed: dependencies X -> Y separated by ";" or line ends, each with
// any arrow of textbook notation, spaces around the arrow and the item left
// out; each as its two sides, for the front end to write as the input
// writes names. False with the first item that has no arrow.
bool fuggosegekre(std::string_view szoveg,
                  std::vector<std::pair<std::string_view, std::string_view>> &oldalak,
                  std::string_view &nyilNelkul);
// F against G, each of `elemek` one dependency of G written "X->Y", its
// sides as a component line writes names; false with `nemOszlop`, the first
// name that is no column.
bool egyenertekusegSzovegbol(const Feladat &f, const std::vector<std::string> &elemek, std::uint64_t keret,
                             Egyenertekuseg &ki, std::string &nemOszlop);

// For exactly two components R1, R2: R1∩R2, its closure, and which of
// R1−R2, R2−R1 the closure holds. Lossless when it holds one of them.
struct KetKomponens {
  Oszlopok metszet, lezart;
  bool elsot = false, masodikat = false;
  bool vesztesegmentes() const { return elsot || masodikat; }
};
KetKomponens ketKomponens(Lezaro &lezaro);

// Dependency preservation: each record X -> y of F is checked against the
// union of F's projections onto the components, without listing them: Z
// grows from X by (Z∩Ri)⁺∩Ri over every component until nothing changes.
struct Megorzes {
  // False when the budget ran out: the answer is not known.
  bool kesz = false;
  // The lost records (indices into f.rekordok), in input order; for the
  // first of them, up to the listing limit, the Z each stopped at.
  std::vector<std::size_t> elveszettek;
  std::vector<Oszlopok> megalltak;
  bool megorzi() const { return elveszettek.empty(); }
};
// `vegek`: Z grown to the end from some X, as the Z steps found it.
Megorzes megorzes(Lezaro &lezaro, std::uint64_t keret, std::size_t listaKorlat,
                  const std::map<Oszlopok, Oszlopok> *vegek = nullptr);

// How Z grew for one record X -> y, for a preserved record as for a lost
// one: pass by pass over the components in their order, each component
// that added names and what it added, until y is in Z or a pass adds
// nothing (Z is then where the search stopped).
struct ZNovekedes {
  std::size_t rekord;
  // The component (from 0) that holds all its names, when one does: it is
  // preserved with no search, and `lepesek` is empty.
  std::int64_t egyben = -1;
  // Z at the start: X, each name once, ascending.
  Oszlopok kezdet;
  struct Lepes {
    std::size_t komponens;
    Oszlopok uj;
  };
  std::vector<Lepes> lepesek;
  bool megorzott = false;
};
// The growth of Z for each nontrivial record of F, the first `listaKorlat`
// of them; not whole (kesz false) when the budget ran out.
struct ZNovekedesek {
  bool kesz = false;
  std::vector<ZNovekedes> rekordok;
  // Z grown to the end from each X searched (up to a total of names), for
  // the preservation test to answer the records of the same X.
  std::map<Oszlopok, Oszlopok> vegek;
};
ZNovekedesek zNovekedesek(Lezaro &lezaro, std::uint64_t keret, std::size_t listaKorlat);
// Z grown from X over every component, in their order, until a pass adds
// nothing: where the preservation test's search ends, within `keret` of
// the closures' work from now; none when the budget ran out first.
std::optional<Oszlopok> zVege(Lezaro &lezaro, const Oszlopok &x, std::uint64_t keret);

struct KomponensElemzes {
  enum class Allapot {
    kesz,
    // More names than the limit: projecting is exponential in them.
    tulNagy,
    // The budget ran out on this component or before it.
    keretFogyott,
  };
  Allapot allapot = Allapot::keretFogyott;
  Oszlopok oszlopok;
  // Its candidate keys, each ascending, smaller first, then in byte order.
  std::vector<Oszlopok> kulcsok;
  // A minimal cover of F's projection onto it; empty with fedesKesz false
  // when the projection has more left-reduced dependencies than the limit.
  bool fedesKesz = false;
  std::vector<Vetitett> fedes;
  // 1, 2, 3, or 4 for BCNF.
  int normalForma = 0;
  // The dependency that breaks the next form, when there is one; for a
  // break of 2NF, the key its left side is a proper part of.
  bool vanSertes = false;
  Vetitett sertes{{}, 0};
  Oszlopok sertettKulcs;
  // Whether A of `sertes` is prime (in some key).
  bool jobbElsodleges = false;
};
// A normal form's name, "1NF" to "BCNF" (4) and "4NF" (5).
const char *normalFormaNeve(int normalForma);

std::vector<KomponensElemzes> komponensElemzesek(Lezaro &lezaro, std::size_t nevKorlat, std::uint64_t keret,
                                                 std::size_t fedesKorlat);
// The components before any search: too large past the limit, else not
// known yet.
std::vector<KomponensElemzes> komponensAllapotok(const Feladat &f, std::size_t nevKorlat);
// The same analysis of any sets of columns (a design's components), the
// budget counted on from where `lezaro.munka` stands.
std::vector<KomponensElemzes> halmazokElemzese(Lezaro &lezaro, const std::vector<Oszlopok> &halmazok,
                                               std::size_t nevKorlat, std::uint64_t keret,
                                               std::size_t fedesKorlat);
std::vector<KomponensElemzes> halmazokAllapota(const std::vector<Oszlopok> &halmazok, std::size_t nevKorlat);

// The candidate keys of R under F, each ascending, smaller first, then in
// byte order (the search by size finds them so); not kesz when the budget ran out. `komponens`: the first
// component that holds one, or -1. Up to `nevKorlat` columns R is searched as
// the components are, and a component of all of R (of `komponensek`, the
// components' analyses) lends its keys; R's analysis is then kept
// (`semaElemzes`, with its cover up to `fedesKorlat` left-reduced
// dependencies), for the design to start from.
struct Kulcsok {
  bool kesz = false;
  std::vector<Oszlopok> kulcsok;
  std::int64_t komponens = -1;
  KomponensElemzes semaElemzes;
};
Kulcsok kulcsok(Lezaro &lezaro, std::uint64_t keret, std::size_t nevKorlat,
                const std::vector<KomponensElemzes> &komponensek, std::size_t fedesKorlat = 0);
