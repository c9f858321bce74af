#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "bizonyitek.h"
#include "definitions.h"
#include "dokumentum.h"
#include "ertekeles.h"
#include "feladatlap.h"
#include "importalas.h"
#include "megjelenites.h"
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

// Whether X -> A (A in u, X inside u) breaks form `form` (2, 3 or 4) of u
// by definition: it holds, X is no superkey of u, and for 3NF A is not
// prime, for 2NF moreover X is a proper part of a key.
bool breaks(const Set &u, const std::vector<Fd> &fds, const Fd &f, int form) {
  if (f.bal.count(f.jobb) || !closure(f.bal, fds).count(f.jobb) || subset(u, closure(f.bal, fds)))
    return false;
  std::vector<Set> keys = keysOf(u, fds);
  if (form <= 3 && primeOf(keys).count(f.jobb))
    return false;
  return form > 2 ||
         std::any_of(keys.begin(), keys.end(), [&](const Set &k) { return subset(f.bal, k) && f.bal != k; });
}

// A dependency of u's projection that breaks form `form` (2, 3 or 4).
bool violationOf(const Set &u, const std::vector<Fd> &fds, int form, Fd &out) {
  for (const Fd &f : projection(u, fds))
    if (breaks(u, fds, f, form)) {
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
  // R's own normal form, with what breaks the next.
  const int rForm = normalForm(ex.r, ex.fds);
  lines["R"] = std::string("R: ") + formName(rForm);
  Fd rv;
  if (rForm < 4 && violationOf(ex.r, ex.fds, rForm + 1, rv))
    lines["R"] += "; violation: " + letters(rv.bal) + "->" + rv.jobb;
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
  return ertekeles(a.f, lap);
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

// Each optional part of an answer (the lost, a component's keys, its
// violation) given or left out, right or wrong: a part left out is never
// held against the answer, a part given is marked on its own.
TEST(Marking, EachOptionalPartIsMarkedWhenGivenAndNeverMissed) {
  std::mt19937 rng(39);
  using K = Bizonyitek::Fajta;
  for (int n = 0; n < 300; ++n) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    auto expectMark = [&](const std::string &question, const std::string &line, bool right,
                          K kind = K::lezaras) {
      const std::vector<Jegy> marks = mark(a, line + "\n");
      const Jegy &j = markOf(marks, question);
      EXPECT_EQ(j.eredmeny, right ? Jegy::Eredmeny::jo : Jegy::Eredmeny::rossz) << line << "\n" << ex.text;
      if (!right) {
        EXPECT_TRUE(hasEvidence(j, kind)) << line << "\n" << ex.text;
      }
    };
    // Preserved: no, with the lost named in full, with one left out, with a
    // preserved one added; or without them.
    std::vector<Fd> lost, kept;
    for (const Fd &f : ex.fds)
      if (!f.bal.count(f.jobb))
        (preservedByProjections(f, ex.components, ex.fds) ? kept : lost).push_back(f);
    if (lost.empty()) {
      expectMark("preserved", "preserved: yes", true);
    } else {
      expectMark("preserved", "preserved: no", true);
      expectMark("preserved", "preserved: no; lost: " + arrows(lost), true);
      std::vector<Fd> fewer(lost.begin() + 1, lost.end());
      if (!fewer.empty() && std::none_of(fewer.begin(), fewer.end(), [&](const Fd &f) {
            return f.bal == lost[0].bal && f.jobb == lost[0].jobb;
          }))
        expectMark("preserved", "preserved: no; lost: " + arrows(fewer), false, K::elveszett);
      if (!kept.empty()) {
        std::vector<Fd> more = lost;
        more.push_back(kept[0]);
        expectMark("preserved", "preserved: no; lost: " + arrows(more), false, K::megorzott);
      }
    }
    // A component: its form given or not, with its keys or not, with a
    // violation or not; then each part wrong while the others are right.
    for (std::size_t i = 0; i < ex.components.size(); ++i) {
      const Set &c = ex.components[i];
      const int nf = normalForm(c, ex.fds);
      const std::vector<Set> keys = keysOf(c, ex.fds);
      const std::string q = "component " + std::to_string(i + 1), number = std::to_string(i + 1) + ": ";
      Fd v;
      const bool hasViolation = nf < 4 && violationOf(c, ex.fds, nf + 1, v);
      for (int parts = 0; parts < 8; ++parts) {
        std::vector<std::string> given;
        if (parts & 1)
          given.push_back(formName(nf));
        if (parts & 2)
          given.push_back("keys: " + letterSets(keys));
        if (parts & 4) {
          if (!hasViolation)
            continue;
          given.push_back("violation: " + letters(v.bal) + "->" + v.jobb);
        }
        if (given.empty())
          continue;
        std::string line = number + given[0];
        for (std::size_t k = 1; k < given.size(); ++k)
          line += "; " + given[k];
        expectMark(q, line, true);
      }
      if (keys.size() > 1)
        expectMark(q, number + formName(nf) + "; keys: " + letterSets({keys.begin() + 1, keys.end()}), false,
                   K::hianyzoKulcs);
      if (hasViolation) {
        Fd trivial{v.bal, *v.bal.begin()};
        expectMark(q, number + formName(nf) + "; violation: " + letters(trivial.bal) + "->" + trivial.jobb,
                   false, K::nemSertes);
      }
    }
  }
}

// A violation claimed with a form (or with none: the component's own) is
// right exactly when it breaks the form above, by definition: for 2NF a
// proper part of a key to a name not prime, for 3NF any X no superkey to a
// name not prime, for BCNF any X no superkey.
TEST(Marking, AClaimedViolationIsRightExactlyWhenItBreaksTheFormAbove) {
  std::mt19937 rng(40);
  int right[5] = {}, wrong[5] = {};
  for (int n = 0; n < 150; ++n) {
    Exercise ex = generateExercise(rng);
    Analysed a(ex.text);
    for (std::size_t i = 0; i < ex.components.size(); ++i) {
      const Set &c = ex.components[i];
      const int nf = normalForm(c, ex.fds);
      std::vector<Fd> candidates;
      for (const Set &x : subsets(c))
        for (const std::string &y : c)
          if (!x.empty() && !x.count(y))
            candidates.push_back({x, y});
      std::shuffle(candidates.begin(), candidates.end(), rng);
      if (candidates.size() > 12)
        candidates.resize(12);
      for (const Fd &f : candidates)
        for (int claimed = 0; claimed <= 3; ++claimed) {
          const int form = (claimed ? claimed : nf) + 1;
          if (form > 4)
            continue;
          const std::string line = std::to_string(i + 1) + ": " +
                                   (claimed ? formName(claimed) + std::string("; ") : "") +
                                   "violation: " + letters(f.bal) + "->" + f.jobb;
          const std::vector<Jegy> marks = mark(a, line + "\n");
          const Jegy &j = markOf(marks, "component " + std::to_string(i + 1));
          const bool breaksIt = breaks(c, ex.fds, f, form);
          EXPECT_EQ(hasEvidence(j, Bizonyitek::Fajta::nemSertes), !breaksIt) << line << "\n" << ex.text;
          (breaksIt ? right : wrong)[form] += 1;
        }
    }
  }
  // Each form met violations that break it and ones that do not.
  for (int form = 2; form <= 4; ++form) {
    EXPECT_GT(right[form], 0) << form;
    EXPECT_GT(wrong[form], 0) << form;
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

// Answers as students write them: keys between spaces or semicolons, a
// full stop at the end, several answers on a line, every component at
// once, "key:"; and R's own normal form where R is the one component. A
// list that reads two ways is refused with both, never read one way.
TEST(Marking, AnswersAsStudentsWriteThem) {
  Homework hw("R(A,B,C,D,E), F = {A->B, BC->E, ED->A}, rho = {ABC, CDE}");
  ASSERT_TRUE(hw.im.hibak.empty());
  auto marks = [&](const Valaszlap &lap, const Megoldas &f) {
    std::string s;
    for (const Jegy &j : ertekeles(f, lap))
      if (j.eredmeny != Jegy::Eredmeny::nincsMegadva)
        s += (s.empty() ? "" : " ") + kerdesNeve(j) + "=" + eredmenyNeve(j.eredmeny);
    for (const Valaszlap::Hiba &h : lap.hibak)
      s += " error " + std::to_string(h.karakter) + ": " + h.uzenet;
    return s;
  };
  const std::pair<const char *, const char *> cases[] = {
      {"keys: ACD, BCD, CDE", "keys=right"},
      {"keys: ACD BCD CDE", "keys=right"},
      {"keys: ACD; BCD; CDE", "keys=right"},
      {"keys: CDE BCD", "keys=wrong"},
      {"key: ACD", "keys=wrong"},
      {"lossless: no.", "lossless=right"},
      {"keys: ACD, BCD, CDE.", "keys=right"},
      {"lossless: no; preserved: no; keys: ACD BCD CDE", "lossless=right preserved=right keys=right"},
      {"ABC: 1NF; keys: AC; violation: A->B", "component 1=right"},
      // A component by its number starts an answer of its own after a ";".
      {"lossless: no; R1: 1NF", "lossless=right component 1=right"},
      {"R1: 1NF; keys: AC; 2: BCNF", "component 1=right component 2=right"},
      {"preserved: no; lost: BC->E, ED->A; lossless: no", "lossless=right preserved=right"},
      {"every component: BCNF", "component 1=wrong component 2=right"},
      {"both components: 1NF", "component 1=right component 2=wrong"},
      {"all components: 1NF.", "component 1=right component 2=wrong"},
      // Answers as sentences: the verb joins the question to its answer.
      {"every component is in BCNF", "component 1=wrong component 2=right"},
      {"lossless: no; both components in 1NF; the keys of R are ACD, BCD, CDE.",
       "lossless=right keys=right component 1=right component 2=wrong"},
      {"the only key of R is ACD", "keys=wrong"},
      {"R1 is in 1NF", "component 1=right"},
      {"ABC is in 1NF.", "component 1=right"},
      // A sentence about the decomposition states its answer.
      {"The decomposition is lossless.", "lossless=wrong"},
      {"It is not dependency preserving. keys: ACD, BCD, CDE", "preserved=right keys=right"},
      // Refused where the subject is not the decomposition's, with the
      // line written as a sheet writes it.
      {"this one is lossless", " error 1: no ':' on this line: write it lossless: yes"},
      {"lossy", " error 1: no ':' on this line: write it lossless: no"},
      {"ABC is fine",
       " error 1: no ':' on this line: write QUESTION: ANSWER, as in lossless: yes or lossless: no"},
      {"keys: A C D", " error 7: 'A C D' reads two ways, one set of these names or a set of each: write them "
                      "run together for "
                      "one (ACD), between commas for each (A, C, D)"},
      {"keys: ACD C",
       " error 7: 'ACD C' reads two ways, one set of these names or a set of each: write them run "
       "together for one (ACD), between commas for each (A, C, D)"},
  };
  for (const auto &[line, want] : cases)
    EXPECT_EQ(marks(hw.read(line), hw.a.f), want) << line;
  // R and F alone: R is the one component, its normal form asked as its
  // (2NF: the key A has no proper part, and B -> C is transitive).
  Lap alone = answered("R(A,B,C,D), F = {A->B, B->C, C->D}\n", {}, Olvasas::tankonyvi);
  const Megoldas &r = *alone.feladatok[0];
  for (const char *line : {"R: 2NF", "1: 2NF", "R1: 2NF", "component 1: 2NF", "R: 2NF; keys: A"})
    EXPECT_EQ(marks(valaszlap(line, r.magyarazat().feladat, r.hazi()), r), "component 1=right") << line;
  EXPECT_EQ(marks(valaszlap("R: 1NF", r.magyarazat().feladat, r.hazi()), r), "component 1=wrong");
  EXPECT_EQ(marks(valaszlap("R: 3NF", r.magyarazat().feladat, r.hazi()), r), "component 1=wrong");
}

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
      {"ABC: 5NF", 1, 6, "normal form"},
      {"cover: AB", 1, 8, "no arrow"},
      {"lossless: no\nlossless: yes", 2, 1, "answered already on line 1"},
      {"frobnicate: yes", 1, 1, "is no question"},
      {"keys:", 1, 6, "no answer"},
      // Places are counted in characters, as a person counts them, past an
      // arrow of three bytes or an accent of two.
      {"preserved: no; lost: BC \xE2\x86\x92 E, A \xE2\x86\x92 Q", 1, 34, "'Q' is not a name of R"},
      {"vesztes\xC3\xA9gmentes: tal\xC3\xA1n", 1, 18, "yes or no"},
      {"cover: A \xE2\x86\x92 B, AB", 1, 15, "no arrow"},
      // What the sheet says is said escaped: no text drives a terminal.
      {"\x1B[2J: yes", 1, 1, "'\\x1B[2J' is no question"},
  };
  for (const Bad &b : bad) {
    Valaszlap lap = hw.read(b.sheet);
    ASSERT_EQ(lap.hibak.size(), 1u) << b.sheet;
    EXPECT_EQ(lap.hibak[0].szovegSorSzam, b.line) << b.sheet;
    EXPECT_EQ(lap.hibak[0].karakter, b.column) << b.sheet;
    EXPECT_NE(lap.hibak[0].uzenet.find(b.says), std::string::npos) << b.sheet << ": " << lap.hibak[0].uzenet;
    std::vector<Jegy> marks = ertekeles(hw.a.f, lap);
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const Jegy &j) { return j.eredmeny == Jegy::Eredmeny::rossz; }),
              0)
        << b.sheet;
  }
}

// One reader for every way in: a sheet is the document's JSON when it is
// an object, empty or with a first member, and answers a line otherwise,
// a line that starts with a component in braces among them.
TEST(Marking, ASheetIsJsonWhenItIsAnObjectAndLinesOtherwise) {
  Homework hw("R(A,B,C,D,E), F = {A->B, BC->E, ED->A}, rho = {ABC, CDE}");
  struct Case {
    const char *sheet;
    bool json;
    std::size_t answers;
  };
  const Case cases[] = {
      {"{E, D, C}: BCNF\nlossless: no", false, 2},
      {"  {C,D,E}: BCNF", false, 1},
      {"\xEF\xBB\xBF\n {\"lossless\": false}", true, 1},
      {"{ \"a\\\"b\" : 1, \"lossless\": true }", true, 1},
      {"lossless: no", false, 1},
  };
  for (const Case &c : cases) {
    Valaszlap lap = hw.read(c.sheet);
    EXPECT_TRUE(lap.hibak.empty()) << c.sheet << ": " << lap.hibak[0].uzenet;
    EXPECT_EQ(lap.valaszok.size(), c.answers) << c.sheet;
    for (const Valasz &v : lap.valaszok)
      EXPECT_EQ(v.szovegSorSzam == 0, c.json) << c.sheet;
  }
  // A document cut short is the JSON reader's to place.
  for (const char *cut : {"{", "{\"lossless\"", "{\"loss\\"}) {
    Valaszlap lap = hw.read(cut);
    ASSERT_EQ(lap.hibak.size(), 1u) << cut;
    EXPECT_EQ(lap.hibak[0].fajta, Valaszlap::Hiba::Fajta::json) << cut;
  }
}

// A sheet as editors save it reads as the same sheet in UTF-8 with LF:
// UTF-16 either way round with its byte-order mark (an accent, and a name
// past the BMP's surrogates, inside), CR LF, and CR alone.
TEST(Marking, ASheetReadsTheSameHoweverItWasSaved) {
  Homework hw("R(A,B,C,D,E), F = {A->B, BC->E, ED->A}, rho = {ABC, CDE}");
  const std::string sheet = "vesztes\xC3\xA9gmentes: nem\nkeys: ACD, BCD, CDE\n1: 1NF\nfoo\n";
  auto utf16 = [](const std::string &s, bool le) {
    std::string out = le ? "\xFF\xFE" : "\xFE\xFF";
    for (char32_t c : kodpontok(s, Kodlap::utf8)) {
      std::vector<char16_t> units;
      if (c >= 0x10000) {
        units = {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                 static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
      } else {
        units = {static_cast<char16_t>(c)};
      }
      for (char16_t u : units) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += le ? std::string{lo, hi} : std::string{hi, lo};
      }
    }
    return out;
  };
  auto replaced = [](std::string s, const std::string &with) {
    std::string out;
    for (char c : s)
      out += c == '\n' ? with : std::string(1, c);
    return out;
  };
  auto summary = [&](const std::string &bytes) {
    Valaszlap lap = hw.read(bytes);
    std::string s;
    for (const Jegy &j : ertekeles(hw.a.f, lap))
      s += kerdesNeve(j) + "=" + eredmenyNeve(j.eredmeny) + " ";
    for (const Valaszlap::Hiba &h : lap.hibak)
      s += std::to_string(h.szovegSorSzam) + ":" + std::to_string(h.karakter) + " " + h.uzenet;
    return s;
  };
  const std::string want = summary(sheet);
  EXPECT_NE(want.find("lossless=right"), std::string::npos) << want;
  EXPECT_NE(want.find("4:1 "), std::string::npos) << want;
  // Without its mark, UTF-16 is known by its shape.
  for (const std::string &saved :
       {utf16(sheet, true), utf16(sheet, false), utf16(sheet, true).substr(2), utf16(sheet, false).substr(2),
        replaced(sheet, "\r\n"), replaced(sheet, "\r")})
    EXPECT_EQ(summary(saved), want);
  // A sheet that gives no answer says so, whatever it holds instead.
  for (const std::string &none : {std::string(), std::string("\n\n"), std::string("# my answers\n"),
                                  utf16("\n", true), std::string("{}"), std::string("{\"x\": 1}")}) {
    Valaszlap lap = hw.read(none);
    ASSERT_EQ(lap.hibak.size(), 1u) << testing::PrintToString(none);
    EXPECT_EQ(lap.hibak[0].fajta, Valaszlap::Hiba::Fajta::uresLap);
    EXPECT_EQ(lap.hibak[0].szovegSorSzam, 1u);
  }
  // A name past the BMP is read whole, and said as it was typed.
  Valaszlap emoji = hw.read(utf16("keys: A\xF0\x9F\x98\x80\n", true));
  ASSERT_EQ(emoji.hibak.size(), 1u);
  EXPECT_NE(emoji.hibak[0].uzenet.find("\xF0\x9F\x98\x80"), std::string::npos) << emoji.hibak[0].uzenet;
}

TEST(Marking, NamesOfSeveralLettersAreWrittenInBraces) {
  Homework hw("EMP(SSN, ENAME, PNO, HOURS), F = {SSN -> ENAME, {SSN, PNO} -> HOURS}, "
              "rho = {(SSN, ENAME), (SSN, PNO, HOURS)}");
  ASSERT_TRUE(hw.im.hibak.empty());
  Valaszlap lap =
      hw.read("keys: {SSN, PNO}\npreserved: yes\n2: BCNF; keys: {PNO, SSN}\nclosure SSN: {SSN, ENAME}");
  ASSERT_TRUE(lap.hibak.empty()) << lap.hibak[0].uzenet;
  for (const Jegy &j : ertekeles(hw.a.f, lap)) {
    if (!j.szovegSorSzamok.empty()) {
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
    for (const Jegy &j : ertekeles(a.f, lap)) {
      if (!j.szovegSorSzamok.empty()) {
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
    dokumentum(doc, a.f);
    Valaszlap lap = valaszlapJsonbol(doc.str(), a.m.feladat);
    ASSERT_TRUE(lap.hibak.empty()) << lap.hibak[0].uzenet;
    for (const Jegy &j : ertekeles(a.f, lap)) {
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
      {"{\"x\": \"\xE2\x86\x92\xE2\x86\x92\", \"lossless\": maybe}", 1, 25, "a value"},
      {"{\"lossless\": true,\n \"lossless\": false}", 2, 2, "the member \"lossless\" is given twice"},
      {"{\"keys\": [[\"A\"]], \"x\": {\"\xC3\xA9\\n\": 1, \"\\u00e9\\n\": 2}}", 1, 35,
       "the member \"\xC3\xA9\\x0A\" is given twice"},
      // A 4NF decomposition where no MVD is given: a BCNF one, said so.
      {"{\"fourth_nf\": {\"components\": [[\"A\", \"B\"]]}}", 1, 15, "no multivalued dependency"},
  };
  for (const Bad &b : bad) {
    Valaszlap lap = valaszlapJsonbol(b.json, a.m.feladat);
    ASSERT_EQ(lap.hibak.size(), 1u) << b.json;
    EXPECT_EQ(lap.hibak[0].szovegSorSzam, b.line) << b.json;
    EXPECT_EQ(lap.hibak[0].karakter, b.column) << b.json;
    EXPECT_NE(lap.hibak[0].uzenet.find(b.says), std::string::npos) << b.json << ": " << lap.hibak[0].uzenet;
  }
  // Names typed in JSON by a person, past U+00FF, are the exercise's names
  // in its own encoding (here Windows-1250's \xF5, o with a double
  // acute); one that is no name is said as typed.
  Analysed w("\xF5,B\nB,C\n\nB->C\n");
  Valaszlap lap = valaszlapJsonbol("{\"keys\": [[\"\xC5\x91\", \"C\"]]}", w.m.feladat);
  ASSERT_TRUE(lap.hibak.empty()) << lap.hibak[0].uzenet;
  lap = valaszlapJsonbol("{\"keys\": [[\"\xC5\x91\", \"\xD0\x96\"]]}", w.m.feladat);
  ASSERT_EQ(lap.hibak.size(), 1u);
  EXPECT_EQ(lap.hibak[0].uzenet, "'\xD0\x96' is not a name of R");
}

} // namespace

namespace {

// Every kind of evidence, in each direction of each yes/no question, as
// the feedback says it: rows and components counted from 1.
TEST(Marking, EachKindOfEvidenceIsSaidAsThePersonReadsIt) {
  // Lossy, 2 of 3 records lost; lossless and not preserving; preserving;
  // a component in 2NF; one in 3NF; F with a cover of A->B, A->C.
  const std::string lossy = "R(A,B,C,D,E), F = {A->B, BC->E, ED->A}, rho = {ABC, CDE}";
  const std::string lossless = "R(A,B,C,D,E), F = {A->BC, CD->E, B->D, E->A}, rho = {ABC, ADE}";
  const std::string preserving = "R(A,B,C), F = {A->B, B->C}, rho = {AB, BC}";
  const std::string second = "R(A,B,C), F = {A->B, B->C}, rho = {ABC}";
  const std::string third = "R(A,B,C), F = {AB->C, C->B}, rho = {ABC}";
  const std::string split = "R(A,B,C), F = {A->B, A->C}, rho = {AB, AC}";
  struct Case {
    const std::string &exercise;
    const char *line;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {lossless,
       "lossless: no",
       {"lossless: the chase makes row 2 all distinguished (a): the decomposition is lossless"}},
      {lossy,
       "lossless: yes",
       {"lossless: the chase ends with no row all distinguished (a): the decomposition is not lossless; a "
        "counterexample: r(A, B, C, D, E) = {(a, a, a, b14, b15), (b21, b22, a, a, a)} satisfies F, and the "
        "join of its projections holds (a, a, a, a, a), which r lacks"}},
      {preserving, "lossless: yes", {}},
      {lossless,
       "preserved: yes",
       {"preserved: C, D -> E is lost: Z grows from its left side to {C, D}, which lacks E"}},
      {preserving,
       "preserved: no",
       {"preserved: every dependency of F is preserved: Z grows from each left side to its right-hand name"}},
      {lossy,
       "preserved: no; lost: BC->E, ED->A, A->B",
       {"preserved: A -> B is preserved: Z grows from its left side to {A, B}, which holds B"}},
      {lossy, "preserved: no; lost: BC->E, ED->A, C->D", {"preserved: C -> D is no dependency of F"}},
      {lossy,
       "keys: ACD, BCD, CDE, BC",
       {"keys: {B, C} is no key: its closure {B, C, E} is not all of the schema"}},
      {lossy,
       "keys: ACD, BCD, CDE, ABCD",
       {"keys: {A, B, C, D} is a superkey but no key: it holds the key {A, C, D}"}},
      {lossy, "keys: ACD, BCD", {"keys: the key {C, D, E} is missing"}},
      {lossy,
       "1: 2NF",
       {"component 1: A -> B breaks 2NF: its left side is a proper part of the key {A, C} and its right-hand "
        "name is not prime"}},
      {second,
       "1: 3NF",
       {"component 1: B -> C breaks 3NF: its left side is no superkey and its right-hand name is not prime"}},
      {third, "1: BCNF", {"component 1: C -> B breaks BCNF: its left side is no superkey"}},
      {lossy, "2: 3NF", {"component 2: it is in BCNF: no dependency of its projection breaks it"}},
      {lossy,
       "2: BCNF; violation: C->D",
       {"component 2: C -> D does not break BCNF: in the component its left side's closure is {C}"}},
      {lossy,
       "1: 1NF; keys: A, ABC",
       {"component 1: {A} is no key: its closure {A, B} is not all of the schema",
        "component 1: {A, B, C} is a superkey but no key: it holds the key {A, C}",
        "component 1: the key {A, C} is missing"}},
      {lossy,
       "cover: A->B, ED->A",
       {"cover: B, C -> E of F does not follow from the answer: its left side's closure under it is {B, C}"}},
      {lossy,
       "cover: A->B, BC->E, ED->A, A->C",
       {"cover: A -> C does not follow from F: its left side's closure under F is {A, B}"}},
      {lossy,
       "cover: A->B, BC->E, ED->A, AC->E",
       {"cover: A, C -> E is redundant: under the other dependencies its left side's closure is {A, B, C, "
        "E}, which holds E"}},
      {split,
       "cover: A->B, AB->C",
       {"cover: B is extraneous in A, B -> C: the closure of the rest of its left side is {A, B, C}, which "
        "holds C"}},
      {lossy, "3NF: ABC, CD", {"3NF: {E} of R is in no component"}},
      {lossy,
       "3NF: ABC, CDE",
       {"3NF: it is not lossless: the chase ends with no row all distinguished (a)",
        "3NF: it does not preserve B, C -> E", "3NF: it does not preserve D, E -> A",
        "3NF: component 1 {A, B, C} is in 1NF only: A -> B breaks 2NF"}},
      {lossy, "BCNF: AB, ACDE", {"BCNF: component 2 {A, C, D, E} is in 3NF only: A, C -> E breaks BCNF"}},
      {lossy, "closure AB: AB", {}},
  };

  for (const Case &c : cases) {
    Homework hw(c.exercise);
    ASSERT_TRUE(hw.im.hibak.empty()) << c.exercise;
    Valaszlap lap = hw.read(c.line);
    ASSERT_TRUE(lap.hibak.empty()) << c.line << ": " << lap.hibak[0].uzenet;
    std::vector<std::string> says;
    for (const Jegy &j : ertekeles(hw.a.f, lap))
      for (const Bizonyitek &b : j.bizonyitekok)
        says.push_back(kerdesNeve(j) + ": " + bizonyitekSzovege(b, hw.a.m.feladat));
    EXPECT_EQ(says, c.says) << c.exercise << "\n" << c.line;
  }
  // Where Z was not followed to its end, within the budget, that is said.
  Analysed a("A,B\nB,C\n\nA->C\n");
  Bizonyitek lost{Bizonyitek::Fajta::elveszett};
  lost.fuggoseg = {{a.e.oszlopa("A")}, a.e.oszlopa("C")};
  EXPECT_EQ(bizonyitekSzovege(lost, a.m.feladat),
            "A -> C is lost (where Z stops is not known: the budget ran out)");
  // A name that looks like one of the sentence's places is put in as it is.
  Analysed braces("{dep},B\nB,{closure}\n\n{dep}->{closure}\n");
  Bizonyitek named{Bizonyitek::Fajta::elveszett};
  named.fuggoseg = {{braces.e.oszlopa("{dep}")}, braces.e.oszlopa("{closure}")};
  named.lezart = halmazza({braces.e.oszlopa("{dep}"), braces.e.oszlopa("B")});
  EXPECT_EQ(bizonyitekSzovege(named, braces.m.feladat),
            "{dep} -> {closure} is lost: Z grows from its left side to {B, {dep}}, which lacks {closure}");
}

} // namespace

namespace {

// With MVDs: lossless by the chase with both kinds, a component's 4NF and
// a 4NF decomposition, marked as the MVD analyses answer them on R's own
// names; R itself, where it is not in 4NF, is no 4NF decomposition; and
// the document of such an exercise, read as answers, is right throughout.
TEST(Marking, WithMultivaluedDependenciesEachAnswerIsMarkedByItsMeaning) {
  std::mt19937 rng(49);
  const char *names = "ABCD";
  auto letterSet = [&](NevHalmaz h) {
    std::string s;
    for (std::size_t i = 0; i < 4; ++i)
      if (h >> i & 1)
        s += names[i];
    return s;
  };
  int lossless = 0, lossy = 0, not4nf = 0;
  for (int round = 0; round < 200; ++round) {
    const std::size_t n = 3 + rng() % 2;
    auto side = [&] { return NevHalmaz{1} << (rng() % n) | (rng() % 2 ? NevHalmaz{1} << (rng() % n) : 0); };
    std::string f;
    for (std::size_t k = rng() % 2; k > 0; --k)
      f += letterSet(side()) + " -> " + letterSet(side()) + ", ";
    for (std::size_t k = 1 + rng() % 2; k > 0; --k)
      f += letterSet(side()) + " ->> " + letterSet(side()) + ", ";
    f.resize(f.size() - 2);
    std::vector<NevHalmaz> comps;
    NevHalmaz all = 0;
    while (all != (NevHalmaz{1} << n) - 1 || comps.size() < 2) {
      NevHalmaz c = side() | side();
      if (c == (NevHalmaz{1} << n) - 1)
        continue;
      comps.push_back(c);
      all |= c;
    }
    std::string rho;
    for (NevHalmaz c : comps)
      rho += (rho.empty() ? "" : ", ") + letterSet(c);
    const std::string text = "R(" + std::string(names, n) + "), F = {" + f + "}, rho = {" + rho + "}\n";
    Lap lap = answered(text, {}, Olvasas::tankonyvi, Importalt::Olvasat::betuk);
    ASSERT_EQ(lap.feladatok.size(), 1u) << text;
    const Megoldas &ex = *lap.feladatok[0];
    ASSERT_TRUE(ex.hazi() && ex.magyarazott()) << text;
    std::optional<HaziFuggesek> hf = haziFuggesei(*ex.hazi());
    ASSERT_TRUE(hf);
    const TobbKovetes chase = tobbertekuKovetes(hf->d, hf->komponensek);
    ASSERT_TRUE(chase.kesz);
    (chase.vesztesegmentes ? lossless : lossy) += 1;
    const NegyedikFelbontas design = negyedikFelbontas(hf->d);
    ASSERT_TRUE(design.kesz);
    std::string sheet = std::string("lossless: ") + (chase.vesztesegmentes ? "yes" : "no") + "\n";
    for (std::size_t i = 0; i < comps.size(); ++i)
      if (negyedik(hf->d, hf->komponensek[i]).benne)
        sheet += "R" + std::to_string(i + 1) + ": 4NF\n";
    std::string parts;
    for (NevHalmaz c : design.komponensek)
      parts += (parts.empty() ? "" : ", ") + letterSet(c);
    sheet += "4NF: " + parts + "\n";
    Valaszlap answers = valaszlap(sheet, ex.magyarazat().feladat, ex.hazi());
    ASSERT_TRUE(answers.hibak.empty()) << sheet << answers.hibak[0].uzenet;
    for (const Jegy &j : ertekeles(ex, answers)) {
      if (j.eredmeny != Jegy::Eredmeny::nincsMegadva) {
        EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::jo) << kerdesNeve(j) << "\n" << text << sheet;
      }
    }
    // The other answer to each: wrong.
    sheet = std::string("lossless: ") + (chase.vesztesegmentes ? "no" : "yes") + "\n";
    if (!negyedik(hf->d, hf->d.mind()).benne) {
      ++not4nf;
      sheet += "4NF: " + std::string(names, n) + "\n";
    }
    answers = valaszlap(sheet, ex.magyarazat().feladat, ex.hazi());
    for (const Jegy &j : ertekeles(ex, answers)) {
      if (j.eredmeny != Jegy::Eredmeny::nincsMegadva) {
        EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::rossz) << kerdesNeve(j) << "\n" << text << sheet;
      }
    }
    // The document, read as answers.
    std::ostringstream doc;
    dokumentum(doc, ex);
    answers = valaszlapJsonbol(doc.str(), ex.magyarazat().feladat, ex.hazi());
    ASSERT_TRUE(answers.hibak.empty()) << answers.hibak[0].uzenet;
    for (const Jegy &j : ertekeles(ex, answers)) {
      if (j.eredmeny != Jegy::Eredmeny::nincsMegadva && j.kerdes != Kerdes::fedes) {
        EXPECT_EQ(j.eredmeny, Jegy::Eredmeny::jo) << kerdesNeve(j) << "\n" << text;
      }
    }
  }
  EXPECT_GT(lossless, 20);
  EXPECT_GT(lossy, 20);
  EXPECT_GT(not4nf, 20);
}

} // namespace
