#include "feladatlap.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <tuple>

#include "jelsor.h"
#include "megjelenites.h"
#include "tobbertekuseg.h"

namespace {

using Fajta = Importalt::Uzenet::Fajta;

// ---- A sheet's exercises ---------------------------------------------------

bool szamjegyek(const std::u32string &szo) {
  return !szo.empty() && std::all_of(szo.begin(), szo.end(), [](char32_t c) { return c >= '0' && c <= '9'; });
}

// The words that head an exercise before its number, in any case.
bool kulcsszo(std::u32string szo) {
  for (char32_t &c : szo)
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      c += 0x20;
  static const std::u32string szavak[] = {U"exercise",   U"problem",          U"task",
                                          U"question",   U"example",          U"feladat",
                                          U"p\u00E9lda", U"k\u00E9rd\u00E9s", U"ex"};
  return std::find(std::begin(szavak), std::end(szavak), szo) != std::end(szavak);
}

// The heading at the start of a line at token `i` (1., 2), (3), a),
// Exercise 4:, Feladat 5.): how many tokens it takes, with its label; 0
// when there is none. A heading is never followed by an arrow: (A) -> B is
// a dependency.
std::size_t fejlec(const std::vector<Token> &t, std::size_t i, std::u32string &cimke) {
  auto jelolo = [&](std::size_t k) {
    return van(t, k, Jel::szo) &&
           (szamjegyek(t[k].szoveg) ||
            (t[k].szoveg.size() == 1 && t[k].szoveg[0] >= 'a' && t[k].szoveg[0] <= 'z'));
  };
  auto zaroJel = [&](std::size_t k) { return van(t, k, Jel::zaro) && t[k].szoveg == U")"; };
  auto vege = [&](std::size_t k) { return van(t, k, Jel::pont) || zaroJel(k) || van(t, k, Jel::egyenlo); };
  std::size_t db = 0;
  if (van(t, i, Jel::szo) && kulcsszo(t[i].szoveg) && jelolo(i + 1)) {
    cimke = t[i].szoveg + U" " + t[i + 1].szoveg;
    db = vege(i + 2) ? 3 : 2;
  } else if (van(t, i, Jel::nyito) && t[i].szoveg == U"(" && jelolo(i + 1) && zaroJel(i + 2)) {
    cimke = t[i + 1].szoveg;
    db = 3;
  } else if (jelolo(i) && (van(t, i + 1, Jel::pont) || zaroJel(i + 1) ||
                           (szamjegyek(t[i].szoveg) && van(t, i + 1, Jel::egyenlo)))) {
    cimke = t[i].szoveg;
    db = 2;
  }
  return db && !van(t, i + db, Jel::nyil) ? db : 0;
}

// A line that gives a schema: R(...), R = ..., r: ... (R1 numbers a component).
bool semaSor(const std::vector<Token> &t, std::size_t i) {
  return van(t, i, Jel::szo) && semaNev(t[i].szoveg) &&
         ((van(t, i + 1, Jel::nyito) && t[i + 1].zarojel == '(') || van(t, i + 1, Jel::egyenlo));
}

struct Szakasz {
  std::size_t eleje, vege;
  std::u32string cimke;
};

// Whether [eleje, vege) gives a schema, F or a decomposition: a schema
// line, or a name before "=" outside brackets (F =, rho =, D =). What a
// heading heads without one is a sub-question of the exercise before it.
bool adFeladatot(const std::vector<Token> &t, std::size_t eleje, std::size_t vege) {
  std::size_t melyseg = 0;
  for (std::size_t i = eleje; i < vege; ++i) {
    if (melyseg == 0 && (semaSor(t, i) || (t[i].jel == Jel::szo && i + 1 < vege &&
                                           van(t, i + 1, Jel::egyenlo) && t[i + 1].szoveg == U"=")))
      return true;
    if (t[i].jel == Jel::nyito)
      ++melyseg;
    else if (t[i].jel == Jel::zaro && melyseg > 0)
      --melyseg;
  }
  return false;
}

// A sub-question's label: a letter or a small roman numeral, lowercase.
bool alkerdesJel(const std::u32string &szo) {
  static const std::u32string romaiak[] = {U"i",  U"ii",  U"iii",  U"iv", U"v",
                                           U"vi", U"vii", U"viii", U"ix", U"x"};
  return (szo.size() == 1 && szo[0] >= 'a' && szo[0] <= 'z') ||
         std::find(std::begin(romaiak), std::end(romaiak), szo) != std::end(romaiak);
}

// How many tokens a sub-question's label at `i` takes: a), (b), ii), and c.
// where a line starts; 0 for none. "(b)" right after a name is a
// relation's list, R(b), and a label is never followed by an arrow.
std::size_t alkerdesHossz(const std::vector<Token> &t, std::size_t i) {
  auto zaro = [&](std::size_t k) { return van(t, k, Jel::zaro) && t[k].szoveg == U")"; };
  auto jel = [&](std::size_t k) { return van(t, k, Jel::szo) && alkerdesJel(t[k].szoveg); };
  std::size_t db = 0;
  if (van(t, i, Jel::nyito) && t[i].szoveg == U"(" && jel(i + 1) && zaro(i + 2)) {
    const bool nevUtan = i > 0 && t[i - 1].jel == Jel::szo && t[i - 1].szovegSorSzam == t[i].szovegSorSzam &&
                         t[i - 1].karakter + t[i - 1].szoveg.size() == t[i].karakter;
    db = nevUtan ? 0 : 3;
  } else if (jel(i) && zaro(i + 1) && !(i > 0 && van(t, i - 1, Jel::nyito))) {
    db = 2;
  } else if (jel(i) && van(t, i + 1, Jel::pont) && (i == 0 || t[i - 1].jel == Jel::ujSor)) {
    db = 2;
  }
  return db && !van(t, i + db, Jel::nyil) ? db : 0;
}

// The exercises of a sheet as runs of tokens: from each heading to the
// next; with no heading, from each schema line that follows a whole
// exercise (a schema and something more). What stands before the first
// heading is a run of its own, with no label.
std::vector<Szakasz> szakaszok(const std::vector<Token> &t) {
  std::vector<Szakasz> ki;
  std::vector<std::pair<std::size_t, std::size_t>> fejlecek; // where, how long
  std::vector<std::u32string> cimkek;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i == 0 || t[i - 1].jel == Jel::ujSor) {
      std::u32string cimke;
      if (std::size_t db = fejlec(t, i, cimke)) {
        fejlecek.push_back({i, db});
        cimkek.push_back(cimke);
      }
    }
  // A letter whose line asks something and gives no notation labels a
  // sub-question (a) Find the keys.), never an exercise; and a heading
  // heads an exercise only where a schema, F or a decomposition follows it
  // before the next: the rest stays in the exercise above as its question.
  auto elhagy = [&](auto alkerdes) {
    std::vector<std::pair<std::size_t, std::size_t>> tartott;
    std::vector<std::u32string> tartottCimkek;
    for (std::size_t k = fejlecek.size(); k-- > 0;)
      if (!alkerdes(k, tartott.empty() ? t.size() : tartott.back().first)) {
        tartott.push_back(fejlecek[k]);
        tartottCimkek.push_back(cimkek[k]);
      }
    fejlecek.assign(tartott.rbegin(), tartott.rend());
    cimkek.assign(tartottCimkek.rbegin(), tartottCimkek.rend());
  };
  elhagy([&](std::size_t k, std::size_t) {
    const std::size_t eleje = fejlecek[k].first + fejlecek[k].second;
    std::size_t sorVege = eleje;
    while (sorVege < t.size() && t[sorVege].jel != Jel::ujSor)
      ++sorVege;
    return alkerdesJel(cimkek[k]) && sorVege > eleje && !adFeladatot(t, eleje, sorVege);
  });
  elhagy([&](std::size_t k, std::size_t vege) {
    return !adFeladatot(t, fejlecek[k].first + fejlecek[k].second, vege);
  });
  if (!fejlecek.empty()) {
    ki.push_back({0, fejlecek[0].first, U""});
    for (std::size_t k = 0; k < fejlecek.size(); ++k)
      ki.push_back({fejlecek[k].first + fejlecek[k].second,
                    k + 1 < fejlecek.size() ? fejlecek[k + 1].first : t.size(), cimkek[k]});
    return ki;
  }
  std::size_t eleje = 0, melyseg = 0;
  bool vanSema = false, vanMas = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (melyseg == 0 && (i == 0 || t[i - 1].jel == Jel::ujSor) && t[i].jel != Jel::ujSor) {
      if (semaSor(t, i)) {
        if (vanSema && vanMas) {
          ki.push_back({eleje, i, U""});
          eleje = i;
          vanMas = false;
        }
        vanSema = true;
        // An exercise on one line, R(...), F = {...}, rho = {...}: its F
        // or decomposition is the something more.
        std::size_t sorVege = i;
        while (sorVege < t.size() && t[sorVege].jel != Jel::ujSor)
          ++sorVege;
        vanMas = vanMas || adFeladatot(t, i + 2, sorVege);
      } else {
        vanMas = true;
      }
    }
    if (t[i].jel == Jel::nyito)
      ++melyseg;
    else if (t[i].jel == Jel::zaro && melyseg > 0)
      --melyseg;
  }
  ki.push_back({eleje, t.size(), U""});
  return ki;
}

// ---- What is not notation --------------------------------------------------

// The tokens that are notation: question text (two words or more in a row
// outside brackets and beside no arrow, one of them a lowercase word; or
// words before a question mark), a heading word before a colon that ends a
// line or comes before a label, and a full stop or question mark that ends
// something. Each run skipped that is more than a letter is said.
std::vector<Token> jelolesek(const std::vector<Token> &t, Importalt &ki) {
  // A hyphen between two words with no space on either side joins them
  // (dependency-preserving); A-B is an arrow half typed only in notation.
  auto kotojel = [&](std::size_t k) {
    return k > 0 && k + 1 < t.size() && t[k].jel == Jel::majdnem && t[k].szoveg == U"-" &&
           t[k - 1].jel == Jel::szo && t[k + 1].jel == Jel::szo &&
           t[k - 1].szovegSorSzam == t[k].szovegSorSzam && t[k + 1].szovegSorSzam == t[k].szovegSorSzam &&
           t[k - 1].karakter + t[k - 1].szoveg.size() == t[k].karakter &&
           t[k + 1].karakter == t[k].karakter + 1;
  };
  // What is skipped parts what stands around it, as a comma would.
  std::vector<bool> kozbe(t.size(), false);
  auto mondja = [&](std::size_t eleje, std::size_t vege, bool kerdes) {
    std::fill(kozbe.begin() + static_cast<std::ptrdiff_t>(eleje),
              kozbe.begin() + static_cast<std::ptrdiff_t>(vege), true);
    std::string szoveg;
    // Spaced as typed: "Find the keys." and A+ stay as they were written.
    auto egybe = [&](std::size_t k) {
      return t[k - 1].szovegSorSzam == t[k].szovegSorSzam &&
             t[k - 1].karakter + t[k - 1].szoveg.size() == t[k].karakter;
    };
    for (std::size_t k = eleje; k < vege; ++k)
      szoveg += (k == eleje || kotojel(k) || kotojel(k - 1) || egybe(k) ? "" : " ") + utf8(t[k].szoveg);
    ki.figyelmeztetesek.push_back(
        {Fajta::kihagyva, t[eleje].szovegSorSzam, t[eleje].karakter, szoveg + (kerdes ? "?" : "")});
  };
  auto mondatVeg = [&](std::size_t i) {
    // A full stop before a space, a line end or a bracket: 1.5 or A.B is none.
    return i + 1 == t.size() || t[i + 1].szovegSorSzam != t[i].szovegSorSzam ||
           t[i + 1].karakter > t[i].karakter + 1 || t[i + 1].jel != Jel::szo;
  };
  std::size_t melyseg = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    Jel j = t[i].jel;
    // A sub-question outside brackets, on its line or within it: its label
    // and what it asks, to the next label or the line's end, are question
    // text (b) Is A -> C implied? gives no dependency).
    if (melyseg == 0 && alkerdesHossz(t, i)) {
      std::size_t v = i + alkerdesHossz(t, i);
      const std::size_t szoveg = v;
      while (v < t.size() && t[v].jel != Jel::ujSor && !alkerdesHossz(t, v))
        ++v;
      std::fill(kozbe.begin() + static_cast<std::ptrdiff_t>(i),
                kozbe.begin() + static_cast<std::ptrdiff_t>(v), true);
      if (szoveg < v)
        mondja(szoveg, v, false);
      i = v - 1;
      continue;
    }
    if (j == Jel::nyito)
      ++melyseg;
    else if (j == Jel::zaro && melyseg > 0)
      --melyseg;
    if (j == Jel::kerdo || (j == Jel::pont && mondatVeg(i))) {
      kozbe[i] = true;
      continue;
    }
    if (melyseg > 0 || j != Jel::szo || (i > 0 && (t[i - 1].jel == Jel::szo || kotojel(i - 1))))
      continue;
    std::size_t v = i;
    while (van(t, v, Jel::szo) || (v < t.size() && kotojel(v)))
      ++v;
    bool kerdes = van(t, v, Jel::kerdo);
    if ((i > 0 && t[i - 1].jel == Jel::nyil) || van(t, v, Jel::nyil))
      continue;
    // A label (R(, F =) after the words stays, and so do names in capitals
    // beside a comma: Is AB, BC lossless?
    std::size_t vege = v, eleje = i;
    auto kisbetusSzo = [&](std::size_t k) {
      return std::any_of(t[k].szoveg.begin(), t[k].szoveg.end(), kisbetus);
    };
    if (van(t, v, Jel::egyenlo) || (van(t, v, Jel::nyito) && t[v].zarojel == '('))
      --vege;
    else if (van(t, v, Jel::elvalaszto) || van(t, v, Jel::zaro))
      while (vege > eleje && !kisbetusSzo(vege - 1))
        --vege;
    if (i > 0 && (t[i - 1].jel == Jel::elvalaszto || t[i - 1].jel == Jel::nyito))
      while (eleje < vege && !kisbetusSzo(eleje))
        ++eleje;
    bool szavak =
        std::any_of(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(v),
                    [](const Token &x) {
                      return x.szoveg.size() >= 2 && std::any_of(x.szoveg.begin(), x.szoveg.end(), kisbetus);
                    });
    if (vege > eleje && ((v - i >= 2 && szavak) || kerdes))
      mondja(eleje, vege, kerdes && vege == v);
  }
  std::vector<Token> maradt;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!kozbe[i])
      maradt.push_back(t[i]);
    else if (i + 1 == t.size() || !kozbe[i + 1])
      maradt.push_back({Jel::elvalaszto, U"", t[i].szovegSorSzam, t[i].karakter});
  }
  // "Given:" at a line's end or before a label: a heading.
  std::vector<Token> ki2;
  melyseg = 0;
  for (std::size_t i = 0; i < maradt.size(); ++i) {
    const Token &x = maradt[i];
    if (x.jel == Jel::nyito)
      ++melyseg;
    else if (x.jel == Jel::zaro && melyseg > 0)
      --melyseg;
    bool cimkeUtan =
        van(maradt, i + 2, Jel::szo) && (van(maradt, i + 3, Jel::egyenlo) ||
                                         (van(maradt, i + 3, Jel::nyito) && maradt[i + 3].zarojel == '('));
    if (melyseg == 0 && x.jel == Jel::szo && van(maradt, i + 1, Jel::egyenlo) &&
        maradt[i + 1].szoveg == U":" &&
        (i + 2 == maradt.size() || maradt[i + 2].jel == Jel::ujSor || cimkeUtan)) {
      if (x.szoveg.size() > 1)
        ki.figyelmeztetesek.push_back({Fajta::kihagyva, x.szovegSorSzam, x.karakter, utf8(x.szoveg) + ":"});
      ++i;
      continue;
    }
    ki2.push_back(x);
  }
  std::stable_sort(ki.figyelmeztetesek.begin(), ki.figyelmeztetesek.end(), [](const auto &a, const auto &b) {
    return std::tie(a.szovegSorSzam, a.karakter) < std::tie(b.szovegSorSzam, b.karakter);
  });
  return ki2;
}

// The tokens without the answers quoted in them (a student's answer to
// mark), which go to `ki.idezet` as typed, a quote a line. A quote mark
// with no other to close it stays, for the reader to refuse.
std::vector<Token> idezetNelkul(const std::vector<Token> &t, Importalt &ki) {
  std::vector<Token> marad;
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::size_t j = i + 1;
    if (t[i].jel == Jel::olvashatatlan && idezojel(t[i].szoveg))
      while (j < t.size() &&
             !(t[j].jel == Jel::olvashatatlan && idezojel(t[j].szoveg) && t[j].szoveg != U"\u201E"))
        ++j;
    if (!(t[i].jel == Jel::olvashatatlan && idezojel(t[i].szoveg)) || j == t.size()) {
      marad.push_back(t[i]);
      continue;
    }
    // The colon that introduces the quote, on its line or the one before,
    // is the sentence's.
    std::size_t elotte = marad.size();
    while (elotte > 0 && marad[elotte - 1].jel == Jel::ujSor)
      --elotte;
    if (elotte > 0 && marad[elotte - 1].jel == Jel::egyenlo && marad[elotte - 1].szoveg == U":")
      marad.erase(marad.begin() + static_cast<std::ptrdiff_t>(elotte - 1));
    if (ki.idezet.empty()) {
      ki.idezetHelye = {t[i].szovegSorSzam, t[i].karakter};
      ki.figyelmeztetesek.push_back({Fajta::valaszIdezve, t[i].szovegSorSzam, t[i].karakter});
    } else
      ki.idezet += "\n";
    // The quote's text as typed: each token where it stood.
    std::u32string szoveg;
    std::size_t sor = t[i].szovegSorSzam, oszlop = t[i].karakter + 1;
    for (std::size_t k = i + 1; k < j; ++k) {
      if (t[k].jel == Jel::ujSor)
        continue;
      for (; sor < t[k].szovegSorSzam; ++sor, oszlop = 1)
        szoveg += U'\n';
      if (t[k].karakter > oszlop)
        szoveg.append(t[k].karakter - oszlop, U' ');
      szoveg += t[k].szoveg;
      oszlop = t[k].karakter + t[k].szoveg.size();
    }
    ki.idezet += utf8(szoveg);
    i = j;
  }
  return marad;
}

// With MVDs, an FD that F and the MVDs imply and F alone does not
// (coalescence: X ->> Y, W -> A with A in Y and outside W) changes what the
// FD questions would answer: a warning names the first, of fewest names on
// the left. Every left side is searched up to 8 names of R; past them (the
// search grows as 2 to the names), the left sides of one or two names and
// those F and the MVDs give.
void osszevonasKi(Importalt &ki) {
  if (!ki.hibak.empty() || ki.tobbertekuek.empty())
    return;
  const std::optional<HaziFuggesek> hf = haziFuggesei(ki);
  if (!hf)
    return;
  Fuggesek fdk = hf->d;
  fdk.mvd.clear();
  std::vector<NevHalmaz> reszek;
  const std::size_t n = hf->nevek.size();
  if (n <= 8) {
    for (NevHalmaz x = 0; x <= hf->d.mind(); ++x)
      reszek.push_back(x);
  } else {
    reszek.push_back(0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j)
        reszek.push_back(NevHalmaz{1} << i | NevHalmaz{1} << j);
    for (const auto *fk : {&hf->d.fd, &hf->d.mvd})
      for (const Fuggesek::Fuggoseg &f : *fk)
        reszek.push_back(f.bal);
  }
  std::stable_sort(reszek.begin(), reszek.end(), [](NevHalmaz a, NevHalmaz b) {
    return std::bitset<64>(a).count() < std::bitset<64>(b).count();
  });
  const bool betuk = ki.olvasat == Importalt::Olvasat::betuk;
  auto oldal = [&](NevHalmaz h) {
    std::string s;
    for (std::size_t i = 0; i < hf->nevek.size(); ++i)
      if (h >> i & 1)
        s += (s.empty() || betuk ? "" : ",") + hf->nevek[i];
    return s.empty() ? std::string("{}") : s;
  };
  for (NevHalmaz x : reszek)
    if (const NevHalmaz tobb = lezaras(hf->d, x) & ~lezaras(fdk, x)) {
      auto hol = std::find_if(
          ki.figyelmeztetesek.begin(), ki.figyelmeztetesek.end(),
          [](const Importalt::Uzenet &u) { return u.fajta == Importalt::Uzenet::Fajta::tobbertekuFd; });
      ki.figyelmeztetesek.push_back({Importalt::Uzenet::Fajta::osszevonasFd,
                                     hol == ki.figyelmeztetesek.end() ? 0 : hol->szovegSorSzam,
                                     hol == ki.figyelmeztetesek.end() ? 0 : hol->karakter,
                                     oldal(x) + " -> " + oldal(tobb & (~tobb + 1))});
      return;
    }
}

// One exercise of a sheet: a quoted answer and what is not notation left
// out, the rest read.
Importalt feladat(const std::vector<Token> &t, std::optional<Importalt::Olvasat> olvasat) {
  Importalt ki;
  std::vector<Token> jelek = jelolesek(idezetNelkul(t, ki), ki);
  ki = jelekbol(std::move(jelek), olvasat, std::move(ki));
  osszevonasKi(ki);
  return ki;
}

} // namespace

Importalt importalas(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat) {
  std::vector<Token> t = tokenek(dekodol(szovegKent(szoveg)));
  std::u32string cimke;
  std::size_t fej = t.empty() ? 0 : fejlec(t, 0, cimke);
  Importalt ki = feladat(std::vector<Token>(t.begin() + static_cast<std::ptrdiff_t>(fej), t.end()), olvasat);
  ki.cimke = fej ? utf8(cimke) : "1";
  return ki;
}

std::vector<Importalt> feladatlap(std::string_view szoveg, std::optional<Importalt::Olvasat> olvasat) {
  std::vector<Token> t = tokenek(dekodol(szovegKent(szoveg)));
  std::vector<Importalt> ki;
  std::vector<Importalt::Uzenet> elotte;
  for (const Szakasz &sz : szakaszok(t)) {
    std::vector<Token> resz(t.begin() + static_cast<std::ptrdiff_t>(sz.eleje),
                            t.begin() + static_cast<std::ptrdiff_t>(sz.vege));
    // What stands before the first heading, when it holds no arrow, no "="
    // and no "{" (Homework 4 (due Friday), Homework 9: normalization): a
    // title, each part said skipped. A colon alone gives nothing a value.
    if (sz.cimke.empty() && sz.eleje == 0 && sz.vege < t.size()) {
      Importalt probe;
      std::vector<Token> marad = jelolesek(resz, probe);
      if (std::none_of(marad.begin(), marad.end(), [](const Token &x) {
            return x.jel == Jel::nyil || (x.jel == Jel::egyenlo && x.szoveg != U":") ||
                   (x.jel == Jel::nyito && x.zarojel == U'{');
          })) {
        std::string tobbi;
        std::size_t hol = 0;
        for (std::size_t k = 0; k < marad.size(); ++k) {
          if (marad[k].jel == Jel::ujSor || marad[k].jel == Jel::elvalaszto)
            continue;
          if (tobbi.empty())
            hol = k;
          else if (marad[k].jel != Jel::zaro && marad[k - 1].jel != Jel::nyito && marad[k].szoveg != U":")
            tobbi += " ";
          tobbi += utf8(marad[k].szoveg);
        }
        elotte = probe.figyelmeztetesek;
        if (!tobbi.empty())
          elotte.push_back({Fajta::kihagyva, marad[hol].szovegSorSzam, marad[hol].karakter, tobbi});
        std::stable_sort(elotte.begin(), elotte.end(), [](const auto &a, const auto &b) {
          return std::tie(a.szovegSorSzam, a.karakter) < std::tie(b.szovegSorSzam, b.karakter);
        });
        continue;
      }
    }
    Importalt im = feladat(std::move(resz), olvasat);
    im.cimke = sz.cimke.empty() ? std::to_string(ki.size() + 1) : utf8(sz.cimke);
    if (!elotte.empty()) {
      im.figyelmeztetesek.insert(im.figyelmeztetesek.begin(), elotte.begin(), elotte.end());
      elotte.clear();
    }
    ki.push_back(std::move(im));
  }
  return ki;
}

bool tankonyviJeloles(std::string_view bajtok) {
  // A sheet is small; a large file is an exercise file.
  if (bajtok.size() > (std::size_t{1} << 20))
    return false;
  const std::string olvasott = szovegKent(bajtok);
  const std::string_view szoveg = olvasott;
  // Line by line up to the first dependency: an exercise file's component
  // lines hold no mark, and its dependency section, after an empty line,
  // may hold anything.
  bool jelek = false, uresUtan = false;
  for (std::size_t i = 0; i < szoveg.size() && !jelek;) {
    std::size_t vege = std::min(szoveg.find('\n', i), szoveg.size());
    std::vector<Token> t = tokenek(dekodol(szoveg.substr(i, vege - i)));
    i = vege + 1;
    if (t.empty()) {
      uresUtan = true;
      continue;
    }
    std::u32string cimke;
    jelek =
        fejlec(t, 0, cimke) != 0 || std::any_of(t.begin(), t.end(), [](const Token &x) {
          return x.jel == Jel::egyenlo || x.jel == Jel::nyito || x.jel == Jel::zaro || x.jel == Jel::kerdo;
        });
    if (std::any_of(t.begin(), t.end(), [](const Token &x) { return x.jel == Jel::nyil; })) {
      jelek = jelek || !uresUtan;
      break;
    }
  }
  // The look alone decides, never whether it reads: notation that the
  // homework reader refuses is refused, not read as an exercise file. An
  // exercise file whose names hold marks (R(1), a=b) is read so when asked.
  return jelek;
}
bool szamozott(const Importalt &im) {
  return !im.cimke.empty() &&
         (im.cimke.size() == 1 ||
          std::all_of(im.cimke.begin(), im.cimke.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::string feladatCime(const Importalt &im) { return szamozott(im) ? "Exercise " + im.cimke : im.cimke; }
