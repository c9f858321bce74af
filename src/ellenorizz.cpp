#include "ellenorzo.h"

#include <algorithm>
#include <numeric>
#ifdef _MSC_VER
#include <intrin.h>
#endif

namespace {

int alsoBit(std::uint64_t szo) {
#ifdef _MSC_VER
  unsigned long i;
  _BitScanForward64(&i, szo);
  return static_cast<int>(i);
#else
  return __builtin_ctzll(szo);
#endif
}

// A set of small numbers as bits.
class Bitek {
public:
  explicit Bitek(std::size_t db) : szavak((db + 63) / 64, 0) {}
  bool benne(std::size_t i) const { return (szavak[i / 64] >> (i % 64)) & 1; }
  // True when `i` was not in the set yet.
  bool betesz(std::size_t i) {
    std::uint64_t bit = std::uint64_t{1} << (i % 64);
    bool uj = !(szavak[i / 64] & bit);
    szavak[i / 64] |= bit;
    return uj;
  }
  std::vector<std::uint64_t> szavak;
};

bool metszik(const std::uint64_t *a, const std::uint64_t *b, std::size_t db) {
  for (std::size_t w = 0; w < db; ++w)
    if (a[w] & b[w])
      return true;
  return false;
}

bool ures(const std::uint64_t *a, std::size_t db) {
  for (std::size_t w = 0; w < db; ++w)
    if (a[w])
      return false;
  return true;
}

// Lists of numbers per column, built in two passes (count, then fill).
struct OszloponkentiLista {
  std::vector<std::size_t> kezdet;
  std::vector<std::uint32_t> elemek;
  const std::uint32_t *eleje(Oszlop o) const { return elemek.data() + kezdet[static_cast<std::size_t>(o)]; }
  const std::uint32_t *vege(Oszlop o) const { return elemek.data() + kezdet[static_cast<std::size_t>(o) + 1]; }
};

} // namespace

void Ellenorzo::ellenorizz() {
  rendezes();
  jeloles();
  bool teljes = vanTeljesSor || kovetkeztetes();
  eredmeny = teljes ? vesztesegmentes : nemVesztesegmentes;
}

// Sorts the names in byte order and renumbers every stored column number to
// its sorted position; a name that is no column stays one past the last.
void Ellenorzo::rendezes() {
  std::vector<Oszlop> sorrend(attributumok.size());
  std::iota(sorrend.begin(), sorrend.end(), 0);
  std::sort(sorrend.begin(), sorrend.end(), [&](Oszlop a, Oszlop b) {
    return attributumok[static_cast<std::size_t>(a)] < attributumok[static_cast<std::size_t>(b)];
  });
  std::vector<Oszlop> ujSzam(attributumok.size() + 1);
  std::vector<std::string_view> rendezett(attributumok.size());
  for (std::size_t k = 0; k < sorrend.size(); ++k) {
    ujSzam[static_cast<std::size_t>(sorrend[k])] = static_cast<Oszlop>(k);
    rendezett[k] = attributumok[static_cast<std::size_t>(sorrend[k])];
  }
  ujSzam[attributumok.size()] = static_cast<Oszlop>(attributumok.size());
  attributumok = std::move(rendezett);
  nevTabla.atszamoz(ujSzam);
  sorok.atszamoz(ujSzam);
  fuggosegek.bal.atszamoz(ujSzam);
  fuggosegek.jobb.atszamoz(ujSzam);
}

void Ellenorzo::jeloles() {
  for (std::size_t r = 0; r < sorok.size(); ++r) {
    std::uint64_t bit = std::uint64_t{1} << (r % 64);
    for (Oszlop o : sorok[r]) {
      std::uint64_t &szo = oszlopBitjei(o)[r / 64];
      if (!(szo & bit)) {
        szo |= bit;
        if (++sorTeli[r] == oszlopDb)
          vanTeljesSor = true;
      }
    }
  }
}

void Ellenorzo::balSorai(Listak::Lista nevek, std::uint64_t *eredmenySorok) const {
  if (nevek.size() == 0) {
    std::fill(eredmenySorok, eredmenySorok + szoDb, ~std::uint64_t{0});
    if (sorDb % 64)
      eredmenySorok[szoDb - 1] = (std::uint64_t{1} << (sorDb % 64)) - 1;
    return;
  }
  const std::uint64_t *elso = oszlopBitjei(nevek[0]);
  std::copy(elso, elso + szoDb, eredmenySorok);
  for (std::size_t i = 1; i < nevek.size(); ++i) {
    const std::uint64_t *bitek = oszlopBitjei(nevek[i]);
    for (std::size_t w = 0; w < szoDb; ++w)
      eredmenySorok[w] &= bitek[w];
  }
}

bool Ellenorzo::felvesz(const std::uint64_t *forras, Oszlop o) {
  std::uint64_t *cel = oszlopBitjei(o);
  bool valtozott = false;
  for (std::size_t w = 0; w < szoDb; ++w) {
    std::uint64_t uj = forras[w] & ~cel[w];
    if (!uj)
      continue;
    cel[w] |= uj;
    valtozott = true;
    for (; uj; uj &= uj - 1) {
      std::size_t r = w * 64 + static_cast<std::size_t>(alsoBit(uj));
      if (++sorTeli[r] == oszlopDb)
        vanTeljesSor = true;
    }
  }
  return valtozott;
}

bool Ellenorzo::sorraFeltetel(const FF &f) {
  for (Oszlop o : f.bal)
    if (!oszlop(o))
      return false;
  for (Oszlop o : f.jobb)
    if (!oszlop(o))
      return false;
  std::vector<std::uint64_t> bal(szoDb), mind(szoDb);
  balSorai({f.bal.data(), f.bal.data() + f.bal.size()}, bal.data());
  std::vector<Oszlop> balEsJobb(f.bal);
  balEsJobb.insert(balEsJobb.end(), f.jobb.begin(), f.jobb.end());
  balSorai({balEsJobb.data(), balEsJobb.data() + balEsJobb.size()}, mind.data());
  if (ures(mind.data(), szoDb))
    return false;
  bool valtozott = false;
  for (Oszlop o : f.jobb)
    valtozott |= felvesz(bal.data(), o);
  return valtozott;
}

// Reaches the same fixpoint as passes over all dependencies until nothing
// changes, but re-examines a dependency line only after a column it reads has
// changed, in an order that follows the flow from writers to readers. Stops
// at the first complete row: cells never revert, so the verdict is known.
bool Ellenorzo::kovetkeztetes() {
  const std::size_t sorokDb = fuggosegek.bal.size();
  if (sorDb == 0 || sorokDb == 0)
    return false;
  if (sorokDb >= UINT32_MAX)
    throw std::bad_alloc();

  // A line can fire only when all its left-hand names are columns.
  std::vector<std::uint32_t> elo;
  for (std::size_t l = 0; l < sorokDb; ++l) {
    auto bal = fuggosegek.bal[l];
    auto jobb = fuggosegek.jobb[l];
    if (std::all_of(bal.begin(), bal.end(), [&](Oszlop o) { return oszlop(o); }) &&
        std::any_of(jobb.begin(), jobb.end(), [&](Oszlop o) { return oszlop(o); }))
      elo.push_back(static_cast<std::uint32_t>(l));
  }
  if (elo.empty())
    return false;

  // Per column, the lines that read it on their left and those that write it.
  auto oszloponkent = [&](const Listak &oldal) {
    OszloponkentiLista lista;
    lista.kezdet.assign(static_cast<std::size_t>(oszlopDb) + 2, 0);
    for (std::uint32_t l : elo)
      for (Oszlop o : oldal[l])
        if (oszlop(o))
          ++lista.kezdet[static_cast<std::size_t>(o) + 2];
    for (std::size_t i = 2; i < lista.kezdet.size(); ++i)
      lista.kezdet[i] += lista.kezdet[i - 1];
    lista.elemek.resize(lista.kezdet.back());
    for (std::uint32_t l : elo)
      for (Oszlop o : oldal[l])
        if (oszlop(o))
          lista.elemek[lista.kezdet[static_cast<std::size_t>(o) + 1]++] = l;
    lista.kezdet.pop_back();
    return lista;
  };
  OszloponkentiLista olvasok = oszloponkent(fuggosegek.bal);
  OszloponkentiLista irok = oszloponkent(fuggosegek.jobb);

  // Reverse postorder of a depth-first walk from each line to the lines that
  // read what it writes: along a chain of dependencies, writers come first.
  std::vector<std::uint32_t> sorrend;
  sorrend.reserve(elo.size());
  {
    struct Keret {
      std::uint32_t sor;
      std::uint32_t jobbIndex;
      const std::uint32_t *kov;
      const std::uint32_t *vege;
    };
    Bitek latott(sorokDb);
    std::vector<Keret> verem;
    for (std::uint32_t gyoker : elo) {
      if (!latott.betesz(gyoker))
        continue;
      verem.push_back({gyoker, 0, nullptr, nullptr});
      while (!verem.empty()) {
        Keret &keret = verem.back();
        if (keret.kov != keret.vege) {
          std::uint32_t kov = *keret.kov++;
          if (latott.betesz(kov))
            verem.push_back({kov, 0, nullptr, nullptr});
          continue;
        }
        auto jobb = fuggosegek.jobb[keret.sor];
        if (keret.jobbIndex < jobb.size()) {
          Oszlop o = jobb[keret.jobbIndex++];
          if (oszlop(o)) {
            keret.kov = olvasok.eleje(o);
            keret.vege = olvasok.vege(o);
          }
          continue;
        }
        sorrend.push_back(keret.sor);
        verem.pop_back();
      }
    }
    std::reverse(sorrend.begin(), sorrend.end());
    std::vector<std::uint32_t> rang(sorokDb);
    for (std::size_t k = 0; k < sorrend.size(); ++k)
      rang[sorrend[k]] = static_cast<std::uint32_t>(k);
    for (std::uint32_t &l : olvasok.elemek)
      l = rang[l];
    for (std::uint32_t &l : irok.elemek)
      l = rang[l];
  }

  // Sweeps in that order over the lines still to examine, until none is left.
  Bitek hatra(sorrend.size());
  for (std::size_t k = 0; k < sorrend.size(); ++k)
    hatra.betesz(k);
  std::size_t hatraDb = sorrend.size();
  std::vector<std::uint64_t> bal(szoDb);
  while (hatraDb > 0) {
    for (std::size_t w = 0; w < hatra.szavak.size(); ++w) {
      while (hatra.szavak[w]) {
        std::size_t k = w * 64 + static_cast<std::size_t>(alsoBit(hatra.szavak[w]));
        hatra.szavak[w] &= hatra.szavak[w] - 1;
        --hatraDb;
        std::uint32_t l = sorrend[k];
        balSorai(fuggosegek.bal[l], bal.data());
        if (ures(bal.data(), szoDb))
          continue;
        for (Oszlop o : fuggosegek.jobb[l]) {
          // Fires only when some row has the left side and this name too.
          if (!oszlop(o) || !metszik(bal.data(), oszlopBitjei(o), szoDb) || !felvesz(bal.data(), o))
            continue;
          if (vanTeljesSor)
            return true;
          for (const OszloponkentiLista *erintett : {&olvasok, &irok})
            for (const std::uint32_t *p = erintett->eleje(o); p != erintett->vege(o); ++p)
              if (*p != k && hatra.betesz(*p))
                ++hatraDb;
        }
      }
    }
  }
  return false;
}
