// ljcheck-explain: reads an ljcheck input file with the same reader, runs the
// same test, and shows why the verdict comes out as it does: the columns, the
// dependency records, the tableau before and after the chase, each change of
// the chase pass by pass, and on request the textbook chase beside it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "ellenorzo.h"

namespace {

const char *const usage = "usage: ljcheck-explain [--textbook] INPUT\n"
                          "Shows how ljcheck decides whether the decomposition in INPUT is lossless:\n"
                          "the columns, the dependency records, the tableau, each change of the chase\n"
                          "and the verdict. --textbook also runs the classic chase, which equates\n"
                          "undistinguished symbols, and says where the two verdicts differ.\n";

// Past these sizes the listing is summarised, so that the tool stays fast
// and its output readable on inputs that ljcheck handles.
constexpr std::int32_t tablaSorLimit = 60;
constexpr std::int32_t tablaOszlopLimit = 40;
constexpr std::int32_t oszlopListaLimit = 200;
constexpr std::size_t fuggosegLimit = 200;
constexpr std::size_t tankonyviFuggosegLimit = 2000;
constexpr std::size_t lepesLimit = 300;
constexpr std::uint64_t munkaLimit = 50'000'000;
constexpr std::size_t sorListaLimit = 12;

// Text as it can be read on a terminal: control bytes escaped, every other
// byte as it is.
std::string lathato(std::string_view szoveg) {
  std::string ki;
  for (char c : szoveg) {
    auto b = static_cast<unsigned char>(c);
    if (b == '\r') {
      ki += "\\r";
    } else if (b == '\t') {
      ki += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\x%02X", b);
      ki += kod;
    } else {
      ki += c;
    }
  }
  return ki;
}

// A name, quoted when it is empty or holds a space, a quote, a separator or
// a control byte, so that where one name ends is never in doubt.
std::string megjelenit(std::string_view nev) {
  std::string ki = lathato(nev);
  bool idezni =
      nev.empty() || ki.size() != nev.size() || nev.find_first_of(" \",->") != std::string_view::npos;
  return idezni ? "\"" + ki + "\"" : ki;
}

std::string lista(const std::vector<std::string> &elemek, const char *elvalaszto) {
  std::string ki;
  for (std::size_t i = 0; i < elemek.size(); ++i)
    ki += (i ? elvalaszto : "") + elemek[i];
  return ki;
}

std::string sorLista(const std::vector<std::int32_t> &sorok) {
  std::vector<std::string> szovegek;
  for (std::size_t i = 0; i < sorok.size() && i < sorListaLimit; ++i)
    szovegek.push_back(std::to_string(sorok[i]));
  std::string ki = (sorok.size() == 1 ? "row " : "rows ") + lista(szovegek, ", ");
  if (sorok.size() > sorListaLimit)
    ki += " and " + std::to_string(sorok.size() - sorListaLimit) + " more";
  return ki;
}

class Magyarazo {
public:
  Magyarazo(Ellenorzo &e, std::ostream &ki) : e(e), ki(ki) {}

  void futtat(bool tankonyvi) {
    e.elokeszites();
    oszlopok();
    fuggosegek();
    std::vector<std::vector<int>> jelolt;
    if (tablaKicsi())
      jelolt = pillanatkep();
    tabla("Tableau after marking (a = distinguished, b = not):");
    kovetkeztetes();
    tabla("Final tableau:");
    itelet();
    if (tankonyvi)
      tankonyviKovetkeztetes(jelolt);
    else if (e.elsoTeljesSor() < 0 && e.sorokSzama() > 0)
      ki << "  Run with --textbook to compare with the chase that equates undistinguished symbols.\n";
  }

private:
  std::string oszlopNev(Oszlop o) const {
    return o >= 0 && o < e.oszlopokSzama() ? megjelenit(e.attributumLista()[static_cast<std::size_t>(o)])
                                           : "?";
  }

  std::string ffSzoveg(const FF &f) const {
    std::vector<std::string> bal, jobb;
    for (Oszlop o : f.bal)
      bal.push_back(oszlopNev(o));
    for (Oszlop o : f.jobb)
      jobb.push_back(oszlopNev(o));
    return lista(bal, ", ") + " -> " + lista(jobb, ", ");
  }

  bool tablaKicsi() const { return e.sorokSzama() <= tablaSorLimit && e.oszlopokSzama() <= tablaOszlopLimit; }

  void oszlopok() {
    ki << "Columns, in byte order (" << e.oszlopokSzama() << "):";
    if (e.oszlopokSzama() > oszlopListaLimit) {
      ki << " too many to list\n\n";
      return;
    }
    for (std::string_view nev : e.attributumLista())
      ki << ' ' << megjelenit(nev);
    ki << "\n\n";
  }

  // Each dependency line with the records the reader made of it, read again
  // from the transcript with the reader's own rules.
  void fuggosegek() {
    std::size_t db = e.fuggosegDb();
    ki << "Dependency records as read (" << db << ", one per right-hand name):\n";
    if (db == 0)
      ki << "  none\n";
    std::string_view atirat = e.atirat();
    bool szunetUtan = false;
    std::size_t listazott = 0, sorSzam = 0;
    std::vector<std::string_view> bal, jobb;
    for (std::size_t poz = 0; poz < atirat.size() && listazott < std::min(db, fuggosegLimit);) {
      std::size_t lf = atirat.find('\n', poz);
      std::string_view sor = atirat.substr(poz, lf - poz);
      poz = lf + 1;
      ++sorSzam;
      if (!szunetUtan) {
        szunetUtan = sor.empty();
        continue;
      }
      if (sor.empty())
        continue;
      fuggosegReszei(sor, bal, jobb);
      ki << "  line " << sorSzam << ": " << lathato(sor) << '\n';
      for (std::string_view y : jobb) {
        std::vector<std::string> balNevek, idegen;
        auto idegenHa = [&](std::string_view nev) {
          if (e.oszlopSzama(nev) == e.oszlopokSzama() &&
              std::find(idegen.begin(), idegen.end(), megjelenit(nev)) == idegen.end())
            idegen.push_back(megjelenit(nev));
        };
        for (std::string_view x : bal) {
          balNevek.push_back(megjelenit(x));
          idegenHa(x);
        }
        idegenHa(y);
        ki << "      " << lista(balNevek, ", ") << " -> " << megjelenit(y);
        if (!idegen.empty())
          ki << "   (" << lista(idegen, ", ")
             << (idegen.size() == 1 ? " is not a column" : " are not columns") << ": never fires)";
        ki << '\n';
      }
      listazott += jobb.size();
    }
    if (db > listazott)
      ki << "  ... " << db - listazott << " more records not listed\n";
    ki << '\n';
  }

  std::vector<std::vector<int>> pillanatkep() const {
    std::vector<std::vector<int>> t(static_cast<std::size_t>(e.sorokSzama()));
    for (std::int32_t i = 0; i < e.sorokSzama(); ++i)
      for (Oszlop j = 0; j < e.oszlopokSzama(); ++j)
        t[static_cast<std::size_t>(i)].push_back(e.cella(i, j) == -1 ? -1 : 0);
    return t;
  }

  // Rows of cells under the column names, each cell given by `cella`.
  template <typename Cella> void racs(Cella cella, const char *sorNev) {
    std::vector<std::size_t> szelesseg;
    for (Oszlop j = 0; j < e.oszlopokSzama(); ++j) {
      std::size_t w = oszlopNev(j).size();
      for (std::int32_t i = 0; i < e.sorokSzama(); ++i)
        w = std::max(w, cella(i, j).size());
      szelesseg.push_back(w);
    }
    std::string fej = std::string(sorNev) + " " + std::to_string(std::max(0, e.sorokSzama() - 1));
    ki << "  " << std::string(fej.size(), ' ');
    for (Oszlop j = 0; j < e.oszlopokSzama(); ++j)
      ki << "  " << oszlopNev(j)
         << std::string(szelesseg[static_cast<std::size_t>(j)] - oszlopNev(j).size(), ' ');
    ki << "    component\n";
    for (std::int32_t i = 0; i < e.sorokSzama(); ++i) {
      std::string cim = std::string(sorNev) + " " + std::to_string(i);
      ki << "  " << cim << std::string(fej.size() - cim.size(), ' ');
      for (Oszlop j = 0; j < e.oszlopokSzama(); ++j) {
        std::string c = cella(i, j);
        ki << "  " << c << std::string(szelesseg[static_cast<std::size_t>(j)] - c.size(), ' ');
      }
      std::vector<std::string> nevek;
      for (std::string_view n : e.sorNevei(static_cast<std::size_t>(i)))
        nevek.push_back(megjelenit(n));
      ki << "    " << lista(nevek, ",") << '\n';
    }
  }

  void tabla(const char *cim) {
    ki << cim << '\n';
    if (e.sorokSzama() == 0)
      ki << "  no rows\n";
    else if (!tablaKicsi())
      ki << "  not shown: " << e.sorokSzama() << " rows x " << e.oszlopokSzama() << " columns (shown up to "
         << tablaSorLimit << " x " << tablaOszlopLimit << ")\n";
    else
      racs([&](std::int32_t i, Oszlop j) { return std::string(e.cella(i, j) == -1 ? "b" : "a"); }, "row");
    ki << '\n';
  }

  // Passes over all records in input order, as the test is defined, listing
  // every change. Past the limits the fast chase finishes the work: it
  // reaches the same final cells.
  void kovetkeztetes() {
    ki << "Chase (passes over the records in input order):\n";
    std::size_t szoDb = (static_cast<std::size_t>(e.sorokSzama()) + 63) / 64;
    std::uint64_t munka = 0;
    std::size_t lepes = 0;
    bool valtozott = true, tul = false;
    for (int menet = 1; valtozott && !tul; ++menet) {
      valtozott = false;
      e.fuggosegenkent([&](const FF &f) {
        munka += (f.bal.size() + f.jobb.size() + 2) * (szoDb + 1) +
                 f.jobb.size() * static_cast<std::size_t>(e.sorokSzama());
        if (munka > munkaLimit || lepes >= lepesLimit) {
          tul = true;
          return false;
        }
        std::vector<std::vector<std::int32_t>> elotte;
        for (Oszlop y : f.jobb)
          elotte.push_back(oszlopSorai(y));
        if (!e.sorraFeltetel(f))
          return true;
        valtozott = true;
        ++lepes;
        std::vector<std::string> nyeresek;
        for (std::size_t k = 0; k < f.jobb.size(); ++k) {
          std::vector<std::int32_t> utana = oszlopSorai(f.jobb[k]), uj;
          std::set_difference(utana.begin(), utana.end(), elotte[k].begin(), elotte[k].end(),
                              std::back_inserter(uj));
          if (!uj.empty())
            nyeresek.push_back(sorLista(uj) + (uj.size() == 1 ? " gains " : " gain ") + oszlopNev(f.jobb[k]));
        }
        ki << "  pass " << menet << ": " << ffSzoveg(f) << " fires; " << lista(nyeresek, "; ") << '\n';
        return true;
      });
      if (!valtozott && !tul)
        ki << "  pass " << menet << ": no change\n";
    }
    if (tul)
      ki << "  ... the input is large: the rest of the chase ran without listing\n";
    e.dontes();
    ki << '\n';
  }

  // The rows whose cell in column y is distinguished.
  std::vector<std::int32_t> oszlopSorai(Oszlop y) const {
    std::vector<std::int32_t> sorok;
    for (std::int32_t i = 0; i < e.sorokSzama(); ++i)
      if (e.cella(i, y) != -1)
        sorok.push_back(i);
    return sorok;
  }

  void itelet() {
    ki << "Verdict: " << e.eredmenye() << '\n';
    std::int32_t teljes = e.elsoTeljesSor();
    if (teljes >= 0)
      ki << "  (lossless: row " << teljes << " is distinguished in every column)\n";
    else if (e.sorokSzama() == 0)
      ki << "  (not lossless: there are no rows)\n";
    else
      ki << "  (not lossless: no row is distinguished in every column)\n";
  }

  // The classic chase: undistinguished cells are symbols, and rows that
  // agree on a left-hand side have their right-hand symbols equated.
  void tankonyviKovetkeztetes(std::vector<std::vector<int>> t) {
    ki << "\nTextbook chase (undistinguished symbols are equated):\n";
    if (!tablaKicsi()) {
      ki << "  not run: " << e.sorokSzama() << " rows x " << e.oszlopokSzama()
         << " columns is past the listing limit\n";
      return;
    }
    // Symbol 0 is distinguished; row i starts with its own symbol i + 1.
    for (std::size_t i = 0; i < t.size(); ++i)
      for (int &c : t[i])
        c = c == 0 ? 0 : static_cast<int>(i) + 1;
    if (e.fuggosegDb() > tankonyviFuggosegLimit) {
      ki << "  not run: " << e.fuggosegDb() << " dependency records is past the listing limit\n";
      return;
    }
    std::vector<FF> rekordok;
    e.fuggosegenkent([&](const FF &f) {
      bool oszlopok = true;
      for (Oszlop o : f.bal)
        oszlopok = oszlopok && o < e.oszlopokSzama();
      if (oszlopok && f.jobb[0] < e.oszlopokSzama())
        rekordok.push_back(f);
      return true;
    });
    std::size_t lepes = 0;
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const FF &f : rekordok) {
        std::map<std::vector<int>, std::size_t> elso;
        for (std::size_t r = 0; r < t.size(); ++r) {
          std::vector<int> kulcs;
          for (Oszlop x : f.bal)
            kulcs.push_back(t[r][static_cast<std::size_t>(x)]);
          auto [hely, uj] = elso.emplace(kulcs, r);
          if (uj)
            continue;
          auto y = static_cast<std::size_t>(f.jobb[0]);
          int a = t[hely->second][y], b = t[r][y];
          if (a == b)
            continue;
          int marad = std::min(a, b), eltunik = std::max(a, b);
          for (auto &sor : t)
            if (sor[y] == eltunik)
              sor[y] = marad;
          valtozott = true;
          if (++lepes <= lepesLimit)
            ki << "  " << ffSzoveg(f) << ": rows " << hely->second << " and " << r
               << " agree on the left, so " << szimbolum(eltunik) << " becomes " << szimbolum(marad)
               << " in column " << oszlopNev(f.jobb[0]) << '\n';
        }
      }
    }
    if (lepes > lepesLimit)
      ki << "  ... " << lepes - lepesLimit << " more steps not listed\n";
    if (lepes == 0)
      ki << "  no dependency equates anything\n";
    ki << "\nTextbook final tableau (a = distinguished, bN = the symbol row N started with):\n";
    if (t.empty())
      ki << "  no rows\n";
    else
      racs([&](std::int32_t i,
               Oszlop j) { return szimbolum(t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]); },
           "row");
    bool vesztesegmentes = std::any_of(t.begin(), t.end(), [](const std::vector<int> &sor) {
      return std::all_of(sor.begin(), sor.end(), [](int c) { return c == 0; });
    });
    const std::string itelet = vesztesegmentes ? Ellenorzo::vesztesegmentes : Ellenorzo::nemVesztesegmentes;
    ki << "Textbook verdict: " << itelet << '\n';
    if (itelet != e.eredmenye())
      ki << "\nNote: the verdicts differ. The textbook chase reached its verdict by equating "
            "undistinguished\n"
            "symbols; ljcheck tracks distinguished cells only and never equates them.\n";
  }

  static std::string szimbolum(int c) { return c == 0 ? "a" : "b" + std::to_string(c - 1); }

  Ellenorzo &e;
  std::ostream &ki;
};

} // namespace

int main(int argc, char *argv[]) {
  bool tankonyvi = false;
  const char *bemenet = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << usage;
      return 0;
    }
    if (std::strcmp(argv[i], "--textbook") == 0) {
      tankonyvi = true;
    } else if (!bemenet && (argv[i][0] != '-' || argv[i][1] == '\0')) {
      bemenet = argv[i];
    } else {
      std::cerr << "ljcheck-explain: unexpected argument '" << argv[i] << "'\n" << usage;
      return 2;
    }
  }
  if (!bemenet) {
    std::cerr << usage;
    return 2;
  }
  try {
    Ellenorzo ellenorzo;
    ellenorzo.beolvasas(bemenet);
    Magyarazo(ellenorzo, std::cout).futtat(tankonyvi);
  } catch (const Exception &e) {
    std::cerr << "ljcheck-explain: " << e.reason << '\n';
    return 1;
  } catch (const std::bad_alloc &) {
    std::cerr << "ljcheck-explain: out of memory\n";
    return 1;
  }
  return 0;
}
