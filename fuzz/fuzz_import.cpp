// Feeds arbitrary bytes to the reader of textbook notation, with each
// reading, and checks what must hold for every input: either errors and no
// file, or a file that ljcheck's reader takes back as the components and
// dependency records the importer reported.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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
    Importalt im = importalas(text, olvasat);
    if (!im.hibak.empty()) {
      check(im.fajl.empty(), "a file written despite an error");
      continue;
    }
    check(!im.komponensek.empty(), "a file without components");
    std::string differs = readBackDiffers(im);
    check(differs.empty(), differs.c_str());
  }
  return 0;
}
