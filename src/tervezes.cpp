#include "tervezes.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "tankonyvi.h"

namespace {

class Tervezo {
public:
  // The design of R under F.
  Tervezo(Lezaro &lezaro, std::size_t nevKorlat, std::uint64_t keret, std::size_t fedesKorlat)
      : lezaro(lezaro), f(lezaro.feladat()), nevKorlat(nevKorlat), keret(keret), fedesKorlat(fedesKorlat),
        oszlopDb(static_cast<std::size_t>(f.oszlopDb())) {
    for (std::size_t o = 0; o < oszlopDb; ++o)
      u.hozzaad(static_cast<Oszlop>(o));
    for (std::size_t i = 0; i < f.rekordok.size(); ++i)
      if (Feladat::oszlopokon(f.rekordok[i])) {
        const Feladat::Rekord &rekord = f.rekordok[i];
        fd.push_back({halmazza({f.balja(rekord), f.balja(rekord) + rekord.balDb}), rekord.jobb});
        forras.push_back(i);
      }
  }
  // The design of one component `ri`, its projected dependencies `fedes`;
  // `munka`, what was spent before it.
  Tervezo(Lezaro &lezaro, const Oszlopok &ri, const std::vector<Vetitett> &fedes, std::size_t nevKorlat,
          std::uint64_t keret, std::size_t fedesKorlat, std::uint64_t munka)
      : lezaro(lezaro), f(lezaro.feladat()), nevKorlat(nevKorlat), keret(keret), fedesKorlat(fedesKorlat),
        oszlopDb(static_cast<std::size_t>(f.oszlopDb())), u(ri), fd(fedes), munka(munka) {
    for (std::size_t i = 0; i < fd.size(); ++i)
      forras.push_back(i);
  }

  bool fogyott() const { return feladva || lezaro.munka + munka > keret; }

  // The analyses of sets of columns; each set analysed once (a leaf of the
  // BCNF tree is checked as it was split).
  std::vector<KomponensElemzes> elemzes(const std::vector<Oszlopok> &halmazok) {
    std::vector<Oszlopok> uj;
    for (const Oszlopok &h : halmazok)
      if (!elemzettek.count(h))
        uj.push_back(h);
    std::vector<KomponensElemzes> ke =
        halmazokElemzese(lezaro, uj, nevKorlat, keret > munka ? keret - munka : 0, fedesKorlat);
    std::vector<KomponensElemzes> ki;
    for (const Oszlopok &h : halmazok) {
      auto hol = elemzettek.find(h);
      if (hol != elemzettek.end()) {
        ki.push_back(hol->second);
        continue;
      }
      auto sajat =
          std::find_if(ke.begin(), ke.end(), [&](const KomponensElemzes &e) { return e.oszlopok == h; });
      ki.push_back(*sajat);
      if (sajat->allapot == KomponensElemzes::Allapot::kesz)
        elemzettek.emplace(h, *sajat);
    }
    return ki;
  }
  std::map<Oszlopok, KomponensElemzes> elemzettek;
  // The cover of the design's dependencies when worked out, for the
  // preservation test.
  const Fedes *sajatFedes = nullptr;
  std::uint64_t elkoltott() const { return lezaro.munka + munka; }

  Fedes fedes() {
    Fedes ki;
    // A dependency met again: the same X -> A as an earlier one. Found by
    // sorting, as a large F would fill a tree of them slowly.
    std::vector<std::size_t> sorrend;
    for (std::size_t r = 0; r < this->fd.size(); ++r)
      if (!std::binary_search(this->fd[r].bal.begin(), this->fd[r].bal.end(), this->fd[r].jobb))
        sorrend.push_back(r);
    std::stable_sort(sorrend.begin(), sorrend.end(), [&](std::size_t a, std::size_t b) {
      const Vetitett &x = this->fd[a], &y = this->fd[b];
      return x.bal != y.bal ? x.bal < y.bal : x.jobb < y.jobb;
    });
    std::vector<char> ismetlodo(this->fd.size(), 0);
    for (std::size_t i = 1; i < sorrend.size(); ++i) {
      const Vetitett &x = this->fd[sorrend[i - 1]], &y = this->fd[sorrend[i]];
      ismetlodo[sorrend[i]] = x.jobb == y.jobb && x.bal == y.bal;
    }
    std::vector<Vetitett> fd;
    for (std::size_t r = 0; r < this->fd.size(); ++r) {
      const Vetitett &d = this->fd[r];
      munka += 1 + d.bal.size();
      if (std::binary_search(d.bal.begin(), d.bal.end(), d.jobb))
        ki.lepesek.push_back({FedesLepes::Fajta::trivialis, d, 0, {}, forras[r]});
      else if (ismetlodo[r])
        ki.lepesek.push_back({FedesLepes::Fajta::ismetlodo, d, 0, {}, forras[r]});
      else {
        fd.push_back(d);
        ki.rekordjai.push_back(forras[r]);
      }
    }
    // Its last step alone takes a closure per dependency, each at least a
    // pass over them: a cover that could not get that far is not begun, and
    // the rest of the design keeps the budget.
    if (static_cast<double>(fd.size()) * static_cast<double>(fd.size()) >
        static_cast<double>(keret - std::min(keret, elkoltott())))
      return ki;
    std::vector<char> el(fd.size(), 1);
    // Extraneous left-hand names, in F's order, each dependency's names in
    // order; the dependency itself takes part, as it cannot fire on X - B.
    for (std::size_t i = 0; i < fd.size(); ++i)
      for (std::size_t k = 0; k < fd[i].bal.size() && fd[i].bal.size() > 1;) {
        Oszlopok y = fd[i].bal;
        y.erase(y.begin() + static_cast<std::ptrdiff_t>(k));
        Oszlopok z = lezaras(fd, el, fd.size(), y);
        if (fogyott())
          return ki;
        if (std::binary_search(z.begin(), z.end(), fd[i].jobb)) {
          ki.lepesek.push_back({FedesLepes::Fajta::idegen, fd[i], fd[i].bal[k], z, ki.rekordjai[i]});
          fd[i].bal = std::move(y);
        } else {
          ++k;
        }
      }
    // Redundant dependencies, in F's order.
    for (std::size_t i = 0; i < fd.size(); ++i) {
      Oszlopok z = lezaras(fd, el, i, fd[i].bal);
      if (fogyott())
        return ki;
      if (std::binary_search(z.begin(), z.end(), fd[i].jobb)) {
        ki.lepesek.push_back({FedesLepes::Fajta::felesleges, fd[i], 0, z, ki.rekordjai[i]});
        el[i] = 0;
      }
    }
    std::vector<std::size_t> rekordjai;
    for (std::size_t i = 0; i < fd.size(); ++i)
      if (el[i]) {
        ki.fuggosegek.push_back(fd[i]);
        rekordjai.push_back(ki.rekordjai[i]);
      }
    ki.rekordjai = std::move(rekordjai);
    std::map<Oszlopok, std::size_t> csoportja;
    std::vector<std::vector<Oszlop>> jobbak;
    for (const Vetitett &d : ki.fuggosegek) {
      auto [hol, uj] = csoportja.insert({d.bal, ki.kanonikus.size()});
      if (uj) {
        ki.kanonikus.push_back({d.bal, {}});
        jobbak.emplace_back();
      }
      jobbak[hol->second].push_back(d.jobb);
    }
    for (std::size_t c = 0; c < ki.kanonikus.size(); ++c)
      ki.kanonikus[c].jobb = halmazza(std::move(jobbak[c]));
    ki.kesz = true;
    return ki;
  }

  // `kulcs`: a key of the design's schema, or null to find one.
  Szintezis szintezis(const Fedes &fedes, const Oszlopok *kulcs) {
    Szintezis ki;
    if (!fedes.kesz)
      return ki;
    for (std::size_t g = 0; g < fedes.kanonikus.size(); ++g) {
      ki.jeloltek.push_back(egyesites(fedes.kanonikus[g].bal, fedes.kanonikus[g].jobb));
      ki.lepesek.push_back({Szintezis::Lepes::Fajta::csoportbol, ki.jeloltek.back(), g});
    }
    Oszlopok sajat = kulcs ? *kulcs : egyKulcs();
    if (fogyott())
      return ki;
    auto tartja = std::find_if(ki.jeloltek.begin(), ki.jeloltek.end(),
                               [&](const Oszlopok &k) { return resze(sajat, k); });
    if (tartja != ki.jeloltek.end()) {
      ki.lepesek.push_back({Szintezis::Lepes::Fajta::kulcsBenne, sajat, 0,
                            static_cast<std::size_t>(tartja - ki.jeloltek.begin())});
    } else {
      ki.jeloltek.push_back(sajat);
      ki.lepesek.push_back({Szintezis::Lepes::Fajta::kulcsHozzaadva, sajat, 0, ki.jeloltek.size() - 1});
    }
    // A component inside another is dropped; of two equal ones, the later.
    for (std::size_t i = 0; i < ki.jeloltek.size(); ++i) {
      std::size_t masik = ki.jeloltek.size();
      for (std::size_t j = 0; j < ki.jeloltek.size() && masik == ki.jeloltek.size(); ++j) {
        munka += 1 + ki.jeloltek[i].size();
        if (j != i && resze(ki.jeloltek[i], ki.jeloltek[j]) && (ki.jeloltek[i] != ki.jeloltek[j] || j < i))
          masik = j;
      }
      if (fogyott())
        return ki;
      if (masik < ki.jeloltek.size())
        ki.lepesek.push_back({Szintezis::Lepes::Fajta::elhagyva, ki.jeloltek[i], 0, i, masik});
      else
        ki.komponensek.push_back(ki.jeloltek[i]);
    }
    ki.ellenorzes = ellenorzes(ki.komponensek, 3);
    ki.kesz = !fogyott();
    return ki;
  }

  Bcnf bcnf(const std::vector<std::size_t> &valasztasok = {}) {
    this->valasztasok = &valasztasok;
    Bcnf ki;
    ki.fa.push_back({u});
    if (!vag(ki, 0))
      return ki;
    ki.ellenorzes = ellenorzes(ki.komponensek, 4);
    ki.kesz = !fogyott();
    if (ki.kesz)
      orzoBcnf(ki);
    return ki;
  }

  // Whether some BCNF decomposition preserves F, on the schema's largest
  // subsets in BCNF. A set is in BCNF when every set of it one name smaller
  // is and no name b has b outside (S - b)+ while (S - b) holds a name c in
  // (S - b - c)+: a violation shows in S alone only as X+ ∩ S = S - b.
  void orzoBcnf(Bcnf &ki) {
    const std::size_t n = u.size();
    if (n > Bcnf::orzoNevKorlat)
      return;
    const std::uint32_t db = std::uint32_t{1} << n;
    auto halmaza = [&](std::uint32_t m) {
      Oszlopok h;
      for (std::size_t i = 0; i < n; ++i)
        if (m >> i & 1)
          h.hozzaad(u[i]);
      return h;
    };
    // Each set's closure within the schema, worked out once.
    std::vector<std::uint32_t> lezartja(db, UINT32_MAX);
    auto lezarva = [&](std::uint32_t m) {
      if (lezartja[m] == UINT32_MAX) {
        lezaro.lezaras(halmaza(m));
        std::uint32_t l = 0;
        for (std::size_t i = 0; i < n; ++i)
          if (lezaro.benne(u[i]))
            l |= std::uint32_t{1} << i;
        lezartja[m] = l;
      }
      return lezartja[m];
    };
    std::vector<char> bcnf(db, 0);
    for (std::uint32_t m = 0; m < db && !fogyott(); ++m) {
      bool jo = true;
      for (std::size_t b = 0; b < n && jo; ++b)
        if (m >> b & 1)
          jo = bcnf[m & ~(std::uint32_t{1} << b)] || std::bitset<32>(m).count() <= 2;
      for (std::size_t b = 0; b < n && jo && std::bitset<32>(m).count() > 2; ++b) {
        const std::uint32_t t = m & ~(std::uint32_t{1} << b);
        if (!(m >> b & 1) || (lezarva(t) >> b & 1))
          continue;
        for (std::size_t c = 0; c < n && jo; ++c)
          if ((t >> c & 1) && (lezarva(t & ~(std::uint32_t{1} << c)) >> c & 1))
            jo = false;
      }
      bcnf[m] = jo;
    }
    if (fogyott())
      return;
    for (std::uint32_t m = 1; m < db; ++m) {
      bool legnagyobb = bcnf[m];
      for (std::size_t b = 0; b < n && legnagyobb; ++b)
        legnagyobb = (m >> b & 1) || !bcnf[m | std::uint32_t{1} << b];
      if (legnagyobb)
        ki.legnagyobbak.push_back(halmaza(m));
    }
    const Ellenorzes e = ellenorzes(ki.legnagyobbak, 4);
    if (!e.megorzesKesz || fogyott()) {
      ki.legnagyobbak.clear();
      return;
    }
    ki.orzoElveszett = e.elveszettek;
    ki.orzoLetezik = e.elveszettek.empty() ? 1 : 0;
  }

private:
  // X+ under the dependencies of `fd` still in (`el`), but for `kiveve`.
  Oszlopok lezaras(const std::vector<Vetitett> &fd, const std::vector<char> &el, std::size_t kiveve,
                   const Oszlopok &x) {
    // The marks are kept between calls and only the closure's own are
    // cleared, so that a closure costs its names, not R's.
    benne.resize(oszlopDb, 0);
    std::vector<Oszlop> ki;
    auto betesz = [&](Oszlop o) {
      if (!benne[static_cast<std::size_t>(o)]) {
        benne[static_cast<std::size_t>(o)] = 1;
        ki.push_back(o);
      }
    };
    std::for_each(x.begin(), x.end(), betesz);
    for (bool valtozott = true; valtozott && !fogyott();) {
      valtozott = false;
      // A pass costs every dependency, those it passes over too.
      munka += fd.size();
      for (std::size_t i = 0; i < fd.size(); ++i) {
        if (!el[i] || i == kiveve || benne[static_cast<std::size_t>(fd[i].jobb)])
          continue;
        munka += fd[i].bal.size();
        if (std::all_of(fd[i].bal.begin(), fd[i].bal.end(),
                        [&](Oszlop o) { return benne[static_cast<std::size_t>(o)] != 0; })) {
          betesz(fd[i].jobb);
          valtozott = true;
        }
      }
    }
    for (Oszlop o : ki)
      benne[static_cast<std::size_t>(o)] = 0;
    return halmazza(std::move(ki));
  }

  Oszlopok lezart(const Oszlopok &x) { return halmazza(lezaro.lezaras(x)); }
  // Whether x+ holds all of `halmaz`.
  bool eleri(const Oszlopok &x, const Oszlopok &halmaz) {
    lezaro.lezaras(x);
    return std::all_of(halmaz.begin(), halmaz.end(), [&](Oszlop o) { return lezaro.benne(o); });
  }

  // A key of the schema when none is known: all of it, each name left out
  // in turn while what remains still reaches all of it.
  Oszlopok egyKulcs() {
    Oszlopok k = u;
    for (std::size_t i = 0; i < k.size() && !fogyott();) {
      munka += k.size();
      Oszlopok y = k;
      y.erase(y.begin() + static_cast<std::ptrdiff_t>(i));
      if (eleri(y, u))
        k = std::move(y);
      else
        ++i;
    }
    return k;
  }

  // A pair of names A, B of `y` with A in (y − A − B)+, A first; none when
  // y is in BCNF by that (or the budget ran out).
  std::optional<std::pair<Oszlop, Oszlop>> par(const Oszlopok &y) {
    // Saying there is none takes a closure of nearly all of y per name: a
    // search that could not get that far is not begun.
    if (static_cast<double>(y.size()) * static_cast<double>(y.size()) >
        static_cast<double>(keret - std::min(keret, lezaro.munka + munka))) {
      feladva = true;
      return std::nullopt;
    }
    for (std::size_t a = 0; a < y.size() && !fogyott(); ++a) {
      Oszlopok x = y;
      x.erase(x.begin() + static_cast<std::ptrdiff_t>(a));
      munka += y.size();
      // (y − A − B)+ lies inside (y − A)+: no B can do what y − A cannot.
      if (!eleri(x, {y[a]}))
        continue;
      for (std::size_t b = 0; b < x.size() && !fogyott(); ++b) {
        Oszlopok z = x;
        z.erase(z.begin() + static_cast<std::ptrdiff_t>(b));
        munka += y.size();
        if (eleri(z, {y[a]}))
          return std::make_pair(y[a], x[b]);
      }
    }
    return std::nullopt;
  }

  // Splits node `n` while it violates BCNF, its parts after it; false when
  // a part could not be analysed.
  bool vag(Bcnf &ki, std::size_t n) {
    std::vector<KomponensElemzes> ke = elemzes({ki.fa[n].oszlopok});
    if (fogyott())
      return false;
    const Oszlopok ri = ki.fa[n].oszlopok;
    if (ke[0].allapot == KomponensElemzes::Allapot::tulNagy ||
        (ke[0].allapot == KomponensElemzes::Allapot::kesz && !ke[0].fedesKesz))
      return vagVetitesNelkul(ki, n);
    if (ke[0].allapot != KomponensElemzes::Allapot::kesz)
      return false;
    if (ke[0].normalForma == 4) {
      ki.komponensek.push_back(ri);
      return true;
    }
    for (const Vetitett &d : ke[0].fedes)
      if (!eleri(d.bal, ri))
        ki.fa[n].sertesek.push_back(d);
    if (ki.fa[n].sertesek.empty()) {
      ki.komponensek.push_back(ri);
      return true;
    }
    if (n < valasztasok->size() && (*valasztasok)[n] < ki.fa[n].sertesek.size())
      ki.fa[n].valasztott = (*valasztasok)[n];
    const Oszlopok x = ki.fa[n].sertesek[ki.fa[n].valasztott].bal, xl = lezart(x);
    return ketReszre(ki, n, metszet(ri, xl), egyesites(x, kulonbseg(ri, xl)));
  }

  bool vagVetitesNelkul(Bcnf &ki, std::size_t n) {
    Oszlopok y = ki.fa[n].oszlopok;
    std::optional<std::pair<Oszlop, Oszlop>> p = par(y);
    if (fogyott())
      return false;
    if (!p) {
      ki.komponensek.push_back(y);
      return true;
    }
    Oszlop a = p->first;
    for (; p; p = par(y)) {
      a = p->first;
      y.erase(std::find(y.begin(), y.end(), p->second));
    }
    if (fogyott())
      return false;
    Oszlopok x = y, maradek = ki.fa[n].oszlopok;
    x.erase(std::find(x.begin(), x.end(), a));
    maradek.erase(std::find(maradek.begin(), maradek.end(), a));
    ki.fa[n].vetitesNelkul = true;
    ki.fa[n].sertesek = {{x, a}};
    return ketReszre(ki, n, std::move(y), std::move(maradek));
  }

  bool ketReszre(Bcnf &ki, std::size_t n, Oszlopok resz1, Oszlopok resz2) {
    ki.fa[n].vagott = true;
    ki.fa[n].resz1 = ki.fa.size();
    ki.fa.push_back({std::move(resz1)});
    if (!vag(ki, ki.fa[n].resz1))
      return false;
    ki.fa[n].resz2 = ki.fa.size();
    ki.fa.push_back({std::move(resz2)});
    return vag(ki, ki.fa[n].resz2);
  }

public:
  // The components checked: the textbook chase on their tableau, the
  // preservation of each dependency of the design, each one's normal form.
  Ellenorzes ellenorzes(const std::vector<Oszlopok> &komponensek, int forma) {
    Ellenorzes ki;
    ki.forma = forma;
    ki.normalFormak.assign(komponensek.size(), 0);
    // The tableau's columns are the schema's names, in order.
    auto hanyadik = [&](Oszlop o) {
      return static_cast<Oszlop>(std::lower_bound(u.begin(), u.end(), o) - u.begin());
    };
    std::vector<FF> rekordok;
    for (const Vetitett &d : fd) {
      std::vector<Oszlop> bal;
      for (Oszlop o : d.bal)
        bal.push_back(hanyadik(o));
      rekordok.push_back(FF(std::move(bal), {hanyadik(d.jobb)}));
    }
    // The tableau of a classroom's design; a larger one is not chased.
    if (komponensek.size() * u.size() <= 40'000 && rekordok.size() * komponensek.size() <= 1'000'000) {
      Tablakep t(komponensek.size(), std::vector<int>(u.size()));
      for (std::size_t i = 0; i < komponensek.size(); ++i)
        for (std::size_t o = 0; o < u.size(); ++o)
          t[i][o] = std::binary_search(komponensek[i].begin(), komponensek[i].end(), u[o])
                        ? 0
                        : static_cast<int>(i) + 1;
      ki.vesztesegmentes = tankonyviKovetes(std::move(t), rekordok, 0).vesztesegmentes;
      ki.vesztesegmentesKesz = true;
    }
    // Z grows from X by (Z ∩ Ri)+ ∩ Ri over every component.
    auto megorzi = [&](const Vetitett &d) {
      if (std::any_of(komponensek.begin(), komponensek.end(), [&](const Oszlopok &ri) {
            munka += 1 + d.bal.size();
            return std::binary_search(ri.begin(), ri.end(), d.jobb) && resze(d.bal, ri);
          }))
        return true;
      Oszlopok z = d.bal;
      // A component whose share of Z is what it was at its last visit adds
      // nothing; nor does one all in Z. Z grows until it holds the right side.
      std::vector<std::size_t> latott(komponensek.size(), SIZE_MAX);
      auto megvan = [&] { return std::binary_search(z.begin(), z.end(), d.jobb); };
      for (bool valtozott = true; valtozott && !fogyott() && !megvan();) {
        valtozott = false;
        for (std::size_t k = 0; k < komponensek.size() && !megvan(); ++k) {
          const Oszlopok &ri = komponensek[k];
          munka += z.size() + ri.size();
          const Oszlopok zr = metszet(z, ri);
          if (zr.size() == latott[k] || zr.size() == ri.size())
            continue;
          latott[k] = zr.size();
          Oszlopok unio = egyesites(z, metszet(lezart(zr), ri));
          valtozott = valtozott || unio.size() > z.size();
          z = std::move(unio);
        }
      }
      return megvan();
    };
    // The projections imply F when they imply a cover of it, which takes far
    // fewer searches; only when they do not is each record looked at.
    bool mind = sajatFedes && sajatFedes->kesz &&
                std::all_of(sajatFedes->fuggosegek.begin(), sajatFedes->fuggosegek.end(),
                            [&](const Vetitett &d) { return megorzi(d) && !fogyott(); });
    if (fogyott())
      return ki;
    for (std::size_t i = 0; i < fd.size() && !mind; ++i) {
      if (std::binary_search(fd[i].bal.begin(), fd[i].bal.end(), fd[i].jobb))
        continue;
      bool megvan = megorzi(fd[i]);
      if (fogyott())
        return ki;
      if (!megvan)
        ki.elveszettek.push_back(forras[i]);
    }
    ki.megorzesKesz = true;
    std::vector<KomponensElemzes> ke = elemzes(komponensek);
    for (std::size_t i = 0; i < ke.size(); ++i)
      if (ke[i].allapot == KomponensElemzes::Allapot::kesz)
        ki.normalFormak[i] = ke[i].normalForma;
      // Past the projection's limit: in BCNF when no pair of names says
      // otherwise, else not known.
      else if (ke[i].allapot == KomponensElemzes::Allapot::tulNagy && !fogyott() && !par(komponensek[i]) &&
               !fogyott())
        ki.normalFormak[i] = 4;
    // A component too large to search leaves the rest of the design its budget.
    feladva = false;
    return ki;
  }

private:
  Lezaro &lezaro;
  const Feladat &f;
  std::size_t nevKorlat;
  std::uint64_t keret;
  std::size_t fedesKorlat;
  std::size_t oszlopDb;
  // The design's schema, ascending; its dependencies, and for each the
  // record of F (or the index in the component's cover) it stands for.
  Oszlopok u;
  std::vector<Vetitett> fd;
  std::vector<std::size_t> forras;
  std::uint64_t munka = 0;
  // A search was not begun, as it could not finish within the budget.
  bool feladva = false;
  const std::vector<std::size_t> *valasztasok = nullptr;
  std::vector<char> benne;
};

} // namespace

// 1 when each component reaches `forma`, 0 when some falls short, -1 when any is undetermined,
// even if another is known to fall short. With no components it gives 1.
int Ellenorzes::mindFormaban() const {
  if (std::any_of(normalFormak.begin(), normalFormak.end(), [](int nf) { return nf == 0; }))
    return -1;
  return std::all_of(normalFormak.begin(), normalFormak.end(), [&](int nf) { return nf >= forma; }) ? 1 : 0;
}

Ellenorzes felbontasEllenorzese(Lezaro &lezaro, const std::vector<Oszlopok> &komponensek, int forma,
                                std::size_t nevKorlat, std::uint64_t keret, std::size_t fedesKorlat) {
  assert(std::all_of(komponensek.begin(), komponensek.end(), halmazE));
  lezaro.munka = 0;
  return Tervezo(lezaro, nevKorlat, keret, fedesKorlat).ellenorzes(komponensek, forma);
}

Tervezes tervezes(Lezaro &lezaro, const Kulcsok &kulcsok, std::size_t nevKorlat, std::uint64_t keret,
                  std::size_t fedesKorlat) {
  lezaro.munka = 0;
  Tervezo t(lezaro, nevKorlat, keret, fedesKorlat);
  if (kulcsok.kesz && kulcsok.semaElemzes.allapot == KomponensElemzes::Allapot::kesz)
    t.elemzettek.emplace(kulcsok.semaElemzes.oszlopok, kulcsok.semaElemzes);
  Tervezes ki;
  ki.fedes = t.fedes();
  t.sajatFedes = &ki.fedes;
  const bool kulccsal = kulcsok.kesz && !kulcsok.kulcsok.empty();
  ki.szintezis = t.szintezis(ki.fedes, kulccsal ? &kulcsok.kulcsok[0] : nullptr);
  ki.bcnf = t.bcnf();
  return ki;
}

namespace {

bool fuggosegElobb(const Vetitett &a, const Vetitett &b) {
  return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb;
}
bool ugyanaz(const Vetitett &a, const Vetitett &b) { return a.bal == b.bal && a.jobb == b.jobb; }

// The choices searched depth first; a set of dependencies reached by two
// orders of the same choices is searched once.
class FedesKereso {
public:
  FedesKereso(Lezaro &lezaro, std::size_t darabKorlat, std::uint64_t keret)
      : lezaro(lezaro), darabKorlat(darabKorlat), keret(keret) {}

  bool fogyott() const { return lezaro.munka + munka > keret || ki.fedesek.size() >= darabKorlat; }

  Fedesek keres() {
    const Feladat &f = lezaro.feladat();
    std::vector<Vetitett> kezdet;
    for (const Feladat::Rekord &r : f.rekordok)
      if (Feladat::oszlopokon(r) && !f.trivialis(r)) {
        Oszlopok bal;
        bal.beallit(f.balja(r), f.balja(r) + r.balDb);
        kezdet.push_back({std::move(bal), r.jobb});
      }
    bejar(rendben(std::move(kezdet)));
    ki.teljes = !fogyott();
    std::sort(ki.fedesek.begin(), ki.fedesek.end(), [](const auto &a, const auto &b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), fuggosegElobb);
    });
    return ki;
  }

private:
  static std::vector<Vetitett> rendben(std::vector<Vetitett> fd) {
    std::sort(fd.begin(), fd.end(), fuggosegElobb);
    fd.erase(std::unique(fd.begin(), fd.end(), ugyanaz), fd.end());
    return fd;
  }
  static std::vector<std::pair<Oszlopok, Oszlop>> kulcsa(const std::vector<Vetitett> &fd) {
    std::vector<std::pair<Oszlopok, Oszlop>> k;
    for (const Vetitett &d : fd)
      k.push_back({d.bal, d.jobb});
    return k;
  }

  // Whether the dependencies but `kiveve` give x the name a.
  bool adja(const std::vector<Vetitett> &fd, std::size_t kiveve, const Oszlopok &x, Oszlop a) {
    std::vector<char> &b = benne;
    b.assign(lezaro.feladat().oszlopok.size(), 0);
    munka += b.size();
    for (Oszlop o : x)
      b[static_cast<std::size_t>(o)] = 1;
    for (bool valtozott = true; valtozott && !b[static_cast<std::size_t>(a)];) {
      valtozott = false;
      for (std::size_t i = 0; i < fd.size(); ++i) {
        munka += 1 + fd[i].bal.size();
        if (i != kiveve && !b[static_cast<std::size_t>(fd[i].jobb)] &&
            std::all_of(fd[i].bal.begin(), fd[i].bal.end(),
                        [&](Oszlop o) { return b[static_cast<std::size_t>(o)] != 0; })) {
          b[static_cast<std::size_t>(fd[i].jobb)] = 1;
          valtozott = true;
        }
      }
    }
    return b[static_cast<std::size_t>(a)] != 0;
  }

  void bejar(std::vector<Vetitett> fd) {
    if (fogyott() || !latott.insert(kulcsa(fd)).second)
      return;
    // An extraneous name: A in (X − B)+, under F itself, which every set
    // on the way is equivalent to.
    bool vanIdegen = false;
    for (std::size_t i = 0; i < fd.size() && !fogyott(); ++i)
      for (std::size_t k = 0; k < fd[i].bal.size() && fd[i].bal.size() > 1 && !fogyott(); ++k) {
        Oszlopok y = fd[i].bal;
        y.erase(y.begin() + static_cast<std::ptrdiff_t>(k));
        lezaro.lezaras(y);
        if (!lezaro.benne(fd[i].jobb))
          continue;
        vanIdegen = true;
        std::vector<Vetitett> uj = fd;
        uj[i].bal = std::move(y);
        bejar(rendben(std::move(uj)));
      }
    if (vanIdegen || fogyott())
      return;
    // Left-reduced: a redundant dependency, implied by the others.
    bool vanFelesleges = false;
    for (std::size_t i = 0; i < fd.size() && !fogyott(); ++i) {
      if (!adja(fd, i, fd[i].bal, fd[i].jobb))
        continue;
      vanFelesleges = true;
      std::vector<Vetitett> uj = fd;
      uj.erase(uj.begin() + static_cast<std::ptrdiff_t>(i));
      bejar(std::move(uj));
    }
    if (!vanFelesleges && !fogyott())
      ki.fedesek.push_back(std::move(fd));
  }

  Lezaro &lezaro;
  std::size_t darabKorlat;
  std::uint64_t keret;
  std::uint64_t munka = 0;
  std::set<std::vector<std::pair<Oszlopok, Oszlop>>> latott;
  std::vector<char> benne;
  Fedesek ki;
};

} // namespace

Fedesek mindenFedes(Lezaro &lezaro, std::size_t darabKorlat, std::uint64_t keret) {
  lezaro.munka = 0;
  return FedesKereso(lezaro, darabKorlat, keret).keres();
}

std::vector<KomponensTerv> komponensTervek(Lezaro &lezaro, const std::vector<KomponensElemzes> &elemzesek,
                                           std::size_t nevKorlat, std::uint64_t keret,
                                           std::size_t fedesKorlat, std::size_t darabKorlat) {
  lezaro.munka = 0;
  std::uint64_t munka = 0;
  std::vector<KomponensTerv> ki;
  for (std::size_t i = 0; i < elemzesek.size() && ki.size() < darabKorlat && munka <= keret; ++i) {
    const KomponensElemzes &ke = elemzesek[i];
    // A component of all of R (R and F alone) is decomposed by R's own design.
    if (ke.allapot != KomponensElemzes::Allapot::kesz || !ke.fedesKesz || ke.normalForma == 4 ||
        ke.kulcsok.empty() || ke.oszlopok.size() == lezaro.feladat().oszlopok.size())
      continue;
    Tervezo t(lezaro, ke.oszlopok, ke.fedes, nevKorlat, keret, fedesKorlat, munka);
    KomponensTerv terv{i, {}, {}};
    terv.szintezis = t.szintezis(t.fedes(), &ke.kulcsok[0]);
    terv.bcnf = t.bcnf();
    munka = t.elkoltott();
    lezaro.munka = 0;
    ki.push_back(std::move(terv));
  }
  return ki;
}

// Runs the decomposition alone, with the caller's choice of violation at each node and a fresh
// work count.
Bcnf bcnfFelbontas(Lezaro &lezaro, const std::vector<std::size_t> &valasztasok, std::size_t nevKorlat,
                   std::uint64_t keret, std::size_t fedesKorlat) {
  lezaro.munka = 0;
  return Tervezo(lezaro, nevKorlat, keret, fedesKorlat).bcnf(valasztasok);
}
