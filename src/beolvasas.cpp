#include "ellenorzo.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Bytes the dependency scanner may read past the section: a 64-byte block
// and the byte after it.
constexpr std::size_t parna = 64 + 1;

// Reads a text line by line: a LF ends a line, the last line may lack it, and
// a read made after the end has been met gives an empty line.
class SorOlvaso {
public:
  explicit SorOlvaso(std::string_view szoveg) : szoveg(szoveg) {}

  std::string_view kovetkezo() {
    if (vege)
      return {};
    std::size_t lf = szoveg.find('\n', poz);
    if (lf == std::string_view::npos) {
      vege = true;
      std::string_view sor = szoveg.substr(poz);
      poz = szoveg.size();
      return sor;
    }
    std::string_view sor = szoveg.substr(poz, lf - poz);
    poz = lf + 1;
    return sor;
  }

  bool vegen() const { return vege; }
  std::size_t pozicio() const { return poz; }

private:
  std::string_view szoveg;
  std::size_t poz = 0;
  bool vege = false;
};

// Calls f for each piece of `s` between commas; k commas give k + 1 pieces.
template <typename F> void nevenkent(std::string_view s, F f) {
  for (;;) {
    std::size_t vesszo = s.find(',');
    if (vesszo == std::string_view::npos) {
      f(s);
      return;
    }
    f(s.substr(0, vesszo));
    s.remove_prefix(vesszo + 1);
  }
}

} // namespace

void Ellenorzo::beolvasas(const char *fajlNev) {
  Bajtok szoveg;
  switch (lemez.readAll(fajlNev, szoveg)) {
  case FileSystem::Status::ok:
    break;
  case FileSystem::Status::cannotOpen:
    throw Exception("Ellenorzo", "void beolvasas(char*)",
                    "Nem tudtam megnyitni a bemeneti fajlt '" + std::string(fajlNev) + "'");
  case FileSystem::Status::failed:
    throw Exception("Ellenorzo", "void beolvasas(char*)",
                    "Nem tudtam beolvasni a bemeneti fajlt '" + std::string(fajlNev) + "'");
  }
  dropCrBeforeLf(szoveg);
  puffer.adat = std::move(szoveg);
  // Room for the scanner's padding and the line ends appended below, so that
  // the names, which are views into these bytes, never move.
  const std::size_t meret = puffer.adat.size();
  puffer.adat.reserve(meret + parna);
  std::string_view szovegNezet(puffer.adat.data(), meret);
  SorOlvaso olvaso(szovegNezet);

  std::string_view sor = olvaso.kovetkezo();
  while (!sor.empty()) {
    sorErtelmezese(sor);
    sor = olvaso.kovetkezo();
  }
  // The transcript is the text with one LF for the section break; a last
  // component line without its LF gets that LF too.
  bool vegeSorvegNelkul = olvaso.vegen() && meret > 0 && szovegNezet.back() != '\n';
  std::size_t zaroLf = vegeSorvegNelkul ? 2 : 1;

  if (attributumok.size() > static_cast<std::size_t>(INT32_MAX) ||
      sorok.size() > static_cast<std::size_t>(INT32_MAX))
    throw std::bad_alloc();
  oszlopDb = static_cast<std::int32_t>(attributumok.size());
  sorDb = static_cast<std::int32_t>(sorok.size());
  makeTable();
  sorrendMegallapitasa();

  fuggosegEleje = olvaso.pozicio();
  fuggosegVege = meret;
  // 16-bit column numbers when every column number and count of columns
  // fits, with the largest value left free.
  keskeny = oszlopDb < std::numeric_limits<std::uint16_t>::max();
  if (keskeny)
    fuggosegSzakasz(fuggosegek16, fuggosegEleje, fuggosegVege);
  else
    fuggosegSzakasz(fuggosegek32, fuggosegEleje, fuggosegVege);
  puffer.adat.insert(puffer.adat.end(), zaroLf, '\n');
}

void Ellenorzo::sorErtelmezese(std::string_view sor) {
  sorok.ujLista();
  nevenkent(sor, [&](std::string_view nev) { sorok.hozzaad(nevTabla.felvesz(nev, attributumok)); });
}

// One dependency line by the general rules, for the lines the scanner below
// leaves to it.
template <typename E> void Ellenorzo::fuggosegErtelmezese(Fuggosegek<E> &fuggosegek, std::string_view sor) {
  auto szam = [&](std::string_view nev) { return ujSzam[static_cast<std::size_t>(oszlopSzama(nev))]; };
  fuggosegek.ujSor();
  fuggosegReszei(
      sor, [&](std::string_view nev) { fuggosegek.balhoz(szam(nev)); },
      [&](std::string_view nev) { fuggosegek.jobbhoz(szam(nev)); });
  fuggosegek.lezar();
}

// Reads the dependency section [eleje, vege) of the transcript in one scan,
// 64 bytes at a time, stopping only at the bytes that can end a name. A line
// of the common form, names "->" names with no other "-" or ">" on its left,
// is taken apart here; any other line goes to fuggosegErtelmezese.
template <typename E>
void Ellenorzo::fuggosegSzakasz(Fuggosegek<E> &fuggosegek, std::size_t eleje, std::size_t vege) {
  fuggosegek = Fuggosegek<E>(oszlopDb);
  // Most lines take fewer bytes of elements than of text; the store grows
  // if not.
  fuggosegek.reserve((vege - eleje) / 2 / sizeof(E));
  // A LF closes the last line, and the rest lets every 64-byte block and
  // every 8-byte name load stay inside the string.
  puffer.adat.resize(vege);
  puffer.adat.push_back('\n');
  puffer.adat.resize(vege + parna, '\0');

  const char *alap = puffer.adat.data();
  const char *szakaszVege = alap + vege;
  // Sized for the names there can be: a short section has few.
  RovidNevek rovidNevek(std::min(attributumok.size(), vege - eleje));
  auto szam = [&](const char *tol, const char *ig) {
    auto hossz = static_cast<std::size_t>(ig - tol);
    auto lassan = [&] { return ujSzam[static_cast<std::size_t>(oszlopSzama({tol, hossz}))]; };
    return hossz <= RovidNevek::leghosszabb ? rovidNevek.keres(tol, hossz, lassan) : lassan();
  };
  // Where the line and the name being read start, and which side it is on
  // (0 left, 1 right).
  const char *sor = alap + eleje;
  const char *nev = sor;
  std::size_t jobbOldal = 0;
  // The line being built sits at the end of the store: its two counts at
  // `fej`, its left-hand names from fej + 2, its right-hand names from
  // `jobbEleje` to `ir`. It is kept at its LF only if its right side has a
  // column; a left-hand name that is no column drops it at once.
  std::size_t fej = 0, ir = 2, jobbEleje = 2;
  const Oszlop nincs = oszlopDb;
  // A "->" whose "-" ends the block before has its ">" at bit 0 here.
  std::uint64_t nyilAtnyulik = 0;
  // Set while the rest of a dropped line runs on into the next block.
  bool atlep = false;
  for (std::size_t blokk = eleje; sor <= szakaszVege; blokk += 64) {
    // A byte of the block adds at most three elements: a name, and at a LF
    // the next line's two counts.
    E *t = fuggosegek.hely(ir, 3 * 64);
    const char *p = alap + blokk;
    std::uint64_t vesszok = bajtBitek<','>(p), kotojelek = bajtBitek<'-'>(p);
    std::uint64_t nagyobbak = bajtBitek<'>'>(p), lfek = bajtBitek<'\n'>(p);
    // The "-" of each "->"; its ">" ends no name.
    std::uint64_t nyilak = kotojelek & ((nagyobbak >> 1) | (std::uint64_t{p[64] == '>'} << 63));
    std::uint64_t jelek = vesszok | kotojelek | lfek | (nagyobbak & ~((nyilak << 1) | nyilAtnyulik));
    nyilAtnyulik = nyilak >> 63;
    // The ends of names that need no second look, on the left and on the
    // right: a ',' on either side, "->" on the left, the LF on the right.
    const std::uint64_t szokasos[2] = {vesszok | nyilak, vesszok | lfek};
    if (atlep) {
      // The rest of a dropped line, up to its LF.
      if (lfek == 0)
        continue;
      int lfHelye = alsoBit(lfek);
      jelek &= ~((std::uint64_t{2} << lfHelye) - 1);
      sor = nev = p + lfHelye + 1;
      atlep = false;
    }
    // The kinds are read from the words bit by bit, not from the bytes: that
    // keeps this loop free of a load that the next step waits on. Which kind
    // comes next is not predictable, so they are told apart by arithmetic.
    while (jelek != 0) {
      int k = alsoBit(jelek);
      jelek &= jelek - 1;
      const char *jel = p + k;
      std::size_t lf = (lfek >> k) & 1, nyil = (nyilak >> k) & 1;
      if (((szokasos[jobbOldal] >> k) & 1) == 0) {
        if (jobbOldal)
          continue; // "-" and ">" are ordinary bytes in a right-hand name
        if (lf && jel == sor) {
          sor = nev = jel + 1; // an empty line
          continue;
        }
        // A line without "->" or with a ">" on its left: the general rules,
        // then new blocks from the line after it.
        const char *vegLf = static_cast<const char *>(
            std::memchr(jel, '\n', static_cast<std::size_t>(szakaszVege + 1 - jel)));
        fuggosegek.hasznalt(fej);
        fuggosegErtelmezese(fuggosegek, {sor, static_cast<std::size_t>(vegLf - sor)});
        fej = fuggosegek.vege();
        jobbEleje = ir = fej + 2;
        jobbOldal = 0;
        sor = nev = vegLf + 1;
        blokk = static_cast<std::size_t>(sor - alap) - 64;
        nyilAtnyulik = 0;
        break;
      }
      Oszlop o = szam(nev, jel);
      std::size_t nincsE = o == nincs;
      if ((nincsE & ~jobbOldal) != 0) {
        // A left-hand name that is no column: the line cannot fire, and the
        // rest of it is passed over unread.
        jobbEleje = ir = fej + 2;
        std::uint64_t utana = lfek & ~((std::uint64_t{2} << k) - 1);
        if (utana == 0) {
          atlep = true;
          break;
        }
        int lfHelye = alsoBit(utana);
        jelek &= ~((std::uint64_t{2} << lfHelye) - 1);
        sor = nev = p + lfHelye + 1;
        continue;
      }
      // A right-hand name is kept only when it is a column.
      t[ir] = static_cast<E>(o);
      ir += 1 - nincsE;
      nev = jel + 1 + nyil;
      jobbEleje = nyil ? ir : jobbEleje;
      jobbOldal |= nyil;
      if (lf) {
        // A line is kept when its right side has a column.
        constexpr std::size_t legtobb = std::numeric_limits<E>::max();
        t[fej] = static_cast<E>(jobbEleje - fej - 2);
        t[fej + 1] = static_cast<E>(ir - jobbEleje);
        if (jobbEleje - fej - 2 > legtobb || ir - jobbEleje > legtobb)
          fej = ir != jobbEleje ? fuggosegek.szamlal(fej, jobbEleje, ir) : fej;
        else
          fej = ir != jobbEleje ? ir : fej;
        jobbEleje = ir = fej + 2;
        jobbOldal = 0;
        sor = jel + 1;
      }
    }
  }
  fuggosegek.hasznalt(fej);
  puffer.adat.resize(vege);
}
