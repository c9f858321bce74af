/*
 * Turns the evidence behind a mark, and a whole marked answer sheet, into English text for a
 * terminal. It works in two stages: one function picks a sentence by the kind of evidence, with
 * places in braces where the exercise's own names belong, and a second fills each place from the
 * evidence and the exercise. The names used in the sentences and those tested in the filler have
 * to stay in step. The report over all marks builds on this, adding line numbers, the sheet's
 * reading errors and a score.
 */
#include "bizonyitek.h"

#include "megjelenites.h"
#include "tankonyvi.h"

#include <functional>

// Row, component and normal form numbers go straight into the sentence, as they need no exercise
// to print; everything that depends on column names is left as a place. A place may hold only
// lower-case letters and underscores, or mintaKitoltve copies it out as plain text.
std::string bizonyitekMintaja(const Bizonyitek &b) {
  using F = Bizonyitek::Fajta;
  // Worked out before the switch, so normalFormaNeve is called for each kind, including those
  // whose sentence has no normal form in it.
  const std::string forma = normalFormaNeve(b.normalForma);
  switch (b.fajta) {
  case F::teljesSor:
    return std::string(b.tobbertekuvel ? "the chase with the FDs and MVDs" : "the chase") + " makes row " +
           std::to_string(b.sor + 1) + " all distinguished ({a}): the decomposition is lossless";
  // The counterexample is added only when relacio has rows; without them the sentence stops at
  // "not lossless". The r in the wording is the name that {relation} prints.
  case F::nincsTeljesSor:
    return std::string(b.tobbertekuvel ? "the chase with the FDs and MVDs" : "the chase") +
           " ends with no row all distinguished ({a}): the decomposition is not lossless" +
           (b.relacio.empty() ? ""
            : b.tobbertekuvel
                ? "; a counterexample: {relation} satisfies the FDs and MVDs, and the join of its "
                  "projections holds {all_a}, which r lacks"
                : "; a counterexample: {relation} satisfies F, and the join of its projections "
                  "holds {all_a}, which r lacks");
  // An empty lezart stands for an unknown closure, so the sentence must not use {closure} then.
  case F::elveszett:
    if (b.lezart.empty())
      return "{dep} is lost (where Z stops is not known: the budget ran out)";
    return "{dep} is lost: Z grows from its left side to {closure}, which lacks {right}";
  case F::megorzott:
    if (b.lezart.empty())
      return "{dep} is preserved (how far Z grows is not known: the budget ran out)";
    return "{dep} is preserved: Z grows from its left side to {closure}, which holds {right}";
  case F::mindMegorzott:
    return "every dependency of F is preserved: Z grows from each left side to its right-hand name";
  case F::nincsF:
    return "{dep} is no dependency of F";
  case F::nemSzuperkulcs:
    return "{set} is no key: its closure {closure} is not all of the schema";
  // Here lezart carries the smaller key found inside the set, not a closure; the sertes case does
  // the same when normalForma is 2.
  case F::nemMinimalis:
    return "{set} is a superkey but no key: it holds the key {closure}";
  case F::hianyzoKulcs:
    return "the key {set} is missing";
  case F::sertes:
    return "{dep} breaks " + forma +
           (b.normalForma == 2   ? ": its left side is a proper part of the key {closure} and its right-hand "
                                   "name is not prime"
            : b.normalForma == 3 ? ": its left side is no superkey and its right-hand name is not prime"
                                 : ": its left side is no superkey");
  case F::formaban:
    return "it is in " + forma + ": no dependency of its projection breaks it";
  case F::nemSertes:
    return "{dep} does not break " + forma + ": in the component its left side's closure is {closure}";
  case F::nemKovetkezikBelole:
    return "{dep} of F does not follow from the answer: its left side's closure under it is {closure}";
  case F::nemKovetkezikF:
    return "{dep} does not follow from F: its left side's closure under F is {closure}";
  case F::felesleges:
    return "{dep} is redundant: under the other dependencies its left side's closure is {closure}, which "
           "holds {right}";
  case F::idegen:
    return "{name} is extraneous in {dep}: the closure of the rest of its left side is {closure}, which "
           "holds {right}";
  case F::nemFedi:
    return std::string("{set} of R ") + (b.halmaz.size() == 1 ? "is" : "are") + " in no component";
  case F::veszteseges:
    return std::string("it is not lossless: the chase") + (b.tobbertekuvel ? " with the FDs and MVDs" : "") +
           " ends with no row all distinguished ({a})";
  case F::nemOrzi:
    return "it does not preserve {dep}";
  // normalForma is the highest form the component is in, so the dependency shown breaks the next
  // one: with 2 stored, it breaks form 3. An empty left side leaves the reason out.
  case F::nemFormaban:
    return "component " + std::to_string(b.komponens + 1) + " {set} is in " + forma + " only" +
           (b.fuggoseg.bal.empty() ? ""
                                   : std::string(": {dep} breaks ") + normalFormaNeve(b.normalForma + 1));
  case F::lezaras:
    return "the closure of {set} is {closure}";
  case F::tobbSertes:
    return "{mvd} breaks 4NF: its left side is no superkey";
  case F::nemNegyedik:
    return "component " + std::to_string(b.komponens + 1) +
           " {set} is not in 4NF: {mvd} holds in it, and its left side is no superkey of it";
  }
  // The switch has no default, which lets a compiler warn about a kind without a case; a value
  // matching none gives an empty sentence.
  return "";
}

namespace {

// The sentence with each place's value; the values are not read again, so
// a name with braces in it stays as it is.
std::string mintaKitoltve(std::string_view minta, const std::function<std::string(std::string_view)> &ertek) {
  std::string ki;
  for (std::size_t i = 0; i < minta.size();) {
    // From "({a})", the bracket is copied, "a" is looked up, and copying goes on after the closing
    // brace. A brace that is unclosed, empty or around other characters is copied one character at
    // a time.
    std::size_t vege = minta[i] == '{' ? minta.find('}', i) : std::string_view::npos;
    std::size_t szo = i + 1;
    while (vege != std::string_view::npos && szo < vege &&
           ((minta[szo] >= 'a' && minta[szo] <= 'z') || minta[szo] == '_'))
      ++szo;
    if (vege == std::string_view::npos || szo != vege || vege == i + 1) {
      ki += minta[i++];
      continue;
    }
    ki += ertek(minta.substr(i + 1, vege - i - 1));
    i = vege + 1;
  }
  return ki;
}

std::string nevSzoveg(const Feladat &f, Oszlop o) {
  return terminalra(megjelenit(f.oszlopok[static_cast<std::size_t>(o)]));
}
std::string halmazSzoveg(const Feladat &f, const Oszlopok &h) {
  std::vector<std::string> nevek;
  for (Oszlop o : h)
    nevek.push_back(nevSzoveg(f, o));
  return "{" + lista(nevek, ", ") + "}";
}

} // namespace

std::string bizonyitekSzovege(const Bizonyitek &b, const Feladat &f) {
  // The counterexample over the names in the order the exercise lists them.
  auto sor = [&](const std::vector<int> &ertekek) {
    std::vector<std::string> s;
    // The values are indexed by column number but printed in elsoSorrend order, the same order as
    // the names heading {relation}, so each value stands under its name.
    for (Oszlop o : f.elsoSorrend)
      s.push_back(tankonyviSzimbolum(
          ertekek[static_cast<std::size_t>(o)], f.elsoSorrendben[static_cast<std::size_t>(o)],
          static_cast<std::int32_t>(f.komponensek.size()), f.oszlopDb(), f.gorogSzimbolumok));
    return "(" + lista(s, ", ") + ")";
  };
  return mintaKitoltve(bizonyitekMintaja(b), [&](std::string_view mi) -> std::string {
    if (mi == "dep") {
      std::vector<std::string> nevek;
      for (Oszlop o : b.fuggoseg.bal)
        nevek.push_back(nevSzoveg(f, o));
      return lista(nevek, ", ") + " -> " + nevSzoveg(f, b.fuggoseg.jobb);
    }
    if (mi == "right")
      return nevSzoveg(f, b.fuggoseg.jobb);
    if (mi == "name")
      return nevSzoveg(f, b.nev);
    if (mi == "set")
      return halmazSzoveg(f, b.halmaz);
    if (mi == "closure")
      return halmazSzoveg(f, b.lezart);
    if (mi == "mvd")
      return halmazSzoveg(f, b.tobbBal) + " ->> " + halmazSzoveg(f, b.tobbJobb);
    if (mi == "a")
      return tankonyviSzimbolum(0, 0, 1, 1, f.gorogSzimbolumok);
    // Value 0 is the distinguished symbol in each column, so a row of zeros is the tuple the join
    // adds.
    if (mi == "all_a")
      return sor(std::vector<int>(static_cast<std::size_t>(f.oszlopDb()), 0));
    // Reached by whatever place was not matched above, which among the sentences is {relation}. A
    // new place needs its own test before this point, or it prints the relation.
    std::vector<std::string> nevek, sorok;
    for (Oszlop o : f.elsoSorrend)
      nevek.push_back(nevSzoveg(f, o));
    for (const std::vector<int> &r : b.relacio)
      sorok.push_back(sor(r));
    return "r(" + lista(nevek, ", ") + ") = {" + lista(sorok, ", ") + "}";
  });
}

std::string jegyekSzovege(const Feladat &f, const Valaszlap &lap, const std::vector<Jegy> &jegyek) {
  std::string ki;
  std::size_t jo = 0, megadott = 0;
  for (const Jegy &j : jegyek) {
    jo += j.eredmeny == Jegy::Eredmeny::jo;
    // Undecided answers count as given: one right, one wrong, one undecided and one blank make
    // "right: 1 of 3 answered (the exercise asks 4)".
    megadott += j.eredmeny != Jegy::Eredmeny::nincsMegadva;
    ki += kerdesNeve(j) + ": " + eredmenyNeve(j.eredmeny);
    for (std::size_t i = 0; i < j.szovegSorSzamok.size(); ++i)
      ki += (i ? ", " : " (line ") + std::to_string(j.szovegSorSzamok[i]);
    ki += j.szovegSorSzamok.empty() ? "\n" : ")\n";
    for (const Bizonyitek &b : j.bizonyitekok)
      ki += "  - " + bizonyitekSzovege(b, f) + "\n";
  }
  for (const Valaszlap::Hiba &h : lap.hibak)
    ki += "line " + std::to_string(h.szovegSorSzam) + ":" + std::to_string(h.karakter) + ": " + h.uzenet +
          " (not marked)\n";
  // Scored over the questions answered, not those nobody asked.
  ki += "right: " + std::to_string(jo) + " of " + std::to_string(megadott) + " answered (the exercise asks " +
        std::to_string(jegyek.size()) + ")\n";
  return ki;
}
