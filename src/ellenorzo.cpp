#include "ellenorzo.h"

#include <new>

Ellenorzo::Ellenorzo() : Ellenorzo(realFileSystem()) {}

Ellenorzo::Ellenorzo(FileSystem &lemez) : lemez(lemez) {}

void Ellenorzo::makeTable() {
  szoDb = (static_cast<std::size_t>(sorDb) + 63) / 64;
  std::size_t oszlopok = static_cast<std::size_t>(oszlopDb);
  if (szoDb != 0 && oszlopok > SIZE_MAX / sizeof(std::uint64_t) / szoDb)
    throw std::bad_alloc();
  reserveLarge(tabla, oszlopok * szoDb);
  tabla.assign(oszlopok * szoDb, 0);
  tablaKesz = true;
}

std::vector<std::string_view> Ellenorzo::sorNevei(std::size_t i) const {
  std::vector<std::string_view> nevek;
  for (Oszlop o : sorok[i])
    nevek.push_back(attributumok[static_cast<std::size_t>(o)]);
  return nevek;
}

std::vector<FF> Ellenorzo::fuggosegLista() const {
  std::vector<FF> lista;
  fuggosegenkent([&](const FF &f) {
    lista.push_back(f);
    return true;
  });
  return lista;
}

std::size_t Ellenorzo::fuggosegDb() const {
  std::size_t db = 0;
  fuggosegenkent([&](const FF &) {
    ++db;
    return true;
  });
  return db;
}

std::int32_t Ellenorzo::cella(std::int32_t sor, Oszlop o) const {
  if (!oszlop(o) || sor < 0 || sor >= sorDb)
    return -1;
  const std::uint64_t *bitek = oszlopBitjei(o);
  auto r = static_cast<std::size_t>(sor);
  return (bitek[r / 64] >> (r % 64)) & 1 ? o + 1 : -1;
}
