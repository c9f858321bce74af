#pragma once

// ljcheck-explain's text listing of an explanation: the chase
// (listazo.cpp), the textbook chase and its counterexample
// (listazo_tankonyvi.cpp), the exercise's other answers
// (listazo_valaszok.cpp) and the design questions (listazo_tervezes.cpp). It prints the records and the
// core's decisions.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "importalas.h"
#include "magyarazat.h"
#include "megjelenites.h"
#include "megoldas.h"

struct HaziFuggesek;
struct TobbKerdes;

// What ljcheck-explain is asked to show.
struct Keres {
  bool tankonyvi = false, megorzes = false, normalFormak = false, kulcsok = false, json = false;
  // The design questions: a minimal cover, 3NF synthesis, BCNF decomposition.
  bool fedes = false, szintezis = false, bcnf = false;
  // Multivalued dependencies: the chase with them, each left side's basis;
  // fourth normal form and a decomposition into it.
  bool tobberteku = false, negyedik = false;
  bool vanLezaras = false;
  std::string lezaras;
  bool vanKovetkezmeny = false;
  std::string kovetkezmeny;
  bool vanEgyenertekuseg = false;
  std::string egyenertekuseg;
  // Every minimal cover the choices reach.
  bool mindenFedes = false;
  // Only the steps asked for: no summary of the other questions (a quiz
  // question's feedback never gives away another's answer).
  bool csakKert = false;
  bool hazi = false;
  std::optional<Importalt::Olvasat> olvasat;
};

// "row 1" or "rows 1, 2", up to `korlat` rows, and how many more.
std::string sorLista(const std::vector<std::int32_t> &sorok, std::size_t korlat);

// Prints the records of an explanation as a text listing.
class Listazo {
public:
  // `kerdesek`: the questions asked beside the answers.
  Listazo(const Megoldas &feladat, const Keres &keres, std::ostream &ki, const GepeltKerdesek &kerdesek = {})
      : e(feladat.ellenorzo()), m(feladat.magyarazat()), keres(keres), lepesekkel(keres.tankonyvi), ki(ki),
        hazi(feladat.hazi()), tobb(feladat.tobbertekuek()), kerdesek(kerdesek) {}

  void listaz();

private:
  // ---- The chase.
  std::string oszlopNev(Oszlop o) const;
  std::string ffSzoveg(const FF &f) const;
  void figyelmeztetesek();
  // In the order the exercise lists them, as every tableau below shows
  // them; the byte order the checker numbers them in, said once.
  void oszlopok();
  void fuggosegek();
  void tabla(const char *cim, const Tablakep &t);
  void kovetesLepesei();
  void itelet();

  // ---- The textbook chase and its counterexample.
  void tankonyvi();
  // A tuple of values, one per column of `oszlopok`.
  // A tuple over every column, its values in the order the columns are shown.
  std::vector<int> sorrendben(const std::vector<int> &sor) const;
  std::string ertekek(const std::vector<int> &sor, const std::vector<Oszlop> &oszlopok) const;
  void ellenpelda();
  // The textbook's symbols: a for distinguished, b with the row and the
  // column of the cell it started in.
  // Columns are counted where they are shown, in the exercise's order.
  std::string szimbolum(int c, Oszlop j) const;
  std::string szimbolumMagyarazat() const;

  // ---- The other answers.
  std::string halmaz(const std::vector<Oszlop> &oszlopok) const;
  std::string halmazok(const std::vector<Oszlopok> &h) const;
  std::string fuggoseg(const std::vector<Oszlop> &bal, Oszlop jobb) const;
  std::string fuggoseg(const Oszlopok &bal, const Oszlopok &jobb) const;
  std::string rekordSzoveg(std::size_t r) const;
  // "line 8", or for a homework where its line was typed: "1:25 (file line 8)".
  std::string sorNeve(std::size_t szam) const;
  std::string komponensCim(std::size_t i) const;
  // A normal form with what breaks the next one, as a sentence.
  std::string formaSzoveg(const KomponensElemzes &ke) const;
  std::string semaFormaja() const;
  // The other questions in a few lines each.
  void kivonatKi();
  void megorzesKi();
  void normalFormakKi();
  void kulcsokKi();
  void lezarasKi(const Lezaras &l);
  void kovetkezmenyKi(const Kovetkezmeny &k);
  void egyenertekusegKi(const Egyenertekuseg &eq);
  void fedesekKi(const Fedesek &fs);
  // The questions asked beside the answers, each when asked.
  void kerdesekre();
  void tobbertekuKi();
  void tobbertekuKovetesKi(const HaziFuggesek &hf);
  void tobbKovetkezmenyKi(const TobbKerdes &k);

  // ---- The design questions; `mind`: each of them, whatever was asked.
  void tervezes(bool mind = false);
  std::string vetitett(const Vetitett &v) const;
  // What the analyses found of a design: lossless, preserved, every
  // component in the form it asks for.
  std::string ellenorzesSzoveg(const Ellenorzes &ell, const std::string &behuzas) const;
  // A synthesis's steps and result, each line after `behuzas`; `sema`,
  // the schema decomposed ("R").
  void szintezis(const Szintezis &sz, const char *behuzas, const char *sema);
  // A BCNF decomposition's splits and result; `fedes`: for a component's
  // design, its projected cover, which the lost dependencies index.
  void bcnf(const Bcnf &b, const char *behuzas, const char *sema, const std::vector<Vetitett> *fedes);

  // Rows of cells under the column names, each cell given by `cella`.
  // How many characters a shown text takes: its UTF-8 code points.
  static std::size_t szeles(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  }
  template <typename Cella> void racs(Cella cella) {
    const std::vector<Oszlop> &sorrend = m.feladat.elsoSorrend;
    std::vector<std::size_t> szelesseg(static_cast<std::size_t>(m.oszlopDb));
    for (Oszlop j : sorrend) {
      std::size_t w = szeles(oszlopNev(j));
      for (std::int32_t i = 0; i < m.sorDb; ++i)
        w = std::max(w, szeles(cella(i, j)));
      szelesseg[static_cast<std::size_t>(j)] = w;
    }
    std::string fej = "row " + std::to_string(m.sorDb);
    ki << "  " << std::string(fej.size(), ' ');
    for (Oszlop j : sorrend)
      ki << "  " << oszlopNev(j)
         << std::string(szelesseg[static_cast<std::size_t>(j)] - szeles(oszlopNev(j)), ' ');
    ki << "    component\n";
    for (std::int32_t i = 0; i < m.sorDb; ++i) {
      std::string cim = "row " + std::to_string(i + 1);
      ki << "  " << cim << std::string(fej.size() - cim.size(), ' ');
      for (Oszlop j : sorrend) {
        std::string c = cella(i, j);
        ki << "  " << c << std::string(szelesseg[static_cast<std::size_t>(j)] - szeles(c), ' ');
      }
      std::vector<std::string> nevek;
      for (std::string_view n : e.sorNevei(static_cast<std::size_t>(i)))
        nevek.push_back(megjelenit(n));
      ki << "    " << lista(nevek, ",") << '\n';
    }
  }

  const Ellenorzo &e;
  const Magyarazat &m;
  const Keres &keres;
  bool lepesekkel;
  std::ostream &ki;
  const Importalt *hazi;
  // With MVDs, what they give, worked out once.
  const Megoldas::Tobbertekuek *tobb;
  GepeltKerdesek kerdesek;
};
