/*
 * Writes the design answers to the listing: minimal and canonical covers, 3NF synthesis, BCNF
 * decomposition, and the multivalued questions up to 4NF. tervezes() reads finished results from
 * m.tervezes and passes them to szintezis() and bcnf(), first for R and then for the components
 * planned in m.komponensTervek. The multivalued part works on bit sets of names instead of column
 * lists, and runs the basis, the 4NF tests and, where no result is stored, the chase itself. A
 * kesz flag or a negative value marks an answer that was not reached, and is tested before the
 * details are read.
 */
#include "listazo.h"

#include <optional>
#include <set>

#include "megoldas.h"
#include "tobbertekuseg.h"

namespace {

std::string lezartSzoveg(const std::string &x, const std::string &lezart) { return x + "+ = " + lezart; }

} // namespace

std::string Listazo::vetitett(const Vetitett &v) const { return fuggoseg(v.bal, v.jobb); }

// Each of the three checks can end without an answer, and that case is tested first so that an
// unfinished check never reads as a failure. behuzas is put before each line, which lets the same
// text sit under R and, deeper, under a component.
std::string Listazo::ellenorzesSzoveg(const Ellenorzes &ell, const std::string &behuzas) const {
  std::string s = behuzas + "Checked by the analyses:\n" + behuzas + "  lossless: ";
  s += !ell.vesztesegmentesKesz ? "not known (too large to chase)"
       : ell.vesztesegmentes    ? "yes, the textbook chase ends with a complete row"
                                : "NO";
  s += "\n" + behuzas + "  dependencies preserved: ";
  if (!ell.megorzesKesz)
    s += "not known (the budget ran out)";
  else if (ell.elveszettek.empty())
    s += "yes";
  else
    s += "no, " + std::to_string(ell.elveszettek.size()) + " lost";
  // Three-valued: negative means not known, zero means some component misses the form, and
  // anything else means that they all reach it.
  int mind = ell.mindFormaban();
  s += "\n" + behuzas + "  every component in " + normalFormaNeve(ell.forma) + ": " +
       (mind < 0 ? "not known"
        : mind   ? "yes"
                 : "NO");
  return s + "\n";
}

void Listazo::tervezes(bool mind) {
  const Tervezes &t = m.tervezes;
  const Feladat &f = m.feladat;
  // Goes from a record index to the text line it came from, and then to that line's number, which
  // sorNeve() turns into a readable place.
  auto sorSzama = [&](std::size_t r) { return f.szovegSorok[f.rekordok[r].szovegSorHanyadik].szam; };

  if (mind || keres.fedes) {
    ki << "\nMinimal cover of F: right sides split, then each extraneous left-hand name removed, then\n"
          "each dependency the others imply; in F's order, which chooses this cover among others.\n";
    if (!t.fedes.kesz) {
      ki << "  not known: the budget ran out (" << m.korlatok.elemzesMunka << " steps)\n";
    } else {
      for (const FedesLepes &l : t.fedes.lepesek) {
        ki << "  " << sorNeve(sorSzama(l.rekord)) << ": " << vetitett(l.fuggoseg);
        switch (l.fajta) {
        case FedesLepes::Fajta::trivialis:
          ki << " says nothing (its right side is on its left): dropped\n";
          break;
        case FedesLepes::Fajta::ismetlodo:
          ki << " is there already: dropped\n";
          break;
        case FedesLepes::Fajta::idegen: {
          // y is the left side without the extraneous name, and l.lezart is shown as its closure.
          // For A, B -> C beside A -> B, the name B is extraneous: {A}+ = {A, B, C} already holds
          // C, so A -> C is enough.
          Oszlopok y;
          for (Oszlop o : l.fuggoseg.bal)
            if (o != l.nev)
              y.hozzaad(o);
          ki << ": " << oszlopNev(l.nev) << " is extraneous, " << lezartSzoveg(halmaz(y), halmaz(l.lezart))
             << " holds " << oszlopNev(l.fuggoseg.jobb) << "\n";
          break;
        }
        // Here the whole left side is kept and the closure is taken with the other dependencies
        // alone. A -> C beside A -> B and B -> C is redundant, because those two already give {A}+
        // = {A, B, C}.
        case FedesLepes::Fajta::felesleges:
          ki << ": redundant, by the others " << lezartSzoveg(halmaz(l.fuggoseg.bal), halmaz(l.lezart))
             << " holds " << oszlopNev(l.fuggoseg.jobb) << "\n";
          break;
        }
      }
      std::vector<std::string> fedes, kanonikus;
      for (const Vetitett &v : t.fedes.fuggosegek)
        fedes.push_back(vetitett(v));
      for (const Fedes::Csoport &c : t.fedes.kanonikus)
        kanonikus.push_back(fuggoseg(c.bal, c.jobb));
      ki << "  Cover: " << (fedes.empty() ? "empty" : lista(fedes, "; ")) << "\n";
      ki << "  Canonical cover: " << (kanonikus.empty() ? "empty" : lista(kanonikus, "; ")) << "\n";
    }
  }

  if (mind || keres.szintezis) {
    ki << "\n3NF synthesis: one component per left side of the canonical cover, a key of R added when\n"
          "no component holds one, a component inside another dropped.\n";
    szintezis(t.szintezis, "  ", "R");
    // kt.komponens is the component's index in the exercise, not its position in komponensTervek,
    // so it is the one to use for the title and for komponensElemzesek.
    for (const KomponensTerv &kt : m.komponensTervek) {
      ki << "  " << komponensCim(kt.komponens) << ", in "
         << normalFormaNeve(m.komponensElemzesek[kt.komponens].normalForma)
         << ", decomposed on its projected dependencies and its first key:\n";
      szintezis(kt.szintezis, "    ", "the component");
    }
  }

  if (mind || keres.bcnf) {
    ki << "\nBCNF decomposition: while a component violates BCNF, the first dependency X -> A of its\n"
          "projection's minimal cover whose X is no superkey splits it into X+ \xE2\x88\xA9 Ri and X "
          "\xE2\x88\xAA "
          "(Ri - X+).\n";
    // The last argument tells bcnf() how to read the indices of lost dependencies: null means
    // records of F, while a component passes its own projected cover, because its decomposition is
    // checked against that.
    bcnf(t.bcnf, "  ", "R", nullptr);
    for (const KomponensTerv &kt : m.komponensTervek) {
      const KomponensElemzes &ke = m.komponensElemzesek[kt.komponens];
      ki << "  " << komponensCim(kt.komponens) << ", in " << normalFormaNeve(ke.normalForma)
         << ", decomposed on its projected dependencies:\n";
      bcnf(kt.bcnf, "    ", "the component", &ke.fedes);
    }
  }
}

void Listazo::szintezis(const Szintezis &sz, const char *behuzas, const char *sema) {
  if (!sz.kesz) {
    ki << behuzas << "not known: the budget ran out (" << m.korlatok.elemzesMunka << " steps)\n";
    return;
  }
  // The indices in a step point into sz.jeloltek, the candidates, and not into sz.komponensek, the
  // result. A dropped candidate is missing from the result, so its steps could not be printed from
  // there.
  for (const Szintezis::Lepes &l : sz.lepesek) {
    ki << behuzas;
    switch (l.fajta) {
    case Szintezis::Lepes::Fajta::csoportbol:
      ki << "group " << l.csoport + 1 << " of the canonical cover gives " << halmaz(l.oszlopok) << "\n";
      break;
    case Szintezis::Lepes::Fajta::kulcsBenne:
      ki << halmaz(l.oszlopok) << ", a key of " << sema << ", is in " << halmaz(sz.jeloltek[l.komponens])
         << "\n";
      break;
    case Szintezis::Lepes::Fajta::kulcsHozzaadva:
      ki << "no component holds a key of " << sema << ": the key " << halmaz(l.oszlopok) << " is added\n";
      break;
    case Szintezis::Lepes::Fajta::elhagyva:
      ki << halmaz(l.oszlopok) << " is inside " << halmaz(sz.jeloltek[l.masik]) << ": dropped\n";
      break;
    }
  }
  ki << behuzas << "Result: " << halmazok(sz.komponensek) << "\n" << ellenorzesSzoveg(sz.ellenorzes, behuzas);
}

// A null fedes means that lost dependencies are indices of F's records; otherwise they index
// *fedes. The two must not be mixed, as the same number would name a different dependency.
void Listazo::bcnf(const Bcnf &b, const char *behuzas, const char *sema, const std::vector<Vetitett> *fedes) {
  if (!b.kesz) {
    ki << behuzas << "not known: the budget ran out\n";
    return;
  }
  // b.fa holds the decomposition tree as a flat list with the root at 0, and resz1 and resz2 are
  // indices into that list. Only nodes that were split are printed; the unsplit ones need no line
  // of their own, as the result follows below.
  for (const Bcnf::Csomopont &n : b.fa)
    if (n.vagott) {
      ki << behuzas << halmaz(n.oszlopok) << " on " << vetitett(n.sertesek[n.valasztott]) << ": "
         << halmaz(b.fa[n.resz1].oszlopok) << " and " << halmaz(b.fa[n.resz2].oszlopok);
      // A node split without projecting gets a note on the shortcut instead of a count of
      // alternatives. Otherwise the chosen dependency is left out of the count: three violations
      // are reported as "2 other violating dependencies", two as "1 other violating dependency".
      if (n.vetitesNelkul)
        ki << " (past " << m.korlatok.komponensNev
           << " names, without projecting: X \xE2\x88\xAA A is in BCNF, the rest is Ri - A)";
      else if (n.sertesek.size() > 1)
        ki << " (" << n.sertesek.size() - 1 << " other violating "
           << (n.sertesek.size() == 2 ? "dependency" : "dependencies") << " could split it instead)";
      ki << "\n";
    }
  // An unsplit root means there was nothing to decompose, and without this line the reader would
  // see only a result equal to the input.
  if (!b.fa.empty() && !b.fa[0].vagott)
    ki << behuzas << sema << " is in BCNF already\n";
  ki << behuzas << "Result: " << halmazok(b.komponensek) << "\n" << ellenorzesSzoveg(b.ellenorzes, behuzas);
  for (std::size_t r : b.ellenorzes.elveszettek)
    ki << behuzas << "  lost: " << (fedes ? vetitett((*fedes)[r]) : rekordSzoveg(r)) << "\n";
  // Whether another choice could have kept them.
  if (b.ellenorzes.elveszettek.empty())
    return;
  ki << behuzas << "Could any BCNF decomposition preserve F? ";
  // orzoLetezik is three-valued, so the negative case has to come first: as a plain condition, a
  // negative value would count as true and print "yes". The "no" branch reads orzoElveszett[0], so
  // that answer must come with at least one lost dependency.
  if (b.orzoLetezik < 0) {
    ki << "not known (past " << Bcnf::orzoNevKorlat << " names, or the budget ran out)\n";
  } else if (b.orzoLetezik) {
    ki << "yes: the largest sets in BCNF, " << halmazok(b.legnagyobbak) << ", preserve it (with a key of "
       << sema << " added, losslessly)\n";
  } else {
    ki << "no: even the largest sets in BCNF, " << halmazok(b.legnagyobbak) << ", lose "
       << (fedes ? vetitett((*fedes)[b.orzoElveszett[0]]) : rekordSzoveg(b.orzoElveszett[0]))
       << (b.orzoElveszett.size() > 1 ? " and " + std::to_string(b.orzoElveszett.size() - 1) + " more" : "")
       << "; 3NF synthesis preserves every dependency\n";
  }
}

namespace {

// A set of R's names as the listing shows a set: {A, B}.
std::string nevHalmazSzoveg(const HaziFuggesek &hf, NevHalmaz h) {
  // Bit i of h stands for hf.nevek[i], so h = 5 (binary 101) over the names A, B, C gives {A, C}.
  // The shift binds tighter than the &, and the names come out in the order of hf.nevek whatever
  // way the set was built.
  std::vector<std::string> nevek;
  for (std::size_t i = 0; i < hf.nevek.size(); ++i)
    if (h >> i & 1)
      nevek.push_back(megjelenit(hf.nevek[i]));
  return "{" + lista(nevek, ", ") + "}";
}

} // namespace

void Listazo::tobbertekuKi() {
  ki << "\nMultivalued dependencies and fourth normal form:\n";
  // Without MVDs, R's names all the same, for 4NF (which is then BCNF).
  const std::optional<HaziFuggesek> hf = tobb   ? std::optional<HaziFuggesek>(tobb->hf)
                                         : hazi ? haziFuggesei(*hazi)
                                                : std::nullopt;
  if (!hf) {
    ki << "  only for an exercise in textbook notation (--homework), of up to 64 names: ljcheck's exercise "
          "file holds functional dependencies alone\n";
    return;
  }
  const Fuggesek &d = hf->d;
  auto halmazKi = [&](NevHalmaz h) { return nevHalmazSzoveg(*hf, h); };
  auto mvdKi = [&](NevHalmaz x, NevHalmaz y) { return halmazKi(x) + " ->> " + halmazKi(y); };
  if (d.mvd.empty()) {
    ki << "  no multivalued dependency is given (write X ->> Y among F's dependencies)\n";
  } else {
    std::vector<std::string> m;
    for (const Fuggesek::Fuggoseg &f : d.mvd)
      m.push_back(mvdKi(f.bal, f.jobb));
    ki << "  given: " << lista(m, "; ") << "\n"
       << "  (ljcheck and the exercise file read the functional dependencies alone; these answers use "
          "both)\n";
  }
  if (keres.tobberteku) {
    if (!hazi->felbontasNelkul)
      tobbertekuKovetesKi(*hf);
    // Several dependencies can share a left side, and the basis depends on the left side alone.
    // insert() reports whether the set is new, so A ->> B and A ->> C print the basis of {A} once,
    // at the first of them.
    std::set<NevHalmaz> baloldalak;
    for (const Fuggesek::Fuggoseg &f : d.mvd)
      if (baloldalak.insert(f.bal).second) {
        std::vector<std::string> blokkok;
        for (NevHalmaz b : fuggosegiBazis(d, f.bal))
          blokkok.push_back(halmazKi(b));
        ki << "  dependency basis of " << halmazKi(f.bal) << ": " << lista(blokkok, ", ") << "\n";
      }
  }
  if (!keres.negyedik)
    return;
  // Tests one set of names and prints the outcome. For a failure, nf.x and nf.z give the
  // dependency that breaks the form; they are read only when the test finished and the set is not
  // in 4NF.
  auto formaKi = [&](const std::string &cim, NevHalmaz s) {
    const Negyedik nf = negyedik(d, s);
    ki << "  " << cim << " " << halmazKi(s) << ": ";
    if (!nf.kesz)
      ki << "not known: past " << negyedikNevKorlat << " names\n";
    else if (nf.benne)
      ki << "in 4NF\n";
    else
      ki << "not in 4NF: " << mvdKi(nf.x, nf.z) << " holds, and " << halmazKi(nf.x)
         << " is not a superkey of it\n";
  };
  formaKi("R", d.mind());
  if (!hazi->felbontasNelkul)
    for (std::size_t i = 0; i < hf->komponensek.size(); ++i)
      formaKi("component " + std::to_string(i + 1), hf->komponensek[i]);
  const NegyedikFelbontas f = negyedikFelbontas(d);
  ki << "  4NF decomposition: while a part violates 4NF on X ->> Z, it splits into X \xE2\x88\xAA Z and the "
        "part "
        "without Z.\n";
  if (!f.kesz) {
    ki << "    not known: a part past " << negyedikNevKorlat << " names\n";
    return;
  }
  // The same flat tree as in bcnf(): the parts of a split node are found by index in f.fa.
  for (const NegyedikFelbontas::Csomopont &n : f.fa)
    if (n.vagott)
      ki << "    " << halmazKi(n.oszlopok) << " on " << mvdKi(n.x, n.z) << ": "
         << halmazKi(f.fa[n.resz1].oszlopok) << " and " << halmazKi(f.fa[n.resz2].oszlopok) << "\n";
  std::vector<std::string> reszek, elveszett;
  for (NevHalmaz c : f.komponensek)
    reszek.push_back(halmazKi(c));
  // elveszettFd holds indices into d.fd, so the text has to be built from the same d that was
  // given to negyedikFelbontas().
  for (std::size_t i : f.elveszettFd)
    elveszett.push_back(halmazKi(d.fd[i].bal) + " -> " + halmazKi(d.fd[i].jobb));
  ki << "    Result: " << lista(reszek, ", ") << "\n    Checked: lossless: "
     << (!f.ellenorzes.kesz             ? "not known"
         : f.ellenorzes.vesztesegmentes ? "yes"
                                        : "NO")
     << "; every part in 4NF: yes; functional dependencies lost: "
     << (elveszett.empty() ? "none" : lista(elveszett, "; ")) << "\n";
}

// The chase with both kinds, step by step, and its rows at the end: where
// no row is all a, a relation that satisfies D and is not the join of its
// projections.
void Listazo::tobbertekuKovetesKi(const HaziFuggesek &hf) {
  const Fuggesek &d = hf.d;
  // Without MVDs, the chase with the FDs alone, worked out here.
  std::optional<TobbKovetes> sajat;
  // The chase is run here only when no stored one exists. sajat is declared outside the condition
  // because t may refer to its contents until the end of the method.
  if (!tobb)
    sajat = tobbertekuKovetes(d, hf.komponensek);
  const TobbKovetes &t = tobb ? tobb->kovetes : *sajat;
  const auto kompDb = static_cast<std::int32_t>(hf.komponensek.size());
  const auto n = static_cast<std::int32_t>(d.n);
  const bool gorog = m.feladat.gorogSzimbolumok;
  // Unlike szimbolum(), this passes j on unchanged: positions in these rows follow hf.nevek and
  // are not mapped through elsoSorrendben. The number of components stands for the number of rows,
  // since the chase starts with one row for each.
  auto szimb = [&](int c, std::size_t j) {
    return tankonyviSzimbolum(c, static_cast<Oszlop>(j), kompDb, n, gorog);
  };
  auto halmazKi = [&](NevHalmaz h) { return nevHalmazSzoveg(hf, h); };
  auto sorKi = [&](const std::vector<int> &sor) {
    std::vector<std::string> c;
    for (std::size_t j = 0; j < sor.size(); ++j)
      c.push_back(szimb(sor[j], j));
    return "(" + lista(c, ", ") + ")";
  };
  ki << "  lossless with both (the chase, an FD equating symbols, an MVD adding rows): ";
  if (!t.kesz) {
    ki << "not known: the chase stopped at its budget, with " << t.sorDb << " rows (up to " << tobbSorKorlat
       << " rows and " << tobbParKorlat << " pairs of rows looked at)\n";
  } else if (t.vesztesegmentes) {
    ki << "yes: row " << t.teljesSor + 1 << " is all " << szimb(0, 0) << "\n";
  } else {
    ki << "no: nothing more follows, and no row is all " << szimb(0, 0) << "\n";
  }
  ki << "    "
     << (kompDb == 1 ? "row 1: the component's row, "
                     : "rows 1-" + std::to_string(kompDb) + ": the components' rows, ")
     << szimb(0, 0) << " in a component's columns, " << szimb(1, 1)
     << " (row 1's symbol in column 2) elsewhere\n";
  for (std::size_t i = 0; i < t.lepesek.size(); ++i) {
    const TobbKovetes::Lepes &l = t.lepesek[i];
    ki << "    step " << i + 1 << ": ";
    // l.fuggoseg indexes d.mvd or d.fd depending on this flag. A multivalued step adds a row: for
    // A ->> B with rows (a, a, b) and (a, b, a) over A, B, C, the new row takes A and B from the
    // first and C from the second, giving (a, a, a). A functional step adds none and replaces one
    // symbol by another.
    if (l.tobberteku) {
      const Fuggesek::Fuggoseg &f = d.mvd[l.fuggoseg];
      ki << halmazKi(f.bal) << " ->> " << halmazKi(f.jobb) << ": rows " << l.sor1 + 1 << " and " << l.sor2 + 1
         << " agree on " << halmazKi(f.bal) << "; row " << l.ujSor + 1 << " added, "
         << halmazKi(f.bal | f.jobb) << " from row " << l.sor1 + 1 << ", the rest from row " << l.sor2 + 1
         << ": " << sorKi(l.sor) << "\n";
    } else {
      const Fuggesek::Fuggoseg &f = d.fd[l.fuggoseg];
      ki << halmazKi(f.bal) << " -> " << halmazKi(f.jobb) << ": rows " << l.sor1 + 1 << " and " << l.sor2 + 1
         << " agree on " << halmazKi(f.bal) << "; " << szimb(l.regi, l.oszlop) << " becomes "
         << szimb(l.uj, l.oszlop) << " in " << megjelenit(hf.nevek[l.oszlop]) << "\n";
    }
  }
  if (t.lepesDb > t.lepesek.size())
    ki << "    ... " << t.lepesDb - t.lepesek.size() << " more steps not listed\n";
  // The rows form a counterexample only when the chase ran to its end without an all-distinguished
  // row. If it stopped at its budget, they may still violate a dependency, so nothing can be
  // concluded from them.
  if (!t.kesz || t.vesztesegmentes)
    return;
  ki << "    Counterexample: the rows at the end, read as a relation r (one value per symbol), satisfy every "
        "FD and MVD given;\n"
        "    r projected onto each component holds its row of "
     << szimb(0, 0) << "'s, so the join holds " << sorKi(std::vector<int>(d.n, 0)) << ", which r lacks.\n";
  // This limit shortens the listing only; the chase is already over. With 45 rows, 40 are printed
  // and 5 are counted as not listed.
  constexpr std::size_t sorKorlat = 40;
  for (std::size_t i = 0; i < t.sorok.size() && i < sorKorlat; ++i)
    ki << "      row " << i + 1 << "  " << sorKi(t.sorok[i]) << "\n";
  if (t.sorok.size() > sorKorlat)
    ki << "      ... " << t.sorok.size() - sorKorlat << " more rows not listed\n";
}

// X ->> Y or X -> Y with the MVDs: X's basis split by split, then X+ by
// coalescence where an FD is asked.
void Listazo::tobbKovetkezmenyKi(const TobbKerdes &k) {
  const TobbKovetkezmeny &v = k.valasz;
  const Fuggesek &d = k.hf.d;
  auto halmazKi = [&](NevHalmaz h) { return nevHalmazSzoveg(k.hf, h); };
  ki << "\nIs " << halmazKi(v.x) << (v.tobberteku ? " ->> " : " -> ") << halmazKi(v.y)
     << " implied by the FDs and MVDs together?\n"
     << "Dependency basis of " << halmazKi(v.x)
     << ": R - X, a block split by each U ->> W that cuts it, U outside "
     << "it (an FD U -> V as U ->> A for each A of V):\n"
     << "  start: " << halmazKi(d.mind() & ~v.x) << "\n";
  // Each step cuts a block into the part inside l.jobb and the part outside it, which are disjoint
  // and together give the block again. As bits, block 14 (1110) cut by 4 (0100) becomes 4 and 10.
  // l.fuggoseg is looked up in d.fd only for a step from a functional dependency, whose full right
  // side is shown beside the single part used.
  for (const BazisLepes &l : v.lepesek)
    ki << "  " << halmazKi(l.bal) << (l.fd ? " -> " : " ->> ")
       << halmazKi(l.fd ? d.fd[l.fuggoseg].jobb : l.jobb)
       << (l.fd ? " (as " + halmazKi(l.bal) + " ->> " + halmazKi(l.jobb) + ")" : "") << " splits "
       << halmazKi(l.blokk) << " into " << halmazKi(l.blokk & l.jobb) << " and "
       << halmazKi(l.blokk & ~l.jobb) << "\n";
  std::vector<std::string> blokkok;
  for (NevHalmaz b : v.bazis)
    blokkok.push_back(halmazKi(b));
  ki << "  basis: " << (blokkok.empty() ? "none (X is all of R)" : lista(blokkok, ", ")) << "\n";
  if (v.tobberteku) {
    // The names of X are taken out of Y first, because the blocks cover only R - X and X ->> Y
    // does not depend on them. v.hianyzik is the block that Y cuts, and is used only when the
    // answer is no.
    ki << "  " << halmazKi(v.y & ~v.x)
       << (v.kovetkezik
               ? " is a union of blocks: implied.\n"
               : " is not a union of blocks, as it cuts " + halmazKi(v.hianyzik) + ": not implied.\n");
    return;
  }
  // A functional dependency needs more than the basis, as a name standing alone in a block need
  // not be determined by X. The lines below therefore name, for each such entry, the FD that
  // brings it into the closure.
  ki << "Closure of " << halmazKi(v.x)
     << " (a block of one name A is in it when an FD U -> A has A outside "
        "U: coalescence):\n";
  for (const auto &[nev, fd] : v.osszevonasok)
    ki << "  " << megjelenit(k.hf.nevek[nev]) << ": its own block, and " << halmazKi(d.fd[fd].bal) << " -> "
       << halmazKi(d.fd[fd].jobb) << "\n";
  ki << "  " << halmazKi(v.x) << "+ = " << halmazKi(v.lezart) << "\n  "
     << (v.kovetkezik ? "It holds " + halmazKi(v.y) + ": implied.\n"
                      : "It lacks " + halmazKi(v.hianyzik) + ": not implied.\n");
}
