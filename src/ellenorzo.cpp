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
  for (std::size_t k = 0; k < fuggosegek.size(); ++k) {
    auto bal = fuggosegek.bal(k);
    for (Oszlop jobb : fuggosegek.jobb(k))
      lista.emplace_back(std::vector<Oszlop>(bal.begin(), bal.end()), std::vector<Oszlop>{jobb});
  }
  return lista;
}

std::int32_t Ellenorzo::cella(std::int32_t sor, Oszlop o) const {
  const std::uint64_t *bitek = oszlopBitjei(o);
  auto r = static_cast<std::size_t>(sor);
  return (bitek[r / 64] >> (r % 64)) & 1 ? o + 1 : -1;
}
