#include "bizonyitek.h"

#include "megjelenites.h"
#include "tankonyvi.h"

namespace {

std::string nevSzoveg(const Feladat &f, Oszlop o) {
  return terminalra(megjelenit(f.oszlopok[static_cast<std::size_t>(o)]));
}
std::string halmazSzoveg(const Feladat &f, const Oszlopok &h) {
  std::vector<std::string> nevek;
  for (Oszlop o : h)
    nevek.push_back(nevSzoveg(f, o));
  return "{" + lista(nevek, ", ") + "}";
}
std::string fuggosegSzoveg(const Feladat &f, const Vetitett &d) {
  std::vector<std::string> nevek;
  for (Oszlop o : d.bal)
    nevek.push_back(nevSzoveg(f, o));
  return lista(nevek, ", ") + " -> " + nevSzoveg(f, d.jobb);
}

} // namespace

std::string bizonyitekSzovege(const Bizonyitek &b, const Feladat &f) {
  using F = Bizonyitek::Fajta;
  const std::string d = fuggosegSzoveg(f, b.fuggoseg);
  const std::string forma = normalFormaNeve(b.normalForma);
  switch (b.fajta) {
  case F::teljesSor:
    return "the chase makes row " + std::to_string(b.sor + 1) +
           " all distinguished (a): the decomposition is lossless";
  case F::nincsTeljesSor: {
    std::string ki = "the chase ends with no row all distinguished (a): the decomposition is not lossless";
    if (b.relacio.empty())
      return ki;
    // The counterexample over the names in the order the exercise lists them.
    auto sor = [&](const std::vector<int> &ertekek) {
      std::vector<std::string> s;
      for (Oszlop o : f.elsoSorrend)
        s.push_back(tankonyviSzimbolum(ertekek[static_cast<std::size_t>(o)],
                                       f.elsoSorrendben[static_cast<std::size_t>(o)],
                                       static_cast<std::int32_t>(f.komponensek.size()), f.oszlopDb()));
      return "(" + lista(s, ", ") + ")";
    };
    std::vector<std::string> nevek, sorok;
    for (Oszlop o : f.elsoSorrend)
      nevek.push_back(nevSzoveg(f, o));
    for (const std::vector<int> &r : b.relacio)
      sorok.push_back(sor(r));
    return ki + "; a counterexample: r(" + lista(nevek, ", ") + ") = {" + lista(sorok, ", ") +
           "} satisfies F, and the join of its projections holds " +
           sor(std::vector<int>(static_cast<std::size_t>(f.oszlopDb()), 0)) + ", which r lacks";
  }
  case F::elveszett:
    if (b.lezart.empty())
      return d + " is lost (where Z stops is not known: the budget ran out)";
    return d + " is lost: Z grows from its left side to " + halmazSzoveg(f, b.lezart) + ", which lacks " +
           nevSzoveg(f, b.fuggoseg.jobb);
  case F::megorzott:
    if (b.lezart.empty())
      return d + " is preserved (how far Z grows is not known: the budget ran out)";
    return d + " is preserved: Z grows from its left side to " + halmazSzoveg(f, b.lezart) +
           ", which holds " + nevSzoveg(f, b.fuggoseg.jobb);
  case F::mindMegorzott:
    return "every dependency of F is preserved: Z grows from each left side to its right-hand name";
  case F::nincsF:
    return d + " is no dependency of F";
  case F::nemSzuperkulcs:
    return halmazSzoveg(f, b.halmaz) + " is no key: its closure " + halmazSzoveg(f, b.lezart) +
           " is not all of the schema";
  case F::nemMinimalis:
    return halmazSzoveg(f, b.halmaz) + " is a superkey but no key: it holds the key " +
           halmazSzoveg(f, b.lezart);
  case F::hianyzoKulcs:
    return "the key " + halmazSzoveg(f, b.halmaz) + " is missing";
  case F::sertes:
    return d + " breaks " + forma +
           (b.normalForma == 2 ? ": its left side is a proper part of the key " + halmazSzoveg(f, b.lezart) +
                                     " and its right-hand name is not prime"
            : b.normalForma == 3 ? ": its left side is no superkey and its right-hand name is not prime"
                                 : ": its left side is no superkey");
  case F::formaban:
    return "it is in " + forma + ": no dependency of its projection breaks it";
  case F::nemSertes:
    return d + " does not break " + forma + ": in the component its left side's closure is " +
           halmazSzoveg(f, b.lezart);
  case F::nemKovetkezikBelole:
    return d + " of F does not follow from the answer: its left side's closure under it is " +
           halmazSzoveg(f, b.lezart);
  case F::nemKovetkezikF:
    return d + " does not follow from F: its left side's closure under F is " + halmazSzoveg(f, b.lezart);
  case F::felesleges:
    return d + " is redundant: under the other dependencies its left side's closure is " +
           halmazSzoveg(f, b.lezart) + ", which holds " + nevSzoveg(f, b.fuggoseg.jobb);
  case F::idegen:
    return nevSzoveg(f, b.nev) + " is extraneous in " + d + ": the closure of the rest of its left side is " +
           halmazSzoveg(f, b.lezart) + ", which holds " + nevSzoveg(f, b.fuggoseg.jobb);
  case F::nemFedi:
    return halmazSzoveg(f, b.halmaz) + " of R " + (b.halmaz.size() == 1 ? "is" : "are") + " in no component";
  case F::veszteseges:
    return "it is not lossless: the chase ends with no row all distinguished (a)";
  case F::nemOrzi:
    return "it does not preserve " + d;
  case F::nemFormaban:
    return "component " + std::to_string(b.komponens + 1) + " " + halmazSzoveg(f, b.halmaz) + " is in " +
           forma + " only" +
           (b.fuggoseg.bal.empty() ? "" : ": " + d + " breaks " + normalFormaNeve(b.normalForma + 1));
  case F::lezaras:
    return "the closure of " + halmazSzoveg(f, b.halmaz) + " is " + halmazSzoveg(f, b.lezart);
  }
  return "";
}
