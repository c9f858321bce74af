#pragma once

// Files as the checker sees them: whole files read as bytes, files written
// as bytes. The text-mode line ends are done apart (textmode.h), so that
// every platform treats a NUL, a 0x1A or a lone CR alike. Tests substitute
// a fake FileSystem.

#include <cstddef>
#include <memory>
#include <string>

#include "memoria.h"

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

  // Spare capacity that readAll leaves after the bytes, for the caller to
  // append to without moving them.
  static constexpr std::size_t readSlack = 128;

  virtual ~FileSystem() = default;
  // Reads the whole file. A directory or any other name that cannot be
  // opened as a file gives cannotOpen; an error after the open gives failed.
  // The bytes keep readSlack spare capacity.
  virtual Status readAll(const char *name, Bajtok &bytes) = 0;
  // Creates or truncates the file; null when it cannot be opened.
  virtual std::unique_ptr<Output> create(const char *name) = 0;
};

// The operating system's files.
FileSystem &realFileSystem();
// Writes `szoveg` as the whole file; false when it could not be written.
bool fajlbaIr(FileSystem &lemez, const std::string &nev, const std::string &szoveg);

// An open file as reading a whole one needs it: the seam under readAll, so
// that tests can make a file that shrinks or grows while it is read.
class ReadableFile {
public:
  virtual ~ReadableFile() = default;
  // Bytes read to `to` from the file position on, 0 at the end of the file,
  // negative on an error.
  virtual long long read(char *to, std::size_t n) = 0;
  // The same from `offset` on, leaving the file position where it was.
  virtual long long readAt(char *to, std::size_t n, std::size_t offset) = 0;
  virtual bool seek(std::size_t offset) = 0;
};

// Reads the file from its start to its end into `bytes`, with readSlack
// spare capacity; false on a read error. `expected`, the size the file had
// when opened (0 when it has none), is only a hint: the file may shrink or
// grow while it is read. From `halvesFrom` bytes on, the first `expected`
// bytes are read in two halves at once with readAt, where there is a
// second thread.
bool readWhole(ReadableFile &file, std::size_t expected, Bajtok &bytes, std::size_t halvesFrom);
