#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Asks for huge pages behind a block before it is first touched: on some
// machines a page fault costs microseconds, and one huge page replaces 512 of
// them. Only a hint; a no-op where the OS has no such thing.
void adviseHugePages(void *block, std::size_t bytes);

// Keeps the memory that the process frees for its own later blocks instead
// of handing it back to the OS: a run reads one input and ends, and fresh
// pages from the OS cost more than reused ones. For the command-line
// program, at its start; a no-op where the C library has no such setting.
void keepFreedMemory();

// The allocator of the lists that can grow large (the input, names, rows,
// dependency lines, the tableau): a block of 2 MB or more gets the huge-page
// hint. It also leaves new elements uninitialised where the type allows it,
// so that a buffer about to be filled is not cleared first; give a value
// (assign(n, 0)) where zeros are meant.
template <typename T> struct NagyFoglalo {
  using value_type = T;
  template <typename U> struct rebind { using other = NagyFoglalo<U>; };

  NagyFoglalo() = default;
  template <typename U> NagyFoglalo(const NagyFoglalo<U> &) {}

  T *allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T))
      throw std::bad_alloc();
    void *blokk = ::operator new(n * sizeof(T));
    if (n * sizeof(T) >= hintKorlat)
      adviseHugePages(blokk, n * sizeof(T));
    return static_cast<T *>(blokk);
  }
  void deallocate(T *p, std::size_t) { ::operator delete(p); }

  template <typename U> void construct(U *p) { ::new (static_cast<void *>(p)) U; }
  template <typename U, typename... A> void construct(U *p, A &&...a) {
    ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
  }

  template <typename U> bool operator==(const NagyFoglalo<U> &) const { return true; }
  template <typename U> bool operator!=(const NagyFoglalo<U> &) const { return false; }

private:
  static constexpr std::size_t hintKorlat = std::size_t{2} << 20;
};

// A list that may grow large.
template <typename T> using Vektor = std::vector<T, NagyFoglalo<T>>;

// The bytes of a file.
using Bajtok = Vektor<char>;
