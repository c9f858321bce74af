#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "memoria.h"

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "RovidNevek reads a name's first byte as the low byte of a word"
#endif

// Finds the number of a name in expected constant time. The names themselves
// stay in the caller's list; the table keeps only their numbers, which gives
// the same answer as a linear search of that list for the first equal name.
class NevTabla {
public:
  using Nevek = Vektor<std::string_view>;

  // The number of `nev` in `nevek`, or -1 when it is not there.
  std::int32_t keres(std::string_view nev, const Nevek &nevek) const {
    if (rekeszek.empty())
      return -1;
    return rekeszek[rekesze(nev, hasito(nev), nevek)].szam;
  }

  // The number of `nev`; a new name is appended to `nevek` and numbered there.
  std::int32_t felvesz(std::string_view nev, Nevek &nevek) {
    if ((nevek.size() + 1) * 2 > rekeszek.size())
      novel();
    std::uint64_t h = hasito(nev);
    Rekesz &rekesz = rekeszek[rekesze(nev, h, nevek)];
    if (rekesz.szam >= 0)
      return rekesz.szam;
    if (nevek.size() >= static_cast<std::size_t>(INT32_MAX))
      throw std::bad_alloc();
    rekesz = {static_cast<std::uint32_t>(h >> 32), static_cast<std::int32_t>(nevek.size())};
    nevek.push_back(nev);
    return rekesz.szam;
  }

  // Replaces every stored number n by ujSzam[n].
  void atszamoz(const Vektor<std::int32_t> &ujSzam) {
    for (Rekesz &rekesz : rekeszek)
      if (rekesz.szam >= 0)
        rekesz.szam = ujSzam[static_cast<std::size_t>(rekesz.szam)];
  }

  static std::uint64_t hasito(std::string_view s) {
    const char *p = s.data();
    std::size_t n = s.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (n * 0xC2B2AE3D27D4EB4Full);
    while (n > 8) {
      h = (h ^ betolt8(p)) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
      p += 8;
      n -= 8;
    }
    h = (h ^ szoba(p, n)) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
  }

private:
  static std::uint64_t betolt8(const char *p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }
  static std::uint32_t betolt4(const char *p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
  }
  // All of the 0 to 8 bytes at p in one word, with loads of fixed size so
  // that no library call is made for the short names that dominate.
  static std::uint64_t szoba(const char *p, std::size_t n) {
    if (n >= 4)
      return (std::uint64_t{betolt4(p)} << 32) | betolt4(p + n - 4);
    if (n == 0)
      return 0;
    auto u = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    return (u(p[0]) << 16) | (u(p[n / 2]) << 8) | u(p[n - 1]);
  }
  static bool egyenlo(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
      return false;
    if (a.size() <= 8)
      return szoba(a.data(), a.size()) == szoba(b.data(), b.size());
    return std::memcmp(a.data(), b.data(), a.size()) == 0;
  }

  struct Rekesz {
    std::uint32_t hash;
    std::int32_t szam; // -1: empty
  };

  // The place that holds `nev` (hashed to h), or the empty place where it
  // would go. The table is never more than half full, so there is one.
  std::size_t rekesze(std::string_view nev, std::uint64_t h, const Nevek &nevek) const {
    for (std::size_t i = (h >> 32) & maszk;; i = (i + 1) & maszk) {
      const Rekesz &rekesz = rekeszek[i];
      if (rekesz.szam < 0 || (rekesz.hash == static_cast<std::uint32_t>(h >> 32) &&
                              egyenlo(nevek[static_cast<std::size_t>(rekesz.szam)], nev)))
        return i;
    }
  }

  // Doubles the table. A place is chosen by the stored half of the hash, so
  // the names themselves are not read again.
  void novel() {
    std::size_t meret = rekeszek.empty() ? 64 : rekeszek.size() * 2;
    Vektor<Rekesz> regi(meret, Rekesz{0, -1});
    regi.swap(rekeszek);
    maszk = meret - 1;
    for (const Rekesz &rekesz : regi) {
      if (rekesz.szam < 0)
        continue;
      std::size_t i = rekesz.hash & maszk;
      while (rekeszek[i].szam >= 0)
        i = (i + 1) & maszk;
      rekeszek[i] = rekesz;
    }
  }

  Vektor<Rekesz> rekeszek;
  std::size_t maszk = 0;
};

// The numbers of names of up to 7 bytes, found by the name's bytes packed
// with its length into one word. Each name has two places (cuckoo hashing),
// both looked at without a branch, so that a lookup never waits on a guess.
// It learns each name the first time it is asked for it, from the caller's
// slower lookup, while a place can be made for it. Expects 8 readable bytes
// at a name.
class RovidNevek {
public:
  static constexpr std::size_t leghosszabb = 7;

  // Room for about `nevDb` names, within bounds.
  explicit RovidNevek(std::size_t nevDb) {
    std::size_t meret = 1024;
    for (eltolas = 54; meret < 4 * nevDb && meret < (std::size_t{1} << 20); --eltolas)
      meret *= 2;
    rekeszek.assign(meret, Rekesz{ures, 0});
  }

  template <typename Lassan> std::int32_t keres(const char *p, std::size_t hossz, Lassan lassan) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    // The first bytes are the low ones on every platform this is built for.
    std::uint64_t kulcs = (w & ((std::uint64_t{1} << (8 * hossz)) - 1)) | (std::uint64_t{hossz} << 56);
    const Rekesz &a = rekeszek[elso(kulcs)];
    const Rekesz &b = rekeszek[masodik(kulcs)];
    // Masks, not branches: which place holds the name is a coin toss.
    auto aE = -static_cast<std::int32_t>(a.kulcs == kulcs);
    auto bE = -static_cast<std::int32_t>(b.kulcs == kulcs);
    std::int32_t szam = (a.szam & aE) | (b.szam & bE);
    if ((aE | bE) != 0)
      return szam;
    szam = lassan();
    betesz({kulcs, szam});
    return szam;
  }

private:
  // No name has length 255.
  static constexpr std::uint64_t ures = ~std::uint64_t{0};
  struct Rekesz {
    std::uint64_t kulcs;
    std::int32_t szam;
  };

  std::size_t elso(std::uint64_t kulcs) const { return (kulcs * 0x9E3779B97F4A7C15ull) >> eltolas; }
  std::size_t masodik(std::uint64_t kulcs) const { return (kulcs * 0xC2B2AE3D27D4EB4Full) >> eltolas; }

  // Moves names along their other place to make room; gives up after a few
  // moves, and the name dropped then is looked up the slow way.
  void betesz(Rekesz uj) {
    std::size_t i = elso(uj.kulcs);
    for (int lepes = 0; lepes < 32; ++lepes) {
      if (rekeszek[i].kulcs == ures) {
        rekeszek[i] = uj;
        return;
      }
      std::swap(uj, rekeszek[i]);
      i = i == elso(uj.kulcs) ? masodik(uj.kulcs) : elso(uj.kulcs);
    }
  }

  std::vector<Rekesz> rekeszek;
  int eltolas = 54;
};
