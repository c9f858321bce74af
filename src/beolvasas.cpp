// The reader: the input file into rows, names, the tableau and the
// dependency store.
#include <algorithm>
#include <limits>
#include <new>

#include "blokkolvaso.h"
#include "ellenorzo.h"
#include "textmode.h"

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
  const std::size_t meret = puffer.adat.size();
  // Room for the scanner's padding and the line ends appended below, so that
  // the names, which are views into these bytes, never move. The reader
  // leaves that room already, or the reserve would copy the whole input.
  static_assert(FileSystem::readSlack >= blokkParna, "the file's spare room must hold the scanner's padding");
  puffer.adat.reserve(meret + blokkParna);
  std::string_view szovegNezet(puffer.adat.data(), meret);
  SzovegOlvaso olvaso(szovegNezet);
  nevHelyFoglalas(szovegNezet);

  for (std::string_view szovegSor = olvaso.kovetkezo(); !szovegSor.empty(); szovegSor = olvaso.kovetkezo())
    sorErtelmezese(szovegSor);
  // Names that repeat leave most of the room unused: give it back before
  // the rest is read, as a 32-bit process has little to spare.
  if (attributumok.capacity() > 2 * attributumok.size() + 1024)
    attributumok.shrink_to_fit();
  if (attributumok.size() > static_cast<std::size_t>(INT32_MAX) ||
      sorok.size() > static_cast<std::size_t>(INT32_MAX))
    throw std::bad_alloc();
  oszlopDb = static_cast<std::int32_t>(attributumok.size());
  sorDb = static_cast<std::int32_t>(sorok.size());
  tablaKeszites();
  sorrendMegallapitasa();

  fuggosegEleje = olvaso.pozicio();
  fuggosegVege = meret;
  // 16-bit column numbers when every column number and count of columns
  // fits, with the largest value left free.
  keskeny = oszlopDb < std::numeric_limits<std::uint16_t>::max();
  if (keskeny)
    fuggosegSzakaszOlvasasa(fuggosegek16);
  else
    fuggosegSzakaszOlvasasa(fuggosegek32);

  // The transcript is the text with one LF for the section break; a last
  // component line without its LF gets that LF too.
  bool utolsoLfNelkul = olvaso.elfogyottE() && meret > 0 && szovegNezet.back() != '\n';
  puffer.adat.insert(puffer.adat.end(), utolsoLfNelkul ? 2 : 1, '\n');
}

// Room for the names of the component section, which ends at the first
// empty line: a name per separator or line end at most. Growing the lists
// one doubling at a time would copy them and touch twice the memory. Only a
// hint: past a few bytes per byte of input, or when there is no room for
// it, the lists grow as they fill.
void Ellenorzo::nevHelyFoglalas(std::string_view szoveg) {
  std::size_t vege = szoveg.empty() || szoveg[0] == '\n' ? 0 : szoveg.find("\n\n");
  std::string_view szakasz = szoveg.substr(0, vege == std::string_view::npos ? szoveg.size() : vege + 1);
  std::size_t legfeljebb = static_cast<std::size_t>(std::count(szakasz.begin(), szakasz.end(), ',') +
                                                    std::count(szakasz.begin(), szakasz.end(), '\n')) +
                           1;
  legfeljebb = std::min(legfeljebb, szoveg.size() / 4 + 1);
  try {
    attributumok.reserve(legfeljebb);
    sorok.reserve(legfeljebb);
  } catch (const std::bad_alloc &) {
  }
}

void Ellenorzo::sorErtelmezese(std::string_view szovegSor) {
  sorok.ujSor();
  nevenkent(szovegSor, [&](std::string_view nev) { sorok.hozzaad(nevTabla.felvesz(nev, attributumok)); });
}

// One dependency line by the general rules: its left-hand columns, then the
// right-hand names that are columns; a left-hand name that is no column
// drops the line.
template <typename E>
void Ellenorzo::fuggosegErtelmezese(Fuggosegek<E> &tar, std::string_view szovegSor) const {
  auto szam = [&](std::string_view nev) { return ujSzam[static_cast<std::size_t>(oszlopa(nev))]; };
  // A line of n bytes has at most n + 2 names, and two counts.
  std::size_t fej = tar.vege(), ir = fej + 2, jobbEleje = ir;
  E *t = tar.hely(fej, szovegSor.size() + 4);
  bool eldobva = false;
  fuggosegReszei(
      szovegSor,
      [&](std::string_view nev) {
        Oszlop o = szam(nev);
        eldobva = eldobva || o == oszlopDb;
        t[ir] = static_cast<E>(o);
        jobbEleje = ++ir;
      },
      [&](std::string_view nev) {
        Oszlop o = szam(nev);
        t[ir] = static_cast<E>(o);
        ir += o != oszlopDb;
      });
  tar.hasznalt(eldobva ? fej : Fuggosegek<E>::lezar(t, fej, jobbEleje, ir));
}

template <typename E> void Ellenorzo::fuggosegSzakaszOlvasasa(Fuggosegek<E> &tar) {
  // Most lines take fewer bytes of elements than of text; the store grows
  // if not.
  tar.reserve((fuggosegVege - fuggosegEleje) / 2 / sizeof(E));
  // A LF closes the last line, and the padding lets every 64-byte block and
  // every 8-byte name load stay inside the buffer; beolvasas made room.
  puffer.adat.resize(fuggosegVege + blokkParna, '\0');
  puffer.adat[fuggosegVege] = '\n';

  // A large section is read in two halves at once, the second into a store
  // of its own that is then put after the first; they meet at a LF.
  std::size_t fele = fuggosegVege;
  if (fuggosegVege - fuggosegEleje >= beallitasok.ketSzalKorlat) {
    auto kozep = puffer.adat.begin() + static_cast<std::ptrdiff_t>((fuggosegEleje + fuggosegVege) / 2);
    fele = static_cast<std::size_t>(std::find(kozep, puffer.adat.end(), '\n') - puffer.adat.begin());
  }
  if (fele == fuggosegVege) {
    fuggosegReszOlvasasa(tar, fuggosegEleje, fuggosegVege);
  } else {
    Fuggosegek<E> masodik;
    runBoth([&] { fuggosegReszOlvasasa(tar, fuggosegEleje, fele); },
            [&] {
              masodik.reserve((fuggosegVege - fele) / 2 / sizeof(E));
              fuggosegReszOlvasasa(masodik, fele + 1, fuggosegVege);
            });
    tar.hozzafuz(masodik);
  }
  puffer.adat.resize(fuggosegVege);
}

// The lines of [eleje, vege) into `tar`; a LF is at vege.
template <typename E>
void Ellenorzo::fuggosegReszOlvasasa(Fuggosegek<E> &tar, std::size_t eleje, std::size_t vege) const {
  auto szam = [&](std::string_view nev) { return ujSzam[static_cast<std::size_t>(oszlopa(nev))]; };
  auto altalanos = [&](std::string_view szovegSor) { fuggosegErtelmezese(tar, szovegSor); };
  // A short section has few names.
  std::size_t nevDb = std::min(attributumok.size(), vege - eleje);
  BlokkOlvaso<E, decltype(szam), decltype(altalanos)>(tar, oszlopDb, nevDb, szam, altalanos)
      .olvas(puffer.adat.data(), eleje, vege);
}
