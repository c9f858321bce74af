#include "ellenorzo.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Bytes the dependency scanner may read past the section: one 64-byte block.
constexpr std::size_t parna = 64;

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
  std::string szoveg;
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
  std::string_view szovegNezet = puffer.adat;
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
  fuggosegSzakasz(fuggosegEleje, fuggosegVege);
  puffer.adat.append(zaroLf, '\n');
}

void Ellenorzo::sorErtelmezese(std::string_view sor) {
  sorok.ujLista();
  nevenkent(sor, [&](std::string_view nev) { sorok.hozzaad(nevTabla.felvesz(nev, attributumok)); });
}

// One dependency line by the general rules, for the lines the scanner below
// leaves to it.
void Ellenorzo::fuggosegErtelmezese(std::string_view sor) {
  auto szam = [&](std::string_view nev) { return ujSzam[static_cast<std::size_t>(oszlopSzama(nev))]; };
  fuggosegek.ujSor();
  fuggosegReszei(
      sor, [&](std::string_view nev) { fuggosegek.balhoz(szam(nev)); },
      [&](std::string_view nev) {
        fuggosegek.jobbhoz(szam(nev));
        ++rekordDb;
      });
  fuggosegek.lezar();
}

// Reads the dependency section [eleje, vege) of the transcript in one scan,
// 64 bytes at a time, stopping only at the bytes that can end a name. A line
// of the common form, names "->" names with no other "-" or ">" on its left,
// is taken apart here; any other line goes to fuggosegErtelmezese.
void Ellenorzo::fuggosegSzakasz(std::size_t eleje, std::size_t vege) {
  fuggosegek = Fuggosegek(oszlopDb);
  // Most lines take fewer elements than bytes; the store grows if not.
  fuggosegek.reserve((vege - eleje) / sizeof(Oszlop));
  // A LF closes the last line, and the rest lets every 64-byte block and
  // every 8-byte name load stay inside the string.
  puffer.adat.resize(vege);
  puffer.adat.push_back('\n');
  puffer.adat.resize(vege + parna, '\0');

  const char *alap = puffer.adat.data();
  const char *szakaszVege = alap + vege;
  RovidNevek rovidNevek(attributumok.size());
  auto szam = [&](const char *tol, const char *ig) {
    auto hossz = static_cast<std::size_t>(ig - tol);
    auto lassan = [&] { return ujSzam[static_cast<std::size_t>(oszlopSzama({tol, hossz}))]; };
    return hossz <= RovidNevek::leghosszabb ? rovidNevek.keres(tol, hossz, lassan) : lassan();
  };
  // Where the line and the name being read start, and which side it is on.
  const char *sor = alap + eleje;
  const char *nev = sor;
  bool jobbOldal = false;
  // The line being built sits at the end of the store: its two counts at
  // `fej`, its names from fej + 2 to `ir`. It is kept at its LF only if its
  // left side is all columns and its right side has one.
  std::size_t fej = 0, ir = 2;
  Oszlop balDb = 0, jobbDb = 0;
  bool halott = false;
  const Oszlop nincs = oszlopDb;
  for (std::size_t blokk = eleje; sor <= szakaszVege; blokk += 64) {
    // A byte of the block adds at most one name, or at a LF two counts.
    Oszlop *t = fuggosegek.hely(ir, 2 * 64 + 2);
    for (std::uint64_t bitek = bajtBitek<',', '-', '>', '\n'>(alap + blokk); bitek != 0; bitek &= bitek - 1) {
      int k = alsoBit(bitek);
      const char *jel = alap + blokk + k;
      bool vesszo = *jel == ',', kotojel = *jel == '-', lf = *jel == '\n', nyil = jel[1] == '>';
      // Ends of names: a ',' on either side, "->" on the left, the LF on the
      // right. The rest is rare and takes the branches below. Which of the
      // three comes next is not predictable, so they are told apart by bit
      // operations, not by branches.
      if (!(vesszo | (jobbOldal & lf) | (!jobbOldal & kotojel & nyil))) {
        if (jobbOldal)
          continue; // "-" and ">" are ordinary bytes in a right-hand name
        if (lf && jel == sor) {
          sor = nev = jel + 1; // an empty line
          continue;
        }
        // A line without "->" or with a ">" on its left: the general rules.
        const char *vegLf = static_cast<const char *>(
            std::memchr(jel, '\n', static_cast<std::size_t>(szakaszVege + 1 - jel)));
        fuggosegek.hasznalt(fej);
        fuggosegErtelmezese({sor, static_cast<std::size_t>(vegLf - sor)});
        fej = fuggosegek.vege();
        ir = fej + 2;
        balDb = jobbDb = 0;
        halott = false;
        sor = nev = vegLf + 1;
        blokk = static_cast<std::size_t>(sor - alap) - 64;
        break;
      }
      Oszlop o = szam(nev, jel);
      bool oszlopE = o != nincs;
      t[ir] = o;
      ir += !jobbOldal || oszlopE;
      halott = halott || (!jobbOldal && !oszlopE);
      balDb += !jobbOldal;
      jobbDb += jobbOldal && oszlopE;
      rekordDb += jobbOldal;
      nev = jel + 1 + kotojel;
      // The ">" of "->" is no end of a name.
      bitek &= ~((std::uint64_t{kotojel} << 1) << k);
      jobbOldal = jobbOldal || kotojel;
      // The line's end, done with masks, not a branch: lines have one to
      // six names at random, so a branch here would be mispredicted often.
      t[fej] = balDb;
      t[fej + 1] = jobbDb;
      std::size_t vegen = 0 - static_cast<std::size_t>(lf);
      std::size_t marad = 0 - static_cast<std::size_t>(!halott && jobbDb != 0);
      fej = (((ir & marad) | (fej & ~marad)) & vegen) | (fej & ~vegen);
      ir = ((fej + 2) & vegen) | (ir & ~vegen);
      balDb &= static_cast<Oszlop>(~vegen);
      jobbDb &= static_cast<Oszlop>(~vegen);
      halott = halott && !lf;
      jobbOldal = jobbOldal && !lf;
      sor = lf ? jel + 1 : sor;
    }
  }
  fuggosegek.hasznalt(fej);
  puffer.adat.resize(vege);
}
