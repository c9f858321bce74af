/*
 * Marks the answers of a sheet against the analyses already made for the exercise, and gathers
 * evidence for the wrong ones. Control starts in ertekeles: kerdesei lays out the marks, each
 * still not given, and one Ertekelo serves the whole sheet, its jegyez sending each answer to the
 * check for its question. The checks append evidence to the mark and return right, wrong or not
 * known, which jegyez folds into what the mark held before. Columns are kept as ascending sets,
 * since the checks lean on binary search, subset tests and plain equality. With MVDs the same sets
 * also travel as bit masks over R's names, turned back into columns for the evidence.
 */
#include "ertekeles.h"

#include <algorithm>
#include <set>

#include "tervezes.h"

namespace {

// Plain equality, so both left sides must be in the same ascending order, as rekordja builds them.
bool ugyanaz(const Vetitett &a, const Vetitett &b) { return a.bal == b.bal && a.jobb == b.jobb; }

// X+ under G (less its dependency `kiveve`), ascending.
Oszlopok gAlatt(const std::vector<Vetitett> &g, std::size_t kiveve, const Oszlopok &x) {
  // Passes over g repeat until one adds nothing. With B -> C listed before A -> B and x = {A}, the
  // first pass adds B, the second C, and the third ends the loop. Passing g.size() as `kiveve`
  // leaves no dependency out.
  Oszlopok z = x;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t i = 0; i < g.size(); ++i)
      if (i != kiveve && !std::binary_search(z.begin(), z.end(), g[i].jobb) && resze(g[i].bal, z)) {
        // Reached only for a right side not yet in z, so each change grows z and the loop must
        // end.
        z.beszur(g[i].jobb);
        valtozott = true;
      }
  }
  return z;
}

class Ertekelo {
public:
  // Keeps references into `feladat`, which must outlive this object.
  explicit Ertekelo(const Megoldas &feladat)
      : m(feladat.magyarazat()), f(m.feladat), lezaro(f), tobb(feladat.tobbertekuek()),
        hf(tobb ? &tobb->hf : nullptr) {
    for (Oszlop o = 0; o < f.oszlopDb(); ++o)
      r.hozzaad(o);
    // With MVDs, R's names as the exercise's columns; a name of R that is
    // no column leaves the MVD answers not known.
    if (const Importalt *hazi = feladat.hazi(); hf) {
      // From here on oszlopa[i] is the column of R's name i. The MVD analysis and hazi() must come
      // together, as `*hazi` is read whenever hf is set.
      oszlopa = haziOszlopai(*hf, *hazi, f);
      // Both tests are needed: with 4 names all found but 5 columns, no name is -1, yet one column
      // has no name and a mask could not speak of it.
      mindOszlop = std::none_of(oszlopa.begin(), oszlopa.end(), [](Oszlop o) { return o < 0; }) &&
                   oszlopa.size() == static_cast<std::size_t>(f.oszlopDb());
    }
  }

  // Called once for each answer that fits `j`, possibly several times for the same mark. Evidence
  // and line numbers pile up in `j`, and the result is merged at the end.
  void jegyez(Jegy &j, const Valasz &v) {
    // Must be read before the merge below. The first answer sets the result whatever it is; later
    // ones can only worsen it: right then not known gives not known, a wrong one then gives wrong,
    // and nothing lifts it again.
    const bool elso = j.eredmeny == Jegy::Eredmeny::nincsMegadva;
    if (v.szovegSorSzam)
      j.szovegSorSzamok.push_back(v.szovegSorSzam);
    Jegy::Eredmeny e = Jegy::Eredmeny::jo;
    switch (v.kerdes) {
    case Kerdes::vesztesegmentes:
      e = vesztesegmentes(j, v);
      break;
    case Kerdes::megorzes:
      e = megorzes(j, v);
      break;
    case Kerdes::kulcsok:
      // An unfinished list of keys could make a true key look false, so nothing is compared until
      // it is complete.
      e = !m.kulcsok.kesz ? Jegy::Eredmeny::nemTudni : kulcsok(j, v.halmazok, m.kulcsok.kulcsok, r);
      break;
    case Kerdes::sema:
    case Kerdes::komponens:
      e = komponens(j, v);
      break;
    case Kerdes::fedes:
      e = fedes(j, v.fuggosegek);
      break;
    case Kerdes::harmadik:
    case Kerdes::bcnf:
      // Forms are compared as numbers: 2 for 2NF, 3 for 3NF, 4 for BCNF.
      e = felbontas(j, v.halmazok, v.kerdes == Kerdes::harmadik ? 3 : 4);
      break;
    case Kerdes::negyedik:
      e = negyedikFelbontas(j, v.halmazok);
      break;
    case Kerdes::lezaras:
      e = lezarasJegye(j, v);
      break;
    }
    // Several answers to one question (closures): wrong when one is,
    // else not known when one is.
    if (elso || e == Jegy::Eredmeny::rossz ||
        (e == Jegy::Eredmeny::nemTudni && j.eredmeny == Jegy::Eredmeny::jo))
      j.eredmeny = e;
  }

private:
  // Closure under F as an ascending set, ready for the binary searches and subset tests of the
  // checks.
  Oszlopok lezart(const Oszlopok &x) { return halmazza(lezaro.lezaras(x)); }

  // A set of columns as R's names, and back.
  NevHalmaz nevHalmaz(const Oszlopok &o) const {
    // Bit i stands for name i, not column i. With oszlopa = {2, 0, 1} and o = {0, 2}, names 0 and
    // 1 match, so h is 3.
    NevHalmaz h = 0;
    for (std::size_t i = 0; i < oszlopa.size(); ++i)
      if (oszlopa[i] >= 0 && std::binary_search(o.begin(), o.end(), oszlopa[i]))
        h |= NevHalmaz{1} << i;
    return h;
  }
  Oszlopok oszlopai(NevHalmaz h) const {
    // The columns come out in the order of the names, so halmazza has to put them in order: mask 3
    // with oszlopa = {2, 0, 1} collects 2, 0 and returns {0, 2}. A name without a column drops
    // out.
    std::vector<Oszlop> o;
    for (std::size_t i = 0; i < oszlopa.size(); ++i)
      if ((h >> i & 1) && oszlopa[i] >= 0)
        o.push_back(oszlopa[i]);
    return halmazza(o);
  }

  Jegy::Eredmeny vesztesegmentes(Jegy &j, const Valasz &v) {
    // With MVDs, as the chase with both kinds decides it.
    if (hf) {
      const TobbKovetes &t = tobb->kovetes;
      if (!t.kesz)
        return Jegy::Eredmeny::nemTudni;
      if (v.igen == t.vesztesegmentes)
        return Jegy::Eredmeny::jo;
      Bizonyitek b{t.vesztesegmentes ? Bizonyitek::Fajta::teljesSor : Bizonyitek::Fajta::nincsTeljesSor};
      b.tobbertekuvel = true;
      b.sor = static_cast<std::int32_t>(t.teljesSor);
      // The tableau is handed over only when every name has a column, as oszlopa[i] is used below
      // as an index and -1 would fall outside the row.
      if (!t.vesztesegmentes && mindOszlop)
        for (const std::vector<int> &sor : t.sorok) {
          std::vector<int> ertekek(sor.size());
          // The chase's values follow R's names, the evidence's follow the columns. With oszlopa =
          // {1, 0}, the row {0, 2} becomes {2, 0}.
          for (std::size_t i = 0; i < sor.size(); ++i)
            ertekek[static_cast<std::size_t>(oszlopa[i])] = sor[i];
          b.relacio.push_back(std::move(ertekek));
        }
      j.bizonyitekok.push_back(b);
      return Jegy::Eredmeny::rossz;
    }
    // As the textbook chase decides it, where it ran.
    const bool igen = m.tankonyviFutott ? m.tankonyvi.vesztesegmentes : m.teljesSor >= 0;
    if (v.igen == igen)
      return Jegy::Eredmeny::jo;
    Bizonyitek b{igen ? Bizonyitek::Fajta::teljesSor : Bizonyitek::Fajta::nincsTeljesSor};
    // The row comes from the same chase that gave the verdict, so the evidence cannot contradict
    // it.
    b.sor = static_cast<std::int32_t>(m.tankonyviFutott ? m.tankonyvi.teljesSor : m.teljesSor);
    // A counterexample counts only if it satisfies the dependencies; without one the evidence
    // stands with an empty relation.
    if (!igen && m.vanEllenpelda && m.ellenpelda.fuggosegekTeljesulnek)
      b.relacio = m.ellenpelda.relacio;
    j.bizonyitekok.push_back(b);
    return Jegy::Eredmeny::rossz;
  }

  // Z grown to the end from X: as the Z steps grew it, where they did;
  // else by the analyses, within their budget (empty past it).
  Oszlopok zVege(const Oszlopok &x) {
    if (auto hol = m.zNovekedesek.vegek.find(x); hol != m.zNovekedesek.vegek.end())
      return hol->second;
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    return ::zVege(lezaro, x, m.korlatok.elemzesMunka).value_or(Oszlopok{});
  }

  // Record i of F in the shape of an answer's dependency, its left side made an ascending set so
  // that ugyanaz can compare the two.
  Vetitett rekordja(std::size_t i) const {
    const Feladat::Rekord &rk = f.rekordok[i];
    return {halmazza({f.balja(rk), f.balja(rk) + rk.balDb}), rk.jobb};
  }

  // Judges the yes or no first. Only when a "no" is right and the sheet also names dependencies
  // are those compared with the lost ones, in both directions.
  Jegy::Eredmeny megorzes(Jegy &j, const Valasz &v) {
    if (!m.megorzes.kesz)
      return Jegy::Eredmeny::nemTudni;
    std::vector<Vetitett> elveszett;
    for (std::size_t i : m.megorzes.elveszettek)
      elveszett.push_back(rekordja(i));
    // Evidence for one lost dependency, with the place where Z stopped for its left side.
    auto elveszettBizonyitek = [&](const Vetitett &d) {
      Bizonyitek b{Bizonyitek::Fajta::elveszett};
      b.fuggoseg = d;
      b.lezart = zVege(d.bal);
      j.bizonyitekok.push_back(b);
    };
    // A wrong "yes" is refuted by the first lost dependency alone, so there must be one whenever
    // megorzi() is false. A wrong "no" has no single witness, only the statement that all are
    // preserved.
    if (v.igen != m.megorzes.megorzi()) {
      if (v.igen)
        elveszettBizonyitek(elveszett[0]);
      else
        j.bizonyitekok.push_back({Bizonyitek::Fajta::mindMegorzott});
      return Jegy::Eredmeny::rossz;
    }
    // A right "no" that names nothing is fully right; the names are optional.
    if (v.igen || !v.vanFuggosegek)
      return Jegy::Eredmeny::jo;
    // The lost named: each lost, and every lost one named.
    for (const Vetitett &d : v.fuggosegek)
      if (std::none_of(elveszett.begin(), elveszett.end(),
                       [&](const Vetitett &e) { return ugyanaz(d, e); })) {
        // Tells two mistakes apart: naming a dependency of F that is in fact preserved, and naming
        // one that F does not hold. Z is grown only for the first.
        bool fben = false;
        for (std::size_t i = 0; i < f.rekordok.size() && !fben; ++i)
          fben = Feladat::oszlopokon(f.rekordok[i]) && ugyanaz(rekordja(i), d);
        Bizonyitek b{fben ? Bizonyitek::Fajta::megorzott : Bizonyitek::Fajta::nincsF};
        b.fuggoseg = d;
        b.lezart = fben ? zVege(d.bal) : Oszlopok{};
        j.bizonyitekok.push_back(b);
      }
    // The search through the evidence keeps a lost dependency that F lists twice from being
    // reported twice.
    for (const Vetitett &e : elveszett)
      if (std::none_of(v.fuggosegek.begin(), v.fuggosegek.end(),
                       [&](const Vetitett &d) { return ugyanaz(d, e); }) &&
          std::none_of(j.bizonyitekok.begin(), j.bizonyitekok.end(),
                       [&](const Bizonyitek &b) { return ugyanaz(b.fuggoseg, e); }))
        elveszettBizonyitek(e);
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  // The keys claimed against the keys of `ri` (R or a component).
  Jegy::Eredmeny kulcsok(Jegy &j, const std::vector<Oszlopok> &allitott, const std::vector<Oszlopok> &valodi,
                         const Oszlopok &ri) {
    // Serves twice: repeated claims are skipped by it, and the true keys absent from it are the
    // missing ones. The insert therefore has to come first in the test below, so that right claims
    // are recorded too.
    std::set<Oszlopok> latott;
    for (const Oszlopok &k : allitott) {
      if (!latott.insert(k).second || std::find(valodi.begin(), valodi.end(), k) != valodi.end())
        continue;
      // Cut down to `ri`, because a component's key need only determine the component. With A ->
      // B, B -> C and the one key {A} of ABC, the claim {B} reaches {B, C} and is no superkey,
      // while {A, B} reaches everything but holds {A}.
      Oszlopok l = metszet(lezart(k), ri);
      Bizonyitek b{Bizonyitek::Fajta::nemSzuperkulcs};
      b.halmaz = k;
      b.lezart = l;
      // A claim with a column outside `ri` fails the second test and stays nemSzuperkulcs, even if
      // its closure covers `ri`.
      if (resze(ri, l) && resze(k, ri)) {
        b.fajta = Bizonyitek::Fajta::nemMinimalis;
        for (const Oszlopok &v : valodi)
          if (resze(v, k)) {
            b.lezart = v;
            break;
          }
      }
      j.bizonyitekok.push_back(b);
    }
    for (const Oszlopok &v : valodi)
      if (!latott.count(v)) {
        Bizonyitek b{Bizonyitek::Fajta::hianyzoKulcs};
        b.halmaz = v;
        j.bizonyitekok.push_back(b);
      }
    // Tests all evidence in `j`, an earlier answer's included; that agrees with jegyez, where a
    // wrong mark stays wrong.
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  // One answer may claim a form, keys and a violation, each optional. All given parts are checked
  // and all their evidence is kept, so a right form does not hide a wrong key.
  Jegy::Eredmeny komponens(Jegy &j, const Valasz &v) {
    const KomponensElemzes &ke =
        v.kerdes == Kerdes::sema ? m.kulcsok.semaElemzes : m.komponensElemzesek[v.komponens];
    // The analysis is all or nothing here: unless it finished, not even the keys are compared.
    if (ke.allapot != KomponensElemzes::Allapot::kesz)
      return Jegy::Eredmeny::nemTudni;
    const Oszlopok &ri = ke.oszlopok;
    // With MVDs, 4NF above BCNF; without, BCNF is 4NF (an FD alone gives
    // no MVD that a superkey does not).
    int forma = ke.normalForma, allitott = v.normalForma;
    if (!hf) {
      // Without MVDs a claim of 5, above BCNF, is lowered to 4, so a component in BCNF makes it
      // right.
      allitott = std::min(allitott, 4);
    } else if (const int f4 = mindOszlop ? negyedikkel(forma, hf->d, nevHalmaz(ri)) : -1; f4 >= 0) {
      forma = f4;
    } else if (allitott >= 4) {
      // A claim of BCNF or more cannot be told apart from 4NF here; lower claims go on and are
      // compared with the form the FDs give.
      return Jegy::Eredmeny::nemTudni;
    }
    // Reached only when negyedikkel gave the form: without it, a claim above 4 has already
    // returned as not known.
    if (hf && allitott > forma && forma == 4) {
      const Negyedik nf = negyedik(hf->d, nevHalmaz(ri));
      Bizonyitek b{Bizonyitek::Fajta::tobbSertes};
      b.tobbBal = oszlopai(nf.x);
      b.tobbJobb = oszlopai(nf.z);
      j.bizonyitekok.push_back(b);
    } else if (allitott > forma) {
      // The stored violation breaks the form just above the component's own, whatever was claimed:
      // for a component in 2NF claimed as BCNF it shows how 3NF fails.
      Bizonyitek b{Bizonyitek::Fajta::sertes};
      b.fuggoseg = ke.sertes;
      b.normalForma = ke.normalForma + 1;
      b.lezart = ke.sertettKulcs;
      j.bizonyitekok.push_back(b);
    } else if (allitott > 0 && allitott < forma) {
      // A claim that is too low is wrong as well. An `allitott` of 0 means no form was claimed and
      // gives no evidence.
      Bizonyitek b{Bizonyitek::Fajta::formaban};
      b.normalForma = forma;
      j.bizonyitekok.push_back(b);
    }
    // The result is dropped on purpose: the evidence added to `j` decides at the end.
    if (v.vanHalmazok)
      kulcsok(j, v.halmazok, ke.kulcsok, ri);
    if (v.vanSertes) {
      // It must break the form above the one claimed (or, unclaimed, the
      // one above the component's).
      const int forma = (allitott ? allitott : ke.normalForma) + 1;
      const Vetitett &s = v.sertes;
      // Cut to the component, so that what the left side determines elsewhere in R does not count.
      Oszlopok l = metszet(lezart(s.bal), ri);
      bool primer = false;
      for (const Oszlopok &k : ke.kulcsok)
        primer = primer || std::binary_search(k.begin(), k.end(), s.jobb);
      bool kulcsResze = false;
      for (const Oszlopok &k : ke.kulcsok)
        kulcsResze = kulcsResze || (resze(s.bal, k) && s.bal != k);
      // A violation must lie in the component, not be trivial, follow from F and have a left side
      // that is no superkey. Below BCNF its right side must also be in no key, and for 2NF its
      // left side must be a proper part of one. With keys AB and AC, C -> B breaks BCNF but not
      // 3NF, since B is in a key.
      bool sert = forma <= 4 && resze(s.bal, ri) && std::binary_search(ri.begin(), ri.end(), s.jobb) &&
                  !std::binary_search(s.bal.begin(), s.bal.end(), s.jobb) &&
                  std::binary_search(l.begin(), l.end(), s.jobb) && !resze(ri, l) &&
                  (forma == 4 || !primer) && (forma != 2 || kulcsResze);
      if (!sert) {
        Bizonyitek b{Bizonyitek::Fajta::nemSertes};
        b.fuggoseg = s;
        b.lezart = l;
        // After a claim of BCNF `forma` is 5, which no FD is taken to break; the evidence then
        // names form 4.
        b.normalForma = std::min(forma, 4);
        j.bizonyitekok.push_back(b);
      }
    }
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  // Two stages: equivalence with F in both directions, then minimality, which is looked at only
  // when the first found nothing.
  Jegy::Eredmeny fedes(Jegy &j, const std::vector<Vetitett> &g) {
    if (!f.teljes)
      return Jegy::Eredmeny::nemTudni;
    // Equivalent to F: each record of F follows from it, and each of its
    // dependencies from F.
    for (std::size_t i = 0; i < f.rekordok.size(); ++i) {
      // Trivial records follow from any set, so a cover need not answer for them.
      if (!Feladat::oszlopokon(f.rekordok[i]) || f.trivialis(f.rekordok[i]))
        continue;
      Vetitett d = rekordja(i);
      // Passing g.size() excludes nothing, so the whole cover is used.
      Oszlopok l = gAlatt(g, g.size(), d.bal);
      if (!std::binary_search(l.begin(), l.end(), d.jobb) &&
          std::none_of(j.bizonyitekok.begin(), j.bizonyitekok.end(),
                       [&](const Bizonyitek &b) { return ugyanaz(b.fuggoseg, d); })) {
        Bizonyitek b{Bizonyitek::Fajta::nemKovetkezikBelole};
        b.fuggoseg = d;
        b.lezart = l;
        j.bizonyitekok.push_back(b);
      }
    }
    for (const Vetitett &d : g) {
      Oszlopok l = lezart(d.bal);
      if (!std::binary_search(l.begin(), l.end(), d.jobb)) {
        Bizonyitek b{Bizonyitek::Fajta::nemKovetkezikF};
        b.fuggoseg = d;
        b.lezart = l;
        j.bizonyitekok.push_back(b);
      }
    }
    if (!j.bizonyitekok.empty())
      return Jegy::Eredmeny::rossz;
    // Minimal: no dependency follows from the others, no left-hand name is
    // extraneous.
    for (std::size_t i = 0; i < g.size(); ++i) {
      // Leaves out dependency i by position, not by value, so if A -> B is listed twice, each copy
      // follows from the other and both are reported.
      Oszlopok l = gAlatt(g, i, g[i].bal);
      if (std::binary_search(l.begin(), l.end(), g[i].jobb)) {
        Bizonyitek b{Bizonyitek::Fajta::felesleges};
        b.fuggoseg = g[i];
        b.lezart = l;
        j.bizonyitekok.push_back(b);
        // A dependency that can go as a whole is not searched for extraneous names too.
        continue;
      }
      for (Oszlop nev : g[i].bal) {
        // Tries the left side without one name, under the whole cover including g[i] itself. With
        // A -> B and AB -> C, dropping A leaves {B}, which does not reach C, but {A} reaches B and
        // then C, so B is extraneous.
        Oszlopok x = g[i].bal;
        x.erase(std::find(x.begin(), x.end(), nev));
        // A left side of one name is left alone: an empty one is never tried.
        if (x.empty())
          continue;
        Oszlopok lx = gAlatt(g, g.size(), x);
        if (std::binary_search(lx.begin(), lx.end(), g[i].jobb)) {
          Bizonyitek b{Bizonyitek::Fajta::idegen};
          b.fuggoseg = g[i];
          b.nev = nev;
          b.lezart = lx;
          j.bizonyitekok.push_back(b);
          // One extraneous name is evidence enough for this dependency.
          break;
        }
      }
    }
    return j.bizonyitekok.empty() ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz;
  }

  // `forma` is 3 or 4. Dependency preservation is required only for 3; for BCNF it neither counts
  // against the answer nor holds up the verdict.
  Jegy::Eredmeny felbontas(Jegy &j, std::vector<Oszlopok> komponensek, int forma) {
    std::vector<Oszlop> unio;
    for (const Oszlopok &k : komponensek)
      unio.insert(unio.end(), k.begin(), k.end());
    // Coverage needs no dependencies, so a missing name makes the answer wrong even where F is
    // incomplete.
    Oszlopok hiany = kulonbseg(r, halmazza(unio));
    if (!hiany.empty()) {
      Bizonyitek b{Bizonyitek::Fajta::nemFedi};
      b.halmaz = hiany;
      j.bizonyitekok.push_back(b);
      return Jegy::Eredmeny::rossz;
    }
    if (!f.teljes)
      return Jegy::Eredmeny::nemTudni;
    const Korlatok &k = m.korlatok;
    Ellenorzes ell =
        felbontasEllenorzese(lezaro, komponensek, forma, k.komponensNev, k.elemzesMunka, k.fedes);
    // Starts the record of whether everything needed was decided; one component of unknown form is
    // enough to lose it.
    bool tudni = ell.vesztesegmentesKesz && (forma == 4 || ell.megorzesKesz);
    if (ell.vesztesegmentesKesz && !ell.vesztesegmentes)
      j.bizonyitekok.push_back({Bizonyitek::Fajta::veszteseges});
    if (forma == 3 && ell.megorzesKesz)
      for (std::size_t i : ell.elveszettek) {
        Bizonyitek b{Bizonyitek::Fajta::nemOrzi};
        b.fuggoseg = rekordja(i);
        j.bizonyitekok.push_back(b);
      }
    for (std::size_t i = 0; i < komponensek.size(); ++i) {
      int nf = ell.normalFormak[i];
      tudni = tudni && nf > 0;
      // Form 0 means the analysis did not decide, which is no evidence against the component.
      if (nf == 0 || nf >= forma)
        continue;
      Bizonyitek b{Bizonyitek::Fajta::nemFormaban};
      b.halmaz = komponensek[i];
      b.komponens = i;
      b.normalForma = nf;
      // The check above gives only the form's number, so a failing component is analysed again
      // alone to find a dependency that shows it.
      std::vector<KomponensElemzes> ke =
          halmazokElemzese(lezaro, {komponensek[i]}, k.komponensNev, k.elemzesMunka, k.fedes);
      if (ke[0].allapot == KomponensElemzes::Allapot::kesz && ke[0].vanSertes)
        b.fuggoseg = ke[0].sertes;
      j.bizonyitekok.push_back(b);
    }
    // One proven fault is enough for wrong, even if other parts were not decided; right needs all
    // of them decided.
    return !j.bizonyitekok.empty() ? Jegy::Eredmeny::rossz
           : tudni                 ? Jegy::Eredmeny::jo
                                   : Jegy::Eredmeny::nemTudni;
  }

  // A 4NF decomposition: it covers R, is lossless by the chase with both
  // kinds, and each component is in 4NF.
  Jegy::Eredmeny negyedikFelbontas(Jegy &j, const std::vector<Oszlopok> &komponensek) {
    // The masks stand for columns only when names and columns match one to one.
    if (!hf || !mindOszlop)
      return Jegy::Eredmeny::nemTudni;
    std::vector<NevHalmaz> k;
    NevHalmaz unio = 0;
    for (const Oszlopok &o : komponensek) {
      k.push_back(nevHalmaz(o));
      unio |= k.back();
    }
    // A name in no component settles the answer before the costlier chase.
    if (NevHalmaz hiany = hf->d.mind() & ~unio) {
      Bizonyitek b{Bizonyitek::Fajta::nemFedi};
      b.halmaz = oszlopai(hiany);
      j.bizonyitekok.push_back(b);
      return Jegy::Eredmeny::rossz;
    }
    const TobbKovetes t = tobbertekuKovetes(hf->d, k);
    bool tudni = t.kesz;
    if (t.kesz && !t.vesztesegmentes) {
      Bizonyitek b{Bizonyitek::Fajta::veszteseges};
      b.tobbertekuvel = true;
      j.bizonyitekok.push_back(b);
    }
    for (std::size_t i = 0; i < k.size(); ++i) {
      const Negyedik nf = negyedik(hf->d, k[i]);
      tudni = tudni && nf.kesz;
      // An undecided component adds no evidence, but through `tudni` it bars the mark from being
      // right.
      if (!nf.kesz || nf.benne)
        continue;
      Bizonyitek b{Bizonyitek::Fajta::nemNegyedik};
      b.halmaz = komponensek[i];
      b.komponens = i;
      b.tobbBal = oszlopai(nf.x);
      b.tobbJobb = oszlopai(nf.z);
      j.bizonyitekok.push_back(b);
    }
    return !j.bizonyitekok.empty() ? Jegy::Eredmeny::rossz
           : tudni                 ? Jegy::Eredmeny::jo
                                   : Jegy::Eredmeny::nemTudni;
  }

  Jegy::Eredmeny lezarasJegye(Jegy &j, const Valasz &v) {
    // The whole sets must agree. A closure holds the columns it started from, so for A -> B the
    // closure of A is {A, B}, and {B} alone does not match.
    Oszlopok l = lezart(v.x);
    if (l == v.lezart)
      return Jegy::Eredmeny::jo;
    Bizonyitek b{Bizonyitek::Fajta::lezaras};
    b.halmaz = v.x;
    b.lezart = l;
    j.bizonyitekok.push_back(b);
    return Jegy::Eredmeny::rossz;
  }

  // Members are initialized in this order, not in that of the constructor's list: f needs m,
  // lezaro needs f, and hf needs tobb, so they must stay in this sequence.
  const Magyarazat &m;
  const Feladat &f;
  Lezaro lezaro;
  Oszlopok r;
  const Megoldas::Tobbertekuek *tobb;
  // Null exactly when tobb is; the checks use it to tell whether MVDs are in play.
  const HaziFuggesek *hf;
  // Each of R's names as a column, or -1; whether each is one, and each
  // column one of them.
  std::vector<Oszlop> oszlopa;
  bool mindOszlop = false;
};

} // namespace

// Builds the empty marks. A decomposition into two components without MVDs gives ten: lossless,
// preserved, keys, R, components 1 and 2, cover, 3NF, BCNF and closure. R alone gives six.
std::vector<Jegy> kerdesei(const Megoldas &feladat) {
  const Magyarazat &m = feladat.magyarazat();
  const bool felbontas = feladat.felbontas();
  std::vector<Jegy> ki;
  if (felbontas) {
    ki.push_back({Kerdes::vesztesegmentes});
    ki.push_back({Kerdes::megorzes});
  }
  ki.push_back({Kerdes::kulcsok});
  // R's own normal form beside a decomposition's; R alone is the one
  // component, its normal form asked as component 1's.
  if (felbontas)
    ki.push_back({Kerdes::sema});
  for (std::size_t i = 0; i < (felbontas ? m.feladat.komponensek.size() : 1); ++i)
    ki.push_back({Kerdes::komponens, i});
  for (Kerdes k : {Kerdes::fedes, Kerdes::harmadik, Kerdes::bcnf})
    ki.push_back({k});
  if (feladat.hazi() && !feladat.hazi()->tobbertekuek.empty())
    ki.push_back({Kerdes::negyedik});
  // One mark takes all closure answers of a sheet, which is why jegyez merges results.
  ki.push_back({Kerdes::lezaras});
  return ki;
}

std::vector<Jegy> ertekeles(const Megoldas &feladat, const Valaszlap &lap) {
  // The marks come from the exercise, not from the sheet, so an unanswered question stays not
  // given, and an answer about a component the exercise lacks matches no mark.
  std::vector<Jegy> jegyek = kerdesei(feladat);
  Ertekelo ertekelo(feladat);
  for (const Valasz &v : lap.valaszok)
    for (Jegy &j : jegyek)
      if (j.kerdes == v.kerdes && (v.kerdes != Kerdes::komponens || j.komponens == v.komponens))
        ertekelo.jegyez(j, v);
  return jegyek;
}

std::optional<IdezettValasz> idezettValasz(const Megoldas &feladat) {
  const Importalt *hazi = feladat.hazi();
  // Tested before anything is read from the analyses, which the lines below take for granted.
  if (!hazi || hazi->idezet.empty() || !feladat.olvashato() || !feladat.magyarazott())
    return std::nullopt;
  IdezettValasz ki;
  ki.lap = valaszlap(hazi->idezet, feladat.magyarazat().feladat, hazi);
  ki.jegyek = ertekeles(feladat, ki.lap);
  return ki;
}

const char *kerdesSzava(Kerdes k) {
  switch (k) {
  case Kerdes::vesztesegmentes:
    return "lossless";
  case Kerdes::megorzes:
    return "preserved";
  case Kerdes::kulcsok:
    return "keys";
  case Kerdes::sema:
    return "R";
  case Kerdes::komponens:
    return "component";
  case Kerdes::fedes:
    return "cover";
  case Kerdes::harmadik:
    return "3NF";
  case Kerdes::bcnf:
    return "BCNF";
  case Kerdes::negyedik:
    return "4NF";
  case Kerdes::lezaras:
    return "closure";
  }
  // Only a value outside the enumeration gets here. The switch has no default, so compilers can
  // warn when a new question lacks its word.
  return "";
}

std::string kerdesNeve(const Jegy &j) {
  // Components are counted from 0 inside and from 1 for people: index 1 reads "component 2".
  return kerdesSzava(j.kerdes) + (j.kerdes == Kerdes::komponens ? " " + std::to_string(j.komponens + 1) : "");
}

const char *eredmenyNeve(Jegy::Eredmeny e) {
  switch (e) {
  case Jegy::Eredmeny::jo:
    return "right";
  case Jegy::Eredmeny::rossz:
    return "wrong";
  case Jegy::Eredmeny::nincsMegadva:
    return "not given";
  case Jegy::Eredmeny::nemTudni:
    return "not known";
  }
  return "";
}
