/*
 * Checks one input and writes the result: the same checker object reads, tests and writes, in that
 * order, and the exit status is 1 for a wrong argument count and 2 when memory runs out.
 */
#include <cstdio>
#include <iostream>
#include <new>

#include "ellenorzo.h"

int main(int argc, char *argv[]) {
  if (argc != 3) {
    std::cout << "A program hasznalata: " << (argc > 0 && argv[0] ? argv[0] : "") << " bemenet kimenet"
              << std::endl;
    return 1;
  }
  keepFreedMemory();
  try {
    // The verdict alone: no column needs its byte-order number.
    Beallitasok beallitasok;
    beallitasok.bajtSorrend = false;
    Ellenorzo ellenorzo(realFileSystem(), beallitasok);
    try {
      ellenorzo.beolvasas(argv[1]);
      ellenorzo.ellenorizz();
      ellenorzo.kiiratas(argv[2]);
    } catch (Exception e) {
      // Goes to standard output, and the status stays 0.
      std::cout << e;
    }
  } catch (const std::bad_alloc &) {
    std::fputs("ljcheck: elfogyott a memoria (out of memory)\n", stderr);
    return 2;
  }
  return 0;
}
