#include "platform.h"

#include "bitek.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// MinGW's start-up expands wildcards in the command line only when asked.
int _dowildcard = -1;
#else
#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifndef __EMSCRIPTEN__
#include <system_error>
#include <thread>
#endif
#endif

namespace {

// The few calls to the operating system, under one set of names.
namespace sys {
#ifdef _WIN32
using Stat = struct _stat64;
inline int open(const char *name, int flags) { return ::_open(name, flags | _O_BINARY, 0666); }
inline long long read(int fd, void *to, std::size_t n) { return ::_read(fd, to, static_cast<unsigned>(n)); }
inline long long write(int fd, const void *from, std::size_t n) {
  return ::_write(fd, from, static_cast<unsigned>(n));
}
inline int close(int fd) { return ::_close(fd); }
inline int fstat(int fd, Stat *info) { return ::_fstat64(fd, info); }
inline bool isDirectory(const Stat &info) { return (info.st_mode & _S_IFMT) == _S_IFDIR; }
inline bool isRegular(const Stat &info) { return (info.st_mode & _S_IFMT) == _S_IFREG; }
#else
using Stat = struct stat;
inline int open(const char *name, int flags) { return ::open(name, flags, 0666); }
inline long long read(int fd, void *to, std::size_t n) { return ::read(fd, to, n); }
inline long long write(int fd, const void *from, std::size_t n) { return ::write(fd, from, n); }
inline int close(int fd) { return ::close(fd); }
inline int fstat(int fd, Stat *info) { return ::fstat(fd, info); }
inline bool isDirectory(const Stat &info) { return S_ISDIR(info.st_mode); }
inline bool isRegular(const Stat &info) { return S_ISREG(info.st_mode); }
#endif
} // namespace sys

// Reads and writes are made in pieces of this size at most, well inside what
// every platform's read and write accept in one call.
constexpr std::size_t chunk = std::size_t{1} << 30;

// Files from this size on are read in two halves at once, where reading at
// an offset is possible: the fresh pages that the bytes land in cost more
// to make ready than the copy, and two threads make them ready side by side.
constexpr std::size_t readInHalvesFrom = std::size_t{8} << 20;

// Reads exactly `size` bytes from `offset` on; false on an error or a short
// file.
bool readExactlyAt(ReadableFile &file, char *to, std::size_t size, std::size_t offset) {
  while (size > 0) {
    long long n = file.readAt(to, std::min(size, chunk), offset);
    if (n <= 0)
      return false;
    to += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::size_t>(n);
  }
  return true;
}

// The first `size` bytes of the file, read in two halves at once, and the
// file position put after them; false, with the position untouched, when
// they could not both be read whole.
bool readInHalves(ReadableFile &file, char *to, std::size_t size) {
  std::size_t half = size / 2;
  bool first = false, second = false;
  runBoth([&] { first = readExactlyAt(file, to, half, 0); },
          [&] { second = readExactlyAt(file, to + half, size - half, half); });
  return first && second && file.seek(size);
}

} // namespace

bool readWhole(ReadableFile &file, std::size_t expected, Bajtok &bytes, std::size_t halvesFrom) {
  std::size_t capacity = expected + FileSystem::readSlack;
  bytes.resize(capacity);
  // What follows the halves is read as any file is; if they came short, the
  // whole file is.
  std::size_t size =
      secondThread && expected >= halvesFrom && readInHalves(file, bytes.data(), expected) ? expected : 0;
  for (;;) {
    if (capacity - size < FileSystem::readSlack) {
      capacity *= 2;
      bytes.resize(capacity);
    }
    long long n = file.read(&bytes[size], std::min(capacity - size, chunk));
    if (n < 0) {
      bytes.clear();
      return false;
    }
    if (n == 0)
      break;
    size += static_cast<std::size_t>(n);
  }
  bytes.resize(size);
  return true;
}

namespace {

class OsOutput : public FileSystem::Output {
public:
  explicit OsOutput(int fd) : fd(fd) {}
  ~OsOutput() override {
    if (fd >= 0)
      sys::close(fd);
  }

  bool write(const char *bytes, std::size_t size) override {
    while (ok && size > 0) {
      auto n = sys::write(fd, bytes, std::min(size, chunk));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0) {
        ok = false;
        break;
      }
      bytes += n;
      size -= static_cast<std::size_t>(n);
    }
    return ok;
  }

  bool close() override {
    if (sys::close(fd) != 0)
      ok = false;
    fd = -1;
    return ok;
  }

private:
  int fd;
  bool ok = true;
};

class OsFile : public ReadableFile {
public:
  // The C runtime of Windows has no read at an offset.
#ifdef _WIN32
  static constexpr bool readsAtOffset = false;
#else
  static constexpr bool readsAtOffset = true;
#endif

  explicit OsFile(int fd) : fd(fd) {}
  ~OsFile() override { sys::close(fd); }

  long long read(char *to, std::size_t n) override {
    for (;;) {
      long long got = sys::read(fd, to, n);
      if (got >= 0 || errno != EINTR)
        return got;
    }
  }

  long long readAt(char *to, std::size_t n, std::size_t offset) override {
#ifdef _WIN32
    (void)to, (void)n, (void)offset;
    return -1;
#else
    for (;;) {
      long long got = ::pread(fd, to, n, static_cast<off_t>(offset));
      if (got >= 0 || errno != EINTR)
        return got;
    }
#endif
  }

  bool seek(std::size_t offset) override {
#ifdef _WIN32
    return ::_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) == static_cast<long long>(offset);
#else
    return ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
#endif
  }

private:
  int fd;
};

class OsFileSystem : public FileSystem {
public:
  Status readAll(const char *name, Bajtok &bytes) override {
    int fd = sys::open(name, O_RDONLY);
    if (fd < 0)
      return Status::cannotOpen;
    sys::Stat info;
    if (sys::fstat(fd, &info) != 0 || sys::isDirectory(info)) {
      sys::close(fd);
      return Status::cannotOpen;
    }
    std::size_t expected = sys::isRegular(info) ? static_cast<std::size_t>(info.st_size) : 0;
    OsFile file(fd);
    return readWhole(file, expected, bytes, OsFile::readsAtOffset ? readInHalvesFrom : SIZE_MAX)
               ? Status::ok
               : Status::failed;
  }

  std::unique_ptr<Output> create(const char *name) override {
    int fd = sys::open(name, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
      return nullptr;
    return std::make_unique<OsOutput>(fd);
  }
};

} // namespace

FileSystem &realFileSystem() {
  static OsFileSystem fs;
  return fs;
}

void adviseHugePages(void *block, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
  auto start = reinterpret_cast<std::uintptr_t>(block);
  std::uintptr_t first = (start + huge - 1) & ~(huge - 1);
  std::uintptr_t last = (start + bytes) & ~(huge - 1);
  if (last > first)
    madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

namespace {

// A function and what it raised, for a thread to run.
struct Task {
  const std::function<void()> &work;
  std::exception_ptr raised;
  void operator()() {
    try {
      work();
    } catch (...) {
      raised = std::current_exception();
    }
  }
};

#ifdef _WIN32
unsigned __stdcall runTask(void *task) {
  (*static_cast<Task *>(task))();
  return 0;
}
#endif

} // namespace

void runBoth(const std::function<void()> &here, const std::function<void()> &there) {
  Task first{here, nullptr}, second{there, nullptr};
  bool started = false;
#if defined(_WIN32)
  // _beginthreadex, not CreateThread, so that the C runtime knows the thread.
  auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, runTask, &second, 0, nullptr));
  started = thread != nullptr;
  first();
  if (started) {
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
#elif !defined(__EMSCRIPTEN__)
  std::thread thread;
  try {
    thread = std::thread(std::ref(second));
    started = true;
  } catch (const std::system_error &) {
  }
  first();
  if (started)
    thread.join();
#else
  first();
#endif
  if (!started && !first.raised)
    second();
  if (first.raised)
    std::rethrow_exception(first.raised);
  if (second.raised)
    std::rethrow_exception(second.raised);
}

void keepFreedMemory() {
#if defined(__GLIBC__)
  // Large blocks would otherwise be mapped apart and unmapped when freed,
  // and the top of the heap trimmed.
  mallopt(M_MMAP_THRESHOLD, INT_MAX);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}

void dropCrBeforeLf(Bajtok &bytes) {
  if (bytes.empty())
    return; // and data() may be null
  char *begin = bytes.data();
  char *end = begin + bytes.size();
  // Most inputs have no CR at all: look 64 bytes at a time, as the writer
  // does, which is quick where memchr is not (WebAssembly).
  char *cr = begin;
  while (end - cr >= 64 && bajtBitek<'\r'>(cr) == 0)
    cr += 64;
  cr = static_cast<char *>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr)));
  if (!cr)
    return;
  char *to = cr;
  for (char *from = cr; from < end; ++from) {
    if (*from == '\r' && from + 1 < end && from[1] == '\n')
      continue;
    *to++ = *from;
  }
  bytes.resize(static_cast<std::size_t>(to - begin));
}

TextWriter::TextWriter(FileSystem::Output &out) : out(out), buffer(std::size_t{1} << 20) {}

namespace {

// Copies `from` to `to` with every LF stored as CR LF and returns the end of
// what it wrote, which may be followed by up to 64 bytes of scratch. Blocks
// of 64 bytes are copied piece by piece between their LFs, each piece with
// one fixed-size copy, so that the work per line has no branch to mispredict.
char *crLfMasolas(const char *from, const char *end, char *to) {
  // A piece's copy reads up to 64 bytes past its block.
  while (end - from >= 128) {
    const char *darab = from;
    for (std::uint64_t lf = bajtBitek<'\n'>(from); lf != 0; lf &= lf - 1) {
      const char *hol = from + alsoBit(lf);
      std::memcpy(to, darab, 64);
      to += hol - darab;
      to[0] = '\r';
      to[1] = '\n';
      to += 2;
      darab = hol + 1;
    }
    std::memcpy(to, darab, 64);
    to += from + 64 - darab;
    from += 64;
  }
  for (; from < end; ++from) {
    if (*from == '\n')
      *to++ = '\r';
    *to++ = *from;
  }
  return to;
}

} // namespace

void TextWriter::write(std::string_view text) {
  // Each byte takes at most two in the buffer, and the copy may write a
  // little past what it fills.
  constexpr std::size_t tul = 128;
  while (!text.empty()) {
    std::size_t n = std::min(text.size(), (buffer.size() - used - tul) / 2);
    if (n == 0) {
      flush();
      continue;
    }
    char *to = crLfMasolas(text.data(), text.data() + n, buffer.data() + used);
    used = static_cast<std::size_t>(to - buffer.data());
    text.remove_prefix(n);
  }
}

void TextWriter::flush() {
  if (ok && used > 0)
    ok = out.write(buffer.data(), used);
  used = 0;
}

bool TextWriter::close() {
  flush();
  bool closed = out.close();
  return ok && closed;
}
