#include "files.h"

#include <algorithm>
#include <cstdint>

#include "os.h"
#include "threads.h"

namespace {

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

// Written to `temp` when it has a name, which then takes the place of
// `target`; a file never put in place is removed.
class OsOutput : public FileSystem::Output {
public:
  OsOutput(int fd, std::string temp, std::string target)
      : fd(fd), temp(std::move(temp)), target(std::move(target)) {}
  ~OsOutput() override {
    if (fd >= 0)
      os::close(fd);
    if (!temp.empty())
      os::removeFile(temp.c_str());
  }

  bool write(const char *bytes, std::size_t size) override {
    while (ok && size > 0) {
      long long n = os::write(fd, bytes, std::min(size, chunk));
      if (n <= 0) {
        ok = false;
        break;
      }
      bytes += n;
      size -= static_cast<std::size_t>(n);
    }
    return ok;
  }

  bool finish() override {
    if (fd >= 0) {
      ok = os::close(fd) && ok;
      fd = -1;
    }
    return ok;
  }

  bool commit() override {
    if (!ok || fd >= 0 || temp.empty())
      return ok && fd < 0;
    ok = os::replace(temp.c_str(), target.c_str());
    if (ok)
      temp.clear();
    return ok;
  }

private:
  int fd;
  std::string temp, target;
  bool ok = true;
};

class OsFile : public ReadableFile {
public:
  explicit OsFile(int fd) : fd(fd) {}
  ~OsFile() override { os::close(fd); }
  long long read(char *to, std::size_t n) override { return os::read(fd, to, n); }
  long long readAt(char *to, std::size_t n, std::size_t offset) override {
    return os::readAt(fd, to, n, offset);
  }
  bool seek(std::size_t offset) override { return os::seek(fd, offset); }

private:
  int fd;
};

class OsFileSystem : public FileSystem {
public:
  Status readAll(const char *name, Bajtok &bytes) override {
    std::size_t expected = 0;
    int fd = os::openForReading(name, expected);
    if (fd < 0)
      return Status::cannotOpen;
    OsFile file(fd);
    return readWhole(file, expected, bytes, os::readsAtOffset ? readInHalvesFrom : SIZE_MAX) ? Status::ok
                                                                                             : Status::failed;
  }

  std::unique_ptr<Output> create(const char *name, Link link) override {
    std::string temp, target;
    int fd = os::openReplacement(name, link == Link::follow, temp, target);
    if (fd >= 0)
      return std::make_unique<OsOutput>(fd, std::move(temp), std::move(target));
    fd = os::openForWriting(name, link == Link::follow);
    if (fd < 0)
      return nullptr;
    return std::make_unique<OsOutput>(fd, std::string(), std::string());
  }
};

} // namespace

FileSystem &realFileSystem() {
  static OsFileSystem fs;
  return fs;
}

bool fajlbaIr(FileSystem &lemez, const std::string &nev, const std::string &szoveg, FileSystem::Link link) {
  std::unique_ptr<FileSystem::Output> ki = lemez.create(nev.c_str(), link);
  return ki && ki->write(szoveg.data(), szoveg.size()) && ki->close();
}

bool mappaSzulokkel(const std::string &ut) {
#ifdef _WIN32
  auto elvalaszto = [](char c) { return c == '/' || c == '\\'; };
#else
  auto elvalaszto = [](char c) { return c == '/'; };
#endif
  // Each folder on the way, from the first one after a root or a drive.
  for (std::size_t i = 1; i < ut.size(); ++i)
    if (elvalaszto(ut[i]) && !elvalaszto(ut[i - 1]) && ut[i - 1] != ':')
      os::makeFolder(ut.substr(0, i).c_str());
  return os::makeFolder(ut.c_str());
}

bool FajlCsomag::ir(const std::string &nev, std::string_view szoveg) {
  const std::size_t fajl = nyit(nev);
  return hozzair(fajl, szoveg) && zar(fajl);
}

std::size_t FajlCsomag::nyit(const std::string &nev) {
  if (!jo)
    return fajlok.size();
  fajlok.emplace_back(nev, lemez.create(nev.c_str(), link));
  jo = fajlok.back().second != nullptr;
  if (!jo)
    hibas = nev;
  return fajlok.size() - 1;
}

bool FajlCsomag::hozzair(std::size_t fajl, std::string_view szoveg) {
  jo = jo && fajl < fajlok.size() && fajlok[fajl].second->write(szoveg.data(), szoveg.size());
  if (!jo && hibas.empty() && fajl < fajlok.size())
    hibas = fajlok[fajl].first;
  return jo;
}

bool FajlCsomag::zar(std::size_t fajl) {
  jo = jo && fajl < fajlok.size() && fajlok[fajl].second->finish();
  if (!jo && hibas.empty() && fajl < fajlok.size())
    hibas = fajlok[fajl].first;
  return jo;
}

bool FajlCsomag::helyere() {
  for (auto &[nev, ki] : fajlok)
    if (jo && !ki->commit()) {
      hibas = nev;
      jo = false;
    }
  return jo;
}
