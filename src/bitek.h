#pragma once

// Bit helpers of the block scans: the reader's and the text writer's.

#include <array>
#include <cstddef>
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

// The position of the highest set bit; `szo` is not 0.
inline int felsoBit(std::uint64_t szo) {
#ifdef _MSC_VER
  unsigned long i;
  if (_BitScanReverse(&i, static_cast<unsigned long>(szo >> 32)))
    return 32 + static_cast<int>(i);
  _BitScanReverse(&i, static_cast<unsigned long>(szo));
  return static_cast<int>(i);
#else
  return 63 - __builtin_clzll(szo);
#endif
}

// The bits below bit k, for k from 0 to 64.
inline std::uint64_t alattaBitek(int k) { return k >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1; }

// Bit i is the parity of bits 0..i: between pairs of marks, the bits in
// between are set.
inline std::uint64_t elotteParitas(std::uint64_t szo) {
  for (int eltolas = 1; eltolas < 64; eltolas *= 2)
    szo ^= szo << eltolas;
  return szo;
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

// For each of `Jelek` apart, the bits that bajtBitek<Jel> gives, the block
// loaded once.
template <char... Jelek> std::array<std::uint64_t, sizeof...(Jelek)> bajtBitekKulon(const char *p) {
#if defined(__SSE2__) || defined(_M_X64)
  std::array<std::uint64_t, sizeof...(Jelek)> bitek{};
  for (int i = 0; i < 4; ++i) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
    std::size_t k = 0;
    ((bitek[k++] |=
      std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(Jelek))))}
      << (16 * i)),
     ...);
  }
  return bitek;
#else
  return {bajtBitekEgyenkent<Jelek>(p)...};
#endif
}

// Whether any of the 64 bytes at p is 0x80 or more: text that is not ASCII.
inline bool vanMagasBajt(const char *p) {
#if defined(__SSE2__) || defined(_M_X64)
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  for (int i = 1; i < 4; ++i)
    v = _mm_or_si128(v, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i)));
  return _mm_movemask_epi8(v) != 0;
#else
  for (int i = 0; i < 64; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80)
      return true;
  return false;
#endif
}

// Bit i is set when p[i] is a control byte that text does not hold: C0 but
// for tab, CR and LF, and DEL. Byte by byte, and with SSE2 below.
inline bool vezerloBajt(char c) {
  auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
}
inline std::uint64_t vezerloBitekEgyenkent(const char *p) {
  std::uint64_t bitek = 0;
  for (int i = 0; i < 64; ++i)
    if (vezerloBajt(p[i]))
      bitek |= std::uint64_t{1} << i;
  return bitek;
}
#if defined(__SSE2__) || defined(_M_X64)
// The control bytes of the 16 bytes at p, each as 0xFF.
inline __m128i vezerloBajtok(const char *p) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  // v <= 0x1F as unsigned bytes.
  __m128i c0 = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  __m128i szoveg = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
      _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
  return _mm_or_si128(_mm_andnot_si128(szoveg, c0), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)));
}
#endif
inline std::uint64_t vezerloBitek(const char *p) {
#if defined(__SSE2__) || defined(_M_X64)
  std::uint64_t bitek = 0;
  for (int i = 0; i < 4; ++i)
    bitek |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(vezerloBajtok(p + 16 * i)))}
             << (16 * i);
  return bitek;
#else
  return vezerloBitekEgyenkent(p);
#endif
}
// Whether any of the 64 bytes at p is a control byte: in text, almost never.
inline bool vanVezerloBajt(const char *p) {
#if defined(__SSE2__) || defined(_M_X64)
  __m128i talalat = vezerloBajtok(p);
  for (int i = 1; i < 4; ++i)
    talalat = _mm_or_si128(talalat, vezerloBajtok(p + 16 * i));
  return _mm_movemask_epi8(talalat) != 0;
#else
  return vezerloBitekEgyenkent(p) != 0;
#endif
}

// How many bits of `szo` are set.
inline int bitDb(std::uint64_t szo) {
#ifdef _MSC_VER
  return static_cast<int>(__popcnt(static_cast<unsigned>(szo)) + __popcnt(static_cast<unsigned>(szo >> 32)));
#else
  return __builtin_popcountll(szo);
#endif
}
