#include "kviz.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "listazo.h"
#include "tobbertekuseg.h"

namespace {

// Text as HTML shows it: never as markup.
std::string html(const std::string &s) {
  std::string ki;
  for (char c : s)
    ki += c == '&'   ? "&amp;"
          : c == '<' ? "&lt;"
          : c == '>' ? "&gt;"
          : c == '"' ? "&quot;"
                     : std::string(1, c);
  return ki;
}

// Escaped HTML inside CDATA: it holds no ">" of its own, so never the
// section's end.
std::string cdata(const std::string &s) { return "<![CDATA[" + s + "]]>"; }

std::string listazas(const Megoldas &feladat, Keres keres) {
  std::ostringstream ki;
  Listazo(feladat, keres, ki).listaz();
  return ki.str();
}

// Moodle matches a short answer as a whole string: every form a student
// would type is listed, up to this many; past it, the keys in any order
// but their names in byte order, or else only the separators vary.
constexpr std::size_t kulcsFormakKorlat = 120;

// The keys as a short answer is typed: first as the question shows it
// (names in byte order, run together for letters, AB, between spaces for
// words, Anna Ben; keys in byte order between ", " or "; "), then every
// other order of the keys and of the names in a key, and ",", ";", "; "
// (letters: ", " and " " too) between the keys, as far as the limit lets.
std::vector<std::string> kulcsValaszok(const Magyarazat &m, bool szavak) {
  std::vector<std::vector<std::string>> kulcsok;
  for (const Oszlopok &k : m.kulcsok.kulcsok) {
    std::vector<std::string> nevek;
    for (Oszlop o : k)
      nevek.emplace_back(m.feladat.oszlopok[static_cast<std::size_t>(o)]);
    std::sort(nevek.begin(), nevek.end());
    kulcsok.push_back(std::move(nevek));
  }
  auto kulcsSzoveg = [&](const std::vector<std::string> &nevek) {
    std::string s;
    for (const std::string &n : nevek)
      s += (s.empty() || !szavak ? "" : " ") + n;
    return s;
  };
  std::sort(kulcsok.begin(), kulcsok.end(),
            [&](const auto &a, const auto &b) { return kulcsSzoveg(a) < kulcsSzoveg(b); });
  const std::vector<std::string> elvalasztok = szavak ? std::vector<std::string>{"; ", ";", ", ", ","}
                                                      : std::vector<std::string>{", ", ",", "; ", ";", " "};
  auto faktorialis = [](std::size_t n) {
    std::size_t f = 1;
    for (std::size_t i = 2; i <= n && f <= kulcsFormakKorlat; ++i)
      f *= i;
    return f;
  };
  std::size_t nevSorrendek = 1;
  for (const auto &k : kulcsok)
    nevSorrendek = std::min(nevSorrendek * faktorialis(k.size()), kulcsFormakKorlat + 1);
  const std::size_t kulcsSorrendek = faktorialis(kulcsok.size());
  const bool nevekRendje = kulcsSorrendek * nevSorrendek * elvalasztok.size() <= kulcsFormakKorlat;
  const bool kulcsokRendje = kulcsSorrendek * elvalasztok.size() <= kulcsFormakKorlat;
  std::vector<std::string> ki;
  std::set<std::string> volt;
  auto felvesz = [&](const std::vector<std::vector<std::string>> &sor) {
    for (const std::string &e : elvalasztok) {
      std::string s;
      for (const auto &k : sor)
        s += (s.empty() ? "" : e) + kulcsSzoveg(k);
      if (volt.insert(s).second)
        ki.push_back(s);
    }
  };
  // Each order of the keys, and within it each order of every key's names.
  std::vector<std::size_t> rend(kulcsok.size());
  for (std::size_t i = 0; i < rend.size(); ++i)
    rend[i] = i;
  do {
    std::vector<std::vector<std::string>> sor;
    for (std::size_t i : rend)
      sor.push_back(kulcsok[i]);
    std::function<void(std::size_t)> nevenkent = [&](std::size_t k) {
      if (k == sor.size()) {
        felvesz(sor);
        return;
      }
      do
        nevenkent(k + 1);
      while (nevekRendje && std::next_permutation(sor[k].begin(), sor[k].end()));
    };
    nevenkent(0);
  } while (kulcsokRendje && std::next_permutation(rend.begin(), rend.end()));
  return ki;
}

} // namespace

std::vector<KvizKerdes> kvizKerdesek(const Megoldas &feladat, const std::string &szoveg,
                                     const std::string &cim) {
  const Magyarazat &m = feladat.magyarazat();
  const Importalt &hazi = *feladat.hazi();
  std::vector<KvizKerdes> ki;
  const bool szavak = hazi.olvasat == Importalt::Olvasat::nevek;
  using Fajta = KvizKerdes::Fajta;
  // Each feedback the steps of its own answer, never another's.
  auto csak = [](auto beallit) {
    Keres k;
    k.csakKert = true;
    beallit(k);
    return k;
  };
  auto kerdes = [&](Fajta fajta, std::string nev, std::string mit, std::string visszajelzes,
                    std::vector<KvizKerdes::Valasz> valaszok) {
    ki.push_back({fajta, cim + ": " + nev, szoveg + mit, std::move(visszajelzes), mit, std::move(valaszok)});
  };
  // With MVDs, lossless by the chase with both kinds, and 4NF above BCNF.
  const Megoldas::Tobbertekuek *tobb = feladat.tobbertekuek();
  const HaziFuggesek *hf = tobb ? &tobb->hf : nullptr;
  if (!hazi.felbontasNelkul && (!tobb || tobb->kovetes.kesz)) {
    bool vm = tobb ? tobb->kovetes.vesztesegmentes : m.tankonyvi.vesztesegmentes;
    kerdes(Fajta::igazHamis, "lossless", "Is the decomposition \u03C1 lossless?",
           listazas(feladat, hf ? csak([](Keres &k) { k.tobberteku = true; })
                                : csak([](Keres &k) { k.tankonyvi = true; })),
           {{"true", vm}, {"false", !vm}});
    bool mo = m.megorzes.megorzi();
    kerdes(Fajta::igazHamis, "preserved", "Does \u03C1 preserve the dependencies of F?",
           listazas(feladat, csak([](Keres &k) { k.megorzes = true; })), {{"true", mo}, {"false", !mo}});
  }
  // The keys before the normal forms, whose steps show each part's keys.
  std::vector<KvizKerdes::Valasz> formai;
  for (const std::string &forma : kulcsValaszok(m, szavak))
    formai.push_back({forma, true});
  kerdes(Fajta::rovidValasz, "keys",
         std::string("Give every candidate key of R. ") +
             (szavak ? "Write each key as its names in alphabetical order between spaces, and the keys in "
                       "alphabetical order between semicolons, for example: Anna Ben; Clara"
                     : "Write each key as its names run together in alphabetical order, and the keys in "
                       "alphabetical order between commas, for example: AB, AC"),
         listazas(feladat, csak([](Keres &k) { k.kulcsok = true; })), std::move(formai));
  const std::string formak =
      listazas(feladat, csak([&](Keres &k) { k.normalFormak = true, k.negyedik = !!hf; }));
  for (std::size_t i = 0; i < m.komponensElemzesek.size(); ++i) {
    const KomponensElemzes &ke = m.komponensElemzesek[i];
    const int forma = !hf ? ke.normalForma : negyedikkel(ke.normalForma, hf->d, hf->komponensek[i]);
    if (forma < 0)
      continue;
    std::string nevek;
    for (const std::string &n : hazi.komponensek[i])
      nevek += (nevek.empty() ? "" : ", ") + n;
    const std::string melyik =
        hazi.felbontasNelkul ? "R" : "R" + std::to_string(i + 1) + " = (" + nevek + ")";
    std::vector<KvizKerdes::Valasz> valaszok;
    for (int nf = 1; nf <= (hf ? 5 : 4); ++nf)
      valaszok.push_back({normalFormaNeve(nf), nf == forma});
    kerdes(Fajta::tobbValasztos,
           "normal form of " + (hazi.felbontasNelkul ? std::string("R") : "R" + std::to_string(i + 1)),
           "What is the highest normal form of " + melyik + " under the dependencies that F implies on it?",
           formak, std::move(valaszok));
  }
  return ki;
}

KvizKerdes egeszFeladat(const Megoldas &feladat, const std::string &szoveg, const std::string &cim,
                        std::vector<KvizKerdes> reszek) {
  Keres mind;
  mind.tankonyvi = mind.megorzes = mind.normalFormak = mind.kulcsok = true;
  mind.tobberteku = mind.negyedik = !feladat.hazi()->tobbertekuek.empty();
  return {KvizKerdes::Fajta::beagyazott, cim, szoveg, listazas(feladat, mind), {}, {}, std::move(reszek)};
}

std::string egeszKategoria(const std::string &kategoria) { return kategoria + "/whole exercises"; }
std::string kulonKategoria(const std::string &kategoria) { return kategoria + "/separate questions"; }

std::string moodleXmlKategoria(const std::string &kategoria) {
  return "  <question type=\"category\">\n    <category><text>" + html("$course$/top/" + kategoria) +
         "</text></category>\n  </question>\n";
}

std::string moodleXml(const std::vector<KvizKerdes> &kerdesek, const std::string &kategoria) {
  std::string ki = moodleXmlEleje + moodleXmlKategoria(kategoria);
  for (const KvizKerdes &k : kerdesek)
    ki += moodleXmlKerdes(k);
  return ki + moodleXmlVege;
}

namespace {

// An embedded answer's text: the marks that the cloze syntax gives a
// meaning to taken as they are.
std::string beagyazva(const std::string &s) {
  std::string ki;
  for (char c : html(s)) {
    if (std::string_view("}#~/\"\\").find(c) != std::string_view::npos)
      ki += '\\';
    ki += c;
  }
  return ki;
}

// A part of a whole exercise: {1:TYPE:answer~=right~...}.
std::string resz(const KvizKerdes &k) {
  std::string ki = k.fajta == KvizKerdes::Fajta::rovidValasz ? "{1:SHORTANSWER:" : "{1:MULTICHOICE:";
  for (std::size_t i = 0; i < k.valaszok.size(); ++i)
    ki += (i ? "~" : "") + std::string(k.valaszok[i].jo ? "=" : "") + beagyazva(k.valaszok[i].szoveg);
  return ki + "}";
}

} // namespace

std::string moodleXmlKerdes(const KvizKerdes &k) {
  std::string ki;
  const char *tipus = k.fajta == KvizKerdes::Fajta::igazHamis       ? "truefalse"
                      : k.fajta == KvizKerdes::Fajta::tobbValasztos ? "multichoice"
                      : k.fajta == KvizKerdes::Fajta::rovidValasz   ? "shortanswer"
                                                                    : "cloze";
  std::string szoveg;
  std::istringstream sorok(k.szoveg);
  for (std::string sor; std::getline(sorok, sor);)
    if (!sor.empty())
      szoveg += "<p>" + html(sor) + "</p>";
  for (const KvizKerdes &r : k.reszek)
    szoveg += "<p>" + html(r.kerdes) + " " + resz(r) + "</p>";
  ki += std::string("  <question type=\"") + tipus + "\">\n";
  ki += "    <name><text>" + html(k.nev) + "</text></name>\n";
  ki += "    <questiontext format=\"html\"><text>" + cdata(szoveg) + "</text></questiontext>\n";
  ki += "    <generalfeedback format=\"html\"><text>" + cdata("<pre>" + html(k.visszajelzes) + "</pre>") +
        "</text></generalfeedback>\n";
  // Moodle's own defaults: a true/false question takes its whole mark
  // back for a wrong try, the others a third; a whole exercise is marked
  // a point a part.
  if (k.fajta != KvizKerdes::Fajta::beagyazott)
    ki += "    <defaultgrade>1</defaultgrade>\n";
  ki += std::string("    <penalty>") + (k.fajta == KvizKerdes::Fajta::igazHamis ? "1" : "0.3333333") +
        "</penalty>\n    <hidden>0</hidden>\n";
  if (k.fajta == KvizKerdes::Fajta::tobbValasztos)
    ki += "    <single>true</single>\n    <shuffleanswers>false</shuffleanswers>\n"
          "    <answernumbering>abc</answernumbering>\n";
  if (k.fajta == KvizKerdes::Fajta::rovidValasz)
    ki += "    <usecase>0</usecase>\n";
  for (const KvizKerdes::Valasz &v : k.valaszok)
    ki += std::string("    <answer fraction=\"") + (v.jo ? "100" : "0") +
          "\" format=\"moodle_auto_format\"><text>" + html(v.szoveg) + "</text></answer>\n";
  ki += "  </question>\n";
  return ki;
}
