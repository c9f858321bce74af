#pragma once

#include "exception.h"
#include "nevtabla.h"
#include "platform.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// Column number of an attribute name. A name that is no column gets the
// number of columns, one past the last, as oszlopSzama gives it.
using Oszlop = std::int32_t;

// A run of column numbers stored as E, read as Oszlop.
template <typename E> struct OszlopSor {
  const E *eleje;
  const E *vege;
  const E *begin() const { return eleje; }
  const E *end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  Oszlop operator[](std::size_t i) const { return static_cast<Oszlop>(eleje[i]); }
};

// Lists of column numbers stored end to end, such as the rows: one allocation
// for all of them, not one each.
class Listak {
public:
  using Lista = OszlopSor<Oszlop>;

  void ujLista() { appendLarge(kezdet, elemek.size()); }
  // Appends to the list begun last.
  void hozzaad(Oszlop o) { appendLarge(elemek, o); }
  std::size_t size() const { return kezdet.size(); }
  Lista operator[](std::size_t i) const {
    const Oszlop *alap = elemek.data();
    std::size_t veg = i + 1 < kezdet.size() ? kezdet[i + 1] : elemek.size();
    return {alap + kezdet[i], alap + veg};
  }
  // Replaces every number o by ujSzam[o].
  void atszamoz(const std::vector<Oszlop> &ujSzam) {
    for (Oszlop &o : elemek)
      o = ujSzam[static_cast<std::size_t>(o)];
  }

private:
  std::vector<Oszlop> elemek;
  std::vector<std::size_t> kezdet;
};

// The dependency lines as the chase reads them, in input order, stored end to
// end as [left count, right count, left columns, right columns]. Only what
// can fire is kept: a line with a left-hand name that is no column is left
// out, and so are right-hand names that are no column, and a line left with
// none. Column numbers are the sorted ones the test uses. E is the element
// type: 16 bits when every column number fits, which halves the memory the
// reader writes and the chase reads, else 32.
template <typename E> class Fuggosegek {
public:
  // The column numbers of the two sides of a line.
  struct Sor {
    OszlopSor<E> bal;
    OszlopSor<E> jobb;
  };

  explicit Fuggosegek(Oszlop oszlopDb = 0) : nincs(oszlopDb) {}
  void reserve(std::size_t elemDb) { novel(elemDb); }

  // A line is built as: ujSor, its left-hand names, its right-hand names,
  // lezar. A line with no right-hand name is not kept.
  void ujSor() {
    if (kapacitas - meret < 2)
      novel(2);
    fej = meret;
    meret += 2;
    jobbEleje = meret;
    eldobva = false;
  }
  void balhoz(Oszlop o) {
    if (o == nincs)
      eldobva = true;
    else
      tesz(o);
    jobbEleje = meret;
  }
  void jobbhoz(Oszlop o) {
    if (o != nincs)
      tesz(o);
  }
  void lezar() {
    if (eldobva || meret == jobbEleje)
      elvet();
    else
      meret = szamlal(fej, jobbEleje, meret);
  }

  // Drops the line begun last.
  void elvet() { meret = fej; }

  // For a reader that writes many lines in one go: the elements, with room
  // for `tobb` more after the first `db`; then hasznalt tells how many of
  // them hold whole lines.
  E *hely(std::size_t db, std::size_t tobb) {
    if (db + tobb > kapacitas) {
      meret = db;
      novel(tobb);
    }
    return elemek.get();
  }
  void hasznalt(std::size_t db) { meret = db; }

  // Writes the counts of the line with its counts at `f`, its left side
  // from f + 2 and its right side from `j` to `v`, and returns where the
  // line ends. A side with more names than a count can hold has repeats,
  // as there are not that many columns; it keeps each column once, which
  // fires the same.
  std::size_t szamlal(std::size_t f, std::size_t j, std::size_t v) {
    constexpr std::size_t legtobbNev = std::numeric_limits<E>::max();
    if (j - f - 2 > legtobbNev || v - j > legtobbNev) {
      E *e = elemek.get();
      std::sort(e + f + 2, e + j);
      E *balVege = std::unique(e + f + 2, e + j);
      std::sort(e + j, e + v);
      E *jobbVege = std::unique(e + j, e + v);
      E *vegen = std::copy(e + j, jobbVege, balVege);
      j = static_cast<std::size_t>(balVege - e);
      v = static_cast<std::size_t>(vegen - e);
    }
    elemek[f] = static_cast<E>(j - f - 2);
    elemek[f + 1] = static_cast<E>(v - j);
    return v;
  }

  // Lines are found by position: 0 is the first, vege() is past the last.
  std::size_t vege() const { return meret; }
  Sor sor(std::size_t poz) const {
    const E *e = elemek.get() + poz;
    return {{e + 2, e + 2 + e[0]}, {e + 2 + e[0], e + 2 + e[0] + e[1]}};
  }
  std::size_t kovetkezo(std::size_t poz) const {
    return poz + 2 + static_cast<std::size_t>(elemek[poz]) + static_cast<std::size_t>(elemek[poz + 1]);
  }

private:
  // Positions must fit an Oszlop.
  static constexpr std::size_t legtobb = INT32_MAX;

  void tesz(Oszlop o) {
    if (meret == kapacitas)
      novel(1);
    elemek[meret++] = static_cast<E>(o);
  }
  // Grows by doubling into a block that is touched only as it fills.
  void novel(std::size_t tobb) {
    if (tobb > legtobb - meret)
      throw std::bad_alloc();
    std::size_t uj = std::min(legtobb, std::max(meret + tobb, 2 * kapacitas));
    std::unique_ptr<E[]> blokk(new E[uj]);
    adviseHugePages(blokk.get(), uj * sizeof(E));
    // What lies past the capacity was never written.
    std::copy(elemek.get(), elemek.get() + std::min(meret, kapacitas), blokk.get());
    elemek = std::move(blokk);
    kapacitas = uj;
  }

  Oszlop nincs;
  // Room for `kapacitas` elements; the lines take the first `meret`.
  std::unique_ptr<E[]> elemek;
  std::size_t meret = 0;
  std::size_t kapacitas = 0;
  // The line being built: its counts at fej, its right side from jobbEleje.
  std::size_t fej = 0;
  std::size_t jobbEleje = 0;
  bool eldobva = false;
};

// One functional dependency by column numbers: left-hand side and right-hand
// side. The reader gives each record exactly one right-hand name.
struct FF {
  FF(std::vector<Oszlop> bal, std::vector<Oszlop> jobb) : bal(std::move(bal)), jobb(std::move(jobb)) {}
  std::vector<Oszlop> bal;
  std::vector<Oszlop> jobb;
};

// Splits a dependency line by the reader's fixed rules: calls bal(name) for
// each left-hand name, then jobb(name) for each right-hand name. The names
// are views into `sor`.
template <typename Bal, typename Jobb> void fuggosegReszei(std::string_view sor, Bal bal, Jobb jobb) {
  const char *eleje = sor.data();
  const char *vege = eleje + sor.size();
  auto keres = [](const char *tol, const char *ig, char c) {
    return tol < ig ? static_cast<const char *>(std::memchr(tol, c, static_cast<std::size_t>(ig - tol)))
                    : nullptr;
  };
  // Without a "-" the whole line is the one left-hand name and the tail;
  // otherwise the tail starts at the last left-hand name, so that a ">"
  // inside that name already starts the right-hand side.
  const char *farok = eleje;
  if (const char *kotojel = keres(eleje, vege, '-')) {
    for (const char *vesszo; (vesszo = keres(farok, kotojel, ',')); farok = vesszo + 1)
      bal(std::string_view(farok, static_cast<std::size_t>(vesszo - farok)));
    bal(std::string_view(farok, static_cast<std::size_t>(kotojel - farok)));
  } else {
    bal(sor);
  }
  // Without a ">" the right-hand text is the tail less its last byte.
  const char *nyil = keres(farok, vege, '>');
  const char *nev = nyil ? nyil + 1 : farok;
  const char *jobbVege = nyil || vege == farok ? vege : vege - 1;
  for (const char *vesszo; (vesszo = keres(nev, jobbVege, ',')); nev = vesszo + 1)
    jobb(std::string_view(nev, static_cast<std::size_t>(vesszo - nev)));
  jobb(std::string_view(nev, static_cast<std::size_t>(jobbVege - nev)));
}

inline void fuggosegReszei(std::string_view sor, std::vector<std::string_view> &bal,
                           std::vector<std::string_view> &jobb) {
  bal.clear();
  jobb.clear();
  fuggosegReszei(
      sor, [&](std::string_view nev) { bal.push_back(nev); },
      [&](std::string_view nev) { jobb.push_back(nev); });
}

// All state and all work of one run: read the input, decide whether the
// decomposition is lossless, write the report. Serves one run only.
class Ellenorzo {
public:
  static constexpr const char *vesztesegmentes = "vesztes\xE9"
                                                 "gmentes";
  static constexpr const char *nemVesztesegmentes = "nem vesztes\xE9"
                                                    "gmentes";

  Ellenorzo();
  explicit Ellenorzo(FileSystem &lemez);
  Ellenorzo(const Ellenorzo &) = delete;
  Ellenorzo &operator=(const Ellenorzo &) = delete;

  // Reads the input file; raises an Exception when it cannot be opened or read.
  void beolvasas(const char *fajlNev);
  // Decides losslessness and sets the verdict: elokeszites, then dontes.
  void ellenorizz();
  // The halves of ellenorizz, for tools that show the tableau in between:
  // sort the names and mark each component's cells; then chase and set the
  // verdict. The chase may stop at the first complete row.
  void elokeszites();
  void dontes();
  // Writes the transcript, an empty line and the verdict; raises an Exception
  // when the file cannot be opened or written.
  void kiiratas(const char *fajlNev);

  // Applies one dependency to the whole tableau; true when a cell changed.
  // A dependency naming something that is no column never fires.
  bool sorraFeltetel(const FF &f);
  // Column number of a name, or the number of columns when it is none.
  Oszlop oszlopSzama(std::string_view nev) const {
    std::int32_t szam = nevTabla.keres(nev, attributumok);
    return szam < 0 ? static_cast<Oszlop>(attributumok.size()) : szam;
  }

  // What the run has read and computed, for tests and tools.
  std::string_view atirat() const { return {puffer.adat.data(), puffer.adat.size()}; }
  const std::vector<std::string_view> &attributumLista() const { return attributumok; }
  std::int32_t sorokSzama() const { return sorDb; }
  std::int32_t oszlopokSzama() const { return oszlopDb; }
  std::vector<std::string_view> sorNevei(std::size_t i) const;
  std::vector<FF> fuggosegLista() const;
  std::size_t fuggosegDb() const;
  // Calls f with each dependency record in order, until f returns false.
  // The records are read again from the transcript, names that are no
  // column included, numbered as oszlopSzama numbers them now.
  template <typename F> void fuggosegenkent(F f) const {
    std::string_view szakasz = atirat().substr(fuggosegEleje, fuggosegVege - fuggosegEleje);
    std::vector<Oszlop> bal;
    bool tovabb = true;
    while (tovabb && !szakasz.empty()) {
      std::size_t lf = std::min(szakasz.find('\n'), szakasz.size());
      std::string_view sor = szakasz.substr(0, lf);
      szakasz.remove_prefix(std::min(lf + 1, szakasz.size()));
      if (sor.empty())
        continue;
      bal.clear();
      fuggosegReszei(
          sor, [&](std::string_view nev) { bal.push_back(oszlopSzama(nev)); },
          [&](std::string_view nev) { tovabb = tovabb && f(FF(bal, {oszlopSzama(nev)})); });
    }
  }
  // Calls f(left, right) with the column numbers of each line the chase
  // works on, as Fuggosegek keeps them.
  template <typename F> void tuzeloSorokenkent(F f) const {
    auto mind = [&](const auto &tar) {
      for (std::size_t poz = 0; poz < tar.vege(); poz = tar.kovetkezo(poz)) {
        auto sor = tar.sor(poz);
        f(std::vector<Oszlop>(sor.bal.begin(), sor.bal.end()),
          std::vector<Oszlop>(sor.jobb.begin(), sor.jobb.end()));
      }
    };
    keskeny ? mind(fuggosegek16) : mind(fuggosegek32);
  }
  bool vanTabla() const { return tablaKesz; }
  // -1 when the cell is not distinguished, the column number + 1 when it is;
  // -1 also for a place outside the tableau, such as a name that is no column.
  std::int32_t cella(std::int32_t sor, Oszlop oszlop) const;
  const std::string &eredmenye() const { return eredmeny; }
  // The first row distinguished in every column, or -1.
  std::int32_t elsoTeljesSor() const;

private:
  // The transcript: the input as read, LF line ends, read back once by the
  // writer. Names everywhere are views into it, so it never moves.
  struct Puffer {
    Bajtok adat;
    std::size_t olvasas = 0;
    bool vege = false;
  };

  void sorErtelmezese(std::string_view sor);
  template <typename E> void fuggosegErtelmezese(Fuggosegek<E> &tar, std::string_view sor);
  template <typename E> void fuggosegSzakasz(Fuggosegek<E> &tar, std::size_t eleje, std::size_t vege);
  void makeTable();
  void sorrendMegallapitasa();

  // Steps of ellenorizz.
  void rendezes();
  void jeloles();
  bool kovetkeztetes();
  template <typename E> bool kovetkeztetes(const Fuggosegek<E> &tar);
  template <std::size_t W, typename E> bool kovetkeztetesSzelesseggel(const Fuggosegek<E> &tar);
  template <std::size_t W, typename E> bool kovetkeztetes(const Fuggosegek<E> &tar);
  template <typename E> std::vector<std::uint32_t> folyasSorrendje(const Fuggosegek<E> &tar) const;

  // Tableau helpers: the rows distinguished on all of `nevek` go to `sorok`;
  // felvesz makes `oszlop` distinguished in those rows and returns how many
  // words of the column changed; a complete row is one in every column.
  void balSorai(Listak::Lista nevek, std::uint64_t *sorok) const;
  std::size_t felvesz(const std::uint64_t *sorok, Oszlop oszlop);
  bool vanTeljesSor() const { return elsoTeljesSor() >= 0; }
  std::uint64_t *oszlopBitjei(Oszlop o) { return tabla.data() + static_cast<std::size_t>(o) * szoDb; }
  const std::uint64_t *oszlopBitjei(Oszlop o) const {
    return tabla.data() + static_cast<std::size_t>(o) * szoDb;
  }
  bool oszlop(Oszlop o) const { return o >= 0 && o < oszlopDb; }

  FileSystem &lemez;

  Puffer puffer;
  // One row per component line, its names as column numbers, repeats kept.
  Listak sorok;
  std::string eredmeny;
  // The dependency section of the transcript, [fuggosegEleje, fuggosegVege),
  // and the lines of it that can fire, numbered as the test numbers columns.
  // Each line stands for one FF record per right-hand name.
  std::size_t fuggosegEleje = 0;
  std::size_t fuggosegVege = 0;
  // With 16-bit column numbers when they all fit (keskeny), else 32-bit.
  Fuggosegek<std::uint16_t> fuggosegek16;
  Fuggosegek<std::uint32_t> fuggosegek32;
  bool keskeny = true;
  // The distinct names of the component section: in order of first
  // appearance while reading, sorted by the test. Position = column number.
  std::vector<std::string_view> attributumok;
  NevTabla nevTabla;
  // Column number in order of first appearance -> sorted column number; one
  // more entry maps the number of a name that is no column to oszlopDb.
  std::vector<Oszlop> ujSzam;
  std::int32_t oszlopDb = 0;
  std::int32_t sorDb = 0;

  // The tableau, column by column, one bit per row (set = distinguished), so
  // that a dependency works on 64 rows with one word operation.
  std::vector<std::uint64_t> tabla;
  std::size_t szoDb = 0; // words per column
  bool tablaKesz = false;
};
