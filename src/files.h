#pragma once

// Files as the checker sees them: whole files read as bytes, files written
// as bytes. The text-mode line ends are done apart (textmode.h), so that
// every platform treats a NUL, a 0x1A or a lone CR alike. Tests substitute
// a fake FileSystem.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "memoria.h"

class FileSystem {
public:
  enum class Status { ok, cannotOpen, failed };

  // A file opened for writing. What is written goes to a new file beside
  // the one named, which takes its place only once it is whole: a failed
  // run leaves the earlier file as it was. (A device or a pipe is written
  // as it is.)
  class Output {
  public:
    virtual ~Output() = default;
    // Returns false once anything failed; later writes are not attempted.
    virtual bool write(const char *bytes, std::size_t size) = 0;
    // Writes out what is left and closes the file, not yet in its place;
    // false when a write or the close failed.
    virtual bool finish() = 0;
    // Puts the finished file in the place of the one named.
    virtual bool commit() { return true; }
    bool close() { return finish() && commit(); }
  };

  // Where a link named as the file leads: `follow`, its target is replaced
  // and the link kept (the user named it); `replace`, the link itself is,
  // so that nothing outside the folder is written.
  enum class Link { follow, replace };

  // Spare capacity that readAll leaves after the bytes, for the caller to
  // append to without moving them.
  static constexpr std::size_t readSlack = 128;

  virtual ~FileSystem() = default;
  // Reads the whole file. A directory or any other name that cannot be
  // opened as a file gives cannotOpen; an error after the open gives failed.
  // The bytes keep readSlack spare capacity.
  virtual Status readAll(const char *name, Bajtok &bytes) = 0;
  // A file to write in the place of `name`; null when it cannot be made.
  virtual std::unique_ptr<Output> create(const char *name, Link link = Link::follow) = 0;
};

// The operating system's files.
FileSystem &realFileSystem();
// Writes `szoveg` as the whole file; false, the earlier file kept, when it
// could not be written.
bool fajlbaIr(FileSystem &lemez, const std::string &nev, const std::string &szoveg,
              FileSystem::Link link = FileSystem::Link::follow);
// Makes the folder and the folders it is in, unless they are there; false
// when it is not there after.
bool mappaSzulokkel(const std::string &ut);
// A set of files that belong together, written one by one as they are
// made (beside their places, so that none is held in memory to the end)
// and put in place only once all are whole: a failed run leaves the
// earlier set.
class FajlCsomag {
public:
  FajlCsomag(FileSystem &lemez, FileSystem::Link link) : lemez(lemez), link(link) {}
  // False, `hibas` naming it, when the file could not be written; the set
  // is then never put in place.
  bool ir(const std::string &nev, std::string_view szoveg);
  // The same in pieces, several files open at once: a file opened (its
  // number in the set), written to, and closed.
  std::size_t nyit(const std::string &nev);
  bool hozzair(std::size_t fajl, std::string_view szoveg);
  bool zar(std::size_t fajl);
  // Puts every file in its place; false, `hibas` naming the first that
  // could not be.
  bool helyere();
  std::string hibas;

private:
  FileSystem &lemez;
  FileSystem::Link link;
  std::vector<std::pair<std::string, std::unique_ptr<FileSystem::Output>>> fajlok;
  bool jo = true;
};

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
