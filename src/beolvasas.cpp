#include "ellenorzo.h"

#include <algorithm>
#include <new>

namespace {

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
  // Room for the line ends appended below, so that the names, which are views
  // into these bytes, never move.
  puffer.adat.reserve(puffer.adat.size() + 2);
  std::string_view szovegNezet = puffer.adat;
  SorOlvaso olvaso(szovegNezet);

  std::string_view sor = olvaso.kovetkezo();
  while (!sor.empty()) {
    sorErtelmezese(sor);
    sor = olvaso.kovetkezo();
  }
  // The transcript is the text with one LF for the section break; a last
  // component line without its LF gets that LF too.
  bool vegeSorvegNelkul = olvaso.vegen() && !szovegNezet.empty() && szovegNezet.back() != '\n';
  std::size_t zaroLf = vegeSorvegNelkul ? 2 : 1;

  if (attributumok.size() > static_cast<std::size_t>(INT32_MAX) ||
      sorok.size() > static_cast<std::size_t>(INT32_MAX))
    throw std::bad_alloc();
  oszlopDb = static_cast<std::int32_t>(attributumok.size());
  sorDb = static_cast<std::int32_t>(sorok.size());
  makeTable();

  // Every line has at most two names more than commas: reserving that once
  // spares the copies of a growing list on large inputs.
  std::string_view maradek = szovegNezet.substr(olvaso.pozicio());
  std::size_t sorvegek = static_cast<std::size_t>(std::count(maradek.begin(), maradek.end(), '\n')) + 1;
  std::size_t vesszok = static_cast<std::size_t>(std::count(maradek.begin(), maradek.end(), ','));
  fuggosegek.reserve(sorvegek, vesszok + 2 * sorvegek);
  while (!olvaso.vegen()) {
    sor = olvaso.kovetkezo();
    if (!sor.empty())
      fuggosegErtelmezese(sor);
  }
  puffer.adat.append(zaroLf, '\n');
}

void Ellenorzo::sorErtelmezese(std::string_view sor) {
  sorok.ujLista();
  nevenkent(sor, [&](std::string_view nev) { sorok.hozzaad(nevTabla.felvesz(nev, attributumok)); });
}

void Ellenorzo::fuggosegErtelmezese(std::string_view sor) {
  fuggosegek.ujSor();
  fuggosegReszei(
      sor, [&](std::string_view nev) { fuggosegek.balhoz(oszlopSzama(nev)); },
      [&](std::string_view nev) { fuggosegek.jobbhoz(oszlopSzama(nev)); });
  fuggosegek.lezar();
}
