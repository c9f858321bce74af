#pragma once

// Bit helpers of the block scans: the reader's and the text writer's.

#include <cstdint>
#ifdef _MSC_VER
#include <intrin.h>
#endif
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// The position of the lowest set bit; `szo` is not 0.
inline int alsoBit(std::uint64_t szo) {
#ifdef _MSC_VER
  // Two 32-bit scans, which 32-bit MSVC has too.
  unsigned long i;
  if (_BitScanForward(&i, static_cast<unsigned long>(szo)))
    return static_cast<int>(i);
  _BitScanForward(&i, static_cast<unsigned long>(szo >> 32));
  return 32 + static_cast<int>(i);
#else
  return __builtin_ctzll(szo);
#endif
}

// Bit i is set when p[i] is one of `Jelek`, for the 64 bytes at p: a block of
// text becomes a word whose set bits can be visited in order. Byte by byte,
// for machines without SSE2.
template <char... Jelek> std::uint64_t bajtBitekEgyenkent(const char *p) {
  std::uint64_t bitek = 0;
  for (int i = 0; i < 64; ++i)
    if (((p[i] == Jelek) || ...))
      bitek |= std::uint64_t{1} << i;
  return bitek;
}

// The same, 16 bytes at a time where SSE2 is there.
template <char... Jelek> std::uint64_t bajtBitek(const char *p) {
#if defined(__SSE2__) || defined(_M_X64)
  std::uint64_t bitek = 0;
  for (int i = 0; i < 4; ++i) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
    __m128i talalat = _mm_setzero_si128();
    ((talalat = _mm_or_si128(talalat, _mm_cmpeq_epi8(v, _mm_set1_epi8(Jelek)))), ...);
    bitek |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(talalat))} << (16 * i);
  }
  return bitek;
#else
  return bajtBitekEgyenkent<Jelek...>(p);
#endif
}
