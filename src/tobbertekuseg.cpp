/*
 * Answers questions about functional and multivalued dependencies, with sets of names held as bits
 * of a 64-bit word. Most of it rests on the dependency basis: MVD implication reads its blocks,
 * closures come from its one-name blocks, and the 4NF test tries the subsets of a schema against
 * both. The 4NF splitting applies that test to each node of a tree and hands the leaves to the
 * chase, which works on rows of symbols without the basis. The last two functions turn a homework
 * exercise into these sets and map its names to file columns.
 */
#include "tobbertekuseg.h"

#include <algorithm>
#include <bitset>
#include <functional>
#include <set>

namespace {

std::size_t db(NevHalmaz h) { return std::bitset<64>(h).count(); }
// Isolates the lowest set bit: 0b0110 gives 0b0010, and the empty set gives 0.
NevHalmaz legkisebb(NevHalmaz h) { return h & (~h + 1); }

} // namespace

// Refines the single block R - X until a whole pass over the MVDs splits nothing. Blocks stay
// disjoint and nonempty and a split adds one, so there are fewer than n splits and the loop ends.
std::vector<NevHalmaz> fuggosegiBazis(const Fuggesek &d, NevHalmaz x, std::vector<BazisLepes> *lepesek) {
  std::vector<BazisLepes> mvd;
  for (std::size_t i = 0; i < d.mvd.size(); ++i)
    mvd.push_back({false, i, d.mvd[i].bal, d.mvd[i].jobb, 0});
  for (std::size_t i = 0; i < d.fd.size(); ++i)
    for (NevHalmaz a = d.fd[i].jobb & ~d.fd[i].bal; a; a &= a - 1)
      mvd.push_back({true, i, d.fd[i].bal, legkisebb(a), 0});
  std::vector<NevHalmaz> blokkok;
  // When X covers R the basis is empty, so no empty block enters the list.
  if (NevHalmaz marad = d.mind() & ~x)
    blokkok.push_back(marad);
  // A block that U ->> W straddles, U outside it, splits at W.
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (BazisLepes &m : mvd)
      for (std::size_t i = 0; i < blokkok.size(); ++i) {
        // A copy, not a reference: the slot is overwritten and push_back may move the vector while
        // y is still needed.
        const NevHalmaz y = blokkok[i];
        // With y = 0b1110, left side 0b0001 and right side 0b0010, the slot keeps 0b0010 and
        // 0b1100 is appended.
        if ((y & m.bal) == 0 && (y & m.jobb) != 0 && (y & ~m.jobb) != 0) {
          blokkok[i] = y & m.jobb;
          blokkok.push_back(y & ~m.jobb);
          valtozott = true;
          if (lepesek) {
            m.blokk = y;
            lepesek->push_back(m);
          }
        }
      }
  }
  std::sort(blokkok.begin(), blokkok.end(),
            [](NevHalmaz a, NevHalmaz b) { return legkisebb(a) < legkisebb(b); });
  return blokkok;
}

bool tobbertekuKovetkezik(const Fuggesek &d, NevHalmaz x, NevHalmaz y) {
  const NevHalmaz cel = y & ~x;
  NevHalmaz lefedve = 0;
  // Only blocks wholly inside the target count. With blocks {B} and {C, D}, X ->> CD follows, but
  // for X ->> C nothing is covered and the answer is no.
  for (NevHalmaz b : fuggosegiBazis(d, x))
    if ((b & cel) == b)
      lefedve |= b;
  return lefedve == cel;
}

namespace {

// X+ from X's basis: X and each block of one name A that an FD U -> A with
// A outside U reaches (coalescence); with `osszevonasok`, each such name
// and its FD.
NevHalmaz osszevonva(const Fuggesek &d, NevHalmaz x, const std::vector<NevHalmaz> &bazis,
                     std::vector<std::pair<std::size_t, std::size_t>> *osszevonasok) {
  NevHalmaz ki = x;
  for (NevHalmaz b : bazis) {
    // X -> A implies X ->> A, so a name that X determines beyond itself must be a block of its
    // own.
    if (db(b) != 1)
      continue;
    for (std::size_t i = 0; i < d.fd.size(); ++i)
      if ((d.fd[i].jobb & b) != 0 && (d.fd[i].bal & b) == 0) {
        ki |= b;
        // b has one bit, so the ones in b - 1 count its index: 0b1000 - 1 = 0b0111 gives 3.
        if (osszevonasok)
          osszevonasok->push_back({static_cast<std::size_t>(std::bitset<64>(b - 1).count()), i});
        break;
      }
  }
  return ki;
}

} // namespace

TobbKovetkezmeny tobbertekuKovetkezmeny(const Fuggesek &d, NevHalmaz x, NevHalmaz y, bool tobberteku) {
  TobbKovetkezmeny ki;
  ki.tobberteku = tobberteku;
  ki.x = x;
  ki.y = y;
  ki.bazis = fuggosegiBazis(d, x, &ki.lepesek);
  ki.lezart = osszevonva(d, x, ki.bazis, &ki.osszevonasok);
  if (tobberteku) {
    // X's own names are in no block, so it makes no difference whether Y repeats them.
    for (NevHalmaz b : ki.bazis)
      if ((b & y) != 0 && (b & ~y) != 0)
        ki.hianyzik |= b;
  } else {
    ki.hianyzik = y & ~ki.lezart;
  }
  ki.kovetkezik = ki.hianyzik == 0;
  return ki;
}

NevHalmaz lezaras(const Fuggesek &d, NevHalmaz x) { return osszevonva(d, x, fuggosegiBazis(d, x), nullptr); }

// Alternates a pass of FDs and a pass of MVDs until neither changes anything. FDs only merge
// symbols and MVDs only recombine those present, so the rows possible are finite; the two limits
// may stop it sooner.
TobbKovetes tobbertekuKovetes(const Fuggesek &d, const std::vector<NevHalmaz> &komponensek,
                              std::size_t sorKorlat, std::uint64_t parKorlat) {
  TobbKovetes ki;
  using Sor = std::vector<int>;
  std::vector<Sor> &sorok = ki.sorok;
  for (std::size_t i = 0; i < komponensek.size(); ++i) {
    Sor s(d.n);
    // The first component, holding names 0 and 2 of three, gives the row 0, 1, 0.
    for (std::size_t j = 0; j < d.n; ++j)
      s[j] = komponensek[i] >> j & 1 ? 0 : static_cast<int>(i + 1);
    sorok.push_back(std::move(s));
  }
  auto egyezik = [&](const Sor &a, const Sor &b, NevHalmaz h) {
    for (std::size_t j = 0; j < d.n; ++j)
      if ((h >> j & 1) && a[j] != b[j])
        return false;
    return true;
  };
  auto teljes = [](const Sor &s) { return std::all_of(s.begin(), s.end(), [](int c) { return c == 0; }); };
  auto lepes = [&](const TobbKovetes::Lepes &l) {
    // Only the list is capped; lepesDb keeps counting, so a caller can tell that steps were left
    // out.
    if (ki.lepesek.size() < TobbKovetes::lepesKorlat)
      ki.lepesek.push_back(l);
    ++ki.lepesDb;
  };
  auto vege = [&](bool kesz) {
    ki.kesz = kesz;
    ki.sorDb = sorok.size();
    for (std::size_t i = 0; i < sorok.size() && ki.teljesSor < 0; ++i)
      if (teljes(sorok[i]))
        ki.teljesSor = static_cast<long>(i);
    ki.vesztesegmentes = kesz && ki.teljesSor >= 0;
    return ki;
  };
  for (const Sor &s : sorok)
    if (teljes(s))
      return vege(true);
  // Rows keep their numbers: one that an FD makes equal to another stays,
  // and no MVD adds a row that is there already.
  std::uint64_t munka = 0;
  for (bool valtozott = true; valtozott;) {
    // The FD pass is charged in advance, so one that would exceed the budget is not begun.
    munka += sorok.size() * sorok.size() * d.fd.size();
    if (munka > parKorlat)
      return vege(false);
    valtozott = false;
    // An FD equates: the larger symbol becomes the smaller (a wins).
    for (std::size_t fi = 0; fi < d.fd.size(); ++fi) {
      const Fuggesek::Fuggoseg &f = d.fd[fi];
      for (std::size_t i = 0; i < sorok.size(); ++i)
        for (std::size_t k = i + 1; k < sorok.size(); ++k)
          if (egyezik(sorok[i], sorok[k], f.bal))
            for (std::size_t j = 0; j < d.n; ++j)
              if ((f.jobb >> j & 1) && sorok[i][j] != sorok[k][j]) {
                const int marad = std::min(sorok[i][j], sorok[k][j]),
                          eltunik = std::max(sorok[i][j], sorok[k][j]);
                // The symbol changes in the whole column, not just in the two rows, because equal
                // symbols stand for one value. The same number in another column is a different
                // symbol and stays.
                for (Sor &s : sorok)
                  if (s[j] == eltunik)
                    s[j] = marad;
                lepes({false, fi, i, k, j, eltunik, marad, 0, {}});
                valtozott = true;
                // A row can become complete only when a symbol turns into 0, so other merges skip
                // this scan.
                if (marad == 0 && std::any_of(sorok.begin(), sorok.end(), teljes))
                  return vege(true);
              }
    }
    // An MVD X ->> Y adds the row of X ∪ Y from one and the rest from the other.
    std::set<Sor> volt(sorok.begin(), sorok.end());
    for (std::size_t mi = 0; mi < d.mvd.size(); ++mi) {
      const Fuggesek::Fuggoseg &m = d.mvd[mi];
      const NevHalmaz elso = m.bal | m.jobb;
      // Rows that this MVD adds wait for the next MVD or pass, which keeps the loops within the
      // pairs charged here.
      const std::size_t regi = sorok.size();
      // Pairs of rows looked at, bounded so that no input takes long.
      munka += regi * regi;
      if (munka > parKorlat)
        return vege(false);
      for (std::size_t i = 0; i < regi; ++i)
        for (std::size_t k = 0; k < regi; ++k) {
          if (i == k || !egyezik(sorok[i], sorok[k], m.bal))
            continue;
          Sor uj(d.n);
          // For A ->> B on ABC, rows 0, 0, 1 (from AB) and 0, 2, 0 (from AC) agree on A; A and B
          // from the first and C from the second give 0, 0, 0, so the join is lossless.
          for (std::size_t j = 0; j < d.n; ++j)
            uj[j] = elso >> j & 1 ? sorok[i][j] : sorok[k][j];
          if (!volt.insert(uj).second)
            continue;
          sorok.push_back(uj);
          ++ki.hozzaadott;
          lepes({true, mi, i, k, 0, 0, 0, sorok.size() - 1, std::move(uj)});
          valtozott = true;
          // Tested before the row limit, as a complete row settles the answer even if it is the
          // one past the limit.
          if (teljes(sorok.back()))
            return vege(true);
          if (sorok.size() > sorKorlat)
            return vege(false);
        }
    }
  }
  return vege(true);
}

std::vector<std::pair<NevHalmaz, NevHalmaz>> negyedikSertesei(const Fuggesek &d, NevHalmaz s,
                                                              std::size_t korlat) {
  std::vector<std::pair<NevHalmaz, NevHalmaz>> ki;
  // Empty here means not known, so callers check the size themselves before reading an empty
  // result as 4NF.
  if (db(s) > negyedikNevKorlat)
    return ki;
  // The proper parts of S, fewer names first.
  std::vector<NevHalmaz> reszek;
  // Walks the subsets of S downwards: 0b101 gives 0b101, 0b100, 0b001, 0. It must stop at 0, since
  // the next step would wrap round to S.
  for (NevHalmaz x = s;; x = (x - 1) & s) {
    if (x != s)
      reszek.push_back(x);
    if (x == 0)
      break;
  }
  std::sort(reszek.begin(), reszek.end(),
            [](NevHalmaz a, NevHalmaz b) { return db(a) != db(b) ? db(a) < db(b) : a < b; });
  std::set<std::pair<NevHalmaz, NevHalmaz>> vagasok;
  for (NevHalmaz x : reszek) {
    if ((lezaras(d, x) & s) == s)
      continue;
    std::vector<NevHalmaz> darabok;
    for (NevHalmaz b : fuggosegiBazis(d, x))
      if (NevHalmaz p = b & s & ~x)
        darabok.push_back(p);
    // With a single piece, Z is all of S - X and the MVD is trivial on S.
    if (darabok.size() < 2)
      continue;
    // X ->> Z and X ->> (S - X - Z) split alike: the first stands for both.
    for (NevHalmaz z : darabok) {
      // The two parts meet exactly in X, so only pieces of the same X can repeat a split: in ABC
      // with X = A, both Z = B and Z = C give AB and AC.
      const NevHalmaz a = x | z, b = s & ~z;
      if (!vagasok.insert({std::min(a, b), std::max(a, b)}).second)
        continue;
      if (ki.size() == korlat)
        return ki;
      ki.push_back({x, z});
    }
  }
  return ki;
}

Negyedik negyedik(const Fuggesek &d, NevHalmaz s) {
  Negyedik ki;
  if (db(s) > negyedikNevKorlat)
    return ki;
  ki.kesz = true;
  const std::vector<std::pair<NevHalmaz, NevHalmaz>> sertes = negyedikSertesei(d, s, 1);
  ki.benne = sertes.empty();
  if (!ki.benne) {
    ki.x = sertes[0].first;
    ki.z = sertes[0].second;
  }
  return ki;
}

int negyedikkel(int normalForma, const Fuggesek &d, NevHalmaz s) {
  if (normalForma != 4)
    return normalForma;
  const Negyedik nf = negyedik(d, s);
  return !nf.kesz ? -1 : nf.benne ? 5 : 4;
}

NegyedikFelbontas negyedikFelbontas(const Fuggesek &d, const std::vector<std::size_t> &valasztasok) {
  NegyedikFelbontas ki;
  ki.fa.push_back({d.mind()});
  // Splits node i depth first and returns false once a node is too large to test, which leaves
  // kesz false. Both parts are smaller than S, as Z is nonempty and another piece lies outside X ∪
  // Z, so the recursion ends.
  std::function<bool(std::size_t)> vag = [&](std::size_t i) {
    const NevHalmaz s = ki.fa[i].oszlopok;
    if (db(s) > negyedikNevKorlat)
      return false;
    std::vector<std::pair<NevHalmaz, NevHalmaz>> sertesek =
        negyedikSertesei(d, s, NegyedikFelbontas::sertesKorlat);
    if (sertesek.empty()) {
      ki.komponensek.push_back(s);
      return true;
    }
    const std::size_t v = i < valasztasok.size() && valasztasok[i] < sertesek.size() ? valasztasok[i] : 0;
    const auto [x, z] = sertesek[v];
    ki.fa[i].vagott = true;
    ki.fa[i].x = x;
    ki.fa[i].z = z;
    ki.fa[i].sertesek = std::move(sertesek);
    ki.fa[i].valasztott = v;
    // Nodes are reached by index, as each push_back may move the tree. Both parts are numbered
    // before either is split: if node 1 splits next, its parts are 3 and 4.
    ki.fa[i].resz1 = ki.fa.size();
    ki.fa.push_back({x | z});
    ki.fa[i].resz2 = ki.fa.size();
    ki.fa.push_back({s & ~z});
    const std::size_t a = ki.fa[i].resz1, b = ki.fa[i].resz2;
    return vag(a) && vag(b);
  };
  if (!vag(0))
    return ki;
  // The chase has its own kesz, so the splitting can be finished while losslessness is not known.
  ki.ellenorzes = tobbertekuKovetes(d, ki.komponensek);
  // Each FD X -> A preserved when Z, grown from X by (Z ∩ Ri)+ ∩ Ri over
  // the leaves, reaches A.
  for (std::size_t i = 0; i < d.fd.size(); ++i) {
    const Fuggesek::Fuggoseg &f = d.fd[i];
    // With AB -> C and C -> B on leaves BC and AC, AB -> C starts from z = AB; neither leaf adds
    // C, so its index is recorded as lost.
    NevHalmaz z = f.bal;
    for (bool valtozott = true; valtozott && (z & f.jobb) != f.jobb;) {
      valtozott = false;
      for (NevHalmaz r : ki.komponensek) {
        const NevHalmaz uj = z | (lezaras(d, z & r) & r);
        valtozott = valtozott || uj != z;
        z = uj;
      }
    }
    if ((z & f.jobb) != f.jobb)
      ki.elveszettFd.push_back(i);
  }
  ki.kesz = true;
  return ki;
}

std::optional<HaziFuggesek> haziFuggesei(const Importalt &hazi) {
  HaziFuggesek ki;
  ki.nevek = hazi.sema;
  // Component names missing from the schema are appended after it, so the schema's names keep the
  // lowest bits.
  for (const std::vector<std::string> &k : hazi.komponensek)
    for (const std::string &n : k)
      if (std::find(ki.nevek.begin(), ki.nevek.end(), n) == ki.nevek.end())
        ki.nevek.push_back(n);
  if (ki.nevek.size() > 64)
    return std::nullopt;
  ki.d.n = ki.nevek.size();
  // The names as a set; false when one is outside R.
  auto halmaz = [&](const std::vector<std::string> &nevek, NevHalmaz &h) {
    h = 0;
    for (const std::string &n : nevek) {
      auto hol = std::find(ki.nevek.begin(), ki.nevek.end(), n);
      if (hol == ki.nevek.end())
        return false;
      h |= NevHalmaz{1} << (hol - ki.nevek.begin());
    }
    return true;
  };
  // A dependency left out shifts those after it, so indices into d.fd and d.mvd need not match the
  // exercise's lists.
  for (const Importalt::Fuggoseg &f : hazi.fuggosegek) {
    Fuggesek::Fuggoseg g{};
    if (halmaz(f.bal, g.bal) && halmaz(f.jobb, g.jobb))
      ki.d.fd.push_back(g);
  }
  for (const Importalt::Fuggoseg &f : hazi.tobbertekuek) {
    Fuggesek::Fuggoseg g{};
    if (halmaz(f.bal, g.bal) && halmaz(f.jobb, g.jobb))
      ki.d.mvd.push_back(g);
  }
  for (const std::vector<std::string> &k : hazi.komponensek) {
    NevHalmaz h = 0;
    // The result can be ignored: the loop at the top put each component name into nevek.
    halmaz(k, h);
    ki.komponensek.push_back(h);
  }
  return ki;
}

std::vector<Oszlop> haziOszlopai(const HaziFuggesek &hf, const Importalt &hazi, const Feladat &f) {
  std::vector<Oszlop> ki;
  for (const std::string &n : hf.nevek) {
    // A name without a file name of its own is looked up as it stands.
    const std::string fajl = fajlNeve(hazi, n).value_or(n);
    auto hol = std::find(f.oszlopok.begin(), f.oszlopok.end(), fajl);
    ki.push_back(hol == f.oszlopok.end() ? -1 : static_cast<Oszlop>(hol - f.oszlopok.begin()));
  }
  return ki;
}
