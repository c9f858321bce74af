#pragma once

// The checker of one run and its dependency record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exception.h"
#include "files.h"
#include "memoria.h"
#include "nevtabla.h"
#include "olvasott.h"
#include "szabalyok.h"
#include "tabla.h"
#include "tarolas.h"
#include "threads.h"

// One functional dependency by column numbers: left-hand side and right-hand
// side. The reader gives each record exactly one right-hand name.
struct FF {
  FF(std::vector<Oszlop> bal, std::vector<Oszlop> jobb) : bal(std::move(bal)), jobb(std::move(jobb)) {}
  std::vector<Oszlop> bal;
  std::vector<Oszlop> jobb;
};

// The settings of a run: the defaults are the program's. Tests and the
// fuzzer lower them to reach, on small inputs, the paths of large ones.
struct Beallitasok {
  // A dependency section of this many bytes or more is read by two threads
  // at once, where there is a second thread.
  std::size_t ketSzalKorlat = secondThread ? std::size_t{4} << 20 : SIZE_MAX;
  // Tableaus of bit columns up to this many bytes are made whole at the
  // start; larger ones start with lists.
  std::size_t bitOszlopKeret = std::size_t{64} << 20;
  // Whether the columns are numbered in byte order, as the explanation
  // numbers them. The verdict and the output file do not depend on it, so
  // ljcheck alone reads them in the order they come.
  bool bajtSorrend = true;
};

// All state and all work of one run: read the input, decide whether the
// decomposition is lossless, write the report. Serves one run only.
class Ellenorzo {
public:
  static constexpr const char *vesztesegmentes = "vesztes\xE9"
                                                 "gmentes";
  static constexpr const char *nemVesztesegmentes = "nem vesztes\xE9"
                                                    "gmentes";

  Ellenorzo();
  explicit Ellenorzo(FileSystem &lemez, const Beallitasok &beallitasok = {});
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

  // Applies one dependency to the whole tableau: when some row is
  // distinguished on its left side and on every right-hand name, each row
  // distinguished on the left side gets the right-hand names. True when a
  // cell changed. A dependency naming something that is no column never
  // fires.
  bool sorraFeltetel(const FF &f);
  // Column number of a name, or the number of columns when it is none.
  Oszlop oszlopa(std::string_view nev) const { return Olvasott::oszlopa(nevTabla, attributumok, nev); }
  // What has been read, for the model of the exercise.
  Olvasott olvasott() const { return {attributumok, sorok, atirat(), fuggosegSzakasz(), nevTabla}; }

  // What the run has read and computed, for tests and tools.
  std::string_view atirat() const { return {puffer.adat.data(), puffer.adat.size()}; }
  // The input as read (a CR before an LF dropped), without the line ends
  // that the transcript adds.
  std::string_view bemenet() const { return atirat().substr(0, fuggosegVege); }
  // The dependency section of the transcript: what follows the first empty
  // line, without the line ends the reader added.
  std::string_view fuggosegSzakasz() const {
    return atirat().substr(fuggosegEleje, fuggosegVege - fuggosegEleje);
  }
  const Vektor<std::string_view> &attributumLista() const { return attributumok; }
  std::vector<std::string_view> sorNevei(std::size_t sor) const;
  // A component line's names as column numbers, repeats kept.
  Sorok::Sor sorOszlopai(std::size_t sor) const { return sorok[sor]; }
  bool vanTabla() const { return tablaKesz; }
  const Tabla &tablaja() const { return tabla; }
  const std::string &eredmenye() const { return eredmeny; }
  // Calls f with each dependency record in order, until f returns false.
  // The records are read again from the transcript, names that are no
  // column included, numbered as oszlopa numbers them now.
  template <typename F> void fuggosegenkent(F f) const {
    std::vector<Oszlop> bal;
    fuggosegSzovegenkent(fuggosegSzakasz(), [&](std::size_t, std::string_view szovegSor) {
      bool tovabb = true;
      bal.clear();
      fuggosegReszei(
          szovegSor, [&](std::string_view nev) { bal.push_back(oszlopa(nev)); },
          [&](std::string_view nev) { tovabb = tovabb && f(FF(bal, {oszlopa(nev)})); });
      return tovabb;
    });
  }
  std::vector<FF> fuggosegLista() const;
  // Calls f with the store of the dependency lines the chase works on.
  template <typename F> void taroltFuggosegek(F f) const { keskeny ? f(fuggosegek16) : f(fuggosegek32); }

private:
  // The transcript: the input as read, LF line ends, read back once by the
  // writer. Names everywhere are views into it, so it never moves.
  struct Puffer {
    Bajtok adat;
    bool kiirva = false;
  };

  void nevHelyFoglalas(std::string_view szoveg);
  void sorErtelmezese(std::string_view szovegSor);
  template <typename E> void fuggosegErtelmezese(Fuggosegek<E> &tar, std::string_view szovegSor) const;
  template <typename E> void fuggosegSzakaszOlvasasa(Fuggosegek<E> &tar);
  template <typename E>
  void fuggosegReszOlvasasa(Fuggosegek<E> &tar, std::size_t eleje, std::size_t vege) const;
  void tablaKeszites();
  void sorrendMegallapitasa();
  void rendezes();
  void jeloles();

  FileSystem &lemez;
  const Beallitasok beallitasok;

  Puffer puffer;
  // One row per component line, its names as column numbers, repeats kept.
  Sorok sorok;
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
  Vektor<std::string_view> attributumok;
  NevTabla nevTabla;
  // Column number in order of first appearance -> sorted column number; one
  // more entry maps the number of a name that is no column to oszlopDb.
  Vektor<Oszlop> ujSzam;
  std::int32_t oszlopDb = 0;
  std::int32_t sorDb = 0;
  Tabla tabla;
  bool tablaKesz = false;
};
