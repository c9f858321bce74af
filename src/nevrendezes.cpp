#include "nevrendezes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// A name's place in the sort: its first 8 bytes as a big-endian word,
// zero-padded, how many of them there are (9 for more than 8), and the
// name's position.
struct Kulcs {
  std::uint64_t szo;
  std::uint32_t eredeti;
  std::uint32_t hossz;
};

Kulcs kulcs(std::string_view nev, std::uint32_t eredeti) {
  std::uint64_t szo = 0;
  std::size_t db = std::min<std::size_t>(nev.size(), 8);
  for (std::size_t i = 0; i < 8; ++i)
    szo = szo << 8 | (i < db ? static_cast<unsigned char>(nev[i]) : 0u);
  return {szo, eredeti, static_cast<std::uint32_t>(nev.size() > 8 ? 9 : db)};
}

// Two keys in the order of their names: by the word, then the shorter first,
// as a name that ends inside the word is a prefix of the other.
bool elobb(const Kulcs &a, const Kulcs &b) { return a.szo != b.szo ? a.szo < b.szo : a.hossz < b.hossz; }

// The digits of the sort, least significant first: the length, then the
// word's bytes from the last.
constexpr int digitDb = 9;
std::uint32_t digit(const Kulcs &k, int d) {
  return d == 0 ? k.hossz : static_cast<std::uint32_t>((k.szo >> (8 * (d - 1))) & 0xFF);
}

// Stable counting sort of `be` into `ki` by digit d, whose counts (shifted
// by one place) are `kezdet`; nothing is done when every key has the same
// digit.
void szamlalo(Vektor<Kulcs> &be, Vektor<Kulcs> &ki, int d, std::array<std::size_t, 257> &kezdet) {
  if (std::any_of(kezdet.begin(), kezdet.end(), [&](std::size_t n) { return n == be.size(); }))
    return;
  for (std::size_t i = 1; i < kezdet.size(); ++i)
    kezdet[i] += kezdet[i - 1];
  for (const Kulcs &k : be)
    ki[kezdet[digit(k, d)]++] = k;
  std::swap(be, ki);
}

} // namespace

Vektor<std::int32_t> bajtSorrend(const Vektor<std::string_view> &nevek) {
  Vektor<Kulcs> kulcsok(nevek.size());
  for (std::size_t i = 0; i < nevek.size(); ++i)
    kulcsok[i] = kulcs(nevek[i], static_cast<std::uint32_t>(i));
  if (kulcsok.size() < 256) {
    std::sort(kulcsok.begin(), kulcsok.end(), elobb);
  } else {
    // The counts of every digit in one pass over the keys; a digit that
    // every name shares then costs nothing more.
    std::array<std::array<std::size_t, 257>, digitDb> kezdetek{};
    for (const Kulcs &k : kulcsok)
      for (int d = 0; d < digitDb; ++d)
        ++kezdetek[static_cast<std::size_t>(d)][digit(k, d) + 1u];
    Vektor<Kulcs> masik(kulcsok.size());
    for (int d = 0; d < digitDb; ++d)
      szamlalo(kulcsok, masik, d, kezdetek[static_cast<std::size_t>(d)]);
  }
  // Names longer than 8 bytes that share their first 8 are put in order by
  // the rest.
  for (std::size_t i = 0; i < kulcsok.size();) {
    std::size_t j = i + 1;
    while (j < kulcsok.size() && kulcsok[j].szo == kulcsok[i].szo && kulcsok[j].hossz == kulcsok[i].hossz)
      ++j;
    if (j - i > 1 && kulcsok[i].hossz == 9)
      std::sort(kulcsok.begin() + static_cast<std::ptrdiff_t>(i),
                kulcsok.begin() + static_cast<std::ptrdiff_t>(j), [&](const Kulcs &a, const Kulcs &b) {
                  return nevek[a.eredeti].substr(8) < nevek[b.eredeti].substr(8);
                });
    i = j;
  }
  Vektor<std::int32_t> sorrend(nevek.size());
  for (std::size_t i = 0; i < kulcsok.size(); ++i)
    sorrend[i] = static_cast<std::int32_t>(kulcsok[i].eredeti);
  return sorrend;
}
