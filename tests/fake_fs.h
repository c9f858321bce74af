#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ellenorzo.h"
#include "files.h"

// The text with every LF stored as CR LF, written out plainly so that tests
// do not take their expectations from the writer they check.
inline std::string crlf(const std::string &text) {
  std::string out;
  for (char c : text)
    out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Files in memory, with failures on demand.
class FakeFileSystem : public FileSystem {
public:
  std::map<std::string, std::string> files;
  // Reads of these names fail after the open.
  std::map<std::string, bool> readFails;
  // Writes fail once a file holds this many bytes; -1: never.
  long long writeLimit = -1;
  bool closeFails = false;
  // Putting a written file in its place fails from this many files put on;
  // -1: never.
  long long commitsLeft = -1;
  // The names each file was asked for with, in order.
  std::vector<std::pair<std::string, Link>> created;

  Status readAll(const char *name, Bajtok &bytes) override {
    auto it = files.find(name);
    if (it == files.end())
      return Status::cannotOpen;
    if (readFails.count(name))
      return Status::failed;
    bytes.assign(it->second.begin(), it->second.end());
    return Status::ok;
  }

  // A file written is in `files` only once it is put in place.
  std::unique_ptr<Output> create(const char *name, Link link = Link::follow) override {
    if (std::string(name).empty() || std::string(name).back() == '/')
      return nullptr;
    created.emplace_back(name, link);
    return std::make_unique<FakeOutput>(*this, name);
  }

private:
  class FakeOutput : public Output {
  public:
    FakeOutput(FakeFileSystem &fs, std::string name) : fs(fs), name(std::move(name)) {}
    bool write(const char *bytes, std::size_t size) override {
      for (std::size_t i = 0; i < size && ok; ++i) {
        if (fs.writeLimit >= 0 && static_cast<long long>(file.size()) >= fs.writeLimit)
          ok = false;
        else
          file.push_back(bytes[i]);
      }
      return ok;
    }
    bool finish() override { return ok = ok && !fs.closeFails; }
    bool commit() override {
      if (!ok || fs.commitsLeft == 0)
        return false;
      if (fs.commitsLeft > 0)
        --fs.commitsLeft;
      fs.files[name] = file;
      return true;
    }

  private:
    FakeFileSystem &fs;
    std::string name, file;
    bool ok = true;
  };
};

// A checker that has read `bytes` as the file in.txt of its own fake file
// system.
struct Beolvasott {
  FakeFileSystem fs;
  Ellenorzo e;
  explicit Beolvasott(const std::string &bytes, const Beallitasok &beallitasok = {}) : e(fs, beallitasok) {
    fs.files["in.txt"] = bytes;
    e.beolvasas("in.txt");
  }
};
