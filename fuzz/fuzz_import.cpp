// Feeds arbitrary bytes to the reader of textbook notation, with each
// reading, and checks what must hold for every input: either errors and no
// file, or a file that ljcheck's reader takes back as the components and
// dependency records the importer reported.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fake_fs.h"
#include "importalas.h"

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
    Beolvasott b(im.fajl);
    b.e.elokeszites();
    check(b.e.tablaja().sorokSzama() == static_cast<std::int32_t>(im.komponensek.size()),
          "the file's components differ from those reported");
    std::size_t records = 0;
    for (const Importalt::Fuggoseg &f : im.fuggosegek)
      records += f.jobb.size();
    check(b.e.fuggosegLista().size() == records, "the file's dependency records differ from those reported");
  }
  return 0;
}
