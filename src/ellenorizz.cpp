// The test: sort the names, mark each component's cells, chase the
// dependencies, set the verdict.
#include <algorithm>
#include <numeric>

#include "ellenorzo.h"
#include "nevrendezes.h"
#include "oszlopjegyzek.h"

namespace {

// A set of small numbers as bits.
class BitHalmaz {
public:
  explicit BitHalmaz(std::size_t db) : szavak((db + 63) / 64, 0) {}
  // True when `i` was not in the set yet.
  bool betesz(std::size_t i) {
    std::uint64_t bit = std::uint64_t{1} << (i % 64);
    bool uj = !(szavak[i / 64] & bit);
    szavak[i / 64] |= bit;
    return uj;
  }
  std::vector<std::uint64_t> szavak;
};

// An order in which writers come before the lines that read what they write:
// reverse postorder of a depth-first walk from each line through the columns
// it writes to their readers. Each column is entered once, so the walk stays
// linear where thousands of lines share a column. Returns the old positions
// in their new order.
template <typename JobbOldal>
std::vector<std::uint32_t> folyasSorrend(std::size_t db, std::size_t oszlopDb,
                                         const OszlopJegyzek<std::uint32_t> &olvasok, JobbOldal jobbOldal) {
  // A stack element (`VeremElem`) is a line with the index of its next right-hand name, or a
  // column (top bit set) with the index of its next reader.
  constexpr std::uint32_t oszlopJel = std::uint32_t{1} << 31;
  struct VeremElem {
    std::uint32_t csucs;
    std::uint32_t kov;
  };
  std::vector<std::uint32_t> sorrend;
  sorrend.reserve(db);
  BitHalmaz latott(db), oszlopLatott(oszlopDb);
  std::vector<VeremElem> verem;
  for (std::uint32_t gyoker = 0; gyoker < db; ++gyoker) {
    if (!latott.betesz(gyoker))
      continue;
    verem.push_back({gyoker, 0});
    while (!verem.empty()) {
      VeremElem &elem = verem.back();
      if (elem.csucs & oszlopJel) {
        auto o = static_cast<Oszlop>(elem.csucs & ~oszlopJel);
        std::size_t olvaso = olvasok.kezdete(o) + elem.kov;
        if (olvaso == olvasok.vege(o)) {
          verem.pop_back();
        } else {
          ++elem.kov;
          if (latott.betesz(olvasok[olvaso]))
            verem.push_back({olvasok[olvaso], 0});
        }
        continue;
      }
      auto jobb = jobbOldal(elem.csucs);
      if (elem.kov == jobb.size()) {
        sorrend.push_back(elem.csucs);
        verem.pop_back();
        continue;
      }
      Oszlop o = jobb[elem.kov++];
      if (o >= 0 && static_cast<std::size_t>(o) < oszlopDb &&
          oszlopLatott.betesz(static_cast<std::size_t>(o)))
        verem.push_back({static_cast<std::uint32_t>(o) | oszlopJel, 0});
    }
  }
  std::reverse(sorrend.begin(), sorrend.end());
  return sorrend;
}

// The positions of the lines in flow order: writers before the lines that
// read what they write.
template <typename E>
std::vector<std::uint32_t> folyasSorrendje(const Fuggosegek<E> &fuggosegek, std::int32_t oszlopDb) {
  std::vector<std::uint32_t> pozok;
  for (std::size_t poz = 0; poz < fuggosegek.vege(); poz = fuggosegek.kovetkezo(poz))
    pozok.push_back(static_cast<std::uint32_t>(poz));
  // The lines that read each column.
  const OszlopJegyzek<std::uint32_t> olvasok(static_cast<std::size_t>(oszlopDb), [&](auto tesz) {
    for (std::uint32_t k = 0; k < pozok.size(); ++k)
      for (Oszlop o : fuggosegek[pozok[k]].bal)
        tesz(o, k);
  });

  std::vector<std::uint32_t> sorrend =
      folyasSorrend(pozok.size(), static_cast<std::size_t>(oszlopDb), olvasok,
                    [&](std::uint32_t k) { return fuggosegek[pozok[k]].jobb; });
  for (std::uint32_t &k : sorrend)
    k = pozok[k];
  return sorrend;
}

// Reaches the same fixpoint as passes over all dependencies until nothing
// changes, but examines a dependency line only when a column it reads or
// writes has changed since the line last looked. Sweeps go in input order,
// which walks memory in order; when they keep finding work (a long chain
// listed against its flow), or from the start where a sweep is dear, the
// lines are put in flow order once. Stops at
// the first complete row, as cells never revert: returns whether there is
// one. W is the number of words per column when fixed, else 0.
template <std::size_t W, typename E> bool kovetes(Tabla &tabla, const Fuggosegek<E> &fuggosegek) {
  using Fuggoseg = typename Fuggosegek<E>::Fuggoseg;
  const std::size_t db = W != 0 ? W : tabla.szavak();
  auto vanTeljesSor = [&] { return tabla.elsoTeljesSor() >= 0; };

  // A column remembers when it last changed as (sweep, position of the line
  // that changed it). A line at position p has looked at everything up to
  // (sweep - 1, p): in the last sweep it either looked, or was passed over
  // because nothing it reads or writes had changed since it last looked.
  // Setting every column to (sweep, 0) makes every line look.
  auto ido = [](std::uint64_t sopres, std::size_t poz) { return sopres << 32 | poz; };
  std::vector<std::uint64_t> valtozott(static_cast<std::size_t>(tabla.oszlopDb()));
  // The latest of them: once a sweep passes it, the rest of the sweep has
  // nothing to look at.
  std::uint64_t legutobb = 0;
  auto latnivalo = [&](std::uint64_t latta, const Fuggoseg &f) {
    for (auto oldal : {f.bal, f.jobb})
      for (Oszlop o : oldal)
        if (valtozott[static_cast<std::size_t>(o)] > latta)
          return true;
    return false;
  };

  // Looking for a complete row costs a pass over the tableau, so it is done
  // once the changes since the last look add up to as much, and after a sweep.
  const std::size_t tablaMeret = static_cast<std::size_t>(tabla.oszlopDb()) * db;
  std::size_t munka = 0;
  bool teljes = false;
  std::uint64_t helyben[W != 0 ? W : 1];
  std::vector<std::uint64_t> kint(W != 0 ? 0 : db);
  std::uint64_t *bal = W != 0 ? helyben : kint.data();
  // Applies a line, known at sweep time `most`; true when a cell changed.
  auto alkalmaz = [&](std::uint64_t most, const Fuggoseg &f) {
    if (!tabla.balSorai<W>(f.bal, bal))
      return false;
    bool volt = false;
    for (Oszlop o : f.jobb) {
      std::size_t szavak = tabla.alkalmaz<W>(bal, o);
      if (szavak == 0)
        continue;
      munka += szavak;
      legutobb = valtozott[static_cast<std::size_t>(o)] = most;
      volt = true;
      if (munka >= tablaMeret) {
        teljes = vanTeljesSor();
        munka = 0;
      }
    }
    return volt;
  };

  // Most inputs settle within a few sweeps in input order; what still has
  // work after these is worth the walk that finds the flow order.
  constexpr std::uint64_t sopresekInputSorrendben = 3;
  constexpr std::size_t elobbFolyasSzavak = 16;
  std::vector<std::uint32_t> sorrend;
  for (std::uint64_t sopres = 1;; ++sopres) {
    if (sopres > 1 && vanTeljesSor())
      return true;
    bool mindent = sopres == 1;
    // With columns of a thousand rows or more a sweep in input order costs
    // more than finding the flow order (a few steps a name): it is found
    // first. A tableau of few rows and millions of lines sweeps cheaply.
    if (sopres == 1 && tabla.szavak() >= elobbFolyasSzavak) {
      sorrend = folyasSorrendje(fuggosegek, tabla.oszlopDb());
    }
    if (sopres == sopresekInputSorrendben + 1 && sorrend.empty()) {
      sorrend = folyasSorrendje(fuggosegek, tabla.oszlopDb());
      mindent = true;
    }
    if (sopres == UINT32_MAX) {
      sopres = 2;
      mindent = true;
    }
    if (mindent) {
      legutobb = ido(sopres, 0);
      std::fill(valtozott.begin(), valtozott.end(), legutobb);
    }
    // Which line of the sweep it is (`hanyadik`): in input order its
    // position in the store; in flow order, its index in `sorrend`. One
    // loop for both, so that the work on a line is written out once.
    bool volt = false;
    for (std::size_t hanyadik = 0, poz = 0;; ++hanyadik) {
      if (sorrend.empty()) {
        hanyadik = poz;
        if (poz >= fuggosegek.vege())
          break;
      } else if (hanyadik < sorrend.size()) {
        poz = sorrend[hanyadik];
      } else {
        break;
      }
      if (teljes || legutobb <= ido(sopres - 1, hanyadik))
        break;
      Fuggoseg f = fuggosegek[poz];
      if (sorrend.empty())
        poz = fuggosegek.kovetkezo(poz);
      if (mindent || latnivalo(ido(sopres - 1, hanyadik), f))
        volt |= alkalmaz(ido(sopres, hanyadik), f);
    }
    if (teljes)
      return true;
    if (!volt)
      return vanTeljesSor();
  }
}

// Small tableaus get loops of a fixed length, W = 1 to 8 words, which unroll
// and keep the rows in registers; larger ones loop over the words (W = 0).
template <std::size_t W, typename E>
bool kovetkeztetesSzelesseggel(Tabla &tabla, const Fuggosegek<E> &fuggosegek) {
  if constexpr (W == 0)
    return kovetes<0>(tabla, fuggosegek);
  else
    return tabla.szavak() == W ? kovetes<W>(tabla, fuggosegek)
                               : kovetkeztetesSzelesseggel<W - 1>(tabla, fuggosegek);
}

} // namespace

void Ellenorzo::ellenorizz() {
  elokeszites();
  dontes();
}

void Ellenorzo::elokeszites() {
  rendezes();
  jeloles();
}

void Ellenorzo::dontes() {
  bool teljes = tabla.elsoTeljesSor() >= 0;
  if (!teljes && sorDb > 0)
    taroltFuggosegek([&](const auto &fuggosegek) {
      teljes = fuggosegek.vege() != 0 && kovetkeztetesSzelesseggel<8>(tabla, fuggosegek);
    });
  eredmeny = teljes ? vesztesegmentes : nemVesztesegmentes;
}

// The sorted position of each column, worked out as soon as the columns are
// known, so that the reader stores dependency lines by it from the start.
void Ellenorzo::sorrendMegallapitasa() {
  ujSzam.assign(attributumok.size() + 1, static_cast<Oszlop>(attributumok.size()));
  if (!beallitasok.bajtSorrend) {
    std::iota(ujSzam.begin(), ujSzam.end() - 1, 0);
    return;
  }
  Vektor<Oszlop> sorrend = bajtSorrend(attributumok);
  for (std::size_t k = 0; k < sorrend.size(); ++k)
    ujSzam[static_cast<std::size_t>(sorrend[k])] = static_cast<Oszlop>(k);
}

// Sorts the names in byte order and renumbers the rows and the name lookup
// to the sorted positions; a name that is no column stays one past the last.
void Ellenorzo::rendezes() {
  if (!beallitasok.bajtSorrend)
    return;
  Vektor<std::string_view> rendezett(attributumok.size());
  for (std::size_t k = 0; k < attributumok.size(); ++k)
    rendezett[static_cast<std::size_t>(ujSzam[k])] = attributumok[k];
  attributumok = std::move(rendezett);
  nevTabla.atszamoz(ujSzam);
  sorok.atszamoz(ujSzam);
  // The numbering is the sorted one from now on.
  std::iota(ujSzam.begin(), ujSzam.end(), 0);
}

void Ellenorzo::jeloles() {
  for (std::size_t r = 0; r < sorok.size(); ++r)
    for (Oszlop o : sorok[r])
      tabla.jelol(r, o);
}

bool Ellenorzo::sorraFeltetel(const FF &f) {
  for (const std::vector<Oszlop> *oldal : {&f.bal, &f.jobb})
    for (Oszlop o : *oldal)
      if (!tabla.oszlop(o))
        return false;
  std::vector<std::uint64_t> balSorok(tabla.szavak()), mind(tabla.szavak());
  if (!tabla.balSorai<0>(f.bal, balSorok.data()))
    return false;
  // With several right-hand names, one row must have them all.
  std::vector<Oszlop> balEsJobb(f.bal);
  balEsJobb.insert(balEsJobb.end(), f.jobb.begin(), f.jobb.end());
  if (f.jobb.size() > 1 && !tabla.balSorai<0>(balEsJobb, mind.data()))
    return false;
  bool valtozott = false;
  for (Oszlop y : f.jobb)
    valtozott |= tabla.alkalmaz<0>(balSorok.data(), y) != 0;
  return valtozott;
}
