#include "megoldas.h"

#include <string_view>
#include <utility>

#include "feladatlap.h"

namespace {

// A file read once already, handed to the checker as it was read (its
// bytes without a copy, or the failure, which the reader then reports);
// what is written goes to the file system it came from (the page's
// output), or nowhere.
class ReadFile : public FileSystem {
public:
  ReadFile(Status status, Bajtok bajtok, FileSystem *forras)
      : status(status), bajtok(std::move(bajtok)), forras(forras) {}
  Status readAll(const char *, Bajtok &bytes) override {
    bytes = std::move(bajtok);
    return status;
  }
  std::unique_ptr<Output> create(const char *name) override {
    return forras ? forras->create(name) : nullptr;
  }

private:
  Status status;
  Bajtok bajtok;
  FileSystem *forras;
};

// Text as a file's bytes, with the spare room the reader appends to.
Bajtok bajtjai(const std::string &szoveg) {
  Bajtok ki;
  ki.reserve(szoveg.size() + FileSystem::readSlack);
  ki.assign(szoveg.begin(), szoveg.end());
  return ki;
}

Lap olvasottMegoldasa(FileSystem::Status status, Bajtok bajtok, const char *nev, const Igeny &b,
                      FileSystem *kimenet) {
  Lap lap;
  const std::string_view szoveg(bajtok.data(), bajtok.size());
  lap.tankonyvi =
      status == FileSystem::Status::ok &&
      (b.olvasas == Olvasas::tankonyvi || (b.olvasas == Olvasas::kinezetSzerint && tankonyviJeloles(szoveg)));
  if (lap.tankonyvi) {
    for (Importalt &im : feladatlap(szoveg, b.betuk))
      lap.feladatok.push_back(std::make_unique<Megoldas>(std::move(im), nev, b, kimenet));
    return lap;
  }
  lap.feladatok.push_back(
      std::make_unique<Megoldas>(std::make_unique<ReadFile>(status, std::move(bajtok), kimenet), nev, b));
  return lap;
}

} // namespace

Megoldas::Megoldas(std::unique_ptr<FileSystem> lemez, const char *nev, const Igeny &b)
    : lemez(std::move(lemez)) {
  megold(nev, b);
}

Megoldas::Megoldas(Importalt hazi, const char *nev, const Igeny &b, FileSystem *kimenet)
    : hazi_(std::move(hazi)) {
  if (!hazi_->hibak.empty())
    return;
  lemez = std::make_unique<ReadFile>(FileSystem::Status::ok, bajtjai(hazi_->fajl), kimenet);
  megold(nev, b);
}

void Megoldas::megold(const char *nev, const Igeny &b) {
  e = std::make_unique<Ellenorzo>(*lemez);
  e->beolvasas(nev);
  if (b.csakItelet)
    e->ellenorizz();
  else
    m = std::make_unique<Magyarazat>(::magyarazat(*e, b.tankonyviKovetes, b.korlatok));
}

Lap megoldas(FileSystem &lemez, const char *nev, const Igeny &b) {
  Bajtok bajtok;
  const FileSystem::Status status = lemez.readAll(nev, bajtok);
  return olvasottMegoldasa(status, std::move(bajtok), nev, b, &lemez);
}

Lap megoldas(const std::string &bajtok, const char *nev, const Igeny &b, FileSystem *kimenet) {
  return olvasottMegoldasa(FileSystem::Status::ok, bajtjai(bajtok), nev, b, kimenet);
}
