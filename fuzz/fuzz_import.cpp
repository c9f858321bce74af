// Feeds arbitrary bytes to the reader of textbook notation, as one exercise
// and as a sheet, with each reading, and checks what must hold for every
// input and each exercise of a sheet: either errors and no file, or a file
// that ljcheck's reader takes back as the components and dependency records
// the importer reported, each of its lines placed where it was typed. The
// same bytes as a link's fragment: what is read is written back as a link
// that reads the same.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "feladatlap.h"
#include "hivatkozas.h"
#include "importalas.h"
#include "reference.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  for (auto olvasat : {std::optional<Importalt::Olvasat>{}, std::optional{Importalt::Olvasat::betuk},
                       std::optional{Importalt::Olvasat::nevek}}) {
    std::vector<Importalt> lap = feladatlap(text, olvasat);
    lap.push_back(importalas(text, olvasat));
    for (const Importalt &im : lap) {
      if (!im.hibak.empty()) {
        check(im.fajl.empty(), "a file written despite an error");
        continue;
      }
      check(!im.komponensek.empty(), "a file without components");
      std::string differs = readBackDiffers(im);
      check(differs.empty(), differs.c_str());
      // The file's lines: its components, the empty line, its dependencies.
      const std::size_t sorok = static_cast<std::size_t>(std::count(im.fajl.begin(), im.fajl.end(), '\n'));
      for (std::size_t sor = 1; sor <= sorok + 1; ++sor)
        check((im.gepelve(sor) != nullptr) == (sor <= sorok && sor != im.komponensek.size() + 1),
              "a line of the file not placed where it was typed");
      komponensSorkent(im, text);
    }
  }
  Hivatkozas h, vissza;
  if (toredekbol(text, h)) {
    check(toredekbol(toredek(h), vissza), "a link written back holds no exercise");
    check(vissza.feladat == h.feladat && vissza.fajl == h.fajl && vissza.nyelv == h.nyelv &&
              vissza.kovetes == h.kovetes && vissza.valaszok == h.valaszok,
          "a link written back reads otherwise");
  }
  return 0;
}
