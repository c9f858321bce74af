/*
 * Turns a solved exercise into one JSON document, and writes single pieces of it, such as a
 * closure, a BCNF tree or a set of marks, for callers that want just those. The document has an
 * English-keyed part from valaszokKi, which gives columns by name and counts rows, components and
 * nodes from 1, and a Hungarian-keyed part from magyarazatKi, which gives columns by number and
 * keeps the stored indexes from 0. Both write straight into one shared Json stream. Commas and
 * braces are therefore put in by hand, and each function must leave the text balanced for the
 * next.
 */
#include "dokumentum.h"

#include "bizonyitek.h"
#include "megjelenites.h"
#include "tobbertekuseg.h"

#include <algorithm>
#include <set>

namespace {

// Writes a dependency by column numbers, where balJobb writes names. An empty right side becomes
// -1, which no column index takes; otherwise the first right-hand column stands for the side.
void fuggosegKi(Json &j, const FF &f) {
  j << "{\"bal\":";
  j.szamok(f.bal) << ",\"jobb\":";
  j.szam(f.jobb.empty() ? -1 : f.jobb[0]) << "}";
}

// The words go into the document unescaped and unchanged, so they are part of its format and must
// stay plain text. The switch has no default, which lets a compiler warn when a new kind is not
// handled here.
const char *fajtaNeve(Figyelmeztetes::Fajta f) {
  switch (f) {
  case Figyelmeztetes::Fajta::szokoz:
    return "szokoz";
  case Figyelmeztetes::Fajta::szokozNemOszlop:
    return "szokozNemOszlop";
  case Figyelmeztetes::Fajta::nemOszlop:
    return "nemOszlop";
  case Figyelmeztetes::Fajta::osszefutott:
    return "osszefutott";
  case Figyelmeztetes::Fajta::nyil:
    return "nyil";
  case Figyelmeztetes::Fajta::jeloles:
    return "jeloles";
  }
  return "";
}

// Writes the relation, its projections, their join and the witnesses as one object. The join table
// is written whatever illesztesKesz says, so a reader has to look at that flag before taking the
// table as the full join.
void ellenpeldaKi(Json &j, const Ellenpelda &p) {
  j << "{\"relacio\":";
  j.tabla(p.relacio) << ",\"fuggosegDb\":";
  j.szam(static_cast<long long>(p.fuggosegDb)) << ",\"fuggosegekTeljesulnek\":";
  j.logikai(p.fuggosegekTeljesulnek) << ",\"vetuletek\":";
  j.tomb(p.vetuletek, [&](const Ellenpelda::Vetulet &v) {
    j << "{\"oszlopok\":";
    j.szamok(v.oszlopok) << ",\"sorok\":";
    j.tabla(v.sorok) << "}";
  });
  j << ",\"illesztesKesz\":";
  j.logikai(p.illesztesKesz) << ",\"illesztes\":";
  j.tabla(p.illesztes) << ",\"tanuk\":";
  j.szamok(p.tanuk) << ",\"illesztesben\":";
  j.logikai(p.illesztesben) << ",\"relacioban\":";
  j.logikai(p.relacioban) << "}";
}

// The chase's records, as the page steps through them.
// Where the exercise file's line `sor` was typed in the homework, when
// there is one: ,"typed":{"line":..,"column":..}.
void gepelveKi(Json &j, const Importalt *hazi, std::size_t sor) {
  // Nothing at all is written, not even a null, when there is no homework or it has no typed place
  // for the line. The text starts with a comma, so the caller must already have written a member
  // of the same object.
  const Importalt::Gepelt *h = hazi ? hazi->gepelve(sor) : nullptr;
  if (!h)
    return;
  j << ",\"typed\":{\"line\":";
  j.szam(static_cast<long long>(h->szovegSorSzam)) << ",\"column\":";
  j.szam(static_cast<long long>(h->karakter)) << "}";
}

// Writes bare members without the enclosing braces, so that they can follow valaszokKi's members
// in the same object. `hazi` may be null; it is only passed on to gepelveKi.
void magyarazatKi(Json &j, const Ellenorzo &e, const Magyarazat &m, const Importalt *hazi) {
  // The verdicts as text to show: ljcheck's bytes are Windows-1250.
  auto itelet = [&](std::string_view bajtok) { j.olvasva(bajtok, Kodlap::windows1250); };
  j << "\"itelet\":";
  itelet(e.eredmenye());
  j << ",\"sorDb\":";
  j.szam(m.sorDb) << ",\"oszlopDb\":";
  j.szam(m.oszlopDb) << ",\"oszlopok\":";
  // Up to and including the limit, `oszlopok` lists the names by column number. Above it,
  // `oszlopok` is null and an extra member `nevek` maps numbers to names: steps that touch columns
  // 4 and 7 give the keys "4" and "7" alone.
  if (m.oszlopDb <= m.korlatok.oszlopLista) {
    j.nevek(e.attributumLista());
  } else {
    // Too many to list: only the names that the listed steps show.
    std::set<Oszlop> lathatok;
    // The set keeps a column that many steps use from being written twice as a key, and puts the
    // keys in ascending order.
    for (const Lepes &l : m.lepesek) {
      lathatok.insert(l.rekord.bal.begin(), l.rekord.bal.end());
      lathatok.insert(l.rekord.jobb.begin(), l.rekord.jobb.end());
    }
    j << "null,\"nevek\":{";
    bool elso = true;
    for (Oszlop o : lathatok) {
      // The number indexes attributumLista just below, so anything outside the columns, such as a
      // -1, has to be passed over first. `elso` changes only after a name is written, so a skipped
      // number leaves no stray comma.
      if (o < 0 || o >= m.oszlopDb)
        continue;
      j << (elso ? "\"" : ",\"");
      j.szam(o) << "\":";
      j.nev(e.attributumLista()[static_cast<std::size_t>(o)]);
      elso = false;
    }
    j << "}";
  }
  // The order is shown with the names, and only when they are listed.
  j << ",\"sorrend\":";
  if (m.oszlopDb <= m.korlatok.oszlopLista)
    j.szamok(m.feladat.elsoSorrend);
  else
    j << "null";
  j << ",\"korlatok\":{\"tablaSor\":";
  j.szam(m.korlatok.tablaSor) << ",\"sorLista\":";
  j.szam(static_cast<long long>(m.korlatok.sorLista)) << ",\"tablaOszlop\":";
  j.szam(m.korlatok.tablaOszlop) << ",\"illesztes\":";
  j.szam(static_cast<long long>(m.korlatok.illesztes)) << "}";

  // The count comes from its own field, not from the length of the list after it, so a reader
  // should not expect the two to agree.
  j << ",\"figyelmeztetesDb\":";
  j.szam(static_cast<long long>(m.figyelmeztetesDb)) << ",\"figyelmeztetesek\":";
  j.tomb(m.figyelmeztetesek, [&](const Figyelmeztetes &f) {
    j << "{\"fajta\":\"" << fajtaNeve(f.fajta) << "\",\"szovegSor\":";
    j.szam(static_cast<long long>(f.szovegSorSzam)) << ",\"nev\":";
    j.nev(f.nev) << ",\"elso\":";
    j.nev(f.elso) << ",\"masodik\":";
    j.nev(f.masodik);
    // A mark (an arrow, a bracket) is UTF-8 or ASCII whatever the input's
    // way of reading: as text to show.
    if (f.fajta == Figyelmeztetes::Fajta::jeloles || f.fajta == Figyelmeztetes::Fajta::nyil) {
      j << ",\"jel\":";
      j.olvasva(lathato(f.nev, Kodlap::utf8), Kodlap::utf8);
    }
    j << "}";
  });

  j << ",\"rekordDb\":";
  j.szam(static_cast<long long>(m.rekordDb)) << ",\"fuggosegSzovegek\":";
  j.tomb(m.fuggosegSzovegek, [&](const FuggosegSzoveg &fs) {
    j << "{\"szam\":";
    j.szam(static_cast<long long>(fs.szam));
    gepelveKi(j, hazi, fs.szam);
    j << ",\"szoveg\":";
    j.szoveg(fs.szoveg) << ",\"rekordok\":";
    j.tomb(fs.rekordok, [&](const FuggosegSzoveg::Rekord &r) {
      j << "{\"bal\":";
      j.nevek(r.bal) << ",\"jobb\":";
      j.nev(r.jobb) << ",\"idegen\":";
      j.nevek(r.idegen) << "}";
    });
    j << "}";
  });

  j << ",\"tablaKicsi\":";
  j.logikai(m.tablaKicsi);
  // For a larger tableau these three members are left out altogether, not set to null, so a reader
  // must look at `tablaKicsi` first.
  if (m.tablaKicsi) {
    j << ",\"komponensek\":[";
    for (std::int32_t i = 0; i < m.sorDb; ++i) {
      j << (i ? "," : "");
      j.nevek(e.sorNevei(static_cast<std::size_t>(i)));
    }
    j << "],\"jelolt\":";
    j.tabla(m.jelolt) << ",\"vegso\":";
    j.tabla(m.vegso);
  }
  j << ",\"lepesek\":";
  j.tomb(m.lepesek, [&](const Lepes &l) {
    j << "{\"menet\":";
    j.szam(l.menet) << ",\"rekord\":";
    fuggosegKi(j, l.rekord);
    j << ",\"nyeresek\":";
    j.tomb(l.nyeresek, [&](const Lepes::Nyereseg &n) {
      j << "{\"oszlop\":";
      j.szam(n.oszlop) << ",\"sorok\":";
      j.szamok(n.sorok) << "}";
    });
    j << "}";
  });
  j << ",\"menetDb\":";
  j.szam(m.menetDb) << ",\"csonka\":";
  j.logikai(m.csonka) << ",\"teljesSor\":";
  j.szam(m.teljesSor) << ",\"iteletOka\":\"";
  // The opening quote is already written and the closing one follows the switch, so a case writes
  // the bare word only. The same holds for `miert` below.
  switch (iteletOka(m)) {
  case IteletOka::teljesSor:
    j << "teljesSor";
    break;
  case IteletOka::nincsSor:
    j << "nincsSor";
    break;
  case IteletOka::nincsTeljes:
    j << "nincsTeljes";
    break;
  }
  j << "\",\"elter\":";
  j.logikai(iteletekElternek(m));

  j << ",\"allasok\":";
  j.tomb(m.allasok, [&](const Allas &a) {
    j << "{\"rekord\":";
    fuggosegKi(j, a.rekord);
    j << ",\"balSorok\":";
    j.szamok(a.balSorok) << ",\"jobbSorok\":";
    j.szamok(a.jobbSorok) << ",\"miert\":\"";
    switch (a.miert()) {
    case Allas::Miert::nincsBal:
      j << "nincsBal";
      break;
    case Allas::Miert::nincsJobb:
      j << "nincsJobb";
      break;
    case Allas::Miert::marBenne:
      j << "marBenne";
      break;
    }
    j << "\"}";
  });

  j << ",\"tankonyvi\":";
  // The textbook chase is an optional second run. Its verdict appears both as the checker's own
  // wording in `itelet`, comparable with the main verdict, and as the boolean `vesztesegmentes`.
  if (!m.tankonyviFutott) {
    j << "null";
  } else {
    const Tankonyvi &t = m.tankonyvi;
    j << "{\"itelet\":";
    itelet(t.vesztesegmentes ? Ellenorzo::vesztesegmentes : Ellenorzo::nemVesztesegmentes);
    j << ",\"lepesek\":";
    j.tomb(t.lepesek, [&](const Tankonyvi::Lepes &l) {
      j << "{\"rekord\":";
      fuggosegKi(j, l.rekord);
      j << ",\"sor1\":";
      j.szam(static_cast<long long>(l.sor1)) << ",\"sor2\":";
      j.szam(static_cast<long long>(l.sor2)) << ",\"eltunik\":";
      j.szam(l.eltunik) << ",\"marad\":";
      j.szam(l.marad) << ",\"valtozott\":";
      j.szamok(l.valtozott) << "}";
    });
    j << ",\"lepesDb\":";
    j.szam(static_cast<long long>(t.lepesDb)) << ",\"vegso\":";
    j.tabla(t.vegso) << ",\"teljesSor\":";
    j.szam(t.teljesSor) << ",\"vesztesegmentes\":";
    j.logikai(t.vesztesegmentes) << ",\"szimbolumok\":[";
    // Each row's own symbol in each column, as the textbook writes it, the
    // columns counted in the order they are shown.
    for (std::int32_t i = 0; i < m.sorDb; ++i) {
      j << (i ? "," : "");
      std::vector<std::string> sor;
      // The first argument is a symbol code in which 0 is the distinguished symbol, so row i has
      // the code i + 1. The column is given by its place in the exercise's order: a column whose
      // elsoSorrendben is 0 is written as the first one, whatever its own number.
      for (Oszlop o = 0; o < m.oszlopDb; ++o)
        sor.push_back(tankonyviSzimbolum(static_cast<int>(i) + 1,
                                         m.feladat.elsoSorrendben[static_cast<std::size_t>(o)], m.sorDb,
                                         m.oszlopDb, m.feladat.gorogSzimbolumok));
      j.tomb(sor, [&](const std::string &s) { j.olvasva(s, Kodlap::utf8); });
    }
    j << "]}";
  }
  j << ",\"ellenpelda\":";
  if (m.vanEllenpelda)
    ellenpeldaKi(j, m.ellenpelda);
  else
    j << "null";
}

// Only "done" comes with keys, a normal form and a cover; for the other two states valaszokKi
// writes null in their place.
const char *allapotNeve(KomponensElemzes::Allapot a) {
  switch (a) {
  case KomponensElemzes::Allapot::kesz:
    return "done";
  case KomponensElemzes::Allapot::tulNagy:
    return "too_many_names";
  case KomponensElemzes::Allapot::keretFogyott:
    return "out_of_budget";
  }
  return "";
}

// The exercise's answers, keyed in English for scripts and graders.
// Columns by their names, and a dependency as {"left": [...], "right": ...}.
void oszlopNevek(Json &j, const Feladat &f, const std::vector<Oszlop> &oszlopok) {
  // The numbers index f.oszlopok without a range check, so a caller that uses -1 for "no column"
  // has to filter it out before coming here.
  j.nevLista(oszlopok, [&](Oszlop o) { j.nev(f.oszlopok[static_cast<std::size_t>(o)]); });
}
// Takes exactly one right-hand column, which must be a valid index too. Grouped right sides, as in
// the canonical cover, are written by the caller itself.
void balJobb(Json &j, const Feladat &f, const std::vector<Oszlop> &bal, Oszlop jobb) {
  j << "{\"left\":";
  oszlopNevek(j, f, bal);
  j << ",\"right\":";
  j.nev(f.oszlopok[static_cast<std::size_t>(jobb)]) << "}";
}

const char *fedesLepesNeve(FedesLepes::Fajta f) {
  switch (f) {
  case FedesLepes::Fajta::trivialis:
    return "trivial";
  case FedesLepes::Fajta::ismetlodo:
    return "repeated";
  case FedesLepes::Fajta::idegen:
    return "extraneous";
  case FedesLepes::Fajta::felesleges:
    return "redundant";
  }
  return "";
}

const char *szintezisLepesNeve(Szintezis::Lepes::Fajta f) {
  switch (f) {
  case Szintezis::Lepes::Fajta::csoportbol:
    return "group";
  case Szintezis::Lepes::Fajta::kulcsBenne:
    return "key_held";
  case Szintezis::Lepes::Fajta::kulcsHozzaadva:
    return "key_added";
  case Szintezis::Lepes::Fajta::elhagyva:
    return "dropped";
  }
  return "";
}

// The design questions' writer: F's minimal cover with its steps, the
// canonical cover, the 3NF synthesis and the BCNF decomposition, each
// result with its check. Components and nodes are numbered from 1, as
// people count them.
class TervezesIro {
public:
  // `fedes`: for a component's design, its projected cover, which the
  // lost dependencies index.
  TervezesIro(Json &j, const Feladat &f, const Importalt *hazi, const std::vector<Vetitett> *fedes = nullptr)
      : j(j), f(f), hazi(hazi), fedes(fedes) {}

  // Starts with a comma and writes several members, so it belongs inside an open object that
  // already has one. szintezis and bcnf write a single value instead, which is why they can also
  // stand after a key in a component's design.
  void tervezes(const Tervezes &t) {
    j << ",\"cover\":";
    // An unfinished cover still writes all three keys, as nulls, so the set of keys does not
    // depend on the outcome.
    if (!t.fedes.kesz) {
      j << "null,\"cover_steps\":null,\"canonical_cover\":null";
    } else {
      j.tomb(t.fedes.fuggosegek, [&](const Vetitett &v) { fuggoseg(v); });
      j << ",\"cover_steps\":";
      j.tomb(t.fedes.lepesek, [&](const FedesLepes &l) {
        j << "{\"kind\":\"" << fedesLepesNeve(l.fajta) << "\",\"left\":";
        nevek(l.fuggoseg.bal);
        j << ",\"right\":";
        j.nev(f.oszlopok[static_cast<std::size_t>(l.fuggoseg.jobb)]) << ",\"name\":";
        // `nev` is read as a column index only for an extraneous name, the one kind of step that
        // removes a single name from a left side.
        if (l.fajta == FedesLepes::Fajta::idegen)
          j.nev(f.oszlopok[static_cast<std::size_t>(l.nev)]);
        else
          j << "null";
        j << ",\"closure\":";
        // These two kinds rest on a closure that reaches the right side without the name or the
        // dependency removed. A trivial or repeated dependency shows itself, so it gets null.
        if (l.fajta == FedesLepes::Fajta::idegen || l.fajta == FedesLepes::Fajta::felesleges)
          nevek(l.lezart);
        else
          j << "null";
        // Brings its own leading comma and adds `line`, and `typed` where there is one, to the
        // step's object.
        sor(l.rekord);
        j << "}";
      });
      j << ",\"canonical_cover\":";
      j.tomb(t.fedes.kanonikus, [&](const Fedes::Csoport &c) {
        j << "{\"left\":";
        nevek(c.bal);
        j << ",\"right\":";
        nevek(c.jobb);
        j << "}";
      });
    }
    j << ",\"synthesis_3nf\":";
    szintezis(t.szintezis);
    j << ",\"bcnf\":";
    bcnf(t.bcnf);
  }

  void szintezis(const Szintezis &sz) {
    if (!sz.kesz) {
      j << "null";
      return;
    }
    j << "{\"components\":";
    halmazok(sz.komponensek);
    j << ",\"candidates\":";
    halmazok(sz.jeloltek);
    j << ",\"steps\":";
    // A step made from a cover group names that group, and the other kinds name a candidate, so
    // one of the two is null in every step. `inside` is for dropped candidates alone: komponens 2
    // dropped for masik 0 is written as candidate 3 inside 1.
    j.tomb(sz.lepesek, [&](const Szintezis::Lepes &l) {
      j << "{\"kind\":\"" << szintezisLepesNeve(l.fajta) << "\",\"columns\":";
      nevek(l.oszlopok);
      j << ",\"group\":";
      if (l.fajta == Szintezis::Lepes::Fajta::csoportbol)
        j.szam(static_cast<long long>(l.csoport + 1));
      else
        j << "null";
      j << ",\"candidate\":";
      if (l.fajta == Szintezis::Lepes::Fajta::csoportbol)
        j << "null";
      else
        j.szam(static_cast<long long>(l.komponens + 1));
      j << ",\"inside\":";
      if (l.fajta == Szintezis::Lepes::Fajta::elhagyva)
        j.szam(static_cast<long long>(l.masik + 1));
      else
        j << "null";
      j << "}";
    });
    j << ",\"check\":";
    ellenorzes(sz.ellenorzes);
    j << "}";
  }

  // Writes the decomposition as one value: null when it was not finished, otherwise an object with
  // the components, the split tree and the checks.
  void bcnf(const Bcnf &b) {
    if (!b.kesz) {
      j << "null";
      return;
    }
    j << "{\"components\":";
    halmazok(b.komponensek);
    // This list is written even when the preservation check was not finished; the `lost` inside
    // `check` is null in that case, so that is the one that tells "none" from "not known".
    j << ",\"lost\":";
    j.tomb(b.ellenorzes.elveszettek, [&](std::size_t r) { rekord(r); });
    j << ",\"tree\":";
    // The tree is a flat list. A split node points to its two parts by their places in this same
    // list, counted from 1: resz1 of 1 and resz2 of 2 give "parts":[2,3].
    j.tomb(b.fa, [&](const Bcnf::Csomopont &n) {
      j << "{\"columns\":";
      nevek(n.oszlopok);
      j << ",\"split\":";
      // A leaf. The return leaves only this node's lambda, so the node's closing brace has to be
      // written here as well.
      if (!n.vagott) {
        j << "null}";
        return;
      }
      j << "{\"method\":\"" << (n.vetitesNelkul ? "without_projecting" : "projection") << "\",\"by\":";
      // `valasztott` must index `sertesek` on a split node. The dependency under `by` is the same
      // one as the entry of `violations` that `chosen` counts to: valasztott 0 gives chosen 1, the
      // first entry.
      fuggoseg(n.sertesek[n.valasztott]);
      j << ",\"chosen\":";
      j.szam(static_cast<long long>(n.valasztott + 1)) << ",\"violations\":";
      j.tomb(n.sertesek, [&](const Vetitett &v) { fuggoseg(v); });
      j << ",\"parts\":[";
      j.szam(static_cast<long long>(n.resz1 + 1)) << ",";
      j.szam(static_cast<long long>(n.resz2 + 1)) << "]}}";
    });
    j << ",\"check\":";
    ellenorzes(b.ellenorzes);
    // Whether any BCNF decomposition preserves F, decided on the largest
    // sets in BCNF.
    j << ",\"any_preserving\":";
    // orzoLetezik has three outcomes: negative for undecided, 1 for yes, and 0 for no. Undecided
    // makes all three members null, and since the function returns here, the object's closing
    // brace is part of that text.
    if (b.orzoLetezik < 0) {
      j << "null,\"largest_in_bcnf\":null,\"lost_by_largest\":null}";
      return;
    }
    j.logikai(b.orzoLetezik == 1) << ",\"largest_in_bcnf\":";
    halmazok(b.legnagyobbak);
    j << ",\"lost_by_largest\":";
    j.tomb(b.orzoElveszett, [&](std::size_t r) { rekord(r); });
    j << "}";
  }

private:
  void nevek(const std::vector<Oszlop> &oszlopok) { oszlopNevek(j, f, oszlopok); }
  void halmazok(const std::vector<Oszlopok> &h) {
    j.tomb(h, [&](const Oszlopok &o) { nevek(o); });
  }
  void fuggoseg(const Vetitett &v) { balJobb(j, f, v.bal, v.jobb); }
  // `r` indexes f.rekordok, and the record leads to the line of the exercise file it came from.
  // The leading comma means it can only follow another member.
  void sor(std::size_t r) {
    std::size_t szam = f.szovegSorok[f.rekordok[r].szovegSorHanyadik].szam;
    j << ",\"line\":";
    j.szam(static_cast<long long>(szam));
    gepelveKi(j, hazi, szam);
  }
  // The same kind of number means two things. With `fedes` set it indexes a component's projected
  // cover, whose dependencies have no line of their own, so no `line` is written; without it, it
  // indexes f.rekordok. A writer built with the wrong choice would name the wrong dependencies.
  void rekord(std::size_t r) {
    if (fedes) {
      fuggoseg((*fedes)[r]);
      return;
    }
    const Feladat::Rekord &rek = f.rekordok[r];
    j << "{\"left\":";
    j.nevek(f.balNevei(rek)) << ",\"right\":";
    j.nev(f.jobbNeve(rek));
    sor(r);
    j << "}";
  }
  // Losslessness and preservation each have their own flag, so one can be known while the other is
  // null. Null means "not worked out" and must not be read as false.
  void ellenorzes(const Ellenorzes &e) {
    j << "{\"lossless\":";
    if (e.vesztesegmentesKesz)
      j.logikai(e.vesztesegmentes);
    else
      j << "null";
    j << ",\"lost\":";
    if (e.megorzesKesz)
      j.tomb(e.elveszettek, [&](std::size_t r) { rekord(r); });
    else
      j << "null";
    j << ",\"normal_forms\":";
    // One entry for each component, in the order of the components; a 0 stands for a form that was
    // not determined and becomes null.
    j.tomb(e.normalFormak, [&](int nf) {
      if (nf)
        j << "\"" << normalFormaNeve(nf) << "\"";
      else
        j << "null";
    });
    j << ",\"all_in_form\":";
    // Three outcomes again: negative is unknown, 1 is yes, and 0 is no.
    int mind = e.mindFormaban();
    if (mind < 0)
      j << "null";
    else
      j.logikai(mind == 1);
    j << "}";
  }

  // All of these are borrowed, none is copied or owned. The writer is meant to live within one
  // call, and the cover it points to must outlast it.
  Json &j;
  const Feladat &f;
  const Importalt *hazi;
  const std::vector<Vetitett> *fedes;
};

// A set of R's names of a homework with MVDs, as the exercise file writes
// each.
void haziNevek(Json &j, const Importalt &hazi, const HaziFuggesek &hf, NevHalmaz h) {
  std::vector<std::string> nevek;
  // Bit i of `h` stands for hf.nevek[i], so h = 5 gives the names at 0 and 2. A name for which
  // fajlNeve finds nothing is written as the homework has it.
  for (std::size_t i = 0; i < hf.nevek.size(); ++i)
    if (h >> i & 1)
      nevek.push_back(fajlNeve(hazi, hf.nevek[i]).value_or(hf.nevek[i]));
  j.nevek(nevek);
}

// {"left": X, "right": Y}.
void haziOldalai(Json &j, const Importalt &hazi, const HaziFuggesek &hf, NevHalmaz bal, NevHalmaz jobb) {
  // The counterpart of balJobb for name sets: here the right side is a set, as a multivalued
  // dependency needs.
  j << "{\"left\":";
  haziNevek(j, hazi, hf, bal);
  j << ",\"right\":";
  haziNevek(j, hazi, hf, jobb);
  j << "}";
}

void valaszokKi(Json &j, const Ellenorzo &e, const Magyarazat &m, const Importalt *hazi,
                const Megoldas::Tobbertekuek *tobb, const GepeltKerdesek &kerdesek) {
  // Writes the English-keyed members. A top-level key is present even when its question was not
  // asked or its search ran out of budget; the value is then null or an empty list, so scripts can
  // rely on the key. A non-null `tobb` requires a non-null `hazi`, because the name sets are
  // spelled through the homework.
  const Feladat &f = m.feladat;
  auto nev = [&](Oszlop o) { return f.oszlopok[static_cast<std::size_t>(o)]; };
  auto nevek = [&](const std::vector<Oszlop> &oszlopok) { oszlopNevek(j, f, oszlopok); };
  auto halmazok = [&](const std::vector<Oszlopok> &h) { j.tomb(h, [&](const Oszlopok &o) { nevek(o); }); };
  auto fuggoseg = [&](const Oszlopok &bal, Oszlop jobb) { balJobb(j, f, bal, jobb); };
  // The multivalued dependencies, of a homework in textbook notation that
  // gives some: D over R's names, each set of names written as the
  // exercise's own. Without them 4NF is BCNF, and no search is spent on it.
  const HaziFuggesek *hf = tobb ? &tobb->hf : nullptr;
  // This and the next helper dereference both `hazi` and `hf`, so they may be called only on paths
  // where `hf` is set.
  auto nevHalmaz = [&](NevHalmaz h) { haziNevek(j, *hazi, *hf, h); };
  auto oldalai = [&](NevHalmaz bal, NevHalmaz jobb) { haziOldalai(j, *hazi, *hf, bal, jobb); };
  // With MVDs: 4NF, its violation, and the highest form (4NF above BCNF).
  auto negyedikKi = [&](NevHalmaz s, const KomponensElemzes &ke) {
    const Negyedik nf = negyedik(hf->d, s);
    j << ",\"normal_form_with_mvds\":";
    // The form needs the component's own analysis as well as the 4NF search, while `in_4nf` needs
    // the search alone. So `normal_form_with_mvds` can be null beside a known `in_4nf`.
    const int forma =
        ke.allapot == KomponensElemzes::Allapot::kesz ? negyedikkel(ke.normalForma, hf->d, s) : -1;
    if (forma > 0)
      j << "\"" << normalFormaNeve(forma) << "\"";
    else
      j << "null";
    j << ",\"in_4nf\":";
    if (nf.kesz)
      j.logikai(nf.benne);
    else
      j << "null";
    j << ",\"violation_4nf\":";
    if (nf.kesz && !nf.benne) {
      oldalai(nf.x, nf.z);
    } else {
      j << "null";
    }
  };
  // What breaks the next form of an analysed set, or null.
  auto sertes = [&](const KomponensElemzes &ke) {
    // Null covers two cases, an unfinished analysis and a set with nothing to report; the
    // component's `status` tells them apart.
    if (ke.allapot != KomponensElemzes::Allapot::kesz || !ke.vanSertes) {
      j << "null";
      return;
    }
    j << "{\"left\":";
    nevek(ke.sertes.bal);
    j << ",\"right\":";
    j.nev(nev(ke.sertes.jobb)) << ",\"breaks\":";
    // The form broken is the one just above the highest the set is in. With normalForma 1 that is
    // form 2, and only then is a key given, since a 2NF violation is a dependency on a proper part
    // of a key.
    j << "\"" << normalFormaNeve(ke.normalForma + 1) << "\"";
    j << ",\"right_is_prime\":";
    j.logikai(ke.jobbElsodleges) << ",\"key\":";
    if (ke.normalForma == 1)
      nevek(ke.sertettKulcs);
    else
      j << "null";
    j << "}";
  };

  j << "\"version\":1,\"input\":\""
    << (m.bemenet == Magyarazat::Bemenet::ures        ? "empty"
        : m.bemenet == Magyarazat::Bemenet::nemSzoveg ? "binary"
                                                      : "text")
    << "\",\"text_encoding\":\"";
  switch (kodolasa(e.atirat())) {
  case Kodolas::ascii:
    j << "ascii";
    break;
  case Kodolas::utf8:
    j << "utf-8";
    break;
  case Kodolas::nyolcBites:
    j << "8-bit";
    break;
  }
  j << "\",\"verdict\":";
  // The verdict goes out through bajtok here, while magyarazatKi sends the same result through
  // olvasva as Windows-1250 text.
  j.bajtok(e.eredmenye()) << ",\"columns\":";
  j.nevek(f.oszlopok) << ",\"exercise_order\":";
  nevek(f.elsoSorrend);
  // The tableau's two symbols: never letters that name columns.
  j << ",\"symbols\":{\"distinguished\":";
  j.olvasva(tankonyviSzimbolum(0, 0, 1, 1, f.gorogSzimbolumok), Kodlap::utf8) << ",\"undistinguished\":";
  // An escape in a plain string literal is encoded in the compiler's execution character set. That
  // set has to be UTF-8, because the bytes are handed on as UTF-8.
  j.olvasva(f.gorogSzimbolumok ? "\u03B2" : "b", Kodlap::utf8) << "}";

  j << ",\"decomposition\":";
  // False only for a homework that says it has no decomposition; input that is not a homework
  // counts as having one.
  j.logikai(!hazi || !hazi->felbontasNelkul);
  j << ",\"components\":[";
  for (std::size_t i = 0; i < f.komponensek.size(); ++i) {
    // komponensElemzesek runs parallel to f.komponensek and must be at least as long, as both are
    // read at the same index.
    const KomponensElemzes &ke = m.komponensElemzesek[i];
    const bool kesz = ke.allapot == KomponensElemzes::Allapot::kesz;
    j << (i ? ",{\"names\":" : "{\"names\":");
    j.nevek(f.komponensek[i].nevek) << ",\"columns\":";
    nevek(f.komponensek[i].oszlopok);
    j << ",\"line\":";
    j.szam(static_cast<long long>(i + 1)) << ",\"status\":\"" << allapotNeve(ke.allapot) << "\",\"keys\":";
    if (kesz)
      halmazok(ke.kulcsok);
    else
      j << "null";
    j << ",\"normal_form\":";
    if (kesz)
      j << "\"" << normalFormaNeve(ke.normalForma) << "\"";
    else
      j << "null";
    j << ",\"violation\":";
    sertes(ke);
    // The homework's component list can be shorter than f.komponensek. The other branch writes the
    // same three keys as nulls, so the components all have the same shape.
    if (hf && i < hf->komponensek.size())
      negyedikKi(hf->komponensek[i], ke);
    else
      j << ",\"normal_form_with_mvds\":null,\"in_4nf\":null,\"violation_4nf\":null";
    j << ",\"cover\":";
    // The cover has a flag of its own: the keys and the form can be known while the projected
    // cover was not finished.
    if (kesz && ke.fedesKesz)
      j.tomb(ke.fedes, [&](const Vetitett &v) { fuggoseg(v.bal, v.jobb); });
    else
      j << "null";
    // Not in BCNF: the component decomposed on its projected dependencies.
    j << ",\"design\":";
    // Designs are kept only for some components and carry the component's number, so they are
    // looked up by it and not by position.
    auto terv = std::find_if(m.komponensTervek.begin(), m.komponensTervek.end(),
                             [&](const KomponensTerv &t) { return t.komponens == i; });
    if (terv != m.komponensTervek.end()) {
      // The lost dependencies of this design index ke.fedes. Without that argument the writer
      // would look the same numbers up among the exercise's records.
      TervezesIro iro(j, f, hazi, &ke.fedes);
      j << "{\"synthesis_3nf\":";
      iro.szintezis(terv->szintezis);
      j << ",\"bcnf\":";
      iro.bcnf(terv->bcnf);
      j << "}";
    } else {
      j << "null";
    }
    j << "}";
  }
  j << "]";

  j << ",\"mvds\":";
  if (hf)
    j.tomb(hf->d.mvd, [&](const Fuggesek::Fuggoseg &d) { oldalai(d.bal, d.jobb); });
  else
    j << "[]";
  j << ",\"lossless\":{\"verdict\":";
  // The decomposition is lossless when the chase reached a row of distinguished symbols only; a
  // negative teljesSor says that no row became complete.
  j.logikai(m.teljesSor >= 0) << ",\"textbook\":";
  // With multivalued dependencies, the textbook chase has them too.
  const bool mvdKovetes = hf && !hf->d.mvd.empty() && !hazi->felbontasNelkul;
  // An empty result for `t` to refer to, so that no copy is made. It is never read: without `tobb`
  // there is no `hf`, mvdKovetes is false, and the branches that use `t` are not taken.
  static const TobbKovetes nincs;
  const TobbKovetes &t = tobb ? tobb->kovetes : nincs;
  // The chase with MVDs takes precedence over the one with functional dependencies alone, because
  // the latter can call a decomposition lossy that the MVDs make lossless.
  if (mvdKovetes) {
    if (t.kesz)
      j.logikai(t.vesztesegmentes);
    else
      j << "null";
  } else if (m.tankonyviFutott) {
    j.logikai(m.tankonyvi.vesztesegmentes);
  } else {
    j << "null";
  }
  // That chase's steps and rows: its symbols as the listing writes them.
  j << ",\"chase_with_mvds\":";
  if (mvdKovetes) {
    const auto kompDb = static_cast<std::int32_t>(hf->komponensek.size());
    const auto n = static_cast<std::int32_t>(hf->d.n);
    // `c` is a symbol code and `o` a place in hf->nevek, which need not be the column's number in
    // f.oszlopok. The table's sizes are therefore taken from `hf` too.
    auto szimb = [&](int c, std::size_t o) {
      j.olvasva(tankonyviSzimbolum(c, static_cast<Oszlop>(o), kompDb, n, f.gorogSzimbolumok), Kodlap::utf8);
    };
    auto sor = [&](const std::vector<int> &s) {
      j << "[";
      for (std::size_t o = 0; o < s.size(); ++o) {
        j << (o ? "," : "");
        szimb(s[o], o);
      }
      j << "]";
    };
    // Caps the rows written, not the chase. `row_count` gives t.sorDb, so the list of rows can be
    // shorter than that number.
    constexpr std::size_t sorKorlat = 200;
    j << "{\"columns\":";
    nevHalmaz(hf->d.mind());
    j << ",\"finished\":";
    j.logikai(t.kesz) << ",\"complete_row\":";
    if (t.teljesSor >= 0)
      j.szam(t.teljesSor + 1);
    else
      j << "null";
    j << ",\"steps\":";
    j.tomb(t.lepesek, [&](const TobbKovetes::Lepes &l) {
      // l.fuggoseg indexes one of two lists, chosen by the kind of step. An MVD step adds a row
      // built from two others, so it writes the new row; an FD step makes two symbols of one
      // column equal, so it writes the column and the symbol before and after.
      const Fuggesek::Fuggoseg &d = l.tobberteku ? hf->d.mvd[l.fuggoseg] : hf->d.fd[l.fuggoseg];
      j << "{\"kind\":\"" << (l.tobberteku ? "mvd" : "fd") << "\",\"by\":";
      oldalai(d.bal, d.jobb);
      j << ",\"rows\":[";
      j.szam(static_cast<long long>(l.sor1 + 1)) << ",";
      j.szam(static_cast<long long>(l.sor2 + 1)) << "]";
      if (l.tobberteku) {
        j << ",\"added\":";
        j.szam(static_cast<long long>(l.ujSor + 1)) << ",\"row\":";
        sor(l.sor);
      } else {
        j << ",\"column\":";
        j.nev(fajlNeve(*hazi, hf->nevek[l.oszlop]).value_or(hf->nevek[l.oszlop])) << ",\"from\":";
        szimb(l.regi, l.oszlop);
        j << ",\"to\":";
        szimb(l.uj, l.oszlop);
      }
      j << "}";
    });
    j << ",\"more_steps\":";
    // Steps that were made but not kept: 120 made with 100 kept gives 20. lepesDb must not be
    // below the length of the list, or the unsigned subtraction would wrap round.
    j.szam(static_cast<long long>(t.lepesDb - t.lepesek.size())) << ",\"row_count\":";
    j.szam(static_cast<long long>(t.sorDb)) << ",\"rows\":[";
    for (std::size_t i = 0; i < t.sorok.size() && i < sorKorlat; ++i) {
      j << (i ? "," : "");
      sor(t.sorok[i]);
    }
    j << "]}";
  } else {
    j << "null";
  }
  j << "},\"two_components\":";
  // The shortcut for exactly two components: the decomposition is lossless when the closure of the
  // common names covers what one component has beyond the other. With another number of components
  // the test does not apply and null is written.
  if (m.vanKetKomponens) {
    const KetKomponens &k = m.ketKomponens;
    j << "{\"intersection\":";
    nevek(k.metszet);
    j << ",\"closure\":";
    nevek(k.lezart);
    j << ",\"holds_first_minus_second\":";
    j.logikai(k.elsot) << ",\"holds_second_minus_first\":";
    j.logikai(k.masodikat) << ",\"lossless\":";
    j.logikai(k.vesztesegmentes()) << "}";
  } else {
    j << "null";
  }

  const Megorzes &mo = m.megorzes;
  j << ",\"preservation\":{\"preserved\":";
  if (mo.kesz)
    j.logikai(mo.megorzi());
  else
    j << "null";
  j << ",\"lost\":";
  // Walks `megalltak` in step with the lost records, so it has to advance for each of them, also
  // for one that gets null. `megalltak` may be the shorter list; the records past its end have no
  // closure to show.
  std::size_t k = 0;
  j.tomb(mo.elveszettek, [&](std::size_t r) {
    const Feladat::Rekord &rekord = f.rekordok[r];
    j << "{\"left\":";
    j.nevek(f.balNevei(rekord)) << ",\"right\":";
    j.nev(f.jobbNeve(rekord)) << ",\"line\":";
    j.szam(static_cast<long long>(f.szovegSorok[rekord.szovegSorHanyadik].szam));
    gepelveKi(j, hazi, f.szovegSorok[rekord.szovegSorHanyadik].szam);
    j << ",\"stopped_at\":";
    if (k < mo.megalltak.size())
      nevek(mo.megalltak[k]);
    else
      j << "null";
    ++k;
    j << "}";
  });
  // How Z grew for each record, the first of them; null past the budget.
  j << ",\"steps\":";
  if (m.zNovekedesek.kesz)
    j.tomb(m.zNovekedesek.rekordok, [&](const ZNovekedes &n) {
      const Feladat::Rekord &rekord = f.rekordok[n.rekord];
      j << "{\"left\":";
      j.nevek(f.balNevei(rekord)) << ",\"right\":";
      j.nev(f.jobbNeve(rekord)) << ",\"line\":";
      j.szam(static_cast<long long>(f.szovegSorok[rekord.szovegSorHanyadik].szam));
      gepelveKi(j, hazi, f.szovegSorok[rekord.szovegSorHanyadik].szam);
      j << ",\"start\":";
      nevek(n.kezdet);
      j << ",\"in_component\":";
      // A negative `egyben` means that no single component is named for the record; otherwise the
      // component is counted from 1, so 0 is written as 1.
      if (n.egyben >= 0)
        j.szam(n.egyben + 1);
      else
        j << "null";
      j << ",\"grew\":";
      j.tomb(n.lepesek, [&](const ZNovekedes::Lepes &l) {
        j << "{\"component\":";
        j.szam(static_cast<long long>(l.komponens + 1)) << ",\"added\":";
        nevek(l.uj);
        j << "}";
      });
      j << ",\"preserved\":";
      j.logikai(n.megorzott) << "}";
    });
  else
    j << "null";
  j << "}";

  j << ",\"keys\":";
  if (m.kulcsok.kesz)
    halmazok(m.kulcsok.kulcsok);
  else
    j << "null";
  j << ",\"key_component\":";
  // A finished key search can still find no component to name, and that is the negative value;
  // null alone does not tell it from an unfinished search, but `keys` does.
  if (m.kulcsok.kesz && m.kulcsok.komponens >= 0)
    j.szam(m.kulcsok.komponens + 1);
  else
    j << "null";
  // R's own normal form, with or without a decomposition.
  const KomponensElemzes &r = m.kulcsok.semaElemzes;
  // Two conditions, since the keys of R can be complete while the analysis of its normal form
  // stopped early.
  const bool rKesz = m.kulcsok.kesz && r.allapot == KomponensElemzes::Allapot::kesz;
  j << ",\"normal_form_of_r\":";
  if (rKesz)
    j << "\"" << normalFormaNeve(r.normalForma) << "\"";
  else
    j << "null";
  j << ",\"violation_of_r\":";
  if (rKesz)
    sertes(r);
  else
    j << "null";
  // R in 4NF, and a decomposition into it, where there are MVDs to say so.
  j << ",\"fourth_nf\":";
  // The 4NF decomposition is worked out here, during writing, and not read from a stored result.
  // Each document of a homework with MVDs pays for that search again.
  if (hf && !hf->d.mvd.empty())
    negyedikFelbontasKi(j, *hazi, *hf, negyedikFelbontas(hf->d));
  else
    j << "null";

  // Built without a projected cover, so its lost dependencies are looked up among the exercise's
  // own records and come with their lines.
  TervezesIro(j, f, hazi).tervezes(m.tervezes);

  j << ",\"closure\":";
  if (kerdesek.lezaras)
    lezarasKi(j, f, *kerdesek.lezaras, hazi);
  else
    j << "null";
  j << ",\"implied\":";
  if (kerdesek.kovetkezmeny)
    kovetkezmenyKi(j, f, *kerdesek.kovetkezmeny, hazi);
  else
    j << "null";
  j << ",\"implied_with_mvds\":";
  // Needs the homework as well as the question, since the names are spelled as the exercise file
  // has them.
  if (kerdesek.tobbKovetkezmeny && hazi)
    tobbKovetkezmenyKi(j, *kerdesek.tobbKovetkezmeny, *hazi);
  else
    j << "null";
  j << ",\"equivalence\":";
  if (kerdesek.egyenertekuseg)
    egyenertekusegKi(j, f, *kerdesek.egyenertekuseg, hazi);
  else
    j << "null";
  j << ",\"all_covers\":";
  if (kerdesek.fedesek)
    fedesekKi(j, f, *kerdesek.fedesek);
  else
    j << "null";

  const Korlatok &kl = m.korlatok;
  // The limits behind many of the nulls above. The last three are fixed constants, not settings
  // from m.korlatok, so changing the settings does not move them.
  j << ",\"limits\":{\"names_in_component\":";
  j.szam(static_cast<long long>(kl.komponensNev)) << ",\"cover\":";
  j.szam(static_cast<long long>(kl.fedes)) << ",\"analysis_work\":";
  j.szam(static_cast<long long>(kl.elemzesMunka)) << ",\"kept_records\":";
  j.szam(static_cast<long long>(kl.modellRekord)) << ",\"listed\":";
  j.szam(static_cast<long long>(kl.fuggoseg)) << ",\"mvd_chase_rows\":";
  j.szam(static_cast<long long>(tobbSorKorlat)) << ",\"mvd_chase_pairs\":";
  j.szam(static_cast<long long>(tobbParKorlat)) << ",\"names_in_4nf\":";
  j.szam(static_cast<long long>(negyedikNevKorlat)) << "}";
}

} // namespace

void lezarasKi(Json &j, const Feladat &f, const Lezaras &l, const Importalt *hazi) {
  j << "{\"of\":";
  oszlopNevek(j, f, l.kezdet);
  j << ",\"closure\":";
  oszlopNevek(j, f, l.oszlopok);
  j << ",\"steps\":";
  // l.oszlopok holds the starting columns first and then one added column for each entry of
  // `okok`. With 5 columns and 3 reasons the added ones start at index 2, and i++ below pairs 2, 3
  // and 4 with the reasons in order. There may not be more reasons than columns.
  std::size_t i = l.oszlopok.size() - l.okok.size();
  j.tomb(l.okok, [&](std::size_t r) {
    const Feladat::Rekord &rekord = f.rekordok[r];
    j << "{\"added\":";
    j.nev(f.oszlopok[static_cast<std::size_t>(l.oszlopok[i++])]) << ",\"by\":";
    // A record keeps its left side as a pointer and a count; it is copied into a vector because
    // balJobb takes one.
    balJobb(j, f, std::vector<Oszlop>(f.balja(rekord), f.balja(rekord) + rekord.balDb), rekord.jobb);
    j << ",\"line\":";
    j.szam(static_cast<long long>(f.szovegSorok[rekord.szovegSorHanyadik].szam));
    gepelveKi(j, hazi, f.szovegSorok[rekord.szovegSorHanyadik].szam);
    j << "}";
  });
  j << "}";
}

// Writes the tree with no projected cover, so `b` must have its lost dependencies numbered by
// f.rekordok. A component's own decomposition, numbered by its cover, does not fit here.
void bcnfKi(Json &j, const Feladat &f, const Bcnf &b, const Importalt *hazi) {
  TervezesIro(j, f, hazi).bcnf(b);
}

// The dependency follows when its right side lies in the closure of its left side. `missing` names
// what of the right side is not reached, and the closure is written in full with its steps as the
// reason.
void kovetkezmenyKi(Json &j, const Feladat &f, const Kovetkezmeny &k, const Importalt *hazi) {
  j << "{\"left\":";
  oszlopNevek(j, f, k.lezaras.kezdet);
  j << ",\"right\":";
  oszlopNevek(j, f, k.jobb);
  j << ",\"implied\":";
  j.logikai(k.kovetkezik()) << ",\"missing\":";
  oszlopNevek(j, f, k.hianyzo);
  j << ",\"closure\":";
  lezarasKi(j, f, k.lezaras, hazi);
  j << "}";
}

void tobbKovetkezmenyKi(Json &j, const TobbKerdes &k, const Importalt &hazi) {
  const TobbKovetkezmeny &v = k.valasz;
  // The question carries its own dependencies and name table, so a bit in any of these sets means
  // a place in k.hf.nevek, not in another homework's list.
  const Fuggesek &d = k.hf.d;
  auto nevek = [&](NevHalmaz h) { haziNevek(j, hazi, k.hf, h); };
  j << "{\"kind\":\"" << (v.tobberteku ? "mvd" : "fd") << "\",\"left\":";
  nevek(v.x);
  j << ",\"right\":";
  nevek(v.y);
  j << ",\"implied\":";
  j.logikai(v.kovetkezik) << ",\"missing\":";
  nevek(v.hianyzik);
  j << ",\"basis\":";
  // `nevek` serves as the item writer itself, so the basis becomes a list of name lists, one for
  // each block.
  j.tomb(v.bazis, nevek);
  j << ",\"steps\":";
  j.tomb(v.lepesek, [&](const BazisLepes &l) {
    j << "{\"by\":";
    haziOldalai(j, hazi, k.hf, l.bal, l.jobb);
    j << ",\"from_fd\":";
    j.logikai(l.fd) << ",\"block\":";
    nevek(l.blokk);
    j << ",\"parts\":[";
    // A step cuts a block by a right side into what lies inside it and what lies outside. With
    // block 7 (names 0, 1 and 2) and right side 2 (name 1), the parts are 2 and 5. The complement
    // also sets bits beyond the names, and the block's own bits clear them again.
    nevek(l.blokk & l.jobb);
    j << ",";
    nevek(l.blokk & ~l.jobb);
    j << "]}";
  });
  j << ",\"closure\":";
  nevek(v.lezart);
  j << ",\"coalescence\":";
  // Each pair holds a name's place first and then an index into the functional dependencies, not
  // the multivalued ones.
  j.tomb(v.osszevonasok, [&](const std::pair<std::size_t, std::size_t> &o) {
    j << "{\"name\":";
    j.nev(fajlNeve(hazi, k.hf.nevek[o.first]).value_or(k.hf.nevek[o.first])) << ",\"by\":";
    haziOldalai(j, hazi, k.hf, d.fd[o.second].bal, d.fd[o.second].jobb);
    j << "}";
  });
  j << "}";
}

void negyedikFelbontasKi(Json &j, const Importalt &hazi, const HaziFuggesek &hf,
                         const NegyedikFelbontas &nf) {
  // A bare null is a full value, so the caller can write the key before it knows whether the
  // search was finished.
  if (!nf.kesz) {
    j << "null";
    return;
  }
  auto nevHalmaz = [&](NevHalmaz h) { haziNevek(j, hazi, hf, h); };
  auto oldalai = [&](NevHalmaz bal, NevHalmaz jobb) { haziOldalai(j, hazi, hf, bal, jobb); };
  // The test of R as a whole is a separate search with its own `kesz`, so it can be null although
  // the decomposition is there.
  const Negyedik r = negyedik(hf.d, hf.d.mind());
  j << "{\"r\":{\"columns\":";
  nevHalmaz(hf.d.mind());
  j << ",\"in_4nf\":";
  if (r.kesz)
    j.logikai(r.benne);
  else
    j << "null";
  j << ",\"violation_4nf\":";
  if (r.kesz && !r.benne)
    oldalai(r.x, r.z);
  else
    j << "null";
  j << "},\"components\":";
  j.tomb(nf.komponensek, [&](NevHalmaz c) { nevHalmaz(c); });
  j << ",\"steps\":";
  // Only split nodes become steps, yet `node` keeps the place in the whole tree. If node 1 splits
  // into 2 and 3, and 3 into 4 and 5, the steps are for 1 and 3, and `part_nodes` may name leaves
  // that have no step.
  std::vector<std::size_t> vagasok;
  for (std::size_t i = 0; i < nf.fa.size(); ++i)
    if (nf.fa[i].vagott)
      vagasok.push_back(i);
  j.tomb(vagasok, [&](std::size_t i) {
    const NegyedikFelbontas::Csomopont &n = nf.fa[i];
    j << "{\"node\":";
    j.szam(static_cast<long long>(i + 1)) << ",\"columns\":";
    nevHalmaz(n.oszlopok);
    j << ",\"by\":";
    oldalai(n.x, n.z);
    j << ",\"violations\":";
    j.tomb(n.sertesek, [&](const std::pair<NevHalmaz, NevHalmaz> &v) { oldalai(v.first, v.second); });
    j << ",\"chosen\":";
    j.szam(static_cast<long long>(n.valasztott + 1)) << ",\"parts\":[";
    // The parts are given twice, by their names here and by their node numbers below; resz1 and
    // resz2 must be valid places in nf.fa for a split node.
    nevHalmaz(nf.fa[n.resz1].oszlopok);
    j << ",";
    nevHalmaz(nf.fa[n.resz2].oszlopok);
    j << "],\"part_nodes\":[";
    j.szam(static_cast<long long>(n.resz1 + 1)) << ",";
    j.szam(static_cast<long long>(n.resz2 + 1)) << "]}";
  });
  j << ",\"lossless\":";
  if (nf.ellenorzes.kesz)
    j.logikai(nf.ellenorzes.vesztesegmentes);
  else
    j << "null";
  j << ",\"lost\":";
  // The entries index hf.d.fd, so the lost dependencies listed are functional ones only.
  j.tomb(nf.elveszettFd, [&](std::size_t i) { oldalai(hf.d.fd[i].bal, hf.d.fd[i].jobb); });
  j << "}";
}

// A list of covers, each a list of dependencies. `complete` goes first and must be read with the
// list: when it is false, the covers shown cannot be taken as all there are.
void fedesekKi(Json &j, const Feladat &f, const Fedesek &fs) {
  j << "{\"complete\":";
  j.logikai(fs.teljes) << ",\"covers\":";
  j.tomb(fs.fedesek, [&](const std::vector<Vetitett> &fedes) {
    j.tomb(fedes, [&](const Vetitett &v) { balJobb(j, f, v.bal, v.jobb); });
  });
  j << "}";
}

// Compares F with the typed set G in both directions. Both lists of failures are written even when
// the comparison was not finished, so two empty lists prove equivalence only if `equivalent` is
// not null.
void egyenertekusegKi(Json &j, const Feladat &f, const Egyenertekuseg &eq, const Importalt *hazi) {
  j << "{\"g\":";
  j.tomb(eq.g, [&](const Vetitett &v) { balJobb(j, f, v.bal, v.jobb); });
  j << ",\"equivalent\":";
  if (eq.kesz)
    j.logikai(eq.egyenerteku());
  else
    j << "null";
  j << ",\"not_implied_by_f\":";
  j.tomb(eq.fNemKoveti, [&](const Egyenertekuseg::Hiany &h) {
    // `melyik` indexes G here and F's records in the next list. G's dependencies have no line in
    // the exercise file, so only the next list writes `line`.
    const Vetitett &v = eq.g[h.melyik];
    j << "{\"left\":";
    oszlopNevek(j, f, v.bal);
    j << ",\"right\":";
    j.nev(f.oszlopok[static_cast<std::size_t>(v.jobb)]) << ",\"closure\":";
    oszlopNevek(j, f, h.lezart);
    j << "}";
  });
  j << ",\"not_implied_by_g\":";
  j.tomb(eq.gNemKoveti, [&](const Egyenertekuseg::Hiany &h) {
    const Feladat::Rekord &r = f.rekordok[h.melyik];
    j << "{\"left\":";
    j.nevek(f.balNevei(r)) << ",\"right\":";
    j.nev(f.jobbNeve(r)) << ",\"line\":";
    j.szam(static_cast<long long>(f.szovegSorok[r.szovegSorHanyadik].szam));
    gepelveKi(j, hazi, f.szovegSorok[r.szovegSorHanyadik].szam);
    j << ",\"closure\":";
    oszlopNevek(j, f, h.lezart);
    j << "}";
  });
  j << "}";
}

// Writes the members without the outer braces, so that a caller can put them into an object of its
// own beside others. `exercise` is left out when there is no homework, and its comma is written
// together with it to keep the start of the object valid.
void dokumentumTagjai(Json &j, const Megoldas &feladat, const GepeltKerdesek &kerdesek) {
  const Ellenorzo &e = feladat.ellenorzo();
  const Magyarazat &m = feladat.magyarazat();
  const Importalt *hazi = feladat.hazi();
  if (hazi) {
    j << "\"exercise\":";
    j.olvasva(hazi->cimke, Kodlap::utf8) << ",";
  }
  valaszokKi(j, e, m, hazi, feladat.tobbertekuek(), kerdesek);
  j << ",";
  magyarazatKi(j, e, m, hazi);
  // The input's lines as a person reads them, up to a size worth showing.
  j << ",\"bemenetSorai\":";
  // The limit is checked on the raw input, while the lines come from its transcript, so the text
  // shown can differ in length from the size tested.
  if (e.bemenet().size() <= m.korlatok.bemenetLista) {
    std::vector<std::string_view> szovegSorok;
    // The loop ends by position and not at an empty line, so blank lines within the input are
    // kept. The lines are views into the transcript, not copies, and it has to stay alive until
    // they are written.
    for (SzovegOlvaso olvaso(e.atirat()); olvaso.pozicio() < e.atirat().size();)
      szovegSorok.push_back(olvaso.kovetkezo());
    j.tomb(szovegSorok, [&](std::string_view szovegSor) { j.szoveg(szovegSor); });
  } else {
    j << "null";
  }
  j << ",\"megjelenites\":";
  j.megjelenitesek();
}

void dokumentum(std::ostream &ki, const Megoldas &feladat, const GepeltKerdesek &kerdesek) {
  Json j(ki);
  j << "{";
  dokumentumTagjai(j, feladat, kerdesek);
  j << "}\n";
  j.urit();
}

namespace {

// The words tell a script which of the other members of a piece of evidence to read. A new kind
// needs a word here and also a look at the three flags in ertekelesKi, which leave a kind they do
// not list with nulls.
const char *bizonyitekNeve(Bizonyitek::Fajta f) {
  using F = Bizonyitek::Fajta;
  switch (f) {
  case F::teljesSor:
    return "complete_row";
  case F::nincsTeljesSor:
    return "no_complete_row";
  case F::elveszett:
    return "lost";
  case F::megorzott:
    return "preserved";
  case F::mindMegorzott:
    return "all_preserved";
  case F::nincsF:
    return "not_in_f";
  case F::nemSzuperkulcs:
    return "not_superkey";
  case F::nemMinimalis:
    return "not_minimal";
  case F::hianyzoKulcs:
    return "missing_key";
  case F::sertes:
    return "violation";
  case F::formaban:
    return "in_form";
  case F::nemSertes:
    return "not_a_violation";
  case F::nemKovetkezikBelole:
    return "not_implied_by_answer";
  case F::nemKovetkezikF:
    return "not_implied_by_f";
  case F::felesleges:
    return "redundant";
  case F::idegen:
    return "extraneous";
  case F::nemFedi:
    return "not_covered";
  case F::veszteseges:
    return "lossy";
  case F::nemOrzi:
    return "not_preserved";
  case F::nemFormaban:
    return "not_in_form";
  case F::lezaras:
    return "closure";
  case F::tobbSertes:
    return "mvd_violation";
  case F::nemNegyedik:
    return "not_in_4nf";
  }
  return "";
}

// The document's word for a mark: as the CSV says it, `_` for a space.
std::string eredmenyKulcsa(Jegy::Eredmeny e) {
  std::string k = eredmenyNeve(e);
  std::replace(k.begin(), k.end(), ' ', '_');
  return k;
}

// The kind is for programs, while `message` beside it in the document carries the wording for
// people.
const char *hibaFajtaja(Valaszlap::Hiba::Fajta f) {
  using F = Valaszlap::Hiba::Fajta;
  switch (f) {
  case F::nincsKettospont:
    return "no_colon";
  case F::nincsValasz:
    return "no_answer";
  case F::igenNem:
    return "yes_or_no";
  case F::elveszettKell:
    return "lost_expected";
  case F::nemNev:
    return "not_a_name";
  case F::nincsNev:
    return "no_names";
  case F::nincsNyil:
    return "no_arrow";
  case F::nincsFuggoseg:
    return "no_dependencies";
  case F::egySertes:
    return "one_violation";
  case F::reszHiba:
    return "component_part";
  case F::nincsKomponens:
    return "no_such_component";
  case F::nemKerdes:
    return "no_question";
  case F::nincsIlyenKomponens:
    return "no_component_with_names";
  case F::megvalaszolt:
    return "answered_already";
  case F::uresLap:
    return "no_answers";
  case F::ketOlvasat:
    return "two_readings";
  case F::nincsTobberteku:
    return "no_mvds";
  case F::json:
    return "json";
  }
  return "";
}

} // namespace

void ertekelesKi(Json &j, const Feladat &f, const Valaszlap &lap, const std::vector<Jegy> &jegyek) {
  using F = Bizonyitek::Fajta;
  // Keeps a member's key in place and writes null when the set means nothing for this kind, so
  // that an unused empty set is not taken for an answer.
  auto nevekVagyNull = [&](bool van, const Oszlopok &o) {
    if (van)
      oszlopNevek(j, f, o);
    else
      j << "null";
  };
  // Counted as the marks are written, so `right` has to come after the list; written before it,
  // the number would still be 0.
  std::size_t jo = 0;
  j << "{\"marks\":";
  j.tomb(jegyek, [&](const Jegy &m) {
    jo += m.eredmeny == Jegy::Eredmeny::jo;
    j << "{\"question\":\"" << kerdesSzava(m.kerdes) << "\",\"component\":";
    if (m.kerdes == Kerdes::komponens)
      j.szam(static_cast<long long>(m.komponens + 1));
    else
      j << "null";
    // eredmenyKulcsa returns a temporary string. It lives to the end of this whole statement, so
    // the pointer from c_str is still valid when it is written.
    j << ",\"result\":\"" << eredmenyKulcsa(m.eredmeny).c_str() << "\",\"lines\":";
    j.szamok(m.szovegSorSzamok);
    j << ",\"evidence\":";
    j.tomb(m.bizonyitekok, [&](const Bizonyitek &b) {
      // These three flags say which fields of the evidence are meaningful for its kind. A field
      // that is not covered by them is written as null and its content is not looked at.
      const bool halmaz = b.fajta == F::nemSzuperkulcs || b.fajta == F::nemMinimalis ||
                          b.fajta == F::hianyzoKulcs || b.fajta == F::nemFedi || b.fajta == F::nemFormaban ||
                          b.fajta == F::lezaras || b.fajta == F::nemNegyedik;
      // For a violation a closure is given only when the form is 2; violations of other forms are
      // shown by their dependency alone.
      const bool lezart = b.fajta == F::elveszett || b.fajta == F::megorzott ||
                          b.fajta == F::nemSzuperkulcs || b.fajta == F::nemMinimalis ||
                          b.fajta == F::nemSertes || b.fajta == F::nemKovetkezikBelole ||
                          b.fajta == F::nemKovetkezikF || b.fajta == F::felesleges || b.fajta == F::idegen ||
                          b.fajta == F::lezaras || (b.fajta == F::sertes && b.normalForma == 2);
      // A component that is not in its form may come without a dependency, which an empty left
      // side shows. Null is written then, so that the unset right side is not used as a column
      // index.
      const bool fuggoseg = b.fajta == F::elveszett || b.fajta == F::megorzott || b.fajta == F::nincsF ||
                            b.fajta == F::sertes || b.fajta == F::nemSertes ||
                            b.fajta == F::nemKovetkezikBelole || b.fajta == F::nemKovetkezikF ||
                            b.fajta == F::felesleges || b.fajta == F::idegen || b.fajta == F::nemOrzi ||
                            (b.fajta == F::nemFormaban && !b.fuggoseg.bal.empty());
      j << "{\"kind\":\"" << bizonyitekNeve(b.fajta) << "\",\"text\":";
      // The sentence still has its places, such as {dep} and {closure}; the members after it carry
      // the values, so a reader can put in names of its own.
      j.bajtok(bizonyitekMintaja(b)) << ",\"set\":";
      nevekVagyNull(halmaz, b.halmaz);
      // A closure never empty but where it was not worked out.
      j << ",\"closure\":";
      nevekVagyNull(lezart && !b.lezart.empty(), b.lezart);
      j << ",\"dependency\":";
      if (fuggoseg)
        balJobb(j, f, b.fuggoseg.bal, b.fuggoseg.jobb);
      else
        j << "null";
      j << ",\"component\":";
      if (b.fajta == F::nemFormaban || b.fajta == F::nemNegyedik)
        j.szam(static_cast<long long>(b.komponens + 1));
      else
        j << "null";
      j << ",\"mvd\":";
      // Here the sides are lists of column numbers and not bit sets, so they go through
      // oszlopNevek and need no homework.
      if (b.fajta == F::tobbSertes || b.fajta == F::nemNegyedik) {
        j << "{\"left\":";
        oszlopNevek(j, f, b.tobbBal);
        j << ",\"right\":";
        oszlopNevek(j, f, b.tobbJobb);
        j << "}";
      } else {
        j << "null";
      }
      j << ",\"with_mvds\":";
      j.logikai(b.tobbertekuvel);
      j << ",\"row\":";
      if (b.fajta == F::teljesSor)
        j.szam(static_cast<long long>(b.sor + 1));
      else
        j << "null";
      j << ",\"form\":";
      // A normalForma of 0 means that no form belongs to this piece of evidence.
      if (b.normalForma)
        j << "\"" << normalFormaNeve(b.normalForma) << "\"";
      else
        j << "null";
      j << ",\"name\":";
      if (b.fajta == F::idegen)
        j.nev(f.oszlopok[static_cast<std::size_t>(b.nev)]);
      else
        j << "null";
      // The counterexample over the names in the order the exercise lists
      // them, each value as the textbook's symbol.
      j << ",\"relation\":";
      if (b.relacio.empty()) {
        j << "null";
      } else {
        // A row is stored by column number but written in the exercise's order. With elsoSorrend
        // 2, 0, 1 the first value written is sor[2], and its symbol is given the place
        // elsoSorrendben[2], which is 0.
        j.tomb(b.relacio, [&](const std::vector<int> &sor) {
          j.tomb(f.elsoSorrend, [&](Oszlop o) {
            j.olvasva(tankonyviSzimbolum(
                          sor[static_cast<std::size_t>(o)], f.elsoSorrendben[static_cast<std::size_t>(o)],
                          static_cast<std::int32_t>(f.komponensek.size()), f.oszlopDb(), f.gorogSzimbolumok),
                      Kodlap::utf8);
          });
        });
      }
      j << "}";
    });
    j << "}";
  });
  j << ",\"errors\":";
  // Lines that could not be read are listed apart from the marks and do not enter the score.
  j.tomb(lap.hibak, [&](const Valaszlap::Hiba &h) {
    j << "{\"line\":";
    j.szam(static_cast<long long>(h.szovegSorSzam)) << ",\"column\":";
    j.szam(static_cast<long long>(h.karakter)) << ",\"kind\":\"" << hibaFajtaja(h.fajta) << "\",\"name\":";
    j.olvasva(h.nev, Kodlap::utf8) << ",\"other\":";
    j.olvasva(h.masik, Kodlap::utf8) << ",\"message\":";
    j.olvasva(h.uzenet, Kodlap::utf8) << "}";
  });
  // `asked` is the number of marks, so questions without a mark do not count: three right among
  // five marks gives 3 and 5, however many lines were not read.
  j << ",\"right\":";
  j.szam(static_cast<long long>(jo)) << ",\"asked\":";
  j.szam(static_cast<long long>(jegyek.size())) << "}";
}
