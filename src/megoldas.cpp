/*
 * Turns one input into answered exercises and answers typed questions about them. Both public
 * `megoldas` functions meet in `olvasottMegoldasa`, which picks the notation once and builds a
 * `Megoldas` per exercise; its constructors end in `megold`, which runs the checker and then the
 * model. The input is read once: a `ReadFile` stands in as the file system, so the checker takes
 * bytes already in memory. The question functions rewrite typed names as the exercise spells them,
 * and fill `ki` only for the caller to use when they return no error. Those that call
 * `magyarazat()` need an exercise whose model was built.
 */
#include "megoldas.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "feladatlap.h"
#include "megjelenites.h"
#include "nyilak.h"

namespace {

// A file read once already, handed to the checker as it was read (its
// bytes without a copy, or the failure, which the reader then reports);
// what is written goes to the file system it came from (the page's
// output), or nowhere.
class ReadFile : public FileSystem {
public:
  ReadFile(Status status, Bajtok bajtok, FileSystem *forras)
      : status(status), bajtok(std::move(bajtok)), forras(forras) {}
  Status readAll(const char *, Bajtok &bytes) override {
    // The bytes are moved out, so a `ReadFile` can be read only once; a failed status is passed on
    // with whatever was read.
    bytes = std::move(bajtok);
    return status;
  }
  std::unique_ptr<Output> create(const char *name, Link link) override {
    return forras ? forras->create(name, link) : nullptr;
  }

private:
  Status status;
  Bajtok bajtok;
  // Not owned: when not null, it must outlive every exercise that may still write its output.
  FileSystem *forras;
};

// Text as a file's bytes, with the spare room the reader appends to.
Bajtok bajtjai(const std::string &szoveg) {
  Bajtok ki;
  // Reserving before the assign puts the spare room in the one allocation, since the assign then
  // fits and keeps the capacity.
  ki.reserve(szoveg.size() + FileSystem::readSlack);
  ki.assign(szoveg.begin(), szoveg.end());
  return ki;
}

Lap olvasottMegoldasa(FileSystem::Status status, Bajtok bajtok, const char *nev, const Igeny &b,
                      FileSystem *kimenet) {
  Lap lap;
  // A view into `bajtok`, usable only until the bytes are moved into the `ReadFile` below.
  const std::string_view szoveg(bajtok.data(), bajtok.size());
  // A failed read never counts as textbook notation, even when that was asked for, so it reaches
  // the checker's reader, which reports the failure.
  lap.tankonyvi =
      status == FileSystem::Status::ok &&
      (b.olvasas == Olvasas::tankonyvi || (b.olvasas == Olvasas::kinezetSzerint && tankonyviJeloles(szoveg)));
  if (lap.tankonyvi) {
    for (Importalt &im : feladatlap(szoveg, b.betuk))
      lap.feladatok.push_back(std::make_unique<Megoldas>(std::move(im), nev, b, kimenet));
    return lap;
  }
  lap.feladatok.push_back(
      std::make_unique<Megoldas>(std::make_unique<ReadFile>(status, std::move(bajtok), kimenet), nev, b));
  return lap;
}

} // namespace

Megoldas::Megoldas(std::unique_ptr<FileSystem> lemez, const char *nev, const Igeny &b)
    : lemez(std::move(lemez)) {
  megold(nev, b);
}

Megoldas::Megoldas(Importalt hazi, const char *nev, const Igeny &b, FileSystem *kimenet)
    : hazi_(std::move(hazi)) {
  // Returning here leaves `e` and `m` null, which is how `olvashato()` tells that the exercise was
  // refused.
  if (!hazi_->hibak.empty())
    return;
  lemez = std::make_unique<ReadFile>(FileSystem::Status::ok, bajtjai(hazi_->fajl), kimenet);
  megold(nev, b);
}

// Needs the member `lemez` set, as the checker is built on it. With `csakItelet`, `m` stays null,
// and so the MVD part is skipped as well.
void Megoldas::megold(const char *nev, const Igeny &b) {
  e = std::make_unique<Ellenorzo>(*lemez);
  e->beolvasas(nev);
  if (b.csakItelet)
    e->ellenorizz();
  else
    m = std::make_unique<Magyarazat>(::magyarazat(*e, b.tankonyviKovetes, b.korlatok));
  if (m && hazi_ && !hazi_->tobbertekuek.empty())
    if (std::optional<HaziFuggesek> hf = haziFuggesei(*hazi_)) {
      // `hf` is moved into its final place first, and the chase then reads it from there; without
      // a decomposition `kovetes` stays empty.
      tobb = Tobbertekuek{std::move(*hf), {}};
      if (!hazi_->felbontasNelkul)
        tobb->kovetes = tobbertekuKovetes(tobb->hf.d, tobb->hf.komponensek);
    }
}

Lap megoldas(FileSystem &lemez, const char *nev, const Igeny &b) {
  Bajtok bajtok;
  // The status isn't tested here but travels with the bytes. `lemez` is kept by pointer for
  // output, so it must outlive the returned sheet.
  const FileSystem::Status status = lemez.readAll(nev, bajtok);
  return olvasottMegoldasa(status, std::move(bajtok), nev, b, &lemez);
}

Lap megoldas(const std::string &bajtok, const char *nev, const Igeny &b, FileSystem *kimenet) {
  return olvasottMegoldasa(FileSystem::Status::ok, bajtjai(bajtok), nev, b, kimenet);
}

namespace {

// Names typed in UTF-8, as the exercise writes its own.
std::string mintAFeladat(const Megoldas &feladat, std::string_view gepelt) {
  // A homework's names go through its own reader, whatever the encoding; the encoding matters only
  // for an exercise file.
  if (const Importalt *hazi = feladat.hazi())
    return komponensSorkent(*hazi, gepelt);
  // A name with a character Windows-1250 lacks is none of an 8-bit file's,
  // and stays as typed.
  if (kodolasa(feladat.ellenorzo().atirat()) == Kodolas::nyolcBites)
    if (auto bajtok = windows1250Bajtok(kodpontok(gepelt, Kodlap::utf8)))
      return std::move(*bajtok);
  return std::string(gepelt);
}

} // namespace

std::optional<GepeltHiba> lezarasGepelve(const Megoldas &feladat, std::string_view gepelt, Lezaras &ki) {
  const std::string nevek = mintAFeladat(feladat, gepelt);
  std::string_view nemOszlop;
  if (lezarasSzovegbol(feladat.magyarazat().feladat, nevek, ki, nemOszlop))
    return std::nullopt;
  // `nemOszlop` is a view that may point into `nevek`, so it is copied while `nevek` still lives.
  return GepeltHiba{GepeltHiba::Fajta::nemOszlop, std::string(nemOszlop)};
}

std::optional<GepeltHiba> kovetkezmenyGepelve(const Megoldas &feladat, std::string_view gepelt,
                                              Kovetkezmeny &ki) {
  std::string_view bal, jobb;
  if (!nyilnalKetten(gepelt, bal, jobb))
    return GepeltHiba{GepeltHiba::Fajta::nincsNyil, std::string(gepelt)};
  // The text is split before its names are converted, and joined again with a plain `->`,
  // whichever arrow was typed. Where letters are read singly, "AB → C" becomes "A,B->C".
  const std::string fuggoseg = mintAFeladat(feladat, bal) + "->" + mintAFeladat(feladat, jobb);
  std::string_view nemOszlop;
  bool nincsNyil = false;
  if (kovetkezmenySzovegbol(feladat.magyarazat().feladat, fuggoseg, ki, nemOszlop, nincsNyil))
    return std::nullopt;
  if (nincsNyil)
    return GepeltHiba{GepeltHiba::Fajta::nincsNyil, std::string(gepelt)};
  return GepeltHiba{GepeltHiba::Fajta::nemOszlop, std::string(nemOszlop)};
}

bool tobbertekuKerdes(const Megoldas &feladat, std::string_view gepelt) {
  const bool nyil = std::any_of(std::begin(tobbertekuNyilak), std::end(tobbertekuNyilak),
                                [&](std::string_view n) { return gepelt.find(n) != std::string_view::npos; });
  return nyil || (feladat.hazi() && !feladat.hazi()->tobbertekuek.empty());
}

std::optional<GepeltHiba> tobbertekuGepelve(const Megoldas &feladat, std::string_view gepelt,
                                            TobbKerdes &ki) {
  const Importalt *hazi = feladat.hazi();
  if (!hazi)
    return GepeltHiba{GepeltHiba::Fajta::csakTankonyvi, std::string(gepelt)};
  // Worked out afresh rather than taken from `tobbertekuek()`, which is null for a homework that
  // gives no MVDs, though one may still be asked about it.
  std::optional<HaziFuggesek> hf = haziFuggesei(*hazi);
  if (!hf)
    return GepeltHiba{GepeltHiba::Fajta::tulSokNev, std::string(gepelt)};
  // The first MVD arrow, else any other.
  std::size_t hol = std::string_view::npos, hossz = 0;
  // Keeps the leftmost match: `npos` is never below `hol`, so an arrow that is absent changes
  // nothing. If two arrows match at the same place, the one listed earlier wins, and its length
  // decides where the right side starts.
  for (std::string_view n : tobbertekuNyilak)
    if (std::size_t i = gepelt.find(n); i < hol) {
      hol = i;
      hossz = n.size();
    }
  std::string_view bal, jobb;
  const bool tobberteku = hol != std::string_view::npos;
  if (tobberteku) {
    bal = gepelt.substr(0, hol);
    jobb = gepelt.substr(hol + hossz);
  } else if (!nyilnalKetten(gepelt, bal, jobb)) {
    return GepeltHiba{GepeltHiba::Fajta::nincsNyil, std::string(gepelt)};
  }
  // Shared by both sides: the first unknown name stops the loop, and an error on the left keeps
  // the right side from being looked at.
  std::optional<GepeltHiba> hiba;
  // A side's names, as the homework reads them, among R's.
  auto halmaz = [&](std::string_view oldal) {
    // Bit k stands for `hf->nevek[k]`: with the names A, B, C, the side "A,C" gives bits 0 and 2,
    // that is 5. An empty side gives 0, the empty set.
    NevHalmaz h = 0;
    const std::string sor = komponensSorkent(*hazi, oldal);
    for (std::size_t i = 0; i < sor.size() && !hiba;) {
      // Without a further comma the name runs to the end. In "A,C" the names start at 0 and 2, and
      // `i` then becomes 4, past the size of 3, which ends the loop.
      const std::size_t vege = std::min(sor.find(',', i), sor.size());
      const std::string nev = sor.substr(i, vege - i);
      // Names are compared as the homework's file spells them, or by their own spelling where
      // `fajlNeve` gives none. More than 64 names were refused above, so the shift by k stays
      // within 64 bits.
      std::size_t k = 0;
      while (k < hf->nevek.size() && fajlNeve(*hazi, hf->nevek[k]).value_or(hf->nevek[k]) != nev)
        ++k;
      if (k == hf->nevek.size())
        hiba = GepeltHiba{GepeltHiba::Fajta::nemOszlop, nev};
      else
        h |= NevHalmaz{1} << k;
      i = vege + 1;
    }
    return h;
  };
  const NevHalmaz x = halmaz(bal), y = halmaz(jobb);
  if (hiba)
    return hiba;
  // The answer must come before the move, which takes `hf->d` away.
  ki.valasz = tobbertekuKovetkezmeny(hf->d, x, y, tobberteku);
  ki.hf = std::move(*hf);
  return std::nullopt;
}

std::optional<GepeltHiba> egyenertekusegGepelve(const Megoldas &feladat, std::string_view gepelt,
                                                Egyenertekuseg &ki) {
  std::vector<std::pair<std::string_view, std::string_view>> oldalak;
  std::string_view nyilNelkul;
  if (!fuggosegekre(gepelt, oldalak, nyilNelkul))
    return GepeltHiba{GepeltHiba::Fajta::nincsNyil, std::string(nyilNelkul)};
  std::vector<std::string> elemek;
  // Each dependency is rewritten to the exercise's spelling with a plain `->`, so the parser meets
  // a single arrow form.
  for (const auto &[bal, jobb] : oldalak)
    elemek.push_back(mintAFeladat(feladat, bal) + "->" + mintAFeladat(feladat, jobb));
  const Magyarazat &m = feladat.magyarazat();
  std::string nemOszlop;
  if (egyenertekusegSzovegbol(m.feladat, elemek, m.korlatok.elemzesMunka, ki, nemOszlop))
    return std::nullopt;
  return GepeltHiba{GepeltHiba::Fajta::nemOszlop, nemOszlop};
}

std::optional<Fedesek> mindenFedese(const Megoldas &feladat) {
  const Magyarazat &m = feladat.magyarazat();
  // An F not kept whole would give covers of only a part of it, so no answer is given.
  if (!m.feladat.teljes)
    return std::nullopt;
  Lezaro lezaro(m.feladat);
  return mindenFedes(lezaro, m.korlatok.fedesDarab, m.korlatok.elemzesMunka);
}
