/*
 * Writes the textbook chase to the listing from results already held in m; nothing is chased here.
 * tankonyvi() prints the steps, the final tableau and the verdict, compares that verdict with the
 * one in e, and hands over to ellenpelda() when m carries a counterexample. Tuples become text
 * through ertekek(), and symbols through szimbolum(), which counts columns as the exercise shows
 * them. Rows and components are zero-based in the data and one-based in the text.
 */
#include "listazo.h"

#include <algorithm>

void Listazo::tankonyvi() {
  ki << "\nTextbook chase (undistinguished symbols are equated):\n";
  // Both early returns come before m.tankonyvi is read: its steps and final tableau are used only
  // when the table is small enough to list and the chase has run.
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
  // lepesDb counts the steps taken, while lepesek may hold fewer. The test keeps the unsigned
  // subtraction from wrapping: 120 steps with 100 kept gives 20 more.
  if (t.lepesDb > t.lepesek.size())
    ki << "  ... " << t.lepesDb - t.lepesek.size() << " more steps not listed\n";
  if (t.lepesDb == 0)
    ki << "  no dependency equates anything\n";
  ki << "\nTextbook final tableau (" << szimbolum(0, 0) << " = distinguished, " << szimbolumMagyarazat()
     << "):\n";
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
  // Without a counterexample, the closing note appears only for a table with rows where the
  // checker's own tableau has no complete row, as its verdict needs explaining there.
  if (m.vanEllenpelda)
    ellenpelda();
  else if (m.sorDb > 0 && e.tablaja().elsoTeljesSor() < 0)
    ki << "\nNo counterexample exists: every relation that satisfies the dependencies is the join of its\n"
          "projections, as the textbook chase shows. ljcheck's verdict follows its own rule, which\n"
          "tracks distinguished cells only.\n";
}

// A tuple of values, one per column of `oszlopok`.
// A tuple over every column, its values in the order the columns are shown.
std::vector<int> Listazo::sorrendben(const std::vector<int> &sor) const {
  // This local ki is the reordered tuple and hides the output stream of the same name. The input
  // is indexed by column number: with elsoSorrend 2, 0, 1, the tuple (5, 6, 7) comes back as (7,
  // 5, 6).
  std::vector<int> ki;
  for (Oszlop o : m.feladat.elsoSorrend)
    ki.push_back(sor[static_cast<std::size_t>(o)]);
  return ki;
}

std::string Listazo::ertekek(const std::vector<int> &sor, const std::vector<Oszlop> &oszlopok) const {
  std::vector<std::string> szovegek;
  // sor[k] must belong to oszlopok[k], so a full tuple stored by column number goes through
  // sorrendben() before it is paired with elsoSorrend.
  for (std::size_t k = 0; k < oszlopok.size(); ++k)
    szovegek.push_back(szimbolum(sor[k], oszlopok[k]));
  return "(" + lista(szovegek, ", ") + ")";
}

void Listazo::ellenpelda() {
  const Ellenpelda &p = m.ellenpelda;
  const std::vector<Oszlop> &mind = m.feladat.elsoSorrend;
  // Symbol 0 is the distinguished one whatever the column, so this all-zero tuple is the same in
  // shown order and in column order. It can therefore be compared with the join's tuples as
  // stored, and printed without sorrendben().
  const std::vector<int> megkulonboztetett(mind.size(), 0);
  ki << "\nCounterexample: the textbook final tableau read as a relation r, one value per symbol.\n";
  if (hazi && !hazi->tobbertekuek.empty())
    ki << "  For the functional dependencies alone: r need not satisfy the multivalued ones (--mvd).\n";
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
    ki << "  r projected onto " << lista(nevek, ",") << " (component " << i + 1 << "): " << lista(sorok, " ")
       << '\n';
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
  // tanuk runs parallel to vetuletek: entry i is the row that agrees with the tuple on component
  // i. With three entries the separators are a space, a comma and then "and".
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
std::string Listazo::szimbolum(int c, Oszlop j) const {
  return tankonyviSzimbolum(c, m.feladat.elsoSorrendben[static_cast<std::size_t>(j)], m.sorDb, m.oszlopDb,
                            m.feladat.gorogSzimbolumok);
}

std::string Listazo::szimbolumMagyarazat() const {
  // The second argument is already a shown position, counted from zero, so 1 means column 2 and no
  // mapping through elsoSorrendben is needed.
  return tankonyviSzimbolum(1, 1, m.sorDb, m.oszlopDb, m.feladat.gorogSzimbolumok) +
         " = the symbol row 1 started with in column 2" +
         (m.feladat.gorogSzimbolumok ? "; \u03B1 and \u03B2, since a column is named as a or b would be"
                                     : "");
}
