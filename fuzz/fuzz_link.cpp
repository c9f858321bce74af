// Feeds arbitrary bytes to the page's link reader, as a fragment a link may
// carry: whatever it reads, written again as a link, reads back the same,
// and a link it writes for the exercise it read stays within the page's
// own rules.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hivatkozas.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
  }
}

bool same(const Hivatkozas &a, const Hivatkozas &b) {
  return a.feladat == b.feladat && a.fajl == b.fajl && a.nyelv == b.nyelv && a.kovetes == b.kovetes &&
         a.valaszok == b.valaszok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  Hivatkozas h;
  if (!toredekbol(text, h))
    return 0;
  const std::string written = toredek(h);
  check(!written.empty() && written[0] == '#', "a fragment starts with #");
  for (char c : written)
    check(static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F,
          "a fragment is printable ASCII");
  Hivatkozas again;
  check(toredekbol(written, again), "a written fragment reads");
  check(same(h, again), "a fragment reads back as it was written");
  return 0;
}
