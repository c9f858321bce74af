// ljcheck-explain: reads an ljcheck input file with the same reader, runs the
// same test, and shows why the verdict comes out as it does: the columns, the
// dependency records, the tableau before and after the chase, each change of
// the chase pass by pass, and on request the textbook chase beside it.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "dokumentum.h"
#include "importalas.h"
#include "megjelenites.h"
#include "memoria.h"
#include "os.h"
#include "verzio.h"

namespace {

const char *const usage =
    "usage: ljcheck-explain [--textbook] [--preservation] [--normal-forms] [--keys] [--all]\n"
    "                       [--closure NAMES] [--json] [--homework [--letters|--names]] INPUT\n"
    "Shows how ljcheck decides whether the decomposition in INPUT is lossless:\n"
    "the columns, the dependency records, the tableau, each change of the chase\n"
    "and the verdict, with the classic chase's verdict where it differs; then, in\n"
    "short, the exercise's other answers: whether the dependencies are preserved,\n"
    "each component's normal form, and the keys of R.\n"
    "  --textbook      the classic chase, which equates undistinguished symbols, step\n"
    "                  by step, and a counterexample when there is one\n"
    "  --preservation  each lost dependency, with the set its search stopped at\n"
    "  --normal-forms  each component's keys, its projected dependencies (a minimal\n"
    "                  cover) and normal form, and what breaks the next form\n"
    "  --keys          the candidate keys of R\n"
    "  --all           all of the above\n"
    "  --closure NAMES the closure of the columns NAMES (A,B) step by step\n"
    "  --json          everything as one JSON document instead (see the README)\n"
    "  --homework      INPUT is written as textbooks write it (R(A,B,C), F = {A->B},\n"
    "                  rho = {AB, BC}), read as ljcheck-import reads it; with\n"
    "                  --letters or --names for how a run of letters reads\n"
    "  --version       the version\n";

std::string lista(const std::vector<std::string> &elemek, const char *elvalaszto) {
  std::string ki;
  for (std::size_t i = 0; i < elemek.size(); ++i)
    ki += (i ? elvalaszto : "") + elemek[i];
  return ki;
}

std::string sorLista(const std::vector<std::int32_t> &sorok, std::size_t limit) {
  std::vector<std::string> szovegek;
  for (std::size_t i = 0; i < sorok.size() && i < limit; ++i)
    szovegek.push_back(std::to_string(sorok[i] + 1));
  std::string ki = (sorok.size() == 1 ? "row " : "rows ") + lista(szovegek, ", ");
  if (sorok.size() > limit)
    ki += " and " + std::to_string(sorok.size() - limit) + " more";
  return ki;
}

// What ljcheck-explain is asked to show.
struct Keres {
  bool tankonyvi = false, megorzes = false, normalFormak = false, kulcsok = false, json = false;
  bool vanLezaras = false;
  std::string lezaras;
  bool hazi = false;
  std::optional<Importalt::Olvasat> olvasat;
};

// The exercise file that a homework became, as the checker's one input.
class HaziFajl : public FileSystem {
public:
  explicit HaziFajl(const std::string &fajl) : fajl(fajl) {}
  Status readAll(const char *, Bajtok &bytes) override {
    bytes.reserve(fajl.size() + readSlack);
    bytes.assign(fajl.begin(), fajl.end());
    return Status::ok;
  }
  std::unique_ptr<Output> create(const char *) override { return nullptr; }

private:
  const std::string &fajl;
};

// The verdict as it reads on a UTF-8 terminal: the output file's bytes are
// Windows-1250 (its é the byte 0xE9).
std::string terminalra(std::string_view bajtok) { return utf8(kodpontok(bajtok, Kodlap::windows1250)); }

// Prints the records of an explanation as a text listing.
class Listazo {
public:
  Listazo(const Ellenorzo &e, const Magyarazat &m, const Keres &keres, const Lezaras *lezarasa,
          std::ostream &ki)
      : e(e), m(m), keres(keres), lepesekkel(keres.tankonyvi), lezarasa(lezarasa), ki(ki) {}

  void listaz() {
    // An empty input asks nothing: no verdict.
    if (m.bemenet == Magyarazat::Bemenet::ures) {
      ki << "Nothing to check: the input holds nothing but spaces and line ends (ljcheck writes \""
         << terminalra(e.eredmenye()) << "\" for it).\n";
      return;
    }
    if (m.bemenet == Magyarazat::Bemenet::nemSzoveg)
      ki << "This input is not text: it holds a NUL byte, or control bytes in more than one byte in ten.\n"
            "Is it the right file? Everything below is for its bytes as read.\n\n";
    figyelmeztetesek();
    oszlopok();
    fuggosegek();
    tabla("Tableau after marking (a = distinguished, b = not):", m.jelolt);
    kovetesLepesei();
    tabla("Final tableau:", m.vegso);
    itelet();
    if (lepesekkel)
      tankonyvi();
    else if (iteletOka(m) == IteletOka::nincsTeljes && !iteletekElternek(m))
      ki << "  Run with --textbook to compare with the chase that equates undistinguished symbols.\n";
    kivonat();
    if (keres.megorzes)
      megorzes();
    if (keres.normalFormak)
      normalFormak();
    if (keres.kulcsok)
      kulcsok();
    if (lezarasa)
      lezaras(*lezarasa);
  }

private:
  std::string oszlopNev(Oszlop o) const {
    return o >= 0 && o < m.oszlopDb ? megjelenit(e.attributumLista()[static_cast<std::size_t>(o)]) : "?";
  }

  std::string ffSzoveg(const FF &f) const {
    std::vector<std::string> bal, jobb;
    for (Oszlop o : f.bal)
      bal.push_back(oszlopNev(o));
    for (Oszlop o : f.jobb)
      jobb.push_back(oszlopNev(o));
    return lista(bal, ", ") + " -> " + lista(jobb, ", ");
  }

  void figyelmeztetesek() {
    if (m.figyelmeztetesDb == 0)
      return;
    ki << "Warnings: the input probably does not say what was meant. The verdict below is for the\n"
          "input as read:\n";
    for (const Figyelmeztetes &f : m.figyelmeztetesek) {
      ki << "  line " << f.szovegSorSzam << ": ";
      switch (f.fajta) {
      case Figyelmeztetes::Fajta::szokoz:
        ki << megjelenit(f.nev) << " has a space at an end, which is part of the name\n";
        break;
      case Figyelmeztetes::Fajta::szokozNemOszlop:
        ki << megjelenit(f.nev)
           << " has a space at an end, which is part of the name; it is not a column, so its records never "
              "fire\n";
        break;
      case Figyelmeztetes::Fajta::nemOszlop:
        ki << megjelenit(f.nev) << " is not a column: its records never fire\n";
        break;
      case Figyelmeztetes::Fajta::osszefutott:
        ki << megjelenit(f.nev) << " is not a column, but " << megjelenit(f.elso) << " and "
           << megjelenit(f.masodik) << " are: separate them with a comma\n";
        break;
      case Figyelmeztetes::Fajta::jeloles:
        ki << "this component line looks like textbook notation (\"" << lathato(f.nev)
           << "\"), but it is read as one\n"
              "    component whose names are separated by commas. Write one component per line (A,B,C),\n"
              "    then an empty line, then one dependency per line (A,B->C).\n";
        break;
      case Figyelmeztetes::Fajta::nyil:
        ki << "no \"->\" in this dependency line";
        if (!f.nev.empty())
          ki << "; write " << lathato(f.nev) << " as ->";
        ki << '\n';
        break;
      }
    }
    if (m.figyelmeztetesDb > m.figyelmeztetesek.size())
      ki << "  ... and more, not listed\n";
    ki << '\n';
  }

  // In the order the exercise lists them, as every tableau below shows
  // them; the byte order the checker numbers them in, said once.
  void oszlopok() {
    ki << "Columns (" << m.oszlopDb << "):";
    if (m.oszlopDb > m.korlatok.oszlopLista) {
      ki << " too many to list\n\n";
      return;
    }
    for (Oszlop o : m.feladat.elsoSorrend)
      ki << ' ' << oszlopNev(o);
    ki << "\n  (ljcheck numbers them in byte order:";
    for (std::string_view nev : e.attributumLista())
      ki << ' ' << megjelenit(nev);
    ki << ")\n\n";
  }

  void fuggosegek() {
    ki << "Dependency records as read (" << m.rekordDb << ", one per right-hand name):\n";
    if (m.rekordDb == 0)
      ki << "  none\n";
    std::size_t listazott = 0;
    for (const FuggosegSzoveg &fs : m.fuggosegSzovegek) {
      ki << "  line " << fs.szam << ": " << lathato(fs.szoveg) << '\n';
      for (const FuggosegSzoveg::Rekord &r : fs.rekordok) {
        std::vector<std::string> bal, idegen;
        for (std::string_view x : r.bal)
          bal.push_back(megjelenit(x));
        for (std::string_view x : r.idegen)
          idegen.push_back(megjelenit(x));
        ki << "      " << lista(bal, ", ") << " -> " << megjelenit(r.jobb);
        if (!idegen.empty())
          ki << "   (" << lista(idegen, ", ")
             << (idegen.size() == 1 ? " is not a column" : " are not columns") << ": never fires)";
        ki << '\n';
      }
      listazott += fs.rekordok.size();
    }
    if (m.rekordDb > listazott)
      ki << "  ... " << m.rekordDb - listazott << " more records not listed\n";
    ki << '\n';
  }

  // Rows of cells under the column names, each cell given by `cella`.
  template <typename Cella> void racs(Cella cella) {
    const std::vector<Oszlop> &sorrend = m.feladat.elsoSorrend;
    std::vector<std::size_t> szelesseg(static_cast<std::size_t>(m.oszlopDb));
    for (Oszlop j : sorrend) {
      std::size_t w = oszlopNev(j).size();
      for (std::int32_t i = 0; i < m.sorDb; ++i)
        w = std::max(w, cella(i, j).size());
      szelesseg[static_cast<std::size_t>(j)] = w;
    }
    std::string fej = "row " + std::to_string(m.sorDb);
    ki << "  " << std::string(fej.size(), ' ');
    for (Oszlop j : sorrend)
      ki << "  " << oszlopNev(j)
         << std::string(szelesseg[static_cast<std::size_t>(j)] - oszlopNev(j).size(), ' ');
    ki << "    component\n";
    for (std::int32_t i = 0; i < m.sorDb; ++i) {
      std::string cim = "row " + std::to_string(i + 1);
      ki << "  " << cim << std::string(fej.size() - cim.size(), ' ');
      for (Oszlop j : sorrend) {
        std::string c = cella(i, j);
        ki << "  " << c << std::string(szelesseg[static_cast<std::size_t>(j)] - c.size(), ' ');
      }
      std::vector<std::string> nevek;
      for (std::string_view n : e.sorNevei(static_cast<std::size_t>(i)))
        nevek.push_back(megjelenit(n));
      ki << "    " << lista(nevek, ",") << '\n';
    }
  }

  void tabla(const char *cim, const Tablakep &t) {
    ki << cim << '\n';
    if (m.sorDb == 0)
      ki << "  no rows\n";
    else if (!m.tablaKicsi)
      ki << "  not shown: " << m.sorDb << " rows x " << m.oszlopDb << " columns (shown up to "
         << m.korlatok.tablaSor << " x " << m.korlatok.tablaOszlop << ")\n";
    else
      racs([&](std::int32_t i, Oszlop j) {
        return std::string(t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 0 ? "a" : "b");
      });
    ki << '\n';
  }

  void kovetesLepesei() {
    ki << "Chase (passes over the records in input order):\n";
    for (const Lepes &lepes : m.lepesek) {
      std::vector<std::string> nyeresek;
      for (const Lepes::Nyereseg &n : lepes.nyeresek)
        nyeresek.push_back(sorLista(n.sorok, m.korlatok.sorLista) +
                           (n.sorok.size() == 1 ? " gains " : " gain ") + oszlopNev(n.oszlop));
      ki << "  pass " << lepes.menet << ": " << ffSzoveg(lepes.rekord) << " fires; " << lista(nyeresek, "; ")
         << '\n';
    }
    if (m.csonka)
      ki << "  ... the input is large: the rest of the chase ran without listing\n";
    else
      ki << "  pass " << m.menetDb << ": no change\n";
    if (!m.allasok.empty())
      ki << "  Why nothing more fires:\n";
    for (const Allas &a : m.allasok) {
      std::vector<std::string> bal;
      for (Oszlop o : a.rekord.bal)
        bal.push_back(oszlopNev(o));
      std::string jobb = oszlopNev(a.rekord.jobb[0]);
      ki << "    " << ffSzoveg(a.rekord) << ": ";
      switch (a.miert()) {
      case Allas::Miert::nincsBal:
        ki << "no row is distinguished on " << lista(bal, ", ") << '\n';
        break;
      case Allas::Miert::nincsJobb:
        ki << sorLista(a.balSorok, m.korlatok.sorLista) << (a.balSorok.size() == 1 ? " is" : " are")
           << " distinguished on " << lista(bal, ", ") << ", "
           << (a.balSorok.size() == 1 ? "but not" : "none of them") << " in " << jobb << '\n';
        break;
      case Allas::Miert::marBenne:
        ki << sorLista(a.balSorok, m.korlatok.sorLista) << (a.balSorok.size() == 1 ? " is" : " are")
           << " distinguished on " << lista(bal, ", ") << " and in " << jobb << " already\n";
        break;
      }
    }
    ki << '\n';
  }

  void itelet() {
    ki << "Verdict: " << terminalra(e.eredmenye()) << "   (in the output file, \xC3\xA9 is the byte 0xE9)\n";
    switch (iteletOka(m)) {
    case IteletOka::teljesSor:
      ki << "  (lossless: row " << m.teljesSor + 1 << " is distinguished in every column)\n";
      break;
    case IteletOka::nincsSor:
      ki << "  (not lossless: there are no rows)\n";
      break;
    case IteletOka::nincsTeljes:
      ki << "  (not lossless: no row is distinguished in every column)\n";
      break;
    }
    if (m.figyelmeztetesDb > 0)
      ki << "  This is the verdict for the input as read; see the warnings at the top.\n";
    if (iteletekElternek(m))
      ki << "  The verdicts differ: the textbook chase, which also equates undistinguished symbols, says\n"
         << "  "
         << (m.tankonyvi.vesztesegmentes ? "vesztes\xC3\xA9gmentes (lossless)"
                                         : "nem vesztes\xC3\xA9gmentes (not lossless)")
         << "; ljcheck follows distinguished cells only.\n"
         << (lepesekkel ? "  The textbook chase's steps are below.\n"
                        : "  Run with --textbook for the textbook chase's steps.\n");
  }

  void tankonyvi() {
    ki << "\nTextbook chase (undistinguished symbols are equated):\n";
    if (!m.tablaKicsi) {
      ki << "  not run: " << m.sorDb << " rows x " << m.oszlopDb << " columns is past the listing limit\n";
      return;
    }
    if (!m.tankonyviFutott) {
      ki << "  not run: " << m.rekordDb << " dependency records is past the listing limit\n";
      return;
    }
    const Tankonyvi &t = m.tankonyvi;
    for (const Tankonyvi::Lepes &l : t.lepesek)
      ki << "  " << ffSzoveg(l.rekord) << ": rows " << l.sor1 + 1 << " and " << l.sor2 + 1
         << " agree on the left, so " << szimbolum(l.eltunik, l.rekord.jobb[0]) << " becomes "
         << szimbolum(l.marad, l.rekord.jobb[0]) << " in column " << oszlopNev(l.rekord.jobb[0]) << '\n';
    if (t.lepesDb > t.lepesek.size())
      ki << "  ... " << t.lepesDb - t.lepesek.size() << " more steps not listed\n";
    if (t.lepesDb == 0)
      ki << "  no dependency equates anything\n";
    ki << "\nTextbook final tableau (a = distinguished, " << szimbolumMagyarazat() << "):\n";
    if (m.sorDb == 0)
      ki << "  no rows\n";
    else
      racs([&](std::int32_t i, Oszlop j) {
        return szimbolum(t.vegso[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], j);
      });
    const std::string itelet = t.vesztesegmentes ? Ellenorzo::vesztesegmentes : Ellenorzo::nemVesztesegmentes;
    ki << "Textbook verdict: " << terminalra(itelet) << '\n';
    if (itelet != e.eredmenye())
      ki << "\nNote: the verdicts differ. The textbook chase reached its verdict by equating "
            "undistinguished\n"
            "symbols; ljcheck tracks distinguished cells only and never equates them.\n";
    if (m.vanEllenpelda)
      ellenpelda();
    else if (m.sorDb > 0 && e.tablaja().elsoTeljesSor() < 0)
      ki << "\nNo counterexample exists: every relation that satisfies the dependencies is the join of its\n"
            "projections, as the textbook chase shows. ljcheck's verdict follows its own rule, which\n"
            "tracks distinguished cells only.\n";
  }

  // A tuple of values, one per column of `oszlopok`.
  // A tuple over every column, its values in the order the columns are shown.
  std::vector<int> sorrendben(const std::vector<int> &sor) const {
    std::vector<int> ki;
    for (Oszlop o : m.feladat.elsoSorrend)
      ki.push_back(sor[static_cast<std::size_t>(o)]);
    return ki;
  }

  std::string ertekek(const std::vector<int> &sor, const std::vector<Oszlop> &oszlopok) const {
    std::vector<std::string> szovegek;
    for (std::size_t k = 0; k < oszlopok.size(); ++k)
      szovegek.push_back(szimbolum(sor[k], oszlopok[k]));
    return "(" + lista(szovegek, ", ") + ")";
  }

  void ellenpelda() {
    const Ellenpelda &p = m.ellenpelda;
    const std::vector<Oszlop> &mind = m.feladat.elsoSorrend;
    const std::vector<int> megkulonboztetett(mind.size(), 0);
    ki << "\nCounterexample: the textbook final tableau read as a relation r, one value per symbol.\n";
    if (p.fuggosegekTeljesulnek)
      ki << "  Checked: r satisfies the " << p.fuggosegDb
         << " dependency records whose names are all columns.\n";
    else
      ki << "  Check failed: r does not satisfy every dependency record whose names are all columns.\n";
    ki << "Projections of r onto the components:\n";
    for (std::size_t i = 0; i < p.vetuletek.size(); ++i) {
      const Ellenpelda::Vetulet &v = p.vetuletek[i];
      std::vector<std::string> nevek, sorok;
      for (Oszlop o : v.oszlopok)
        nevek.push_back(oszlopNev(o));
      for (const std::vector<int> &sor : v.sorok)
        sorok.push_back(ertekek(sor, v.oszlopok));
      ki << "  r projected onto " << lista(nevek, ",") << " (component " << i + 1
         << "): " << lista(sorok, " ") << '\n';
    }
    std::vector<std::string> oszlopNevek;
    for (Oszlop j : mind)
      oszlopNevek.push_back(oszlopNev(j));
    if (p.illesztesKesz) {
      ki << "Join of the projections, over (" << lista(oszlopNevek, ", ") << "), " << p.illesztes.size()
         << (p.illesztes.size() == 1 ? " tuple" : " tuples") << ":\n";
      for (const std::vector<int> &sor : p.illesztes)
        ki << "  " << ertekek(sorrendben(sor), mind)
           << (sor == megkulonboztetett ? "   <- in the join, not in r" : "") << '\n';
    } else {
      ki << "Join of the projections: not listed, past " << m.korlatok.illesztes << " tuples.\n";
    }
    ki << "The tuple " << ertekek(megkulonboztetett, mind) << " agrees";
    for (std::size_t i = 0; i < p.tanuk.size(); ++i) {
      std::vector<std::string> nevek;
      for (Oszlop o : p.vetuletek[i].oszlopok)
        nevek.push_back(oszlopNev(o));
      ki << (i == 0                    ? " "
             : i + 1 == p.tanuk.size() ? " and "
                                       : ", ")
         << "with row " << p.tanuk[i] + 1 << " on " << lista(nevek, ",");
    }
    ki << ".\n";
    if (p.illesztesben && !p.relacioban)
      ki << "  Checked: it is in the join of the projections and not in r, so joining the components\n"
            "  of r gives a tuple that r lacks: the decomposition is not lossless.\n";
    else
      ki << "  Check failed: the tuple is " << (p.illesztesben ? "" : "not ") << "in the join and "
         << (p.relacioban ? "" : "not ") << "in r.\n";
  }

  // The textbook's symbols: a for distinguished, b with the row and the
  // column of the cell it started in.
  // Columns are counted where they are shown, in the exercise's order.
  std::string szimbolum(int c, Oszlop j) const {
    return tankonyviSzimbolum(c, m.feladat.elsoSorrendben[static_cast<std::size_t>(j)], m.sorDb, m.oszlopDb);
  }
  std::string szimbolumMagyarazat() const {
    return tankonyviSzimbolum(1, 1, m.sorDb, m.oszlopDb) + " = the symbol row 1 started with in column 2";
  }

  std::string halmaz(const std::vector<Oszlop> &oszlopok) const {
    std::vector<std::string> nevek;
    for (Oszlop o : oszlopok)
      nevek.push_back(oszlopNev(o));
    return "{" + lista(nevek, ", ") + "}";
  }

  std::string halmazok(const std::vector<Oszlopok> &h) const {
    std::vector<std::string> szovegek;
    for (const Oszlopok &o : h)
      szovegek.push_back(halmaz(o));
    return lista(szovegek, ", ");
  }

  std::string fuggoseg(const Oszlopok &bal, Oszlop jobb) const {
    std::vector<std::string> nevek;
    for (Oszlop o : bal)
      nevek.push_back(oszlopNev(o));
    return lista(nevek, ", ") + " -> " + oszlopNev(jobb);
  }

  std::string rekordSzoveg(std::size_t r) const {
    const Feladat::Rekord &rekord = m.feladat.rekordok[r];
    return "line " + std::to_string(m.feladat.szovegSorok[rekord.szovegSorHanyadik].szam) + ": " +
           fuggoseg(Oszlopok(m.feladat.balja(rekord), m.feladat.balja(rekord) + rekord.balDb), rekord.jobb);
  }

  std::string komponensCim(std::size_t i) const {
    return "component " + std::to_string(i + 1) + " " + halmaz(m.feladat.komponensek[i].oszlopok);
  }

  // The other questions in a few lines each.
  void kivonat() {
    const Feladat &f = m.feladat;
    ki << "\nThe other questions";
    if (!keres.megorzes || !keres.normalFormak || !keres.kulcsok)
      ki << " (--all shows the steps)";
    ki << ":\n";
    if (m.vanKetKomponens) {
      const KetKomponens &k = m.ketKomponens;
      ki << "  Two components: R1 \xE2\x88\xA9 R2 = " << halmaz(k.metszet) << ", its closure "
         << halmaz(k.lezart)
         << (k.elsot       ? " holds R1 - R2"
             : k.masodikat ? " holds R2 - R1"
                           : " holds neither R1 - R2 nor R2 - R1")
         << ": " << (k.vesztesegmentes() ? "lossless" : "not lossless")
         << ", as the textbook chase decides.\n";
    }
    const Megorzes &mo = m.megorzes;
    ki << "  Dependencies preserved: ";
    if (!mo.kesz)
      ki << "not known: the search ran out of its budget (" << m.korlatok.elemzesMunka << " steps)\n";
    else if (mo.megorzi())
      ki << "yes\n";
    else
      ki << "no, " << mo.elveszettek.size() << (mo.elveszettek.size() == 1 ? " record is" : " records are")
         << " lost; the first, " << rekordSzoveg(mo.elveszettek[0]) << "\n";
    ki << "  Normal forms:";
    const std::size_t listazott = std::min(f.komponensek.size(), m.korlatok.sorLista);
    for (std::size_t i = 0; i < listazott; ++i) {
      const KomponensElemzes &ke = m.komponensElemzesek[i];
      ki << (i ? "; " : " ") << "component " << i + 1 << ": ";
      if (ke.allapot == KomponensElemzes::Allapot::kesz)
        ki << normalFormaNeve(ke.normalForma);
      else
        ki << "not known";
    }
    if (f.komponensek.empty())
      ki << " no components";
    if (f.komponensek.size() > listazott)
      ki << "; and " << f.komponensek.size() - listazott << " more";
    ki << "\n  Keys of R: ";
    if (!m.kulcsok.kesz)
      ki << "not known: the search ran out of its budget\n";
    else
      ki << halmazok(m.kulcsok.kulcsok) << "; "
         << (m.kulcsok.komponens >= 0 ? "component " + std::to_string(m.kulcsok.komponens + 1) + " holds one"
                                      : std::string("no component holds one"))
         << "\n";
  }

  void megorzes() {
    const Megorzes &mo = m.megorzes;
    ki << "\nDependency preservation: for each record X -> y, Z grows from X by (Z \xE2\x88\xA9 Ri)+ "
          "\xE2\x88\xA9 Ri\n"
          "over every component Ri until nothing changes; y must end in Z. A record whose names all\n"
          "lie in one component is preserved without search.\n";
    if (!mo.kesz) {
      ki << "  not known: the search ran out of its budget (" << m.korlatok.elemzesMunka << " steps)\n";
      return;
    }
    if (mo.megorzi())
      ki << "  every record is preserved\n";
    for (std::size_t i = 0; i < mo.elveszettek.size(); ++i) {
      ki << "  lost: " << rekordSzoveg(mo.elveszettek[i]);
      if (i < mo.megalltak.size())
        ki << "; Z stopped at " << halmaz(mo.megalltak[i]);
      ki << "\n";
    }
  }

  void normalFormak() {
    ki << "\nComponents: keys, projected dependencies (a minimal cover) and normal form:\n";
    for (std::size_t i = 0; i < m.komponensElemzesek.size(); ++i) {
      const KomponensElemzes &ke = m.komponensElemzesek[i];
      ki << "  " << komponensCim(i) << ":\n";
      if (ke.allapot == KomponensElemzes::Allapot::tulNagy) {
        ki << "    not analysed: more than " << m.korlatok.komponensNev << " names\n";
        continue;
      }
      if (ke.allapot == KomponensElemzes::Allapot::keretFogyott) {
        ki << "    not analysed: the analysis ran out of its budget (" << m.korlatok.elemzesMunka
           << " steps)\n";
        continue;
      }
      ki << "    keys: " << halmazok(ke.kulcsok) << "\n    dependencies: ";
      if (!ke.fedesKesz)
        ki << "more than " << m.korlatok.fedes << ", not listed";
      else if (ke.fedes.empty())
        ki << "none";
      std::vector<std::string> fedes;
      for (const Vetitett &v : ke.fedes)
        fedes.push_back(fuggoseg(v.bal, v.jobb));
      ki << lista(fedes, "; ") << "\n    normal form: " << normalFormaNeve(ke.normalForma);
      if (ke.vanSertes) {
        const std::string bal = halmaz(ke.sertes.bal), jobb = oszlopNev(ke.sertes.jobb);
        ki << ", not " << normalFormaNeve(ke.normalForma + 1) << ": "
           << fuggoseg(ke.sertes.bal, ke.sertes.jobb) << " holds, and ";
        if (ke.normalForma == 1)
          ki << bal << " is a proper part of the key " << halmaz(ke.sertettKulcs) << "; " << jobb
             << " is not prime";
        else
          ki << bal << " is not a superkey of " << halmaz(ke.oszlopok)
             << (ke.jobbElsodleges ? "" : "; " + jobb + " is not prime");
      }
      ki << "\n";
    }
  }

  void kulcsok() {
    ki << "\nKeys of R " << halmaz(m.feladat.elsoSorrend) << ":\n";
    if (!m.kulcsok.kesz) {
      ki << "  not known: the search ran out of its budget (" << m.korlatok.elemzesMunka << " steps)\n";
      return;
    }
    for (const Oszlopok &k : m.kulcsok.kulcsok)
      ki << "  " << halmaz(k) << "\n";
    if (m.kulcsok.komponens >= 0)
      ki << "  " << komponensCim(static_cast<std::size_t>(m.kulcsok.komponens)) << " holds one\n";
    else
      ki << "  no component holds one\n";
  }

  void lezaras(const Lezaras &l) {
    ki << "\nClosure of " << halmaz(l.kezdet) << ":\n";
    const std::size_t kezdet = l.oszlopok.size() - l.okok.size();
    for (std::size_t i = 0; i < l.okok.size(); ++i)
      ki << "  " << rekordSzoveg(l.okok[i]) << " adds " << oszlopNev(l.oszlopok[kezdet + i]) << "\n";
    if (l.okok.empty())
      ki << "  no record adds anything\n";
    Oszlopok rendezett = l.oszlopok;
    std::sort(rendezett.begin(), rendezett.end());
    ki << "  " << halmaz(l.kezdet) << "+ = " << halmaz(rendezett) << "\n";
  }

  const Ellenorzo &e;
  const Magyarazat &m;
  const Keres &keres;
  bool lepesekkel;
  const Lezaras *lezarasa;
  std::ostream &ki;
};

} // namespace

int main(int argc, char *argv[]) {
  keepFreedMemory();
  os::utf8Terminal();
  Keres keres;
  const char *bemenet = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string kapcsolo = argv[i];
    if (kapcsolo == "--help" || kapcsolo == "-h") {
      std::cout << usage;
      return 0;
    }
    if (kapcsolo == "--version") {
      std::cout << "ljcheck-explain " << ljcheckVerzio << '\n';
      return 0;
    }
    if (kapcsolo == "--textbook") {
      keres.tankonyvi = true;
    } else if (kapcsolo == "--preservation") {
      keres.megorzes = true;
    } else if (kapcsolo == "--normal-forms") {
      keres.normalFormak = true;
    } else if (kapcsolo == "--keys") {
      keres.kulcsok = true;
    } else if (kapcsolo == "--all") {
      keres.tankonyvi = keres.megorzes = keres.normalFormak = keres.kulcsok = true;
    } else if (kapcsolo == "--json") {
      keres.json = true;
    } else if (kapcsolo == "--homework") {
      keres.hazi = true;
    } else if (kapcsolo == "--letters" && !keres.olvasat) {
      keres.olvasat = Importalt::Olvasat::betuk;
    } else if (kapcsolo == "--names" && !keres.olvasat) {
      keres.olvasat = Importalt::Olvasat::nevek;
    } else if (kapcsolo == "--closure" && i + 1 < argc && !keres.vanLezaras) {
      keres.vanLezaras = true;
      keres.lezaras = argv[++i];
    } else if (!bemenet && (argv[i][0] != '-' || argv[i][1] == '\0')) {
      bemenet = argv[i];
    } else {
      std::cerr << "ljcheck-explain: unexpected argument '" << argv[i] << "'\n" << usage;
      return 2;
    }
  }
  if (!bemenet || (keres.olvasat && !keres.hazi)) {
    std::cerr << usage;
    return 2;
  }
  try {
    // A homework becomes the exercise file first; what the reader had to
    // say comes before everything else.
    std::string hazi;
    std::unique_ptr<FileSystem> haziFajl;
    if (keres.hazi) {
      Bajtok bajtok;
      FileSystem::Status status = realFileSystem().readAll(bemenet, bajtok);
      if (status != FileSystem::Status::ok) {
        std::cerr << "ljcheck-explain: cannot "
                  << (status == FileSystem::Status::cannotOpen ? "open" : "read") << " '" << bemenet << "'\n";
        return 1;
      }
      Importalt im = importalas(std::string_view(bajtok.data(), bajtok.size()), keres.olvasat);
      for (const Importalt::Uzenet &u : im.hibak)
        std::cerr << "ljcheck-explain: " << bemenet << ":" << uzenetSzovege(u) << '\n';
      if (!im.hibak.empty())
        return 1;
      if (!keres.json) {
        // Numbered, since everything below names the file's lines.
        std::cout << "Homework read as " << olvasatSzovege(im.olvasat) << ". The exercise file it makes:\n";
        SzovegOlvaso olvaso(im.fajl);
        for (std::size_t szam = 1; olvaso.pozicio() < im.fajl.size(); ++szam) {
          std::string_view szovegSor = olvaso.kovetkezo();
          std::cout << (szam < 10 ? "   " : "  ") << szam << (szovegSor.empty() ? "" : "  ")
                    << lathato(szovegSor) << '\n';
        }
        for (const Importalt::Uzenet &u : im.figyelmeztetesek)
          std::cout << "Warning: " << bemenet << ":" << uzenetSzovege(u) << '\n';
        std::cout << '\n';
      }
      hazi = std::move(im.fajl);
      haziFajl = std::make_unique<HaziFajl>(hazi);
    }
    Ellenorzo ellenorzo(haziFajl ? *haziFajl : realFileSystem());
    ellenorzo.beolvasas(bemenet);
    // The textbook chase always runs, within its limits, so that a verdict
    // it differs from says so.
    Magyarazat m = magyarazat(ellenorzo, true);
    Lezaras lezaras;
    std::string_view nemOszlop;
    if (keres.vanLezaras && !::lezaras(m.feladat, keres.lezaras, lezaras, nemOszlop)) {
      std::cerr << "ljcheck-explain: --closure: " << megjelenit(nemOszlop) << " is not a column\n";
      return 2;
    }
    const Lezaras *kert = keres.vanLezaras ? &lezaras : nullptr;
    if (keres.json)
      dokumentum(std::cout, ellenorzo, m, kert);
    else
      Listazo(ellenorzo, m, keres, kert, std::cout).listaz();
  } catch (const Exception &e) {
    std::cerr << "ljcheck-explain: " << e.reason << '\n';
    return 1;
  } catch (const std::bad_alloc &) {
    std::cerr << "ljcheck-explain: out of memory\n";
    return 1;
  }
  return 0;
}
