// Feeds arbitrary bytes through the reader, the test and the writer, in
// memory, and checks what must hold for every input: the output file is the
// transcript with CR LF line ends, an empty line and one of the two verdicts;
// the dependency lines kept for the chase are those the general splitting
// rules give; the verdict and final tableau agree with the plain pass loop,
// with the tableau's columns as bits or as row lists, and the dependency
// section read by one thread or two; and the chase ends at a fixpoint.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ellenorzo.h"
#include "fake_fs.h"
#include "reference.h"

namespace {

const std::string lossless = "vesztes\xE9gmentes";
const std::string lossy = "nem vesztes\xE9gmentes";

void check(bool ok, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
  }
}

// The transcript by the line-reading rules, byte by byte, written apart from
// the reader so that the two can disagree.
std::string transcriptOf(const std::string &raw) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n'))
      text += raw[i];
  std::size_t pos = 0;
  bool eof = false;
  auto readLine = [&] {
    std::string line;
    if (eof)
      return line;
    while (pos < text.size() && text[pos] != '\n')
      line += text[pos++];
    if (pos < text.size())
      ++pos;
    else
      eof = true;
    return line;
  };
  std::string transcript;
  for (std::string line = readLine(); !line.empty(); line = readLine())
    transcript += line + "\n";
  transcript += "\n";
  while (!eof)
    transcript += readLine() + "\n";
  return transcript;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::string raw(reinterpret_cast<const char *>(data), size);
  // Inputs of odd length get a tableau of row lists, the rest bit columns;
  // every third length has its dependency section read by two threads.
  Beallitasok beallitasok;
  if (size % 2)
    beallitasok.bitOszlopKeret = 0;
  if (size % 3 == 0)
    beallitasok.ketSzalKorlat = 0;
  FakeFileSystem fs;
  fs.files["in"] = raw;
  Ellenorzo e(fs, beallitasok);
  e.beolvasas("in");
  std::string transcript = transcriptOf(raw);
  check(e.atirat() == transcript, "transcript");

  // The plain pass loop on what the reader made; a number that is no column
  // becomes a name no column can have.
  Reference ref;
  for (std::int32_t i = 0; i < e.tablaja().sorDb(); ++i) {
    auto names = e.sorNevei(static_cast<std::size_t>(i));
    ref.rows.emplace_back(names.begin(), names.end());
  }
  auto name = [&](Oszlop o) {
    return o < e.tablaja().oszlopDb() ? std::string(e.attributumLista()[static_cast<std::size_t>(o)]) : "\n";
  };
  for (const FF &f : e.fuggosegLista()) {
    Reference::Dependency d;
    for (Oszlop o : f.bal)
      d.bal.push_back(name(o));
    for (Oszlop o : f.jobb)
      d.jobb.push_back(name(o));
    ref.deps.push_back(d);
  }

  e.ellenorizz();
  check(e.eredmenye() == (e.tablaja().elsoTeljesSor() >= 0 ? lossless : lossy),
        "lossless exactly when a row is complete");
  check(storedLines(e) == expectedStoredLines(e), "the lines kept for the chase follow the general rules");
  if (ref.rows.size() <= 40 && e.tablaja().oszlopDb() <= 40 && ref.deps.size() <= 200) {
    ref.run();
    check(e.eredmenye() == ref.verdict, "verdict agrees with the pass loop");
    if (ref.verdict == lossy)
      for (std::int32_t i = 0; i < e.tablaja().sorDb(); ++i)
        for (Oszlop j = 0; j < e.tablaja().oszlopDb(); ++j)
          check(e.tablaja().cella(i, j) ==
                    ref.table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                "tableau agrees with the pass loop");
  }

  // Checked last, as a failing check changes the tableau.
  check(endedAtFixpoint(e), "the chase ends at a complete row or where one more pass changes nothing");
  e.kiiratas("out");
  check(fs.files["out"] == crlf(transcript) + "\r\n" + e.eredmenye() + "\r\n", "output file");
  return 0;
}
