#include "ellenorzo.h"

#include <algorithm>
#include <cstring>
#include <new>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

// Bytes the dependency scanner may read past the section: one 64-byte block.
constexpr std::size_t parna = 64;

// Bit i is set when p[i] is one of the bytes that can end a name in a
// dependency line: ',', '-', '>' or LF.
std::uint64_t elvalasztok(const char *p) {
  std::uint64_t bitek = 0;
#if defined(__SSE2__) || defined(_M_X64)
  const __m128i egy = _mm_set1_epi8(1), kotojel = _mm_set1_epi8('-');
  const __m128i nagyobb = _mm_set1_epi8('>'), lf = _mm_set1_epi8('\n');
  for (int i = 0; i < 4; ++i) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
    // ',' is '-' less one, so one compare finds both.
    __m128i talalat = _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, egy), kotojel),
                                   _mm_or_si128(_mm_cmpeq_epi8(v, nagyobb), _mm_cmpeq_epi8(v, lf)));
    bitek |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(talalat))} << (16 * i);
  }
#else
  for (int i = 0; i < 64; ++i)
    if (p[i] == ',' || p[i] == '-' || p[i] == '>' || p[i] == '\n')
      bitek |= std::uint64_t{1} << i;
#endif
  return bitek;
}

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
  fuggosegek.ujSor();
  for (std::size_t blokk = eleje; sor <= szakaszVege; blokk += 64) {
    for (std::uint64_t bitek = elvalasztok(alap + blokk); bitek != 0; bitek &= bitek - 1) {
      const char *jel = alap + blokk + alsoBit(bitek);
      if (*jel == ',') {
        if (jobbOldal) {
          fuggosegek.jobbhoz(szam(nev, jel));
          ++rekordDb;
        } else {
          fuggosegek.balhoz(szam(nev, jel));
        }
        nev = jel + 1;
        continue;
      }
      if (jobbOldal && *jel != '\n')
        continue; // "-" and ">" are ordinary bytes in a right-hand name
      if (*jel == '-' && jel[1] == '>') {
        fuggosegek.balhoz(szam(nev, jel));
        jobbOldal = true;
        nev = jel + 2;
        continue;
      }
      const char *lf = jel;
      if (jobbOldal) {
        fuggosegek.jobbhoz(szam(nev, jel));
        ++rekordDb;
        fuggosegek.lezar();
        fuggosegek.ujSor();
      } else if (jel != sor) {
        fuggosegek.elvet();
        lf = static_cast<const char *>(
            std::memchr(jel, '\n', static_cast<std::size_t>(szakaszVege + 1 - jel)));
        fuggosegErtelmezese({sor, static_cast<std::size_t>(lf - sor)});
        fuggosegek.ujSor();
      }
      sor = nev = lf + 1;
      jobbOldal = false;
      if (lf != jel || lf == szakaszVege) {
        // Go on from the line after the one handed over.
        blokk = static_cast<std::size_t>(sor - alap) - 64;
        break;
      }
    }
  }
  fuggosegek.elvet();
  puffer.adat.resize(vege);
}
