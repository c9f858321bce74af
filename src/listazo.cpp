/*
 * Prints the explanation of a check as plain text, straight to the stream, from records already
 * worked out. listaz sets the order: warnings, columns and dependencies first, then the chase with
 * its verdict, then the other answers, and last the questions asked beside them. An exercise
 * without a decomposition takes a shorter path that leaves out the chase. Several records hold a
 * full count beside a list that may be cut short, and the printing compares the two to say that
 * more exists. Rows are numbered from 0 inside and from 1 in the text.
 */
#include "listazo.h"

#include <algorithm>

#include "tobbertekuseg.h"

// For rows {0, 2, 5} and a `korlat` of 2 this gives "rows 1, 3 and 1 more". The singular depends
// on the full count, not on how many are listed.
std::string sorLista(const std::vector<std::int32_t> &sorok, std::size_t korlat) {
  std::vector<std::string> szovegek;
  for (std::size_t i = 0; i < sorok.size() && i < korlat; ++i)
    szovegek.push_back(std::to_string(sorok[i] + 1));
  std::string ki = (sorok.size() == 1 ? "row " : "rows ") + lista(szovegek, ", ");
  if (sorok.size() > korlat)
    ki += " and " + std::to_string(sorok.size() - korlat) + " more";
  return ki;
}

void Listazo::listaz() {
  // An empty input asks nothing: no verdict.
  if (m.bemenet == Magyarazat::Bemenet::ures) {
    ki << "Nothing to check: the input holds nothing but spaces and line ends (ljcheck writes \""
       << terminalra(e.eredmenye()) << "\" for it).\n";
    return;
  }
  // Only a notice: unlike the empty input above, the listing goes on.
  if (m.bemenet == Magyarazat::Bemenet::nemSzoveg)
    ki << "This input is not text: it holds a NUL byte, or control bytes in more than one byte in ten.\n"
          "Is it the right file? Everything below is for its bytes as read.\n\n";
  figyelmeztetesek();
  oszlopok();
  // `hazi` is null when the input is not a homework, so it is tested before its field.
  fuggosegek();
  // R and F alone: no lossless question, every design question.
  if (hazi && hazi->felbontasNelkul) {
    // Without csakKert the answers come whether asked for or not; with it, each needs its own
    // flag. This path returns at its end, so a section added further down does not reach an
    // exercise without a decomposition.
    if (!keres.csakKert || keres.kulcsok)
      kulcsokKi();
    if (!keres.csakKert || keres.normalFormak)
      normalFormakKi();
    if (!keres.csakKert)
      tervezes(true);
    if (keres.tobberteku || keres.negyedik)
      tobbertekuKi();
    kerdesekre();
    return;
  }
  // The chase and its verdict answer the lossless question: only asked
  // for, the other questions' steps come without it.
  if (!keres.csakKert || keres.tankonyvi) {
    // The chase prints in the order it ran: marked tableau, passes, final tableau, verdict. The
    // letters change with gorogSzimbolumok, so the title must explain the same ones that tabla
    // will draw.
    tabla(
        m.feladat.gorogSzimbolumok
            ? "Tableau after marking (\u03B1 = distinguished, \u03B2 = not; not a and b, which name columns):"
            : "Tableau after marking (a = distinguished, b = not):",
        m.jelolt);
    kovetesLepesei();
    tabla("Final tableau:", m.vegso);
    itelet();
    // The hint is held back when the verdicts differ, because itelet has then already named
    // --textbook; otherwise it would be printed twice.
    if (lepesekkel)
      tankonyvi();
    else if (iteletOka(m) == IteletOka::nincsTeljes && !iteletekElternek(m))
      ki << "  Run with --textbook to compare with the chase that equates undistinguished symbols.\n";
  }
  if (!keres.csakKert)
    kivonatKi();
  if (keres.tobberteku || keres.negyedik)
    tobbertekuKi();
  if (keres.megorzes)
    megorzesKi();
  if (keres.normalFormak)
    normalFormakKi();
  if (keres.kulcsok)
    kulcsokKi();
  if (keres.fedes || keres.szintezis || keres.bcnf)
    tervezes();
  kerdesekre();
}

// Each answer is present only if its question was asked. Both paths through listaz end here.
void Listazo::kerdesekre() {
  if (kerdesek.fedesek)
    fedesekKi(*kerdesek.fedesek);
  if (kerdesek.lezaras)
    lezarasKi(*kerdesek.lezaras);
  if (kerdesek.kovetkezmeny)
    kovetkezmenyKi(*kerdesek.kovetkezmeny);
  if (kerdesek.tobbKovetkezmeny)
    tobbKovetkezmenyKi(*kerdesek.tobbKovetkezmeny);
  if (kerdesek.egyenertekuseg)
    egyenertekusegKi(*kerdesek.egyenertekuseg);
}

// A number outside the columns gives "?" and is never used as an index.
std::string Listazo::oszlopNev(Oszlop o) const {
  return o >= 0 && o < m.oszlopDb ? megjelenit(e.attributumLista()[static_cast<std::size_t>(o)]) : "?";
}

std::string Listazo::ffSzoveg(const FF &f) const {
  std::vector<std::string> bal, jobb;
  for (Oszlop o : f.bal)
    bal.push_back(oszlopNev(o));
  for (Oszlop o : f.jobb)
    jobb.push_back(oszlopNev(o));
  return lista(bal, ", ") + " -> " + lista(jobb, ", ");
}

// Goes by the full count, so the heading appears even if no warning was kept in the list.
void Listazo::figyelmeztetesek() {
  if (m.figyelmeztetesDb == 0)
    return;
  ki << "Warnings: the input probably does not say what was meant. The verdict below is for the\n"
        "input as read:\n";
  for (const Figyelmeztetes &f : m.figyelmeztetesek) {
    // The fields depend on the kind: `nev` is a name in most cases, but the whole component line
    // for jeloles and the arrow found in place of "->" for nyil, where it may be empty. `elso` and
    // `masodik` are read only for osszefutott.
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
void Listazo::oszlopok() {
  ki << "Columns (" << m.oszlopDb << "):";
  // Over the limit the count alone is printed, and neither order is listed.
  if (m.oszlopDb > m.korlatok.oszlopLista) {
    ki << " too many to list\n\n";
    return;
  }
  for (Oszlop o : m.feladat.elsoSorrend)
    ki << ' ' << oszlopNev(o);
  ki << "\n  (ljcheck numbers them in byte order:";
  // The position in this list is the column's number, the one that oszlopNev looks up, whereas
  // elsoSorrend above holds such numbers in the order of the exercise.
  for (std::string_view nev : e.attributumLista())
    ki << ' ' << megjelenit(nev);
  ki << ")\n\n";
}

// Prints each dependency line as typed, then the records it was split into: a line A->B,C counts
// as two, A -> B and A -> C.
void Listazo::fuggosegek() {
  ki << "Dependency records as read (" << m.rekordDb << ", one per right-hand name):\n";
  if (m.rekordDb == 0)
    ki << "  none\n";
  // Counts records, not lines, to match rekordDb: with 500 records and 200 printed, the end says
  // "300 more records not listed".
  std::size_t listazott = 0;
  for (const FuggosegSzoveg &fs : m.fuggosegSzovegek) {
    ki << "  " << sorNeve(fs.szam) << ": " << lathato(fs.szoveg) << '\n';
    for (const FuggosegSzoveg::Rekord &r : fs.rekordok) {
      std::vector<std::string> bal, idegen;
      for (std::string_view x : r.bal)
        bal.push_back(megjelenit(x));
      for (std::string_view x : r.idegen)
        idegen.push_back(megjelenit(x));
      ki << "      " << lista(bal, ", ") << " -> " << megjelenit(r.jobb);
      // One left-hand name that is not a column is enough to keep a record from firing, so those
      // names are given as the reason.
      if (!idegen.empty())
        ki << "   (" << lista(idegen, ", ") << (idegen.size() == 1 ? " is not a column" : " are not columns")
           << ": never fires)";
      ki << '\n';
    }
    listazott += fs.rekordok.size();
  }
  if (m.rekordDb > listazott)
    ki << "  ... " << m.rekordDb - listazott << " more records not listed\n";
  ki << '\n';
}

// The cells of `t` are read only when tablaKicsi holds; for a larger tableau the sizes and limits
// are printed in their place. The case of no rows comes first, as the grid would be a bare header.
void Listazo::tabla(const char *cim, const Tablakep &t) {
  ki << cim << '\n';
  if (m.sorDb == 0)
    ki << "  no rows\n";
  else if (!m.tablaKicsi)
    ki << "  not shown: " << m.sorDb << " rows x " << m.oszlopDb << " columns (shown up to "
       << m.korlatok.tablaSor << " x " << m.korlatok.tablaOszlop << ")\n";
  else
    racs([&](std::int32_t i, Oszlop j) {
      // Symbol 0 is the distinguished one; the others all print alike, without their indices. racs
      // asks for each cell twice, once to measure and once to print, so this must give the same
      // text both times.
      const bool a = t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 0;
      return m.feladat.gorogSzimbolumok ? std::string(a ? "\u03B1" : "\u03B2") : std::string(a ? "a" : "b");
    });
  ki << '\n';
}

// Lists each firing with the rows that gained in each column, then why the remaining records stay
// quiet. The firings come from `lepesek`, the reasons from `allasok`.
void Listazo::kovetesLepesei() {
  ki << "Chase (passes over the records in input order):\n";
  for (const Lepes &lepes : m.lepesek) {
    std::vector<std::string> nyeresek;
    for (const Lepes::Nyereseg &n : lepes.nyeresek)
      nyeresek.push_back(sorLista(n.sorok, m.korlatok.sorLista) +
                         (n.sorok.size() == 1 ? " gains " : " gain ") + oszlopNev(n.oszlop));
    ki << "  pass " << lepes.menet << ": " << ffSzoveg(lepes.rekord) << " fires; " << lista(nyeresek, "; ")
       << '\n';
  }
  // With the listing cut short, the closing pass cannot be shown in sequence. Otherwise menetDb is
  // the number of the last pass, the one that changed nothing and so ended the chase.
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
    // The three cases go from left to right: no row matches the left side; some do, but none has
    // the right side to hand on to the others; or all of them have it already. balSorok holds the
    // rows that match the left side.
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

// Gives the verdict as ljcheck writes it, then the reason, then whatever qualifies it: warnings,
// the chase with MVDs, and a textbook chase that ends differently. The terminal gets é as two
// UTF-8 bytes, hence the remark on the single byte in the output file.
void Listazo::itelet() {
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
  // Reads `hazi` without a test of its own: it relies on multivalued dependencies coming only with
  // a homework. An unfinished chase is reported as not known, never as a "no".
  if (tobb && !hazi->felbontasNelkul) {
    const TobbKovetes &t = tobb->kovetes;
    ki << "  It is for the functional dependencies alone: with the multivalued ones too, the decomposition "
          "is "
       << (!t.kesz             ? "not known to be lossless"
           : t.vesztesegmentes ? "lossless"
                               : "not lossless")
       << " (--mvd shows that chase).\n";
  }
  // The g after \xA9 is not a hexadecimal digit, so the escape ends there. A letter from a to f in
  // that place would be taken into it, and the literal would have to be split.
  if (iteletekElternek(m))
    ki << "  The verdicts differ: the textbook chase, which also equates undistinguished symbols, says\n"
       << "  "
       << (m.tankonyvi.vesztesegmentes ? "vesztes\xC3\xA9gmentes (lossless)"
                                       : "nem vesztes\xC3\xA9gmentes (not lossless)")
       << "; ljcheck follows distinguished cells only.\n"
       << (lepesekkel ? "  The textbook chase's steps are below.\n"
                      : "  Run with --textbook for the textbook chase's steps.\n");
}
