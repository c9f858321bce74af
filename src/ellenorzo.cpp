// The checker object and its views for tests and tools.
#include "ellenorzo.h"

Ellenorzo::Ellenorzo() : Ellenorzo(realFileSystem()) {}

Ellenorzo::Ellenorzo(FileSystem &lemez, const Beallitasok &beallitasok)
    : lemez(lemez), beallitasok(beallitasok) {}

// The size comes from sorDb and oszlopDb as they stand, so both must be final before this call;
// vanTabla answers true from here on.
void Ellenorzo::tablaKeszites() {
  tabla = Tabla(sorDb, oszlopDb, beallitasok.bitOszlopKeret);
  tablaKesz = true;
}

std::vector<std::string_view> Ellenorzo::sorNevei(std::size_t sor) const {
  std::vector<std::string_view> nevek;
  for (Oszlop o : sorok[sor])
    nevek.push_back(attributumok[static_cast<std::size_t>(o)]);
  return nevek;
}

std::vector<FF> Ellenorzo::fuggosegLista() const {
  std::vector<FF> lista;
  fuggosegenkent([&](const FF &f) {
    lista.push_back(f);
    // True asks fuggosegenkent for the next record; false would cut the list short.
    return true;
  });
  return lista;
}
