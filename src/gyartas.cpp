#include "gyartas.h"

#include <algorithm>
#include <set>
#include <utility>

#include "feladatlap.h"
#include "megoldas.h"
#include "tobbertekuseg.h"

namespace {

// SplitMix64: the same numbers from the same seed on every platform and in
// the page, which the standard library's distributions do not promise.
class Sorsolo {
public:
  explicit Sorsolo(std::uint64_t mag) : allapot(mag) {}
  std::uint64_t kovetkezo() {
    std::uint64_t z = (allapot += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // 0 <= result < n.
  std::size_t alatt(std::size_t n) { return static_cast<std::size_t>(kovetkezo() % n); }

private:
  std::uint64_t allapot;
};

// Given names in byte order, so that R lists them as a class list would.
const char *const keresztnevek[] = {"Anna", "Ben",  "Clara", "David", "Emma", "Felix", "Greta",
                                    "Hugo", "Ida",  "Jonas", "Kira",  "Leo",  "Mia",   "Nils",
                                    "Olga", "Paul", "Quinn", "Rosa",  "Sam",  "Tina",  "Ugo",
                                    "Vera", "Will", "Xenia", "Yusuf", "Zoe"};
// A to Z but F, which names the set of dependencies: F = {F -> A} would
// read two ways.
constexpr std::size_t betuDb = 25;

// Tries per exercise before the order is given up.
constexpr std::size_t probaKorlat = 20000;
constexpr std::size_t szorasProba = 4000;

using Maszk = std::uint32_t;

struct Vazlat {
  std::size_t n = 0;
  std::vector<std::pair<Maszk, std::size_t>> f;
  std::vector<Maszk> komponensek;
  std::vector<std::pair<Maszk, Maszk>> mvd = {};
};

std::size_t nepesseg(Maszk m) {
  std::size_t db = 0;
  for (; m; m &= m - 1)
    ++db;
  return db;
}

// `db` distinct names of the n, none of `kiveve`.
Maszk valasztas(Sorsolo &s, std::size_t n, std::size_t db, Maszk kiveve) {
  Maszk m = 0;
  while (nepesseg(m) < db) {
    std::size_t i = s.alatt(n);
    if (!(kiveve >> i & 1))
      m |= Maszk{1} << i;
  }
  return m;
}

Vazlat vazlat(Sorsolo &s, const Megrendeles &r) {
  Vazlat v;
  v.n = r.nevDb;
  const std::size_t n = v.n;
  if (!r.felbontasNelkul) {
    // Two to four components, each smaller than R; the names left out go
    // to components that have room, or make one of their own with another
    // name.
    const std::size_t kDb = 2 + s.alatt(std::min<std::size_t>(n - 1, 3));
    for (std::size_t i = 0; i < kDb; ++i)
      v.komponensek.push_back(valasztas(s, n, n <= 2 ? 1 : 2 + s.alatt(n - 2), 0));
    Maszk fedett = 0;
    for (Maszk k : v.komponensek)
      fedett |= k;
    for (std::size_t i = 0; i < n; ++i) {
      if (fedett >> i & 1)
        continue;
      Maszk &k = v.komponensek[s.alatt(v.komponensek.size())];
      if (nepesseg(k) + 1 < n)
        k |= Maszk{1} << i;
      else
        v.komponensek.push_back(Maszk{1} << i | valasztas(s, n, n > 1 ? 1 : 0, Maszk{1} << i));
      fedett |= Maszk{1} << i;
    }
  }
  // About n dependencies, most with one name on the left, none trivial, and
  // none whose left side holds, or is held by, another's of the same right
  // side (AB -> C beside A -> C says nothing a textbook would). Some are
  // drawn within a component, most when preservation is asked for, which a
  // decomposition drawn apart from F seldom has.
  const std::size_t fDb = n - 1 + s.alatt(3);
  const std::size_t beluliArany = r.megorzo == 1 ? 8 : 3;
  for (std::size_t proba = 0; v.f.size() < fDb && proba < 4 * fDb; ++proba) {
    Maszk hol = (Maszk{1} << n) - 1;
    if (!v.komponensek.empty() && s.alatt(10) < beluliArany)
      hol = v.komponensek[s.alatt(v.komponensek.size())];
    const std::size_t holDb = nepesseg(hol);
    if (holDb < 2)
      continue;
    Maszk jobbja = valasztas(s, n, 1, ~hol);
    std::size_t jobb = 0;
    while (!(jobbja >> jobb & 1))
      ++jobb;
    std::size_t k = s.alatt(10);
    std::size_t balDb = std::min(k < 6 ? std::size_t{1} : k < 9 ? std::size_t{2} : std::size_t{3}, holDb - 1);
    Maszk bal = valasztas(s, n, balDb, ~hol | jobbja);
    if (std::none_of(v.f.begin(), v.f.end(), [&](const auto &d) {
          return d.second == jobb && ((d.first & ~bal) == 0 || (bal & ~d.first) == 0);
        }))
      v.f.push_back({bal, jobb});
  }
  // One or two MVDs X ->> Y: X one name or two, Y one or two others, and
  // names left over for the rest, so that none is trivial.
  if (r.tobberteku && n >= 3)
    for (std::size_t k = 1 + s.alatt(2); k > 0; --k) {
      const Maszk bal = valasztas(s, n, n >= 5 && s.alatt(4) == 0 ? 2 : 1, 0);
      const std::size_t marad = n - nepesseg(bal);
      const Maszk jobb = valasztas(s, n, marad >= 4 && s.alatt(3) == 0 ? 2 : 1, bal);
      if (std::none_of(v.mvd.begin(), v.mvd.end(), [&](const auto &m) { return m.first == bal; }))
        v.mvd.push_back({bal, jobb});
    }
  return v;
}

// Whether it is one an exercise would give: some dependency, and no
// component twice, none inside another, none all of R.
bool rendes(const Vazlat &v) {
  if (v.f.empty())
    return false;
  const Maszk mind = (Maszk{1} << v.n) - 1;
  for (std::size_t i = 0; i < v.komponensek.size(); ++i) {
    if (v.komponensek[i] == mind)
      return false;
    for (std::size_t j = 0; j < v.komponensek.size(); ++j)
      if (i != j && (v.komponensek[i] & ~v.komponensek[j]) == 0)
        return false;
  }
  return true;
}

std::string nev(const Megrendeles &r, std::size_t i) {
  return r.szavak ? std::string(keresztnevek[i]) : std::string(1, static_cast<char>('A' + i + (i >= 5)));
}

// The draft in textbook notation, as the homework reader reads it back.
std::string szovegkent(const Megrendeles &r, const Vazlat &v) {
  auto nevei = [&](Maszk m) {
    std::vector<std::string> ki;
    for (std::size_t i = 0; i < v.n; ++i)
      if (m >> i & 1)
        ki.push_back(nev(r, i));
    return ki;
  };
  std::vector<std::pair<std::vector<std::string>, std::string>> f;
  for (const auto &[bal, jobb] : v.f)
    f.push_back({nevei(bal), nev(r, jobb)});
  std::vector<std::vector<std::string>> komponensek;
  for (Maszk k : v.komponensek)
    komponensek.push_back(nevei(k));
  TobbertekuSzoveg mvd;
  for (const auto &[bal, jobb] : v.mvd)
    mvd.push_back({nevei(bal), nevei(jobb)});
  return tankonyviSzoveg(nevei((Maszk{1} << v.n) - 1), komponensek, f, r.szavak, mvd);
}

// The exercise file the draft makes: its components (R for R and F alone),
// an empty line, its dependencies.
std::string fajlkent(const Megrendeles &r, const Vazlat &v) {
  auto nevei = [&](Maszk m) {
    std::string ki;
    for (std::size_t i = 0; i < v.n; ++i)
      if (m >> i & 1)
        ki += (ki.empty() ? "" : ",") + nev(r, i);
    return ki;
  };
  std::string ki;
  for (Maszk k : v.komponensek.empty() ? std::vector<Maszk>{(Maszk{1} << v.n) - 1} : v.komponensek)
    ki += nevei(k) + "\n";
  ki += "\n";
  for (const auto &[bal, jobb] : v.f)
    ki += nevei(bal) + "->" + nev(r, jobb) + "\n";
  return ki;
}

// Whether the exercise file has the properties, by the analyses.
// `formak`: each component's normal form (R's for R and F alone), the
// answers of the normal-form questions.
bool megfelel(const Megrendeles &r, const std::string &exercise, std::vector<int> &formak) {
  Igeny igeny;
  igeny.olvasas = Olvasas::feladatfajl;
  igeny.korlatok.tervezes = false;
  Lap lap = megoldas(exercise, "exercise", igeny);
  const Magyarazat &m = lap.feladatok[0]->magyarazat();
  if (m.komponensElemzesek.empty() ||
      std::any_of(m.komponensElemzesek.begin(), m.komponensElemzesek.end(),
                  [](const KomponensElemzes &ke) { return ke.allapot != KomponensElemzes::Allapot::kesz; }))
    return false;
  if (r.forma && std::none_of(m.komponensElemzesek.begin(), m.komponensElemzesek.end(),
                              [&](const KomponensElemzes &ke) { return ke.normalForma == r.forma; }))
    return false;
  if (r.kulcsKorlat && (!m.kulcsok.kesz || m.kulcsok.kulcsok.size() > r.kulcsKorlat))
    return false;
  formak.clear();
  for (const KomponensElemzes &ke : m.komponensElemzesek)
    formak.push_back(ke.normalForma);
  if (r.felbontasNelkul)
    return true;
  // The textbook chase and ljcheck's own rule agree, so that a student does
  // not meet the two verdicts differing by accident.
  if (!m.tankonyviFutott || m.tankonyvi.vesztesegmentes != (m.teljesSor >= 0))
    return false;
  if (!r.tobberteku && r.vesztesegmentes >= 0 && m.tankonyvi.vesztesegmentes != (r.vesztesegmentes == 1))
    return false;
  if (!m.megorzes.kesz)
    return false;
  return r.megorzo < 0 || m.megorzes.megorzi() == (r.megorzo == 1);
}

// With MVDs, on the exercise as read back: each MVD says something the FDs
// do not (neither implied by them nor trivial), its left side no superkey
// of R; lossless, where asked, as the chase with both kinds decides it.
bool tobbMegfelel(const Megrendeles &r, const Importalt &hazi) {
  std::optional<HaziFuggesek> hf = haziFuggesei(hazi);
  if (!hf || hf->d.mvd.empty())
    return false;
  Fuggesek fdk = hf->d;
  fdk.mvd.clear();
  for (const Fuggesek::Fuggoseg &m : hf->d.mvd)
    if (tobbertekuKovetkezik(fdk, m.bal, m.jobb) || (lezaras(fdk, m.bal) & hf->d.mind()) == hf->d.mind())
      return false;
  if (r.felbontasNelkul || r.vesztesegmentes < 0)
    return true;
  const TobbKovetes t = tobbertekuKovetes(hf->d, hf->komponensek);
  return t.kesz && t.vesztesegmentes == (r.vesztesegmentes == 1);
}

} // namespace

std::size_t legtobbNev(bool szavak) {
  return szavak ? sizeof(keresztnevek) / sizeof(keresztnevek[0]) : betuDb;
}

std::string akadalySzovege(const Akadaly &a) {
  switch (a.fajta) {
  case Akadaly::Fajta::nincs:
    return "";
  case Akadaly::Fajta::ellentmond:
    return a.mi + " and " + a.masik + " exclude each other";
  case Akadaly::Fajta::kevesNev:
    return a.mi + " needs at least " + std::to_string(a.legalabb) + " names";
  case Akadaly::Fajta::sokNev:
    return "there are at most " + std::to_string(a.legalabb) + " names";
  case Akadaly::Fajta::nullaDarab:
    return "no exercise asked for";
  case Akadaly::Fajta::nemTalalt:
    return "no exercise with these properties was found within the budget of tries";
  }
  return "";
}

std::string parancssor(const Megrendeles &r) {
  std::string ki = "ljcheck-exercises --seed " + std::to_string(r.mag);
  if (r.darab != 1)
    ki += " --count " + std::to_string(r.darab);
  ki += " --names " + std::to_string(r.nevDb);
  if (r.szavak)
    ki += " --words";
  if (r.vesztesegmentes >= 0)
    ki += r.vesztesegmentes ? " --lossless" : " --lossy";
  if (r.megorzo >= 0)
    ki += r.megorzo ? " --preserving" : " --not-preserving";
  if (r.forma)
    ki += std::string(" --form ") + (r.forma == 2 ? "2NF" : r.forma == 3 ? "3NF" : "BCNF");
  if (r.felbontasNelkul)
    ki += " --no-decomposition";
  if (r.kulcsKorlat)
    ki += " --max-keys " + std::to_string(r.kulcsKorlat);
  if (r.tobberteku)
    ki += " --mvd";
  return ki;
}

Akadaly lehetetlen(const Megrendeles &r) {
  Akadaly a;
  if (r.darab == 0) {
    a.fajta = Akadaly::Fajta::nullaDarab;
    return a;
  }
  if (r.nevDb > legtobbNev(r.szavak)) {
    a.fajta = Akadaly::Fajta::sokNev;
    a.legalabb = legtobbNev(r.szavak);
    return a;
  }
  if (r.felbontasNelkul && (r.vesztesegmentes >= 0 || r.megorzo >= 0)) {
    a.fajta = Akadaly::Fajta::ellentmond;
    a.mi = "--no-decomposition";
    a.masik = r.vesztesegmentes == 1   ? "--lossless"
              : r.vesztesegmentes == 0 ? "--lossy"
              : r.megorzo == 1         ? "--preserving"
                                       : "--not-preserving";
    return a;
  }
  // Each property's fewest names: a dependency needs two; a decomposition's
  // components are smaller than R and none inside another, so two names
  // give only {A}, {B}, lossy and losing A -> B; a component exactly in 2NF
  // or 3NF has three names at least.
  std::vector<std::pair<std::string, std::size_t>> kell = {{"an exercise", 2}};
  // X ->> Y says nothing beside X -> Y unless a name is left for the rest;
  // on three names, two FDs beside an MVD that they do not imply leave no
  // lossy decomposition.
  if (r.tobberteku)
    kell.push_back(r.vesztesegmentes == 0 ? std::pair<std::string, std::size_t>{"--mvd with --lossy", 4}
                                          : std::pair<std::string, std::size_t>{"--mvd", 3});
  if (!r.felbontasNelkul) {
    if (r.vesztesegmentes == 1)
      kell.push_back({"--lossless", 3});
    if (r.vesztesegmentes == 0)
      kell.push_back({"--lossy", 2});
    if (r.megorzo == 1)
      kell.push_back({"--preserving", 3});
    if (r.megorzo == 0)
      kell.push_back({"--not-preserving", 2});
  }
  if (r.forma == 2 || r.forma == 3)
    kell.push_back({std::string("--form ") + (r.forma == 2 ? "2NF" : "3NF"), r.felbontasNelkul ? 3u : 4u});
  for (auto hol = kell.rbegin(); hol != kell.rend(); ++hol)
    if (r.nevDb < hol->second && (a.fajta == Akadaly::Fajta::nincs || hol->second > a.legalabb)) {
      a.fajta = Akadaly::Fajta::kevesNev;
      a.mi = hol->first;
      a.legalabb = hol->second;
    }
  return a;
}

std::vector<Gyartott> gyartas(const Megrendeles &r, Akadaly &akadaly) {
  std::vector<Gyartott> ki;
  std::set<std::string> szovegek;
  akadaly = lehetetlen(r);
  if (akadaly.fajta != Akadaly::Fajta::nincs)
    return ki;
  const Importalt::Olvasat olvasat = r.szavak ? Importalt::Olvasat::nevek : Importalt::Olvasat::betuk;
  // How often each normal form (1 to 4) is the answer so far: an exercise
  // that leaves out the form asked about least is passed over, while that
  // form is short of a fifth, for its first `szorasProba` tries, so that
  // across a set each form is asked about where the names allow it.
  std::size_t formaDb[5] = {0, 0, 0, 0, 0}, osszes = 0;
  for (std::size_t i = 0; i < r.darab; ++i) {
    // Each exercise from a seed of its own, so that the first exercises of
    // an order are those of a smaller order with the same seed.
    Sorsolo s(r.mag ^ (0xD1B54A32D192ED03u * (i + 1)));
    bool talalt = false;
    for (std::size_t proba = 0; proba < probaKorlat && !talalt; ++proba) {
      Vazlat v = vazlat(s, r);
      if (!rendes(v))
        continue;
      Gyartott g;
      g.szoveg = szovegkent(r, v);
      if (szovegek.count(g.szoveg))
        continue;
      // Checked on the file it makes; then read back, as a student's
      // page will read it, which must make that file and say nothing but
      // that R and F are alone.
      const std::string fajl = fajlkent(r, v);
      std::vector<int> formak;
      if (!megfelel(r, fajl, formak))
        continue;
      if (!r.forma && proba < szorasProba && osszes > 0) {
        // The form asked about least so far, when it is short of a fifth
        // (with a little to spare): this exercise must answer it too.
        int legritkabb = 1;
        for (int f = 2; f <= 4; ++f)
          if (formaDb[f] < formaDb[legritkabb])
            legritkabb = f;
        if (formaDb[legritkabb] * 5 < osszes + formak.size() + 4 &&
            std::find(formak.begin(), formak.end(), legritkabb) == formak.end())
          continue;
      }
      g.importalt = importalas(g.szoveg, olvasat);
      if (!g.importalt.hibak.empty() || g.importalt.fajl != fajl ||
          std::any_of(g.importalt.figyelmeztetesek.begin(), g.importalt.figyelmeztetesek.end(),
                      [](const auto &u) {
                        return u.fajta != Importalt::Uzenet::Fajta::felbontasNelkul &&
                               u.fajta != Importalt::Uzenet::Fajta::tobbertekuFd;
                      }))
        continue;
      if (r.tobberteku && !tobbMegfelel(r, g.importalt))
        continue;
      szovegek.insert(g.szoveg);
      ki.push_back(std::move(g));
      for (int f : formak)
        ++formaDb[f];
      osszes += formak.size();
      talalt = true;
    }
    if (!talalt) {
      akadaly.fajta = Akadaly::Fajta::nemTalalt;
      ki.clear();
      return ki;
    }
  }
  return ki;
}
