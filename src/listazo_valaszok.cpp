/*
 * Turns the analysis results in m into the listing's answers, and holds the small text builders
 * for sets, dependencies and records that those answers share. kivonatKi() gives the short form of
 * several questions, while megorzesKi(), normalFormakKi() and kulcsokKi() write them out at
 * length. The answers to questions about implication, closure, covers and equivalence take their
 * result as an argument instead. Numbers in the data count from zero, and components are shown
 * from one.
 */
#include "listazo.h"

#include <algorithm>
#include <optional>

#include "tobbertekuseg.h"

// The names keep the order they are given in; nothing is sorted and no duplicate is removed here,
// so the caller decides how the set reads.
std::string Listazo::halmaz(const std::vector<Oszlop> &oszlopok) const {
  std::vector<std::string> nevek;
  for (Oszlop o : oszlopok)
    nevek.push_back(oszlopNev(o));
  return "{" + lista(nevek, ", ") + "}";
}

std::string Listazo::halmazok(const std::vector<Oszlopok> &h) const {
  std::vector<std::string> szovegek;
  for (const Oszlopok &o : h)
    szovegek.push_back(halmaz(o));
  return lista(szovegek, ", ");
}

std::string Listazo::fuggoseg(const std::vector<Oszlop> &bal, Oszlop jobb) const {
  std::vector<std::string> nevek;
  for (Oszlop o : bal)
    nevek.push_back(oszlopNev(o));
  return lista(nevek, ", ") + " -> " + oszlopNev(jobb);
}

std::string Listazo::sorNeve(std::size_t szam) const {
  const Importalt::Gepelt *h = hazi ? hazi->gepelve(szam) : nullptr;
  if (!h)
    return "line " + std::to_string(szam);
  return std::to_string(h->szovegSorSzam) + ":" + std::to_string(h->karakter) + " (file line " +
         std::to_string(szam) + ")";
}

std::string Listazo::fuggoseg(const Oszlopok &bal, const Oszlopok &jobb) const {
  std::vector<std::string> b, j;
  for (Oszlop o : bal)
    b.push_back(oszlopNev(o));
  for (Oszlop o : jobb)
    j.push_back(oszlopNev(o));
  return lista(b, ", ") + " -> " + lista(j, ", ");
}

// balja() points at the first of balDb column numbers lying side by side, so the left side is
// copied from that range into a vector, which also selects the overload with a single right-hand
// column.
std::string Listazo::rekordSzoveg(std::size_t r) const {
  const Feladat::Rekord &rekord = m.feladat.rekordok[r];
  return sorNeve(m.feladat.szovegSorok[rekord.szovegSorHanyadik].szam) + ": " +
         fuggoseg(std::vector<Oszlop>(m.feladat.balja(rekord), m.feladat.balja(rekord) + rekord.balDb),
                  rekord.jobb);
}

std::string Listazo::komponensCim(std::size_t i) const {
  return "component " + std::to_string(i + 1) + " " + halmaz(m.feladat.komponensek[i].oszlopok);
}

// The other questions in a few lines each.
void Listazo::kivonatKi() {
  const Feladat &f = m.feladat;
  ki << "\nThe other questions";
  if (!keres.megorzes || !keres.normalFormak || !keres.kulcsok)
    ki << " (--all shows the steps)";
  ki << ":\n";
  // The closure of the shared columns decides this case. For {A, B} and {B, C} with B -> C, the
  // intersection {B} has the closure {B, C}, which holds R2 - R1 = {C}: lossless. If both
  // differences are held, only the first is mentioned.
  if (m.vanKetKomponens) {
    const KetKomponens &k = m.ketKomponens;
    ki << "  Two components: R1 \xE2\x88\xA9 R2 = " << halmaz(k.metszet) << ", its closure "
       << halmaz(k.lezart)
       << (k.elsot       ? " holds R1 - R2"
           : k.masodikat ? " holds R2 - R1"
                         : " holds neither R1 - R2 nor R2 - R1")
       << ": " << (k.vesztesegmentes() ? "lossless" : "not lossless") << ", as the textbook chase decides.\n";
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
  // Only this many components are described, and the rest are counted at the end of the line, so
  // that a large exercise keeps the summary short.
  const std::size_t listazott = std::min(f.komponensek.size(), m.korlatok.sorLista);
  // With MVDs, 4NF above BCNF, as the marker asks it.
  const HaziFuggesek *hf = tobb ? &tobb->hf : nullptr;
  for (std::size_t i = 0; i < listazott; ++i) {
    const KomponensElemzes &ke = m.komponensElemzesek[i];
    ki << (i ? "; " : " ") << komponensCim(i) << ": ";
    // -1 marks an analysis that did not finish, and is chosen first because normalForma is
    // meaningful only after a finished one. With multivalued dependencies, negyedikkel() works
    // from that form and the component's name set.
    const int forma = ke.allapot != KomponensElemzes::Allapot::kesz ? -1
                      : hf && i < hf->komponensek.size()
                          ? negyedikkel(ke.normalForma, hf->d, hf->komponensek[i])
                          : ke.normalForma;
    if (forma > 0)
      ki << normalFormaNeve(forma);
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
  if (const std::string forma = semaFormaja(); !forma.empty())
    ki << "  R's normal form: " << forma << "\n";
}

void Listazo::megorzesKi() {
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
  // megalltak runs parallel to elveszettek but may be shorter, so a lost record without a stored Z
  // is still listed, just without the place where it stopped.
  for (std::size_t i = 0; i < mo.elveszettek.size(); ++i) {
    ki << "  lost: " << rekordSzoveg(mo.elveszettek[i]);
    if (i < mo.megalltak.size())
      ki << "; Z stopped at " << halmaz(mo.megalltak[i]);
    ki << "\n";
  }
  const ZNovekedesek &zn = m.zNovekedesek;
  if (zn.rekordok.empty())
    return;
  ki << "  Z step by step" << (zn.rekordok.size() == m.korlatok.fuggoseg ? " (the first records)" : "")
     << ":\n";
  for (const ZNovekedes &n : zn.rekordok) {
    ki << "    " << rekordSzoveg(n.rekord) << ": ";
    // A non-negative egyben is the component that holds all the record's names, and there are no
    // growth steps to show then.
    if (n.egyben >= 0) {
      ki << "all its names in component " << n.egyben + 1 << ": preserved\n";
      continue;
    }
    ki << "Z = " << halmaz(n.kezdet);
    // Each step lists only the names that are new in Z. For A -> C with A -> B and B -> C over {A,
    // B} and {B, C}, Z starts as {A}, component 1 adds {B} and component 2 adds {C}, so the record
    // is preserved.
    for (const ZNovekedes::Lepes &l : n.lepesek)
      ki << "; component " << l.komponens + 1 << " adds " << halmaz(l.uj);
    if (n.lepesek.empty())
      ki << "; no component adds a name";
    ki << (n.megorzott ? ": preserved\n" : ": lost\n");
  }
  if (!zn.kesz)
    ki << "    (the rest not known: the budget ran out)\n";
}

void Listazo::normalFormakKi() {
  ki << "\nComponents: keys, projected dependencies (a minimal cover) and normal form:\n";
  for (std::size_t i = 0; i < m.komponensElemzesek.size(); ++i) {
    const KomponensElemzes &ke = m.komponensElemzesek[i];
    ki << "  " << komponensCim(i) << ":\n";
    // Both unfinished states skip to the next component before its keys, cover and form are read,
    // and each states its own limit.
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
    ki << lista(fedes, "; ") << "\n    normal form: " << formaSzoveg(ke) << "\n";
  }
}

std::string Listazo::formaSzoveg(const KomponensElemzes &ke) const {
  std::string s = normalFormaNeve(ke.normalForma);
  if (!ke.vanSertes)
    return s;
  const std::string bal = halmaz(ke.sertes.bal), jobb = oszlopNev(ke.sertes.jobb);
  s += std::string(", not ") + normalFormaNeve(ke.normalForma + 1) + ": " +
       fuggoseg(ke.sertes.bal, ke.sertes.jobb) + " holds, and ";
  // The reason depends on which form fails. At form 1 part of a key determines a non-prime name:
  // with the key {A, B} and B -> C, {B} is a proper part of the key. Above it the left side is no
  // superkey; when the right side is prime, that alone is the reason, and the remark on primeness
  // is left out.
  if (ke.normalForma == 1)
    return s + bal + " is a proper part of the key " + halmaz(ke.sertettKulcs) + "; " + jobb +
           " is not prime";
  return s + bal + " is not a superkey of " + halmaz(ke.oszlopok) +
         (ke.jobbElsodleges ? "" : "; " + jobb + " is not prime");
}

// R's own normal form beside a decomposition's (R and F alone: R is the
// one component, said with it); empty when it is not known.
std::string Listazo::semaFormaja() const {
  // The empty string means "leave the line out", and callers test for it. Both the key search and
  // the analysis of R as a whole must have finished.
  const KomponensElemzes &r = m.kulcsok.semaElemzes;
  if ((hazi && hazi->felbontasNelkul) || keres.csakKert || !m.kulcsok.kesz ||
      r.allapot != KomponensElemzes::Allapot::kesz)
    return "";
  return formaSzoveg(r);
}

void Listazo::kulcsokKi() {
  ki << "\nKeys of R " << halmaz(m.feladat.elsoSorrend) << ":\n";
  if (!m.kulcsok.kesz) {
    ki << "  not known: the search ran out of its budget (" << m.korlatok.elemzesMunka << " steps)\n";
    return;
  }
  for (const Oszlopok &k : m.kulcsok.kulcsok)
    ki << "  " << halmaz(k) << "\n";
  // komponens is negative when no component holds a key; otherwise it is a zero-based index, so 0
  // is a valid answer and the test has to include it.
  if (m.kulcsok.komponens >= 0)
    ki << "  " << komponensCim(static_cast<std::size_t>(m.kulcsok.komponens)) << " holds one\n";
  else
    ki << "  no component holds one\n";
  if (const std::string forma = semaFormaja(); !forma.empty())
    ki << "  R's normal form: " << forma << "\n";
}

void Listazo::kovetkezmenyKi(const Kovetkezmeny &k) {
  ki << "\nIs " << fuggoseg(k.lezaras.kezdet, k.jobb) << " implied by F?";
  // The closure is printed before the verdict because the verdict's "It" refers to the closure
  // line that lezarasKi() ends with.
  lezarasKi(k.lezaras);
  ki << "  "
     << (k.kovetkezik() ? "It holds " + halmaz(k.jobb) + ": implied.\n"
                        : "It lacks " + halmaz(k.hianyzo) + ": not implied.\n");
}

void Listazo::fedesekKi(const Fedesek &fs) {
  ki << "\nEvery minimal cover that the choices reach (which extraneous name goes first, which\n"
        "redundant dependency), each in the order of its names; "
     << (fs.teljes ? "all of them" : "the first ones: the search stopped at its limit") << ":\n";
  for (std::size_t i = 0; i < fs.fedesek.size(); ++i) {
    std::vector<std::string> fedes;
    for (const Vetitett &v : fs.fedesek[i])
      fedes.push_back(vetitett(v));
    ki << "  " << i + 1 << ". " << (fedes.empty() ? "empty" : lista(fedes, "; ")) << "\n";
  }
}

void Listazo::egyenertekusegKi(const Egyenertekuseg &eq) {
  std::vector<std::string> g;
  for (const Vetitett &v : eq.g)
    g.push_back(vetitett(v));
  ki << "\nIs F equivalent to G = {" << lista(g, "; ") << "}?\n";
  if (!eq.kesz) {
    ki << "  not known: the budget ran out (" << m.korlatok.elemzesMunka << " steps)\n";
    return;
  }
  if (eq.fNemKoveti.empty())
    ki << "  F implies every dependency of G\n";
  // In the two lists melyik means different things: here it indexes eq.g, and in gNemKoveti it
  // indexes F's records. With F = {A -> B} and G = {A -> B, B -> C}, this loop reports B -> C,
  // since {B}+ = {B} lacks C, and the other list stays empty.
  for (const Egyenertekuseg::Hiany &h : eq.fNemKoveti)
    ki << "  G's " << vetitett(eq.g[h.melyik]) << " is not implied by F: " << halmaz(eq.g[h.melyik].bal)
       << "+ = " << halmaz(h.lezart) << " lacks " << oszlopNev(eq.g[h.melyik].jobb) << "\n";
  if (eq.gNemKoveti.empty())
    ki << "  G implies every record of F\n";
  for (const Egyenertekuseg::Hiany &h : eq.gNemKoveti) {
    const Feladat::Rekord &r = m.feladat.rekordok[h.melyik];
    // The record's left side is only a pointer and a count, so it is gathered into a set before it
    // can be shown.
    Oszlopok x;
    x.beallit(m.feladat.balja(r), m.feladat.balja(r) + r.balDb);
    ki << "  " << rekordSzoveg(h.melyik) << " is not implied by G: " << halmaz(x)
       << "+ under G = " << halmaz(h.lezart) << " lacks " << oszlopNev(r.jobb) << "\n";
  }
  ki << (eq.egyenerteku() ? "  Equivalent: each implies the other.\n" : "  Not equivalent.\n");
}

void Listazo::lezarasKi(const Lezaras &l) {
  ki << "\nClosure of " << halmaz(l.kezdet) << ":\n";
  // l.oszlopok holds the starting columns followed by one column for each entry of okok, in the
  // order they were added. With three columns and two reasons, kezdet is 1, so reason 0 explains
  // column 1 and reason 1 explains column 2. oszlopok must never be the shorter list, or the
  // subtraction would wrap.
  const std::size_t kezdet = l.oszlopok.size() - l.okok.size();
  for (std::size_t i = 0; i < l.okok.size(); ++i)
    ki << "  " << rekordSzoveg(l.okok[i]) << " adds " << oszlopNev(l.oszlopok[kezdet + i]) << "\n";
  if (l.okok.empty())
    ki << "  no record adds anything\n";
  // The steps above rely on the order of discovery, so the conversion to a set is made on a
  // separate value, for the final line only.
  const Oszlopok rendezett = halmazza(l.oszlopok);
  ki << "  " << halmaz(l.kezdet) << "+ = " << halmaz(rendezett) << "\n";
}
