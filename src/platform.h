#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#ifdef _MSC_VER
#include <intrin.h>
#endif
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// An allocator that leaves new elements uninitialised: a buffer about to be
// filled by a read need not be cleared first.
template <typename T> struct KezdoertekNelkul : std::allocator<T> {
  template <typename U> struct rebind { using other = KezdoertekNelkul<U>; };
  KezdoertekNelkul() = default;
  template <typename U> KezdoertekNelkul(const KezdoertekNelkul<U> &) {}
  template <typename U> void construct(U *p) { ::new (static_cast<void *>(p)) U; }
  template <typename U, typename... A> void construct(U *p, A &&...a) {
    ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
  }
};

// The bytes of a file.
using Bajtok = std::vector<char, KezdoertekNelkul<char>>;

// The checker's only way to files. Everything is read and written as bytes;
// the text-mode line ends are done by hand below, so that every platform
// treats a NUL, a 0x1A or a lone CR alike. Tests substitute a fake.
class FileSystem {
public:
  enum class Status { ok, cannotOpen, failed };

  // A file opened for writing.
  class Output {
  public:
    virtual ~Output() = default;
    // Returns false once anything failed; later writes are not attempted.
    virtual bool write(const char *bytes, std::size_t size) = 0;
    // Returns false when a write or the close itself failed.
    virtual bool close() = 0;
  };

  virtual ~FileSystem() = default;
  // Reads the whole file. A directory or any other name that cannot be
  // opened as a file gives cannotOpen; an error after the open gives failed.
  // The bytes keep a little spare capacity for the caller to append to.
  virtual Status readAll(const char *name, Bajtok &bytes) = 0;
  // Creates or truncates the file; null when it cannot be opened.
  virtual std::unique_ptr<Output> create(const char *name) = 0;
};

// The operating system's files.
FileSystem &realFileSystem();

// Asks for huge pages behind a large block before it is first touched: on
// some machines a page fault costs microseconds, and one huge page replaces
// 512 of them. Only a hint; nothing happens where it is not supported.
void adviseHugePages(void *block, std::size_t bytes);

// Reserves room for n elements, advising huge pages when that is large.
template <typename Container> void reserveLarge(Container &c, std::size_t n) {
  c.reserve(n);
  adviseHugePages(c.data(), c.capacity() * sizeof(*c.data()));
}

// Appends x, growing by doubling through reserveLarge, so that a list that
// grows large sits on huge pages too.
template <typename Container, typename T> void appendLarge(Container &c, T &&x) {
  if (c.size() == c.capacity())
    reserveLarge(c, 2 * c.capacity() + 16);
  c.push_back(std::forward<T>(x));
}

// Text-mode reading: a CR directly before a LF belongs to the line end and is
// dropped; any other CR is an ordinary byte.
void dropCrBeforeLf(Bajtok &bytes);

// Text-mode writing: buffers the bytes and stores every LF as CR LF.
class TextWriter {
public:
  explicit TextWriter(FileSystem::Output &out);
  void write(std::string_view text);
  // Writes what is buffered and closes the file; false if anything failed.
  bool close();

private:
  void flush();

  FileSystem::Output &out;
  std::vector<char> buffer;
  std::size_t used = 0;
  bool ok = true;
};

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

// Bit i is set when p[i] is one of `Bajtok`, for the 64 bytes at p: a
// block of text becomes a word whose set bits can be visited in order.
// Byte by byte, for machines without SSE2.
template <char... Bajtok> std::uint64_t bajtBitekEgyenkent(const char *p) {
  std::uint64_t bitek = 0;
  for (int i = 0; i < 64; ++i)
    if (((p[i] == Bajtok) || ...))
      bitek |= std::uint64_t{1} << i;
  return bitek;
}

// The same, 16 bytes at a time where SSE2 is there.
template <char... Bajtok> std::uint64_t bajtBitek(const char *p) {
#if defined(__SSE2__) || defined(_M_X64)
  std::uint64_t bitek = 0;
  for (int i = 0; i < 4; ++i) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
    __m128i talalat = _mm_setzero_si128();
    ((talalat = _mm_or_si128(talalat, _mm_cmpeq_epi8(v, _mm_set1_epi8(Bajtok)))), ...);
    bitek |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(talalat))} << (16 * i);
  }
  return bitek;
#else
  return bajtBitekEgyenkent<Bajtok...>(p);
#endif
}
