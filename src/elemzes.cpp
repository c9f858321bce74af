#include "elemzes.h"

#include "nyilak.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <map>
#include <memory>
#include <set>

namespace {

std::uint64_t fMerete(const Feladat &f) {
  return static_cast<std::uint64_t>(std::count_if(f.rekordok.begin(), f.rekordok.end(), Feladat::oszlopokon));
}
std::uint64_t lepesSulya(std::uint64_t fDb) { return 1 + fDb / 1024; }

} // namespace

std::uint64_t olvasasMunka(const Feladat &f) {
  std::uint64_t fDb = fMerete(f);
  return fDb * lepesSulya(fDb);
}

Lezaro::Lezaro(const Feladat &f)
    : f(f), balDb(f.rekordok.size(), 0), hiany(f.rekordok.size(), 0), hianyKor(f.rekordok.size(), 0),
      bentKor(f.oszlopok.size(), 0) {
  std::vector<Oszlop> bal;
  balon = OszlopJegyzek<>(f.oszlopok.size(), [&](auto tesz) {
    for (std::size_t i = 0; i < f.rekordok.size(); ++i) {
      const Feladat::Rekord &r = f.rekordok[i];
      if (!Feladat::oszlopokon(r))
        continue;
      bal.assign(f.balja(r), f.balja(r) + r.balDb);
      std::sort(bal.begin(), bal.end());
      bal.erase(std::unique(bal.begin(), bal.end()), bal.end());
      balDb[i] = static_cast<std::uint32_t>(bal.size());
      for (Oszlop o : bal)
        tesz(o, i);
    }
  });
  suly = lepesSulya(fMerete(f));
}

const OszlopJegyzek<> &Lezaro::jobbon() {
  if (!jobbonKesz) {
    jobbonJegyzek = OszlopJegyzek<>(f.oszlopok.size(), [&](auto tesz) {
      for (std::size_t i = 0; i < f.rekordok.size(); ++i)
        if (Feladat::oszlopokon(f.rekordok[i]) && !f.trivialis(f.rekordok[i]))
          tesz(f.rekordok[i].jobb, i);
    });
    jobbonKesz = true;
  }
  return jobbonJegyzek;
}

void Lezaro::ujKor() {
  if (++kor == 0) {
    std::fill(hianyKor.begin(), hianyKor.end(), 0);
    std::fill(bentKor.begin(), bentKor.end(), 0);
    kor = 1;
  }
}

const std::vector<Oszlop> &Lezaro::lezaras(const Oszlop *x, std::size_t n, std::vector<std::size_t> *okok) {
  assert(std::all_of(x, x + n, [&](Oszlop o) { return o >= 0 && o < f.oszlopDb(); }));
  // The components that share a name ask for its closure one after the
  // other.
  if (!okok && utolsoErvenyes && std::equal(x, x + n, utolsoX.begin(), utolsoX.end()))
    return ki;
  utolsoX.assign(x, x + n);
  utolsoErvenyes = true;
  ujKor();
  ki.clear();
  if (okok)
    okok->clear();
  auto betesz = [&](Oszlop o) {
    std::uint32_t &k = bentKor[static_cast<std::size_t>(o)];
    if (k == kor)
      return false;
    k = kor;
    ki.push_back(o);
    munka += suly;
    return true;
  };
  for (std::size_t i = 0; i < n; ++i)
    betesz(x[i]);
  for (std::size_t kovetkezo = 0; kovetkezo < ki.size(); ++kovetkezo) {
    Oszlop o = ki[kovetkezo];
    for (std::size_t k = balon.kezdete(o); k < balon.vege(o); ++k) {
      std::size_t r = balon[k];
      munka += suly;
      if (hianyKor[r] != kor) {
        hianyKor[r] = kor;
        hiany[r] = balDb[r];
      }
      if (--hiany[r] == 0 && betesz(f.rekordok[r].jobb) && okok)
        okok->push_back(r);
    }
  }
  return ki;
}

Lezaras lezaras(const Feladat &f, const Oszlopok &x) {
  Lezaro lezaro(f);
  Lezaras l;
  l.kezdet = x;
  l.oszlopok = lezaro.lezaras(x, &l.okok);
  return l;
}

bool kovetkezmenySzovegbol(const Feladat &f, std::string_view szoveg, Kovetkezmeny &ki,
                           std::string_view &nemOszlop, bool &nincsNyil) {
  std::string_view bal, jobb;
  nincsNyil = !nyilnalKetten(szoveg, bal, jobb);
  // Spaces around the arrow are the arrow's, as people type it (A -> B).
  auto vagott = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ')
      s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
      s.remove_suffix(1);
    return s;
  };
  bal = vagott(bal);
  jobb = vagott(jobb);
  if (nincsNyil || !lezarasSzovegbol(f, bal, ki.lezaras, nemOszlop))
    return false;
  bool jo = true;
  std::vector<Oszlop> j;
  nevenkent(jobb, [&](std::string_view nev) {
    Oszlop o = f.oszlopa(nev);
    if (o == f.oszlopDb() && jo) {
      nemOszlop = nev;
      jo = false;
    }
    j.push_back(o);
  });
  if (!jo)
    return false;
  ki.jobb = halmazza(std::move(j));
  ki.hianyzo = kulonbseg(ki.jobb, halmazza(ki.lezaras.oszlopok));
  return true;
}

bool lezarasSzovegbol(const Feladat &f, std::string_view nevek, Lezaras &ki, std::string_view &nemOszlop) {
  std::vector<Oszlop> x;
  bool jo = true;
  nevenkent(nevek, [&](std::string_view nev) {
    Oszlop o = f.oszlopa(nev);
    if (o == f.oszlopDb() && jo) {
      nemOszlop = nev;
      jo = false;
    }
    x.push_back(o);
  });
  if (!jo)
    return false;
  ki = lezaras(f, halmazza(std::move(x)));
  return true;
}

namespace {

// Keys as they are listed: smaller first, then in byte order.
bool kulcsElobb(const Oszlopok &a, const Oszlopok &b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

} // namespace

KetKomponens ketKomponens(Lezaro &lezaro) {
  const Feladat &f = lezaro.feladat();
  KetKomponens k;
  const Oszlopok r1(f.komponensek[0].oszlopok), r2(f.komponensek[1].oszlopok);
  k.metszet = metszet(r1, r2);
  k.lezart = halmazza(lezaro.lezaras(k.metszet));
  k.elsot = resze(kulonbseg(r1, r2), k.lezart);
  k.masodikat = resze(kulonbseg(r2, r1), k.lezart);
  return k;
}

Megorzes megorzes(Lezaro &lezaro, std::uint64_t keret, std::size_t listaKorlat,
                  const std::map<Oszlopok, Oszlopok> *vegek) {
  const Feladat &f = lezaro.feladat();
  Megorzes m;
  lezaro.munka = 0;
  const std::size_t oszlopDb = f.oszlopok.size();
  // The components that hold each column.
  const OszlopJegyzek<> komponensei(oszlopDb, [&](auto tesz) {
    for (std::size_t i = 0; i < f.komponensek.size(); ++i)
      for (Oszlop o : f.komponensek[i].oszlopok)
        tesz(o, i);
  });
  std::uint64_t munka = 0;
  auto elfogyott = [&] { return munka + lezaro.munka > keret; };

  // Z depends on X alone: where it grew to the end (a lost record's), a
  // later record of the same X is answered by it. Kept up to a total of
  // names, as a schema of a million columns could fill memory with them.
  std::map<Oszlopok, Oszlopok> vegigNott;
  std::size_t vegigNottNevek = 0;
  constexpr std::size_t vegigNottKorlat = std::size_t{1} << 22;
  auto elveszett = [&](std::size_t i, const Oszlopok &z) {
    if (m.megalltak.size() < listaKorlat)
      m.megalltak.push_back(z);
    m.elveszettek.push_back(i);
  };

  // Z as a stamped set over the columns, with a waiting list (`varolista`) of the components
  // that gained a column of Z since they were last looked at.
  std::vector<std::uint32_t> zKor(oszlopDb, 0), varolistanKor(f.komponensek.size(), 0);
  std::uint32_t kor = 0;
  std::vector<Oszlop> z, metszet;
  Oszlopok x;
  std::vector<std::size_t> varolista;
  for (std::size_t i = 0; i < f.rekordok.size(); ++i) {
    const Feladat::Rekord &r = f.rekordok[i];
    if (!Feladat::oszlopokon(r))
      continue;
    const Oszlop *bal = f.balja(r);
    if (f.trivialis(r))
      continue;
    // Its names all in one component: preserved without search. Looked
    // for among the components of its rarest name.
    auto darab = [&](Oszlop o) { return komponensei.vege(o) - komponensei.kezdete(o); };
    Oszlop ritka = r.jobb;
    for (std::uint32_t k = 0; k < r.balDb; ++k)
      if (darab(bal[k]) < darab(ritka))
        ritka = bal[k];
    bool egyben = false;
    for (std::size_t k = komponensei.kezdete(ritka); k < komponensei.vege(ritka) && !egyben; ++k) {
      const std::vector<Oszlop> &ri = f.komponensek[komponensei[k]].oszlopok;
      munka += r.balDb + 1;
      egyben = std::binary_search(ri.begin(), ri.end(), r.jobb) &&
               std::all_of(bal, bal + r.balDb,
                           [&](Oszlop o) { return std::binary_search(ri.begin(), ri.end(), o); });
    }
    if (elfogyott())
      return m;
    if (egyben)
      continue;

    x.beallit(bal, bal + r.balDb);
    munka += x.size();
    const Oszlopok *ismert = nullptr;
    if (auto hol = vegigNott.find(x); hol != vegigNott.end())
      ismert = &hol->second;
    else if (vegek) {
      auto kint = vegek->find(x);
      ismert = kint != vegek->end() ? &kint->second : nullptr;
    }
    if (ismert) {
      if (!std::binary_search(ismert->begin(), ismert->end(), r.jobb))
        elveszett(i, *ismert);
      continue;
    }

    if (++kor == 0) {
      std::fill(zKor.begin(), zKor.end(), 0);
      std::fill(varolistanKor.begin(), varolistanKor.end(), 0);
      kor = 1;
    }
    z.clear();
    varolista.clear();
    auto zbe = [&](Oszlop o) {
      std::uint32_t &k = zKor[static_cast<std::size_t>(o)];
      if (k == kor)
        return;
      k = kor;
      z.push_back(o);
      munka += 1 + darab(o);
      for (std::size_t j = komponensei.kezdete(o); j < komponensei.vege(o); ++j)
        if (varolistanKor[komponensei[j]] != kor) {
          varolistanKor[komponensei[j]] = kor;
          varolista.push_back(komponensei[j]);
        }
    };
    for (Oszlop o : x)
      zbe(o);
    auto megvan = [&] { return zKor[static_cast<std::size_t>(r.jobb)] == kor; };
    for (std::size_t kovetkezo = 0; kovetkezo < varolista.size() && !megvan(); ++kovetkezo) {
      if (elfogyott())
        return m;
      std::size_t ki = varolista[kovetkezo];
      // Looked at now with all of Z so far: queue it again only for what
      // comes after.
      varolistanKor[ki] = 0;
      const std::vector<Oszlop> &ri = f.komponensek[ki].oszlopok;
      metszet.clear();
      for (Oszlop o : ri)
        if (zKor[static_cast<std::size_t>(o)] == kor)
          metszet.push_back(o);
      munka += 2 * ri.size();
      // All of it in Z already: it has nothing to add.
      if (metszet.size() == ri.size())
        continue;
      lezaro.lezaras(metszet.data(), metszet.size());
      for (Oszlop o : ri)
        if (lezaro.benne(o))
          zbe(o);
    }
    if (elfogyott())
      return m;
    if (!megvan()) {
      Oszlopok vegso = halmazza(z);
      elveszett(i, vegso);
      if (vegigNottNevek + vegso.size() <= vegigNottKorlat) {
        vegigNottNevek += vegso.size();
        vegigNott.emplace(x, std::move(vegso));
      }
    }
  }
  m.kesz = true;
  return m;
}

bool fuggosegekre(std::string_view szoveg,
                  std::vector<std::pair<std::string_view, std::string_view>> &oldalak,
                  std::string_view &nyilNelkul) {
  auto vagott = [](std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
      s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
      s.remove_suffix(1);
    return s;
  };
  oldalak.clear();
  while (!szoveg.empty()) {
    std::size_t vege = std::min(szoveg.find(';'), szoveg.find('\n'));
    std::string_view elem = vagott(szoveg.substr(0, vege));
    szoveg.remove_prefix(vege == std::string_view::npos ? szoveg.size() : vege + 1);
    if (elem.empty())
      continue;
    std::string_view bal, jobb;
    if (!nyilnalKetten(elem, bal, jobb)) {
      nyilNelkul = elem;
      return false;
    }
    oldalak.push_back({vagott(bal), vagott(jobb)});
  }
  return true;
}

bool egyenertekusegSzovegbol(const Feladat &f, const std::vector<std::string> &elemek, std::uint64_t keret,
                             Egyenertekuseg &ki, std::string &nemOszlop) {
  ki = Egyenertekuseg();
  for (const std::string &elem : elemek) {
    std::string_view bal, jobb;
    nyilnalKetten(elem, bal, jobb);
    std::vector<Oszlop> x, y;
    bool jo = true;
    auto oszlopai = [&](std::string_view oldal, std::vector<Oszlop> &ide) {
      nevenkent(oldal, [&](std::string_view nev) {
        Oszlop o = f.oszlopa(nev);
        if (o == f.oszlopDb() && jo) {
          nemOszlop = std::string(nev);
          jo = false;
        }
        ide.push_back(o);
      });
    };
    oszlopai(bal, x);
    oszlopai(jobb, y);
    if (!jo)
      return false;
    const Oszlopok balja = halmazza(std::move(x));
    for (Oszlop o : halmazza(std::move(y)))
      ki.g.push_back({balja, o});
  }
  // G's dependencies under F, by F's index.
  Lezaro lezaro(f);
  for (std::size_t i = 0; i < ki.g.size(); ++i) {
    Oszlopok l = halmazza(lezaro.lezaras(ki.g[i].bal));
    if (lezaro.munka > keret)
      return true;
    if (!std::binary_search(l.begin(), l.end(), ki.g[i].jobb))
      ki.fNemKoveti.push_back({i, std::move(l)});
  }
  // F's records under G, by passes over G, which a person types.
  std::uint64_t munka = lezaro.munka;
  std::vector<char> benne(f.oszlopok.size(), 0);
  for (std::size_t r = 0; r < f.rekordok.size(); ++r) {
    const Feladat::Rekord &rekord = f.rekordok[r];
    if (!Feladat::oszlopokon(rekord) || f.trivialis(rekord))
      continue;
    std::vector<Oszlop> z;
    auto betesz = [&](Oszlop o) {
      if (!benne[static_cast<std::size_t>(o)]) {
        benne[static_cast<std::size_t>(o)] = 1;
        z.push_back(o);
      }
    };
    std::for_each(f.balja(rekord), f.balja(rekord) + rekord.balDb, betesz);
    for (bool valtozott = true; valtozott && munka <= keret;) {
      valtozott = false;
      for (const Vetitett &d : ki.g) {
        munka += 1 + d.bal.size();
        if (!benne[static_cast<std::size_t>(d.jobb)] &&
            std::all_of(d.bal.begin(), d.bal.end(),
                        [&](Oszlop o) { return benne[static_cast<std::size_t>(o)]; })) {
          betesz(d.jobb);
          valtozott = true;
        }
      }
    }
    const bool kovetkezik = benne[static_cast<std::size_t>(rekord.jobb)] != 0;
    for (Oszlop o : z)
      benne[static_cast<std::size_t>(o)] = 0;
    if (munka > keret)
      return true;
    if (!kovetkezik)
      ki.gNemKoveti.push_back({r, halmazza(z)});
  }
  ki.kesz = true;
  return true;
}

ZNovekedesek zNovekedesek(Lezaro &lezaro, std::uint64_t keret, std::size_t listaKorlat) {
  const Feladat &f = lezaro.feladat();
  ZNovekedesek ki;
  lezaro.munka = 0;
  std::uint64_t munka = f.komponensek.size();
  // A pass visits, in order, only the components whose share of Z grew
  // since they were last visited: another would add what it added then.
  // (No record of F has an empty left side, so a component that Z does not
  // meet adds nothing.)
  const std::size_t komponensDb = f.komponensek.size();
  OszlopJegyzek<> komponensei(static_cast<std::size_t>(f.oszlopDb()), [&](auto tesz) {
    for (std::size_t k = 0; k < komponensDb; ++k)
      for (Oszlop o : f.komponensek[k].oszlopok)
        tesz(o, k);
  });
  std::vector<std::uint32_t> reszesedes(komponensDb, 0);
  std::vector<std::size_t> erintett;
  std::set<std::size_t> valtozott;
  std::vector<char> zben(static_cast<std::size_t>(f.oszlopDb()), 0);
  auto zbe = [&](Oszlop o) {
    zben[static_cast<std::size_t>(o)] = 1;
    for (std::size_t j = komponensei.kezdete(o); j < komponensei.vege(o); ++j) {
      std::size_t k = komponensei[j];
      if (reszesedes[k]++ == 0)
        erintett.push_back(k);
      if (reszesedes[k] < f.komponensek[k].oszlopok.size())
        valtozott.insert(k);
      else
        valtozott.erase(k);
    }
  };
  std::vector<Oszlop> z;
  Oszlopok zr, uj;
  // Z grown from X to the end, pass by pass: a record's steps are those up
  // to the one that adds its right-hand name. Z depends on X alone, so each
  // X is grown once (up to a total of names kept).
  std::map<Oszlopok, std::vector<ZNovekedes::Lepes>> nott;
  std::size_t nottNevek = 0;
  constexpr std::size_t nottKorlat = std::size_t{1} << 20;
  // A closure depends on its names alone: components that share the same
  // part of Z, as they do around a name many share, ask it once.
  std::map<Oszlopok, Oszlopok> lezartak;
  std::size_t lezartNevek = 0;
  Oszlopok nemTartott;
  auto lezart = [&](const Oszlopok &x) -> const Oszlopok & {
    auto hol = lezartak.find(x);
    if (hol != lezartak.end())
      return hol->second;
    Oszlopok l = halmazza(lezaro.lezaras(x));
    // Past the names kept, each closure is worked out again.
    if (lezartNevek >= nottKorlat) {
      nemTartott = std::move(l);
      return nemTartott;
    }
    lezartNevek += x.size() + l.size();
    return lezartak.emplace(x, std::move(l)).first->second;
  };
  auto novel = [&](const Oszlopok &x, std::vector<ZNovekedes::Lepes> &lepesek) {
    z.assign(x.begin(), x.end());
    for (Oszlop o : z)
      zbe(o);
    while (!valtozott.empty()) {
      // One pass; a component whose share grows during it, after the one
      // visited, is visited in it.
      for (auto hol = valtozott.begin(); hol != valtozott.end();) {
        const std::size_t k = *hol;
        hol = valtozott.erase(hol);
        const std::vector<Oszlop> &ri = f.komponensek[k].oszlopok;
        munka += ri.size() + 1;
        zr.clear();
        for (Oszlop o : ri)
          if (zben[static_cast<std::size_t>(o)])
            zr.hozzaad(o);
        const Oszlopok &l = lezart(zr);
        uj.clear();
        for (Oszlop o : l)
          if (!zben[static_cast<std::size_t>(o)] && std::binary_search(ri.begin(), ri.end(), o))
            uj.hozzaad(o);
        if (munka + lezaro.munka > keret)
          return false;
        if (uj.empty())
          continue;
        for (Oszlop o : uj) {
          z.push_back(o);
          zbe(o);
        }
        hol = valtozott.upper_bound(k);
        lepesek.push_back({k, uj});
      }
    }
    for (Oszlop o : z)
      zben[static_cast<std::size_t>(o)] = 0;
    for (std::size_t k : erintett)
      reszesedes[k] = 0;
    erintett.clear();
    return true;
  };
  for (std::size_t i = 0; i < f.rekordok.size() && ki.rekordok.size() < listaKorlat; ++i) {
    const Feladat::Rekord &r = f.rekordok[i];
    if (!Feladat::oszlopokon(r) || f.trivialis(r))
      continue;
    ZNovekedes n;
    n.rekord = i;
    n.kezdet.beallit(f.balja(r), f.balja(r) + r.balDb);
    for (std::size_t j = komponensei.kezdete(r.jobb); j < komponensei.vege(r.jobb) && n.egyben < 0; ++j) {
      const std::size_t k = komponensei[j];
      munka += n.kezdet.size() + 1;
      if (resze(n.kezdet, f.komponensek[k].oszlopok))
        n.egyben = static_cast<std::int64_t>(k);
    }
    n.megorzott = n.egyben >= 0;
    if (!n.megorzott) {
      std::vector<ZNovekedes::Lepes> sajat;
      auto hol = nott.find(n.kezdet);
      if (hol == nott.end()) {
        if (!novel(n.kezdet, sajat))
          return ki;
        if (nottNevek < nottKorlat) {
          for (const ZNovekedes::Lepes &l : sajat)
            nottNevek += l.uj.size() + 1;
          nottNevek += z.size();
          hol = nott.emplace(n.kezdet, std::move(sajat)).first;
          ki.vegek.emplace(n.kezdet, halmazza(z));
        }
      }
      const std::vector<ZNovekedes::Lepes> &lepesek = hol != nott.end() ? hol->second : sajat;
      for (std::size_t s = 0; s < lepesek.size() && !n.megorzott; ++s) {
        munka += lepesek[s].uj.size() + 1;
        n.lepesek.push_back(lepesek[s]);
        n.megorzott = std::binary_search(lepesek[s].uj.begin(), lepesek[s].uj.end(), r.jobb);
      }
    }
    ki.rekordok.push_back(std::move(n));
  }
  ki.kesz = true;
  return ki;
}

namespace {

// The analysis of one component of at most 24 names, its subsets as bit
// masks: its keys and the left-reduced dependencies of its projection, from
// which its cover and normal form follow.
class KomponensVizsgalo {
public:
  KomponensVizsgalo(const Feladat &f, Lezaro &lezaro)
      : f(f), lezaro(lezaro), bitje(f.oszlopok.size(), -1), jobbon(lezaro.jobbon()) {
    maszkok += f.rekordok.size();
  }

  // Subsets looked at and closures' work, over every component so far.
  std::uint64_t munka() const { return lezaro.munka + maszkok; }

  void vizsgal(KomponensElemzes &ke, std::uint64_t keret, std::size_t fedesKorlat) {
    const Oszlopok &ri = ke.oszlopok;
    const std::size_t k = ri.size();
    for (std::size_t b = 0; b < k; ++b)
      bitje[static_cast<std::size_t>(ri[b])] = static_cast<int>(b);
    const bool bitesen = resz(ri);
    // No record of F bears on it, as on most components of a large schema:
    // each set is its own closure, so the component is its one key, and it
    // is in BCNF.
    if (reszRekordok.empty()) {
      for (Oszlop o : ri)
        bitje[static_cast<std::size_t>(o)] = -1;
      ke.allapot = KomponensElemzes::Allapot::kesz;
      ke.kulcsok = {ri};
      ke.normalForma = 4;
      ke.fedesKesz = true;
      return;
    }
    bool fogyott = false;
    if (k < 16 || !szabadHalmazok(ri, bitesen, keret, fogyott))
      fogyott = tablaval(ri, bitesen, keret);
    for (Oszlop o : reszNevek)
      bitje[static_cast<std::size_t>(o)] = -1;
    if (fogyott)
      return;
    ke.allapot = KomponensElemzes::Allapot::kesz;

    auto oszlopai = [&](std::uint32_t maszk) {
      Oszlopok ki;
      for (; maszk; maszk &= maszk - 1)
        ki.hozzaad(ri[static_cast<std::size_t>(alsoBitje(maszk))]);
      return ki;
    };
    // Smaller sets first, so that what is listed first reads first.
    auto kisebb = [](std::uint32_t a, std::uint32_t b) {
      int pa = nepesseg(a), pb = nepesseg(b);
      return pa != pb ? pa < pb : a < b;
    };
    std::stable_sort(kulcsMaszkok.begin(), kulcsMaszkok.end(), kisebb);
    std::stable_sort(redukalt.begin(), redukalt.end(), [&](const Redukalt &a, const Redukalt &b) {
      return a.bal != b.bal && kisebb(a.bal, b.bal);
    });
    std::uint32_t elsodleges = 0;
    for (std::uint32_t kulcs : kulcsMaszkok) {
      ke.kulcsok.push_back(oszlopai(kulcs));
      elsodleges |= kulcs;
    }
    std::sort(ke.kulcsok.begin(), ke.kulcsok.end(), kulcsElobb);

    // The forms broken, by the left-reduced dependencies: it suffices to
    // look at them, since a dependency that breaks a form keeps breaking it
    // with its left side reduced.
    auto elsodlegesE = [&](int a) { return (elsodleges >> a & 1) != 0; };
    const Redukalt *bcnf = nullptr, *harmadik = nullptr, *masodik = nullptr;
    std::uint32_t masodikKulcs = 0;
    for (const Redukalt &d : redukalt) {
      if (d.szuper)
        continue;
      if (!bcnf)
        bcnf = &d;
      if (elsodlegesE(d.jobb))
        continue;
      if (!harmadik)
        harmadik = &d;
      if (!masodik)
        for (std::uint32_t kulcs : kulcsMaszkok)
          if ((d.bal & kulcs) == d.bal && d.bal != kulcs) {
            masodik = &d;
            masodikKulcs = kulcs;
            break;
          }
    }
    const Redukalt *sertes = masodik ? masodik : harmadik ? harmadik : bcnf;
    ke.normalForma = masodik ? 1 : harmadik ? 2 : bcnf ? 3 : 4;
    if (sertes) {
      ke.vanSertes = true;
      ke.sertes = {oszlopai(sertes->bal), ri[static_cast<std::size_t>(sertes->jobb)]};
      ke.jobbElsodleges = elsodlegesE(sertes->jobb);
      if (masodik)
        ke.sertettKulcs = oszlopai(masodikKulcs);
    }

    // A minimal cover: the left-reduced dependencies less each one that the
    // others imply, those with the larger left side dropped first.
    if (redukalt.size() > fedesKorlat)
      return;
    std::vector<bool> marad(redukalt.size(), true);
    auto kovetkezik = [&](std::size_t kiveve) {
      std::uint32_t c = redukalt[kiveve].bal;
      for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (std::size_t j = 0; j < redukalt.size(); ++j)
          if (j != kiveve && marad[j] && (redukalt[j].bal & c) == redukalt[j].bal &&
              !(c >> redukalt[j].jobb & 1)) {
            c |= std::uint32_t{1} << redukalt[j].jobb;
            valtozott = true;
          }
      }
      return (c >> redukalt[kiveve].jobb & 1) != 0;
    };
    for (std::size_t i = redukalt.size(); i-- > 0;)
      marad[i] = !kovetkezik(i);
    for (std::size_t i = 0; i < redukalt.size(); ++i)
      if (marad[i])
        ke.fedes.push_back({oszlopai(redukalt[i].bal), ri[static_cast<std::size_t>(redukalt[i].jobb)]});
    ke.fedesKesz = true;
  }

  // X, not reached by any of its maximal proper subsets, with X+ ∩ the
  // component `c` and the union of those subsets' closures `reszek`: a key
  // when c is all, and the left side of each left-reduced dependency that
  // only X reaches.
  void szabad(std::uint32_t maszk, std::uint32_t c, std::uint32_t reszek, std::uint32_t teljes) {
    if (c == teljes)
      kulcsMaszkok.push_back(maszk);
    for (std::uint32_t uj = c & ~maszk & ~reszek; uj; uj &= uj - 1)
      redukalt.push_back({maszk, alsoBitje(uj), c == teljes});
  }

  // X+ of a set no maximal proper subset reaches, from the union of their
  // closures over the names with a bit (`teljesReszek`, X included) when
  // the names fit, else by the closure of F: X+ ∩ the component, and X+
  // over the names with a bit.
  std::pair<std::uint32_t, std::uint64_t> lezart(const Oszlopok &ri, bool bitesen, std::uint32_t maszk,
                                                 std::uint64_t teljesReszek) {
    const std::uint32_t teljes = (std::uint32_t{1} << ri.size()) - 1;
    if (bitesen) {
      std::uint64_t t = bitLezaras(teljesReszek);
      return {static_cast<std::uint32_t>(t) & teljes, t};
    }
    x.clear();
    for (std::uint32_t maradek = maszk; maradek; maradek &= maradek - 1)
      x.push_back(ri[static_cast<std::size_t>(alsoBitje(maradek))]);
    std::uint32_t c = maszk;
    for (Oszlop o : lezaro.lezaras(x.data(), x.size()))
      if (int b = bitje[static_cast<std::size_t>(o)]; b >= 0 && b < static_cast<int>(ri.size()))
        c |= std::uint32_t{1} << b;
    return {c, 0};
  }

  // Only the sets no name of which is in the closure of the others can be
  // keys or the left sides of left-reduced dependencies. A subset of such
  // a set is one too, so they are found size by size, each from one of
  // size one less; under a classroom's F they are few, where the table
  // has 2^k entries. False, with nothing decided, once they prove so many
  // that the table is quicker.
  bool szabadHalmazok(const Oszlopok &ri, bool bitesen, std::uint64_t keret, bool &fogyott) {
    const std::size_t k = ri.size();
    const std::uint32_t teljes = (std::uint32_t{1} << k) - 1;
    const std::uint64_t lepesKorlat = (std::uint64_t{1} << k) / 16;
    std::uint64_t lepes = 0;
    redukalt.clear();
    kulcsMaszkok.clear();
    struct Halmaz {
      std::uint32_t maszk, lezart;
      std::uint64_t teljesLezart;
    };
    std::vector<Halmaz> szint, kovetkezo;
    auto [c0, t0] = lezart(ri, bitesen, 0, 0);
    szint.push_back({0, c0, t0});
    szabad(0, c0, 0, teljes);
    auto keres = [&](std::uint32_t maszk) -> const Halmaz * {
      auto hol = std::lower_bound(szint.begin(), szint.end(), maszk,
                                  [](const Halmaz &h, std::uint32_t m) { return h.maszk < m; });
      return hol != szint.end() && hol->maszk == maszk ? &*hol : nullptr;
    };
    while (!szint.empty()) {
      kovetkezo.clear();
      for (const Halmaz &h : szint) {
        const int felso = h.maszk ? felsoBitje(h.maszk) : -1;
        for (int e = felso + 1; e < static_cast<int>(k); ++e) {
          const std::uint32_t y = h.maszk | std::uint32_t{1} << e;
          ++maszkok;
          ++lepes;
          // Y is free when each Y - b is, and b is not in its closure.
          bool fedett = (h.lezart >> e & 1) != 0;
          std::uint32_t reszek = h.lezart;
          std::uint64_t teljesReszek = y | h.teljesLezart;
          for (std::uint32_t maradek = h.maszk; maradek && !fedett; maradek &= maradek - 1) {
            const std::uint32_t b = maradek & (~maradek + 1);
            const Halmaz *r = keres(y & ~b);
            ++maszkok;
            ++lepes;
            fedett = !r || (r->lezart & b) != 0;
            if (!fedett) {
              reszek |= r->lezart;
              teljesReszek |= r->teljesLezart;
            }
          }
          if (lepes > lepesKorlat)
            return false;
          if (fedett)
            continue;
          auto [c, t] = lezart(ri, bitesen, y, teljesReszek);
          kovetkezo.push_back({y, c, t});
          szabad(y, c, reszek, teljes);
          if (munka() > keret) {
            fogyott = true;
            return true;
          }
        }
      }
      std::sort(kovetkezo.begin(), kovetkezo.end(),
                [](const Halmaz &a, const Halmaz &b) { return a.maszk < b.maszk; });
      std::swap(szint, kovetkezo);
    }
    return true;
  }

  // Every subset as a mask in ascending order, so that each subset's
  // maximal proper subsets come before it; true when the budget ran out.
  bool tablaval(const Oszlopok &ri, bool bitesen, std::uint64_t keret) {
    const std::size_t k = ri.size();
    redukalt.clear();
    kulcsMaszkok.clear();
    const std::uint32_t teljes = (std::uint32_t{1} << k) - 1;
    // Every subset's entry is written before a larger one reads it, so the
    // tables are not cleared: at 2^24 entries clearing alone is felt.
    const std::size_t maszkDb = std::size_t{1} << k;
    if (lezartjaDb < maszkDb) {
      lezartja.reset(new std::uint32_t[maszkDb]);
      lezartjaDb = maszkDb;
    }
    // With no names outside the component (as for R itself), X+ over the
    // names with a bit is X+ within it: the narrow table is enough.
    const bool kulonTabla = bitesen && reszNevek.size() > k;
    if (kulonTabla && teljesLezartjaDb < maszkDb) {
      teljesLezartja.reset(new std::uint64_t[maszkDb]);
      teljesLezartjaDb = maszkDb;
    }
    bool fogyott = false;
    for (std::uint64_t m64 = 0; m64 <= teljes && !fogyott; ++m64) {
      auto maszk = static_cast<std::uint32_t>(m64);
      ++maszkok;
      // Most sets are reached by the set less their lowest name: X+ is then
      // that set's, found without the loop below.
      if (!kulonTabla && maszk) {
        std::uint32_t c = lezartja[maszk & (maszk - 1)];
        if (c & maszk & (~maszk + 1)) {
          lezartja[maszk] = c;
          continue;
        }
      }
      // When a maximal proper subset Y already reaches all of X, X's
      // closure is Y's, and X is no key and the left side of nothing new.
      std::uint32_t reszek = 0;
      std::uint64_t teljesReszek = maszk;
      bool fedett = false;
      for (std::uint32_t maradek = maszk; maradek && !fedett; maradek &= maradek - 1) {
        std::uint32_t y = maszk & ~(maradek & (~maradek + 1));
        std::uint32_t c = lezartja[y];
        reszek |= c;
        if (kulonTabla)
          teljesReszek |= teljesLezartja[y];
        else
          teljesReszek |= c;
        if ((c & maszk) == maszk) {
          lezartja[maszk] = c;
          if (kulonTabla)
            teljesLezartja[maszk] = teljesLezartja[y];
          fedett = true;
        }
      }
      if (fedett)
        continue;
      auto [c, t] = lezart(ri, bitesen, maszk, teljesReszek);
      if (kulonTabla)
        teljesLezartja[maszk] = t;
      lezartja[maszk] = c;
      szabad(maszk, c, reszek, teljes);
      fogyott = munka() > keret;
    }
    return fogyott;
  }

private:
  // The records that bear on the component's closures: those with a
  // right-hand name in it, or on the left of one that does. When their
  // names fit in 64 bits (the component's first), closures are passes over
  // them as masks. The component's names get bits 0..k-1 either way.
  bool resz(const Oszlopok &ri) {
    reszNevek = ri;
    reszRekordok.clear();
    bool fer = true;
    for (std::size_t kovetkezo = 0; kovetkezo < reszNevek.size() && fer; ++kovetkezo) {
      auto o = static_cast<std::size_t>(reszNevek[kovetkezo]);
      for (std::size_t j = jobbon.kezdete(o); j < jobbon.vege(o) && fer; ++j) {
        const Feladat::Rekord &r = f.rekordok[jobbon[j]];
        ++maszkok;
        std::uint64_t bal = 0;
        for (std::uint32_t i = 0; i < r.balDb && fer; ++i) {
          Oszlop nev = f.balja(r)[i];
          int &b = bitje[static_cast<std::size_t>(nev)];
          if (b < 0) {
            fer = reszNevek.size() < 64;
            b = static_cast<int>(reszNevek.size());
            reszNevek.push_back(nev);
          }
          bal |= std::uint64_t{1} << (b & 63);
        }
        reszRekordok.push_back({bal, std::uint64_t{1} << bitje[o]});
      }
    }
    return fer;
  }

  // X⁺ over the records of `resz`, as masks.
  std::uint64_t bitLezaras(std::uint64_t c) {
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      maszkok += reszRekordok.size();
      for (const auto &[bal, jobb] : reszRekordok)
        if (!(c & jobb) && (bal & ~c) == 0) {
          c |= jobb;
          valtozott = true;
        }
    }
    return c;
  }

  static int alsoBitje(std::uint32_t m) {
    int i = 0;
    while (!(m >> i & 1))
      ++i;
    return i;
  }
  static int felsoBitje(std::uint32_t m) {
    int i = 31;
    while (!(m >> i & 1))
      --i;
    return i;
  }
  static int nepesseg(std::uint32_t m) {
    int n = 0;
    for (; m; m &= m - 1)
      ++n;
    return n;
  }

  const Feladat &f;
  Lezaro &lezaro;
  std::uint64_t maszkok = 0;
  // A column's bit in the component under analysis, or -1.
  std::vector<int> bitje;
  const OszlopJegyzek<> &jobbon;
  // The names with a bit, and the records of `resz` as (left, right) masks.
  std::vector<Oszlop> reszNevek;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> reszRekordok;
  // Per subset X, X⁺ over the names with a bit, when they fit and some are
  // outside the component.
  std::unique_ptr<std::uint64_t[]> teljesLezartja;
  std::size_t teljesLezartjaDb = 0;
  // Per subset X of the component, X⁺ ∩ the component.
  std::unique_ptr<std::uint32_t[]> lezartja;
  std::size_t lezartjaDb = 0;
  // Left-reduced dependencies X -> A of the projection, and whether X is a
  // superkey; the keys.
  struct Redukalt {
    std::uint32_t bal;
    int jobb;
    bool szuper;
  };
  std::vector<Redukalt> redukalt;
  std::vector<std::uint32_t> kulcsMaszkok;
  std::vector<Oszlop> x;
};

} // namespace

const char *normalFormaNeve(int normalForma) {
  static const char *const nevek[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};
  return normalForma >= 1 && normalForma <= 5 ? nevek[normalForma - 1] : "?";
}

std::vector<KomponensElemzes> komponensElemzesek(Lezaro &lezaro, std::size_t nevKorlat, std::uint64_t keret,
                                                 std::size_t fedesKorlat) {
  std::vector<Oszlopok> halmazok;
  for (const Feladat::Komponens &k : lezaro.feladat().komponensek)
    halmazok.emplace_back(k.oszlopok);
  lezaro.munka = 0;
  return halmazokElemzese(lezaro, halmazok, nevKorlat, keret, fedesKorlat);
}

std::vector<KomponensElemzes> halmazokElemzese(Lezaro &lezaro, const std::vector<Oszlopok> &halmazok,
                                               std::size_t nevKorlat, std::uint64_t keret,
                                               std::size_t fedesKorlat) {
  assert(std::all_of(halmazok.begin(), halmazok.end(), halmazE));
  std::vector<KomponensElemzes> ki = halmazokAllapota(halmazok, nevKorlat);
  KomponensVizsgalo vizsgalo(lezaro.feladat(), lezaro);
  for (KomponensElemzes &ke : ki)
    if (ke.allapot != KomponensElemzes::Allapot::tulNagy && vizsgalo.munka() <= keret)
      vizsgalo.vizsgal(ke, keret, fedesKorlat);
  return ki;
}

std::vector<KomponensElemzes> halmazokAllapota(const std::vector<Oszlopok> &halmazok, std::size_t nevKorlat) {
  std::vector<KomponensElemzes> ki(halmazok.size());
  for (std::size_t i = 0; i < ki.size(); ++i) {
    ki[i].oszlopok = halmazok[i];
    // Past 24 names the masks alone would take too much memory.
    if (ki[i].oszlopok.size() > std::min<std::size_t>(nevKorlat, 24))
      ki[i].allapot = KomponensElemzes::Allapot::tulNagy;
  }
  return ki;
}

std::vector<KomponensElemzes> komponensAllapotok(const Feladat &f, std::size_t nevKorlat) {
  std::vector<Oszlopok> halmazok;
  for (const Feladat::Komponens &k : f.komponensek)
    halmazok.emplace_back(k.oszlopok);
  return halmazokAllapota(halmazok, nevKorlat);
}

namespace {

// The keys of R, when R is small enough to be a component: every subset as
// a mask, as for the components, which a search by closures could not
// finish for a classroom's 20 names.
bool kisKulcsok(Lezaro &lezaro, std::uint64_t keret, const std::vector<KomponensElemzes> &komponensek,
                std::size_t fedesKorlat, Kulcsok &k) {
  const Feladat &f = lezaro.feladat();
  // A component that is all of R has been searched already.
  auto egesz = std::find_if(komponensek.begin(), komponensek.end(), [&](const KomponensElemzes &ke) {
    return ke.allapot == KomponensElemzes::Allapot::kesz && ke.oszlopok.size() == f.oszlopok.size();
  });
  KomponensElemzes r;
  if (egesz != komponensek.end()) {
    r = *egesz;
  } else {
    for (Oszlop o = 0; o < f.oszlopDb(); ++o)
      r.oszlopok.hozzaad(o);
    KomponensVizsgalo(f, lezaro).vizsgal(r, keret, fedesKorlat);
  }
  if (r.allapot != KomponensElemzes::Allapot::kesz)
    return false;
  k.kulcsok = r.kulcsok;
  k.semaElemzes = std::move(r);
  return true;
}

// Candidate keys by size, each lexicographically after the one before:
// mag ∪ S over the subsets S of kozep.
bool nagyKulcsok(Lezaro &lezaro, std::uint64_t keret, Kulcsok &k) {
  const Feladat &f = lezaro.feladat();
  const std::size_t oszlopDb = f.oszlopok.size();
  // A name on no right side of a nontrivial record is in every key; one on
  // right sides only is in none.
  std::vector<bool> balon(oszlopDb), jobbon(oszlopDb);
  for (const Feladat::Rekord &r : f.rekordok) {
    if (!Feladat::oszlopokon(r))
      continue;
    const Oszlop *bal = f.balja(r);
    if (f.trivialis(r))
      continue;
    jobbon[static_cast<std::size_t>(r.jobb)] = true;
    for (std::uint32_t i = 0; i < r.balDb; ++i)
      balon[static_cast<std::size_t>(bal[i])] = true;
  }
  Oszlopok mag, kozep;
  for (std::size_t o = 0; o < oszlopDb; ++o)
    if (!jobbon[o])
      mag.hozzaad(static_cast<Oszlop>(o));
    else if (balon[o])
      kozep.hozzaad(static_cast<Oszlop>(o));

  // Subsets S of the middle names by size, each as ascending indices into
  // kozep; mag ∪ S is tried unless it holds a key found.
  std::vector<std::vector<std::size_t>> talalt;
  std::vector<std::size_t> s;
  std::vector<Oszlop> jelolt;
  std::uint64_t munka = 0;
  for (std::size_t meret = 0; meret <= kozep.size(); ++meret) {
    s.resize(meret);
    for (std::size_t i = 0; i < meret; ++i)
      s[i] = i;
    bool maradt = true;
    bool ujKulcsNelkul = true;
    while (maradt) {
      bool fedett = false;
      for (const auto &t : talalt) {
        munka += t.size();
        if (std::includes(s.begin(), s.end(), t.begin(), t.end())) {
          fedett = true;
          break;
        }
      }
      if (!fedett) {
        ujKulcsNelkul = false;
        jelolt = mag.vektor();
        for (std::size_t i : s)
          jelolt.push_back(kozep[i]);
        if (lezaro.lezaras(jelolt).size() == oszlopDb) {
          talalt.push_back(s);
          // Two ascending runs: merged, not sorted, as R's one key can
          // hold a million names.
          std::inplace_merge(jelolt.begin(), jelolt.begin() + static_cast<std::ptrdiff_t>(mag.size()),
                             jelolt.end());
          k.kulcsok.emplace_back(jelolt);
        }
      }
      if (munka + lezaro.munka > keret)
        return false;
      // The next combination of this size.
      std::size_t i = meret;
      while (i > 0 && s[i - 1] == kozep.size() - meret + i - 1)
        --i;
      if (i == 0) {
        maradt = false;
      } else {
        ++s[i - 1];
        for (std::size_t j = i; j < meret; ++j)
          s[j] = s[j - 1] + 1;
      }
    }
    // Every set of this size holds a key: no larger one is minimal.
    if (ujKulcsNelkul && !talalt.empty())
      break;
  }
  return true;
}

} // namespace

Kulcsok kulcsok(Lezaro &lezaro, std::uint64_t keret, std::size_t nevKorlat,
                const std::vector<KomponensElemzes> &komponensek, std::size_t fedesKorlat) {
  const Feladat &f = lezaro.feladat();
  Kulcsok k;
  lezaro.munka = 0;
  k.kesz = f.oszlopok.size() <= std::min<std::size_t>(nevKorlat, 24)
               ? kisKulcsok(lezaro, keret, komponensek, fedesKorlat, k)
               : nagyKulcsok(lezaro, keret, k);
  if (!k.kesz)
    return k;
  for (std::size_t i = 0; i < f.komponensek.size() && k.komponens < 0; ++i)
    for (const Oszlopok &kulcs : k.kulcsok)
      if (resze(kulcs, f.komponensek[i].oszlopok)) {
        k.komponens = static_cast<std::int64_t>(i);
        break;
      }
  return k;
}

std::optional<Oszlopok> zVege(Lezaro &lezaro, const Oszlopok &x, std::uint64_t keret) {
  assert(halmazE(x));
  const Feladat &f = lezaro.feladat();
  const std::uint64_t kezdet = lezaro.munka;
  Oszlopok z = x;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const Feladat::Komponens &k : f.komponensek) {
      if (lezaro.munka - kezdet > keret)
        return std::nullopt;
      Oszlopok uj = kulonbseg(metszet(halmazza(lezaro.lezaras(metszet(z, k.oszlopok))), k.oszlopok), z);
      if (!uj.empty()) {
        z = egyesites(z, uj);
        valtozott = true;
      }
    }
  }
  return z;
}
