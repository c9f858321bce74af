#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "definitions.h"
#include "dokumentum.h"
#include "importalas.h"
#include "valaszlap.h"

namespace {

// Sets and dependencies as a sheet writes them with one-letter names.
std::string letters(const Set &s) {
  std::string out;
  for (const std::string &n : s)
    out += n;
  return out;
}
std::string letterSets(const std::vector<Set> &sets) {
  std::string out;
  for (const Set &s : sets)
    out += (out.empty() ? "" : ", ") + letters(s);
  return out;
}
std::string arrows(const std::vector<Fd> &fds) {
  std::string out;
  for (const Fd &f : fds)
    out += (out.empty() ? "" : ", ") + letters(f.bal) + "->" + f.jobb;
  return out;
}

const char *formName(int nf) { return nf == 4 ? "BCNF" : nf == 3 ? "3NF" : nf == 2 ? "2NF" : "1NF"; }

Set primeOf(const std::vector<Set> &keys) {
  Set p;
  for (const Set &k : keys)
    p.insert(k.begin(), k.end());
  return p;
}

// A dependency of u's projection that breaks form `form` (2, 3 or 4).
bool violationOf(const Set &u, const std::vector<Fd> &fds, int form, Fd &out) {
  std::vector<Set> keys = keysOf(u, fds);
  Set prime = primeOf(keys);
  for (const Fd &f : projection(u, fds)) {
    if (subset(u, closure(f.bal, fds)))
      continue;
    if (form <= 3 && prime.count(f.jobb))
      continue;
    if (form == 2 &&
        std::none_of(keys.begin(), keys.end(), [&](const Set &k) { return subset(f.bal, k) && f.bal != k; }))
      continue;
    out = f;
    return true;
  }
  return false;
}

// Whether a decomposition is one the question asks for, by definition.
bool validDecomposition(const Set &r, const std::vector<Set> &comps, const std::vector<Fd> &fds, int form) {
  Set all;
  for (const Set &c : comps)
    all.insert(c.begin(), c.end());
  if (all != r || !losslessByChase(r, comps, fds))
    return false;
  for (const Set &c : comps)
    if (normalForm(c, fds) < form)
      return false;
  if (form == 3)
    for (const Fd &f : fds)
      if (!f.bal.count(f.jobb) && !preservedByProjections(f, comps, fds))
        return false;
  return true;
}

std::vector<Set> namesOf(const Analysed &a, const std::vector<Oszlopok> &sets) {
  std::vector<Set> out;
  for (const Oszlopok &o : sets)
    out.push_back(a.names(o));
  return out;
}

std::vector<Fd> fdsOf(const Analysed &a, const std::vector<Vetitett> &v) {
  std::vector<Fd> out;
  for (const Vetitett &d : v)
    out.push_back({a.names(d.bal), *a.names(Oszlopok{d.jobb}).begin()});
  return out;
}

// The exercise's answers by the definitions (the cover and the two
// decompositions the tool's own), one line per question.
std::map<std::string, std::string> rightSheet(const Exercise &ex, const Analysed &a) {
  std::map<std::string, std::string> lines;
  lines["lossless"] =
      std::string("lossless: ") + (losslessByChase(ex.r, ex.components, ex.fds) ? "yes" : "no");
  std::vector<Fd> lost;
  for (const Fd &f : ex.fds)
    if (!f.bal.count(f.jobb) && !preservedByProjections(f, ex.components, ex.fds) &&
        std::none_of(lost.begin(), lost.end(),
                     [&](const Fd &g) { return g.bal == f.bal && g.jobb == f.jobb; }))
      lost.push_back(f);
  lines["preserved"] = lost.empty() ? "preserved: yes" : "preserved: no; lost: " + arrows(lost);
  lines["keys"] = "keys: " + letterSets(keysOf(ex.r, ex.fds));
  for (std::size_t i = 0; i < ex.components.size(); ++i) {
    const Set &c = ex.components[i];
    int nf = normalForm(c, ex.fds);
    std::string line =
        std::to_string(i + 1) + ": " + formName(nf) + "; keys: " + letterSets(keysOf(c, ex.fds));
    Fd v;
    if (nf < 4 && violationOf(c, ex.fds, nf + 1, v))
      line += "; violation: " + letters(v.bal) + "->" + v.jobb;
    lines["component " + std::to_string(i + 1)] = line;
  }
  if (!a.m.tervezes.fedes.fuggosegek.empty())
    lines["cover"] = "cover: " + arrows(fdsOf(a, a.m.tervezes.fedes.fuggosegek));
  lines["3NF"] = "3NF: " + letterSets(namesOf(a, a.m.tervezes.szintezis.komponensek));
  lines["BCNF"] = "BCNF: " + letterSets(namesOf(a, a.m.tervezes.bcnf.komponensek));
  lines["closure"] =
      "closure " + letters(ex.components[0]) + ": " + letters(closure(ex.components[0], ex.fds));
  return lines;
}

std::string sheetOf(const std::map<std::string, std::string> &lines) {
  std::string out;
  for (const auto &[q, line] : lines)
    out += line + "\n";
  return out;
}

std::vector<Jegy> mark(const Analysed &a, const std::string &sheet) {
  Valaszlap lap = valaszlap(sheet, a.m.feladat, nullptr);
  EXPECT_TRUE(lap.hibak.empty()) << sheet << (lap.hibak.empty() ? "" : lap.hibak[0].uzenet);
  return ertekeles(a.m, lap, true);
}

const Jegy &markOf(const std::vector<Jegy> &marks, const std::string &question) {
  for (const Jegy &j : marks)
    if (kerdesNeve(j) == question)
      return j;
  static Jegy none{Kerdes::lezaras};
  ADD_FAILURE() << "no question " << question;
  return none;
}

bool hasEvidence(const Jegy &j, Bizonyitek::Fajta kind) {
  return std::any_of(j.bizonyitekok.begin(), j.bizonyitekok.end(),
                     [&](const Bizonyitek &b) { return b.fajta == kind; });
}

TEST(Marking, TheDefinitionsAnswersAreMarkedRight) {
  std::mt19937 rng(35);
  for (int n = 0; n < 300; ++n) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    std::string sheet = sheetOf(rightSheet(ex, a));
    for (const Jegy &j : mark(a, sheet))
      EXPECT_EQ(j.eredmeny, j.kerdes == Kerdes::fedes && a.m.tervezes.fedes.fuggosegek.empty()
                                ? Jegy::Eredmeny::nincsMegadva
                                : Jegy::Eredmeny::jo)
          << kerdesNeve(j) << "\n"
          << ex.text << "\n"
          << sheet << (j.bizonyitekok.empty() ? "" : bizonyitekSzovege(j.bizonyitekok[0], a.m.feladat));
  }
}

TEST(Marking, EachCorruptionIsMarkedWrongWithItsEvidence) {
  std::mt19937 rng(36);
  using K = Bizonyitek::Fajta;
  for (int n = 0; n < 300; ++n) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    const std::map<std::string, std::string> right = rightSheet(ex, a);
    auto expectWrong = [&](const std::string &question, const std::string &line, K kind) {
      std::map<std::string, std::string> lines = right;
      lines[question] = line;
      const std::vector<Jegy> marks = mark(a, sheetOf(lines));
      const Jegy &j = markOf(marks, question);
      EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::rossz) << line << "\n" << ex.text;
      EXPECT_TRUE(hasEvidence(j, kind)) << line << "\n" << ex.text;
    };
    // Flipped yes and no.
    const bool lossless = losslessByChase(ex.r, ex.components, ex.fds);
    expectWrong("lossless", lossless ? "lossless: no" : "lossless: yes",
                lossless ? K::teljesSor : K::nincsTeljesSor);
    const bool preserved = right.at("preserved") == "preserved: yes";
    expectWrong("preserved", preserved ? "preserved: no" : "preserved: yes",
                preserved ? K::mindMegorzott : K::elveszett);
    // A key dropped; a superkey that is no key, and a set that is no
    // superkey, added.
    std::vector<Set> keys = keysOf(ex.r, ex.fds);
    if (keys.size() > 1)
      expectWrong("keys", "keys: " + letterSets(std::vector<Set>(keys.begin() + 1, keys.end())),
                  K::hianyzoKulcs);
    if (keys[0] != ex.r) {
      Set more = keys[0];
      for (const std::string &x : ex.r)
        if (!more.count(x)) {
          more.insert(x);
          break;
        }
      expectWrong("keys", "keys: " + letterSets(keys) + ", " + letters(more), K::nemMinimalis);
    }
    for (const std::string &x : ex.r)
      if (!subset(ex.r, closure({x}, ex.fds))) {
        expectWrong("keys", "keys: " + letterSets(keys) + ", " + x, K::nemSzuperkulcs);
        break;
      }
    // A component's normal form claimed one higher or one lower.
    for (std::size_t i = 0; i < ex.components.size(); ++i) {
      int nf = normalForm(ex.components[i], ex.fds);
      const std::string q = "component " + std::to_string(i + 1), number = std::to_string(i + 1) + ": ";
      if (nf < 4)
        expectWrong(q, number + formName(nf + 1), K::sertes);
      if (nf > 1)
        expectWrong(q, number + formName(nf - 1), K::formaban);
    }
    // The cover with a redundant dependency, a dependency dropped, and an
    // extraneous name.
    std::vector<Fd> cover = fdsOf(a, a.m.tervezes.fedes.fuggosegek);
    if (!cover.empty()) {
      Fd first = cover[0];
      for (const std::string &x : ex.r)
        if (!first.bal.count(x) && x != first.jobb) {
          std::vector<Fd> more = cover;
          Fd wider = first;
          wider.bal.insert(x);
          more.push_back(wider);
          expectWrong("cover", "cover: " + arrows(more), K::felesleges);
          std::vector<Fd> widened = cover;
          widened[0] = wider;
          const bool equivalent = std::all_of(ex.fds.begin(), ex.fds.end(), [&](const Fd &f) {
            return closure(f.bal, widened).count(f.jobb) > 0;
          });
          expectWrong("cover", "cover: " + arrows(widened), equivalent ? K::idegen : K::nemKovetkezikBelole);
          break;
        }
      std::vector<Fd> less(cover.begin() + 1, cover.end());
      if (!less.empty())
        expectWrong("cover", "cover: " + arrows(less), K::nemKovetkezikBelole);
    }
    // The closure with a name dropped.
    Set c = closure(ex.components[0], ex.fds);
    if (c.size() > ex.components[0].size()) {
      for (const std::string &x : c)
        if (!ex.components[0].count(x)) {
          c.erase(x);
          break;
        }
      expectWrong("closure", "closure " + letters(ex.components[0]) + ": " + letters(c), K::lezaras);
    }
  }
}

TEST(Marking, ADecompositionIsRightExactlyWhenItIsOneTheQuestionAsksFor) {
  // The tool's own, merged or split, and random ones: each marked as the
  // definitions decide, whoever found it.
  std::mt19937 rng(37);
  int right3 = 0, rightBcnf = 0, otherThanTools = 0;
  for (int n = 0; n < 300; ++n) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    auto pick = [&](std::size_t k) { return static_cast<std::size_t>(rng() % k); };
    std::vector<std::string> r(ex.r.begin(), ex.r.end());
    std::vector<std::vector<Set>> candidates;
    candidates.push_back({ex.r});
    for (const std::vector<Oszlopok> *tool :
         {&a.m.tervezes.szintezis.komponensek, &a.m.tervezes.bcnf.komponensek}) {
      std::vector<Set> comps = namesOf(a, *tool);
      if (comps.size() > 1) {
        std::vector<Set> merged(comps.begin() + 1, comps.end());
        merged[0].insert(comps[0].begin(), comps[0].end());
        candidates.push_back(merged);
      }
      std::vector<Set> split = comps;
      if (!split.empty() && split[0].size() > 1) {
        split.push_back({*split[0].begin()});
        split[0].erase(split[0].begin());
        candidates.push_back(split);
      }
    }
    for (int k = 0; k < 4; ++k) {
      std::vector<Set> comps(1 + pick(3));
      for (const std::string &x : r) {
        comps[pick(comps.size())].insert(x);
        if (pick(3) == 0)
          comps[pick(comps.size())].insert(x);
      }
      comps.erase(std::remove_if(comps.begin(), comps.end(), [](const Set &s) { return s.empty(); }),
                  comps.end());
      candidates.push_back(comps);
    }
    for (const std::vector<Set> &comps : candidates)
      for (int form : {3, 4}) {
        const std::string q = form == 3 ? "3NF" : "BCNF";
        const std::vector<Jegy> marks = mark(a, q + ": " + letterSets(comps) + "\n");
        const Jegy &j = markOf(marks, q);
        const bool valid = validDecomposition(ex.r, comps, ex.fds, form);
        EXPECT_EQ(j.eredmeny, valid ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz)
            << q << ": " << letterSets(comps) << "\n"
            << ex.text;
        EXPECT_EQ(j.bizonyitekok.empty(), valid);
        if (valid) {
          (form == 3 ? right3 : rightBcnf) += 1;
          const std::vector<Oszlopok> &tool =
              form == 3 ? a.m.tervezes.szintezis.komponensek : a.m.tervezes.bcnf.komponensek;
          std::vector<Set> mine = comps, its = namesOf(a, tool);
          std::sort(mine.begin(), mine.end());
          std::sort(its.begin(), its.end());
          otherThanTools += mine != its;
        }
      }
  }
  // The search met valid decompositions of both kinds, not only the tool's.
  EXPECT_GT(right3, 0);
  EXPECT_GT(rightBcnf, 0);
  EXPECT_GT(otherThanTools, 0);
}

// R(A,B,C,D,E), F = {A->B, BC->E, ED->A}, rho = {ABC, CDE}: a textbook
// exercise, read as the homework reader reads it.
struct Homework {
  Importalt im;
  Analysed a;
  explicit Homework(const std::string &text) : im(importalas(text)), a(im.fajl) {}
  Valaszlap read(const std::string &sheet) const { return valaszlap(sheet, a.m.feladat, &im); }
};

TEST(Marking, ASheetReadsAsTheExerciseReadsItsNames) {
  Homework hw("R(A,B,C,D,E), F = {A\xE2\x86\x92"
              "B, BC\xE2\x86\x92"
              "E, ED\xE2\x86\x92"
              "A}, \xCF\x81 = {ABC, CDE}");
  ASSERT_TRUE(hw.im.hibak.empty());
  struct Case {
    const char *line;
    Kerdes kerdes;
    std::size_t komponens;
  };
  // Keywords in either language, a component by its number, its R number
  // or its names in any order, sets in braces.
  const Case cases[] = {
      {"Lossless: No", Kerdes::vesztesegmentes, 0},
      {"veszteségmentes: nem", Kerdes::vesztesegmentes, 0},
      {"preserved: no; lost: BC \xE2\x86\x92 E, ED -> A", Kerdes::megorzes, 0},
      {"kulcsok: ACD, {B, C, D}, CDE", Kerdes::kulcsok, 0},
      {"2: BCNF", Kerdes::komponens, 1},
      {"R1: 1NF; keys: AC; violation: A->B", Kerdes::komponens, 0},
      {"component 2: BCNF", Kerdes::komponens, 1},
      {"CBA: 1NF", Kerdes::komponens, 0},
      {"{E, D, C}: BCNF", Kerdes::komponens, 1},
      {"cover: A->B, BC->E, ED->A", Kerdes::fedes, 0},
      {"3nf: ABC, CDE", Kerdes::harmadik, 0},
      {"BCNF: AB, ACDE", Kerdes::bcnf, 0},
      {"closure AB+: AB", Kerdes::lezaras, 0},
  };
  for (const Case &c : cases) {
    Valaszlap lap = hw.read(c.line);
    ASSERT_TRUE(lap.hibak.empty()) << c.line << ": " << lap.hibak[0].uzenet;
    ASSERT_EQ(lap.valaszok.size(), 1u) << c.line;
    EXPECT_EQ(lap.valaszok[0].kerdes, c.kerdes) << c.line;
    EXPECT_EQ(lap.valaszok[0].komponens, c.komponens) << c.line;
  }
  // A sheet saved with a byte-order mark reads as one without.
  Valaszlap marked = hw.read("\xEF\xBB\xBFlossless: no\nkeys: AC, AXD");
  ASSERT_EQ(marked.valaszok.size(), 1u);
  EXPECT_EQ(marked.valaszok[0].kerdes, Kerdes::vesztesegmentes);
  ASSERT_EQ(marked.hibak.size(), 1u);
  EXPECT_EQ(marked.hibak[0].karakter, 12u);
  EXPECT_EQ(valaszlapJsonbol("\xEF\xBB\xBF{\"lossless\": false}", hw.a.m.feladat).valaszok.size(), 1u);
  Valaszlap keys = hw.read("keys: ACD, {B, C, D}");
  EXPECT_EQ(hw.a.names(keys.valaszok[0].halmazok), (std::vector<Set>{{"A", "C", "D"}, {"B", "C", "D"}}));
  Valaszlap lost = hw.read("preserved: no; lost: BC->E");
  ASSERT_EQ(lost.valaszok[0].fuggosegek.size(), 1u);
  EXPECT_EQ(hw.a.names(lost.valaszok[0].fuggosegek[0].bal), (Set{"B", "C"}));

  // Unreadable lines: where, counted from 1, and marked as not given.
  struct Bad {
    const char *sheet;
    std::size_t line, column;
    const char *says;
  };
  const Bad bad[] = {
      {"lossless: maybe", 1, 11, "yes or no"},
      {"\nkeys: AC, AXD", 2, 12, "'X' is not a name of R"},
      {"lossless no", 1, 1, "no ':'"},
      {"3: BCNF", 1, 1, "no component 3"},
      {"ABD: BCNF", 1, 1, "no component has exactly"},
      {"ABC: 4NF", 1, 6, "normal form"},
      {"cover: AB", 1, 8, "no arrow"},
      {"lossless: no\nlossless: yes", 2, 1, "answered already on line 1"},
      {"frobnicate: yes", 1, 1, "is no question"},
      {"keys:", 1, 6, "no answer"},
  };
  for (const Bad &b : bad) {
    Valaszlap lap = hw.read(b.sheet);
    ASSERT_EQ(lap.hibak.size(), 1u) << b.sheet;
    EXPECT_EQ(lap.hibak[0].sor, b.line) << b.sheet;
    EXPECT_EQ(lap.hibak[0].karakter, b.column) << b.sheet;
    EXPECT_NE(lap.hibak[0].uzenet.find(b.says), std::string::npos) << b.sheet << ": " << lap.hibak[0].uzenet;
    std::vector<Jegy> marks = ertekeles(hw.a.m, lap, true);
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const Jegy &j) { return j.eredmeny == Jegy::Eredmeny::rossz; }),
              0)
        << b.sheet;
  }
}

TEST(Marking, NamesOfSeveralLettersAreWrittenInBraces) {
  Homework hw("EMP(SSN, ENAME, PNO, HOURS), F = {SSN -> ENAME, {SSN, PNO} -> HOURS}, "
              "rho = {(SSN, ENAME), (SSN, PNO, HOURS)}");
  ASSERT_TRUE(hw.im.hibak.empty());
  Valaszlap lap =
      hw.read("keys: {SSN, PNO}\npreserved: yes\n2: BCNF; keys: {PNO, SSN}\nclosure SSN: {SSN, ENAME}");
  ASSERT_TRUE(lap.hibak.empty()) << lap.hibak[0].uzenet;
  for (const Jegy &j : ertekeles(hw.a.m, lap, true)) {
    if (!j.sorok.empty()) {
      EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::jo) << kerdesNeve(j);
    }
  }
}

TEST(Marking, AnExerciseFilesNamesAreMatchedInItsOwnEncoding) {
  // UTF-8 names and Windows-1250 ones, each typed in UTF-8 on the sheet.
  for (const char *names :
       {"N\xC3\xA9v,Kor\nKor,Hely\n\nN\xC3\xA9v->Kor\n", "N\xE9v,Kor\nKor,Hely\n\nN\xE9v->Kor\n"}) {
    Analysed a(names);
    Valaszlap lap = valaszlap("keys: {N\xC3\xA9v, Hely}\n1: BCNF", a.m.feladat, nullptr);
    ASSERT_TRUE(lap.hibak.empty()) << lap.hibak[0].uzenet;
    for (const Jegy &j : ertekeles(a.m, lap, true)) {
      if (!j.sorok.empty()) {
        EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::jo) << kerdesNeve(j);
      }
    }
  }
}

TEST(Marking, TheDocumentOfAnExerciseReadAsAnswersIsMarkedRight) {
  std::mt19937 rng(38);
  for (int n = 0; n < 100; ++n) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    std::ostringstream doc;
    dokumentum(doc, a.b.e, a.m);
    Valaszlap lap = valaszlapJsonbol(doc.str(), a.m.feladat);
    ASSERT_TRUE(lap.hibak.empty()) << lap.hibak[0].uzenet;
    for (const Jegy &j : ertekeles(a.m, lap, true)) {
      if (j.kerdes != Kerdes::lezaras &&
          !(j.kerdes == Kerdes::fedes && a.m.tervezes.fedes.fuggosegek.empty())) {
        EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::jo) << kerdesNeve(j) << "\n" << ex.text;
      }
    }
  }
  Analysed a("A,B\nB,C\n\nA->B\n");
  struct Bad {
    std::string json;
    std::size_t line, column;
    const char *says;
  };
  const Bad bad[] = {
      {"{\"lossless\": maybe}", 1, 14, "a value"},
      {"{\"keys\": [[\"A\", \"Q\"]]}", 1, 17, "'Q' is not a name of R"},
      {"{\n  \"lossless\": 1\n}", 2, 15, "true or false"},
      {"[1, 2]", 1, 1, "an object"},
      {"{\"keys\": [[\"A\"]]", 1, 17, "','"},
      {"{\"a\":" + std::string(100, '[') + "}", 1, 70, "nested too deep"},
  };
  for (const Bad &b : bad) {
    Valaszlap lap = valaszlapJsonbol(b.json, a.m.feladat);
    ASSERT_EQ(lap.hibak.size(), 1u) << b.json;
    EXPECT_EQ(lap.hibak[0].sor, b.line) << b.json;
    EXPECT_EQ(lap.hibak[0].karakter, b.column) << b.json;
    EXPECT_NE(lap.hibak[0].uzenet.find(b.says), std::string::npos) << b.json << ": " << lap.hibak[0].uzenet;
  }
}

} // namespace
