/*
 * Turns a solved exercise into LaTeX source, appended piece by piece to one string. latexFeladat
 * reads the finished answers from Megoldas, works out only the fourth normal form answers itself,
 * and leaves all naming of columns and symbols to one Iro, so that the statement, tableaux, steps
 * and answers share one column order and one spelling. The dependencies with MVDs number their
 * names apart from the exercise's columns, and a mapping made once translates between the two. The
 * sections use a macro from the document's start, so they compile only between
 * latexDokumentumEleje and latexDokumentumVege, as latexDokumentum joins them.
 */
#include "latex.h"

#include "megjelenites.h"
#include "tobbertekuseg.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// Text set as it is: TeX's special characters written so that they print.
std::string tex(const std::string &s) {
  // Working byte by byte is enough for UTF-8: the characters escaped here are ASCII, and no byte
  // of a longer sequence can equal one, so accented letters pass through whole.
  std::string ki;
  for (char c : s)
    switch (c) {
    // The closing {} ends the command's name; without it a letter that follows would be read as
    // part of the name, and a space would be swallowed.
    case '\\':
      ki += "\\textbackslash{}";
      break;
    case '{':
    case '}':
    case '$':
    case '&':
    case '#':
    case '%':
    case '_':
      ki += std::string("\\") + c;
      break;
    // \^ and \~ are accents that take an argument. The empty braces give them nothing to stand on,
    // so the sign prints alone and not over the next letter.
    case '^':
      ki += "\\^{}";
      break;
    case '~':
      ki += "\\~{}";
      break;
    default:
      ki += c;
    }
  return ki;
}

// Writes columns, sets, dependencies and symbols as math-mode text, and whole tableaux. It keeps
// references to the Magyarazat and its Feladat, so it must not outlive them.
class Iro {
public:
  Iro(const Magyarazat &m, const Importalt &hazi)
      : m(m), f(m.feladat), szavak(hazi.olvasat == Importalt::Olvasat::nevek),
        kodlap(hazi.utf8 ? Kodlap::utf8 : Kodlap::windows1250) {
    // The columns in R's order, as a student draws the tableau; the
    // exercise's own order where R names them otherwise.
    for (const std::string &n : hazi.sema) {
      // The sheet's name is first brought to the form it has in the file, since f.oszlopok holds
      // that form. A name without one, or not among the columns, is skipped and leaves sorrend
      // short.
      const std::optional<std::string> bajtok = fajlNeve(hazi, n);
      const auto hol = bajtok ? std::find(f.oszlopok.begin(), f.oszlopok.end(), *bajtok) : f.oszlopok.end();
      if (hol != f.oszlopok.end())
        sorrend.push_back(static_cast<Oszlop>(hol - f.oszlopok.begin()));
    }
    // A short or long list cannot stand for every column, so one mismatch drops the whole order
    // given by R, not just the name that failed.
    if (sorrend.size() != f.oszlopok.size())
      sorrend = f.elsoSorrend;
    // helye is the inverse of sorrend: sorrend gives the column at a place, helye the place of a
    // column. With sorrend {2, 0, 1}, helye is {1, 2, 0}. A change to one needs the other rebuilt.
    helye.resize(sorrend.size());
    for (std::size_t i = 0; i < sorrend.size(); ++i)
      helye[static_cast<std::size_t>(sorrend[i])] = static_cast<Oszlop>(i);
  }
  // The columns as the sheet lists them.
  std::vector<Oszlop> sorrend, helye;

  // A name in mathematics: a letter as it is, a word upright; one with any
  // other character as text in a box, where text's escapes work (math mode
  // has no \^{} or \textbackslash, nor letters past ASCII).
  std::string nev(Oszlop o) const {
    // A plain name such as A' goes into math mode as it is; a_1 is not plain and becomes
    // \mbox{a\_1}.
    const std::string_view n = f.oszlopok[static_cast<std::size_t>(o)];
    const bool sima = std::all_of(n.begin(), n.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
    });
    // The document is UTF-8; the names are in the exercise's encoding.
    if (!sima)
      return "\\mbox{" + tex(utf8(kodpontok(n, kodlap))) + "}";
    return szavak ? "\\mathrm{" + std::string(n) + "}" : std::string(n);
  }
  // Letters run together (AB), words between commas; `vesszovel` puts
  // commas between letters too, as R(A,B,C) has them.
  std::string nevek(const std::vector<Oszlop> &oszlopok, bool vesszovel = false) const {
    // For columns A and B this gives AB, or A,\,B with `vesszovel`; word names get the comma
    // either way, since run together they could not be told apart. No columns at all give
    // \emptyset, so that an empty left side still shows.
    std::string ki;
    for (Oszlop o : oszlopok)
      ki += (ki.empty() || !(szavak || vesszovel) ? "" : ",\\,") + nev(o);
    return ki.empty() ? "\\emptyset" : ki;
  }
  std::string halmaz(const std::vector<Oszlop> &oszlopok) const { return "\\{" + nevek(oszlopok) + "\\}"; }
  // A side of several words in braces, so that it reads as one side.
  std::string fuggoseg(const std::vector<Oszlop> &bal, Oszlop jobb) const {
    return (szavak && bal.size() > 1 ? halmaz(bal) : nevek(bal)) + " \\to " + nev(jobb);
  }
  // The textbook's symbol: b and its row and column, as the listing
  // numbers them, the digits as a subscript.
  std::string szimbolum(int c, Oszlop j) const {
    // The column's shown place goes in, not its number, so that the second index counts columns as
    // the reader sees them.
    std::string s =
        tankonyviSzimbolum(c, helye[static_cast<std::size_t>(j)], m.sorDb, m.oszlopDb, f.gorogSzimbolumok);
    if (c == 0)
      return f.gorogSzimbolumok ? "\\alpha" : "a";
    // Drops the leading letter, one byte for b but two for β in UTF-8, and keeps the indices. A
    // dot between them becomes a comma: b10.2 comes out as b_{10,2}.
    std::string also = s.substr(f.gorogSzimbolumok ? 2 : 1);
    for (char &ch : also)
      if (ch == '.')
        ch = ',';
    return (f.gorogSzimbolumok ? "\\beta_{" : "b_{") + also + "}";
  }

  // Draws a tableau with one row per component. The cells of a row are looked up by column number
  // while the columns run in sorrend, so header and cells stay aligned. The text calls \tablo,
  // which the document's start defines.
  std::string tabla(const Tablakep &t) const {
    // Scaled down to the page's width when wider, so that no exercise
    // runs off its page.
    std::string ki = "\\tablo{\\begin{tabular}{l|" + std::string(sorrend.size(), 'c') + "}\n ";
    // The & comes before each name because the first cell of the header, above the row labels,
    // stays empty.
    for (Oszlop o : sorrend)
      ki += " & $" + nev(o) + "$";
    ki += " \\\\ \\hline\n";
    for (std::size_t i = 0; i < t.size(); ++i) {
      ki += "$R_{" + std::to_string(i + 1) + "}$";
      for (Oszlop o : sorrend)
        ki += " & $" + szimbolum(t[i][static_cast<std::size_t>(o)], o) + "$";
      ki += " \\\\\n";
    }
    return ki + "\\end{tabular}}\n";
  }

private:
  const Magyarazat &m;
  const Feladat &f;
  bool szavak;
  Kodlap kodlap;
};

} // namespace

// Writes one exercise from statement to answers. The exercise must come from a homework, since
// hazi() is dereferenced unchecked. Two conditions steer it: `felbontas`, whether there is a
// decomposition to chase, and `hf`, null unless there are multivalued dependencies.
std::string latexFeladat(const Megoldas &feladat, const std::string &cim) {
  const Magyarazat &m = feladat.magyarazat();
  const Importalt &hazi = *feladat.hazi();
  const Feladat &f = m.feladat;
  Iro iro(m, hazi);
  std::string ki = "\\section*{" + tex(cim) + "}\n";
  // The exercise as the sheet gives it, one line each.
  // R as the sheet lists it.
  ki += "$R(" + iro.nevek(iro.sorrend, true) + ")$\\\\\n$F = \\{";
  // Shared by the FDs and the MVDs after them, so that the first item written gets no separator,
  // whichever kind it is. The separator closes math mode and opens it again, which lets TeX break
  // a long list at the space.
  bool elso = true;
  for (const Feladat::Rekord &r : f.rekordok) {
    // Skipped before `elso` is cleared, so a record left out leaves no stray comma.
    if (!Feladat::oszlopokon(r))
      continue;
    ki += (elso ? "" : "$, $") + iro.fuggoseg({f.balja(r), f.balja(r) + r.balDb}, r.jobb);
    elso = false;
  }
  // The MVDs after the FDs, R's names as the exercise's columns.
  const Megoldas::Tobbertekuek *tobb = feladat.tobbertekuek();
  // Null without MVDs; most uses of the mapping and of the lambdas below depend on this test.
  // oszlopa[i] is the exercise's column for name i of hf, negative where there is none.
  const HaziFuggesek *hf = tobb ? &tobb->hf : nullptr;
  const std::vector<Oszlop> oszlopa = hf ? haziOszlopai(*hf, hazi, f) : std::vector<Oszlop>{};
  // Unpacks a set of names, one bit each, into columns in the sheet's order: h = 5 picks
  // oszlopa[0] and oszlopa[2]. Names without a column are passed over.
  auto oszlopai = [&](NevHalmaz h) {
    std::vector<Oszlop> o;
    for (std::size_t i = 0; i < oszlopa.size(); ++i)
      if ((h >> i & 1) && oszlopa[i] >= 0)
        o.push_back(oszlopa[i]);
    std::sort(o.begin(), o.end(), [&](Oszlop a, Oszlop b) {
      return iro.helye[static_cast<std::size_t>(a)] < iro.helye[static_cast<std::size_t>(b)];
    });
    return o;
  };
  auto mvd = [&](NevHalmaz x, NevHalmaz y) {
    return iro.nevek(oszlopai(x)) + " \\twoheadrightarrow " + iro.nevek(oszlopai(y));
  };
  if (hf)
    for (const Fuggesek::Fuggoseg &d : hf->d.mvd) {
      ki += (elso ? "" : "$, $") + mvd(d.bal, d.jobb);
      elso = false;
    }
  ki += "\\}$\\\\\n";
  // With R and F alone there is nothing to chase, so the tableaux, the steps and the lossless and
  // preservation answers are all left out.
  const bool felbontas = !hazi.felbontasNelkul;
  if (felbontas) {
    ki += "$\\rho = \\{";
    for (std::size_t i = 0; i < f.komponensek.size(); ++i)
      ki += (i ? "$, $" : "") + std::string("R_{") + std::to_string(i + 1) +
            "} = " + iro.halmaz(f.komponensek[i].oszlopok);
    ki += "\\}$\n";

    ki += "\n\\subsection*{Tableau}\n" + iro.tabla(m.jelolt);
    ki += "\n\\subsection*{The chase}\n";
    if (m.tankonyvi.lepesek.empty()) {
      ki += "No dependency equates anything.\n";
    } else {
      ki += "\\begin{enumerate}\n";
      // Rows are numbered from 0 in the records and from 1 on the sheet. A step concerns a single
      // column, the first of the record's right side, and both symbols are written for that
      // column.
      for (const Tankonyvi::Lepes &l : m.tankonyvi.lepesek) {
        const Oszlop jobb = l.rekord.jobb[0];
        ki += "\\item $" + iro.fuggoseg(l.rekord.bal, jobb) + "$: rows " + std::to_string(l.sor1 + 1) +
              " and " + std::to_string(l.sor2 + 1) + " agree on $" + iro.nevek(l.rekord.bal) + "$, so $" +
              iro.szimbolum(l.eltunik, jobb) + "$ becomes $" + iro.szimbolum(l.marad, jobb) +
              "$ in column $" + iro.nev(jobb) + "$.\n";
      }
      // lepesDb counts the steps taken, lepesek holds those kept: 120 taken and 100 kept print "20
      // more steps".
      if (m.tankonyvi.lepesDb > m.tankonyvi.lepesek.size())
        ki += "\\item \\ldots\\ " + std::to_string(m.tankonyvi.lepesDb - m.tankonyvi.lepesek.size()) +
              " more steps.\n";
      ki += "\\end{enumerate}\n";
    }
    ki += "\n\\subsection*{Final tableau}\n" + iro.tabla(m.tankonyvi.vegso);
  }
  // The chase with both kinds: an FD equates, an MVD adds a row.
  static const TobbKovetes nincs;
  // A reference cannot be null, so where there is no such chase to show it is bound to a default
  // one. The uses below test hf and felbontas first and never read that one.
  const TobbKovetes &tk = tobb && felbontas ? tobb->kovetes : nincs;
  // Writes a row of the MVD chase as a tuple. Its cells come in the order of hf's names, so each
  // is first put at its column's shown place.
  auto sorKi = [&](const std::vector<int> &sor) {
    std::vector<std::string> c(sor.size());
    for (std::size_t j = 0; j < sor.size(); ++j)
      if (oszlopa[j] >= 0)
        c[static_cast<std::size_t>(iro.helye[static_cast<std::size_t>(oszlopa[j])])] =
            iro.szimbolum(sor[j], oszlopa[j]);
    // Hides the sheet's own `ki` on purpose of scope: the tuple is built apart and returned, and
    // the caller places it inside its sentence.
    std::string ki = "(";
    for (std::size_t j = 0; j < c.size(); ++j)
      ki += (j ? ", " : "") + c[j];
    return ki + ")";
  };
  // A chase that did not finish shows no steps here; the answers below say that its result is not
  // known.
  if (hf && felbontas && tk.kesz) {
    ki += "\n\\subsection*{The chase with the multivalued dependencies}\n";
    if (tk.lepesek.empty())
      ki += "No dependency applies.\n";
    else
      ki += "\\begin{enumerate}\n";
    for (const TobbKovetes::Lepes &l : tk.lepesek) {
      const std::string s1 = std::to_string(l.sor1 + 1), s2 = std::to_string(l.sor2 + 1);
      // l.fuggoseg is an index into d.mvd for a step that adds a row and into d.fd for one that
      // equates, so the kind must be tested before it is used.
      if (l.tobberteku) {
        const Fuggesek::Fuggoseg &d = hf->d.mvd[l.fuggoseg];
        ki += "\\item $" + mvd(d.bal, d.jobb) + "$: rows " + s1 + " and " + s2 + " agree on $" +
              iro.nevek(oszlopai(d.bal)) + "$, so row " + std::to_string(l.ujSor + 1) + " is added: $" +
              sorKi(l.sor) + "$.\n";
      } else {
        // The dependency is shown with its whole right side, though the step equates symbols in
        // just the one column l.oszlop.
        const Fuggesek::Fuggoseg &d = hf->d.fd[l.fuggoseg];
        const Oszlop o = oszlopa[l.oszlop];
        ki += "\\item $" + iro.nevek(oszlopai(d.bal)) + " \\to " + iro.nevek(oszlopai(d.jobb)) + "$: rows " +
              s1 + " and " + s2 + " agree on $" + iro.nevek(oszlopai(d.bal)) + "$, so $" +
              iro.szimbolum(l.regi, o) + "$ becomes $" + iro.szimbolum(l.uj, o) + "$ in column $" +
              iro.nev(o) + "$.\n";
      }
    }
    if (tk.lepesDb > tk.lepesek.size())
      ki += "\\item \\ldots\\ " + std::to_string(tk.lepesDb - tk.lepesek.size()) + " more steps.\n";
    // Closed under the same condition as it was opened; LaTeX stops with an error at a list
    // without items, so neither half may be written alone.
    if (!tk.lepesek.empty())
      ki += "\\end{enumerate}\n";
    if (!tk.vesztesegmentes) {
      // The rows at the end: a relation that satisfies every dependency,
      // whose projections join to the row of a's it lacks.
      ki += "No row is all $" + iro.szimbolum(0, 0) + "$; the rows at the end are a counterexample:\n" +
            "\\begin{itemize}\n";
      // Bounds the printed rows: of 45, 40 are written and the last item says "5 more rows".
      constexpr std::size_t sorKorlat = 40;
      for (std::size_t i = 0; i < tk.sorok.size() && i < sorKorlat; ++i)
        ki += "\\item $" + sorKi(tk.sorok[i]) + "$\n";
      if (tk.sorok.size() > sorKorlat)
        ki += "\\item \\ldots\\ " + std::to_string(tk.sorok.size() - sorKorlat) + " more rows.\n";
      ki += "\\end{itemize}\n";
    }
  }

  ki += "\n\\subsection*{Answers}\n\\begin{itemize}\n";
  if (felbontas) {
    // With MVDs, the answer is the chase with both kinds, below.
    const std::string vm =
        hf ? "\\item Lossless by the functional dependencies alone: " : "\\item Lossless: ";
    ki += m.tankonyvi.vesztesegmentes
              ? vm + "yes, row " + std::to_string(m.tankonyvi.teljesSor + 1) + " is all $a$.\n"
              : vm + "no, no row is all $a$.\n";
    // The lost dependencies are kept as indices into f.rekordok, so the records must still be in
    // the order the analysis saw.
    if (m.megorzes.megorzi()) {
      ki += "\\item Dependencies preserved: yes.\n";
    } else {
      ki += "\\item Dependencies preserved: no; lost: $";
      for (std::size_t i = 0; i < m.megorzes.elveszettek.size(); ++i) {
        const Feladat::Rekord &r = f.rekordok[m.megorzes.elveszettek[i]];
        ki += (i ? "$, $" : "") + iro.fuggoseg({f.balja(r), f.balja(r) + r.balDb}, r.jobb);
      }
      ki += "$.\n";
    }
  }
  // Written whatever the exercise holds, so the Answers list never ends up without an item.
  ki += "\\item Keys of $R$: $";
  for (std::size_t i = 0; i < m.kulcsok.kulcsok.size(); ++i)
    ki += (i ? "$, $" : "") + iro.halmaz(m.kulcsok.kulcsok[i]);
  ki += "$.\n";
  for (std::size_t i = 0; i < m.komponensElemzesek.size(); ++i) {
    const KomponensElemzes &ke = m.komponensElemzesek[i];
    // Without a decomposition the analysis is labelled as that of R itself.
    ki += std::string("\\item ") + (felbontas ? "$R_{" + std::to_string(i + 1) + "}$" : std::string("$R$")) +
          ": " + normalFormaNeve(ke.normalForma) + ", keys $";
    for (std::size_t k = 0; k < ke.kulcsok.size(); ++k)
      ki += (k ? "$, $" : "") + iro.halmaz(ke.kulcsok[k]);
    ki += "$";
    // What is shown breaks the form above the one reached, hence the + 1: for a normalForma of 2
    // the name printed after "breaks" is that of 3.
    if (ke.vanSertes)
      ki += std::string("; $") + iro.fuggoseg(ke.sertes.bal, ke.sertes.jobb) + "$ breaks " +
            normalFormaNeve(ke.normalForma + 1);
    ki += ".\n";
  }
  const Tervezes &t = m.tervezes;
  // Each design result is printed only when it was finished; otherwise its item is missing from
  // the list.
  if (t.fedes.kesz) {
    ki += "\\item A minimal cover of $F$: $\\{";
    for (std::size_t i = 0; i < t.fedes.fuggosegek.size(); ++i)
      ki += (i ? "$, $" : "") + iro.fuggoseg(t.fedes.fuggosegek[i].bal, t.fedes.fuggosegek[i].jobb);
    ki += "\\}$.\n";
  }
  // Appends one item with a list of schemas; the 3NF, BCNF and 4NF results share it.
  auto felbontasa = [&](const char *mi, const std::vector<Oszlopok> &komponensek) {
    ki += std::string("\\item ") + mi + ": $\\{";
    for (std::size_t i = 0; i < komponensek.size(); ++i)
      ki += (i ? "$, $" : "") + iro.halmaz(komponensek[i]);
    ki += "\\}$.\n";
  };
  if (t.szintezis.kesz)
    felbontasa("3NF synthesis", t.szintezis.komponensek);
  if (t.bcnf.kesz)
    felbontasa("BCNF decomposition", t.bcnf.komponensek);
  if (hf) {
    if (felbontas)
      ki += std::string("\\item Lossless with the multivalued dependencies: ") +
            (!tk.kesz             ? "not known (past 4,096 rows).\n"
             : tk.vesztesegmentes ? "yes, row " + std::to_string(tk.teljesSor + 1) + " is all $a$.\n"
                                  : "no, no row is all $a$.\n");
    // Tests one schema, given as a set of hf's names, for 4NF. When it fails, the dependency found
    // and its left side are quoted as the reason.
    auto negyedikKi = [&](const std::string &mi, NevHalmaz h) {
      const Negyedik nf = negyedik(hf->d, h);
      ki += "\\item " + mi + ": " +
            (!nf.kesz   ? std::string("4NF not known.\n")
             : nf.benne ? std::string("in 4NF.\n")
                        : "not in 4NF: $" + mvd(nf.x, nf.z) + "$ holds, and $" + iro.nevek(oszlopai(nf.x)) +
                              "$ is no superkey.\n");
    };
    negyedikKi("$R$", hf->d.mind());
    if (felbontas)
      for (std::size_t i = 0; i < hf->komponensek.size(); ++i)
        negyedikKi("$R_{" + std::to_string(i + 1) + "}$", hf->komponensek[i]);
    const NegyedikFelbontas nf = negyedikFelbontas(hf->d);
    if (nf.kesz) {
      std::vector<Oszlopok> reszek;
      // oszlopai returns the sheet's order; the columns are put back in ascending number before
      // they are made into a set.
      for (NevHalmaz c : nf.komponensek) {
        std::vector<Oszlop> o = oszlopai(c);
        std::sort(o.begin(), o.end());
        reszek.push_back(halmazza(o));
      }
      felbontasa("4NF decomposition", reszek);
    }
  }
  return ki + "\\end{itemize}\n";
}

// \tablo sets its content into a box first to measure it, and scales it only when wider than the
// line, so narrow tableaux keep their size. amssymb supplies \twoheadrightarrow and graphicx
// \resizebox; inputenc matches the UTF-8 that Iro writes.
const char *const latexDokumentumEleje =
    "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage[T1]{fontenc}\n"
    "\\usepackage{amsmath}\n\\usepackage{amssymb}\n\\usepackage{graphicx}\n\\usepackage[margin=2cm]{geometry}"
    "\n"
    "\\setlength{\\parindent}{0pt}\n\\sloppy\n"
    "\\newsavebox{\\tablodoboz}\n"
    "\\newcommand{\\tablo}[1]{\\sbox{\\tablodoboz}{#1}\\ifdim\\wd\\tablodoboz>\\linewidth"
    "\\resizebox{\\linewidth}{!}{\\usebox{\\tablodoboz}}\\else\\usebox{\\tablodoboz}\\fi}\n"
    "\\begin{document}\n\\small\n";
// A const at namespace scope is normally local to its file; the extern declarations in latex.h,
// included above, are what make these visible to others.
const char *const latexReszekKozott = "\n\\clearpage\n";
const char *const latexDokumentumVege = "\\end{document}\n";

// The page break goes between sections, not after the last: two sections get one, and none or one
// get no break.
std::string latexDokumentum(const std::vector<std::string> &reszek) {
  std::string ki = latexDokumentumEleje;
  for (std::size_t i = 0; i < reszek.size(); ++i)
    ki += (i ? latexReszekKozott : "") + reszek[i];
  return ki + latexDokumentumVege;
}
