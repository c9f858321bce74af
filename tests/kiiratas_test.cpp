/*
 * Checks byte for byte what the checker writes, with a fake file system in place of the disk. Most
 * tests read, test and write in that order, then look the output up in fs.files or catch the
 * exception; two show what a repeated or premature write gives.
 */
#include <gtest/gtest.h>

#include "ellenorzo.h"
#include "fake_fs.h"

namespace {

const std::string lossless = "vesztes\xE9gmentes";
const std::string lossy = "nem vesztes\xE9gmentes";

TEST(Writer, CopiesTheTranscriptThenAnEmptyLineAndTheVerdict) {
  // Lines ending in LF or CR LF both come out with CR LF. The last input needs its explicit length
  // of 8 because it holds a NUL; its output keeps the first 7 bytes, without the LF.
  const std::pair<std::string, std::string> cases[] = {
      {"A,B\nB,E\n\nB->E\n", "A,B\r\nB,E\r\n\r\nB->E\r\n\r\n\r\n" + lossless + "\r\n"},
      {"", "\r\n\r\n" + lossy + "\r\n"},
      {"A,B", "A,B\r\n\r\n\r\n" + lossless + "\r\n"},
      {"A\r\nB\r\n\r\nA->B", "A\r\nB\r\n\r\nA->B\r\n\r\n" + lossy + "\r\n"},
      {std::string("A\0\rB,\xE9\x1A\n", 8),
       std::string("A\0\rB,\xE9\x1A", 7) + "\r\n\r\n\r\n" + lossless + "\r\n"},
  };
  for (const auto &[input, output] : cases) {
    FakeFileSystem fs;
    fs.files["in"] = input;
    fs.files["out"] = std::string(1000, 'x'); // longer than the new content
    Ellenorzo e(fs);
    e.beolvasas("in");
    e.ellenorizz();
    e.kiiratas("out");
    EXPECT_EQ(fs.files["out"], output) << testing::PrintToString(input);
  }
}

TEST(Writer, ConsumesTheTranscriptOnce) {
  FakeFileSystem fs;
  fs.files["in"] = "A,B\n";
  Ellenorzo e(fs);
  e.beolvasas("in");
  e.ellenorizz();
  e.kiiratas("out");
  e.kiiratas("again");
  // Not even the empty line before the verdict is written again.
  EXPECT_EQ(fs.files["again"], lossless + "\r\n");
}

TEST(Writer, BeforeTheTestTheVerdictLineIsEmpty) {
  FakeFileSystem fs;
  Ellenorzo e(fs);
  e.kiiratas("out");
  EXPECT_EQ(fs.files["out"], "\r\n\r\n");
}

TEST(Writer, FailuresRaiseTheRecord) {
  struct Case {
    const char *name;
    long long writeLimit;
    bool closeFails;
    std::string reason;
  };
  // A failing close expects the same message as a failed write; only a failed opening has its own.
  const Case cases[] = {
      {"dir/", -1, false, "Nem tudtam megnyitni a kimeneti fajlt 'dir/'"},
      {"", -1, false, "Nem tudtam megnyitni a kimeneti fajlt ''"},
      {"full", 0, false, "Nem tudtam kiirni a kimeneti fajlt 'full'"},
      {"full", 5, false, "Nem tudtam kiirni a kimeneti fajlt 'full'"},
      {"\xE9.txt", -1, true, "Nem tudtam kiirni a kimeneti fajlt '\xE9.txt'"},
  };
  for (const Case &c : cases) {
    FakeFileSystem fs;
    fs.files["in"] = "A,B\n";
    fs.writeLimit = c.writeLimit;
    fs.closeFails = c.closeFails;
    Ellenorzo e(fs);
    e.beolvasas("in");
    e.ellenorizz();
    try {
      e.kiiratas(c.name);
      // Reached only when kiiratas returns; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << "no exception for " << c.name;
    } catch (Exception &x) {
      EXPECT_EQ(x.className, "Ellenorzo");
      EXPECT_EQ(x.functionName, "void kiiratas(char*)");
      EXPECT_EQ(x.reason, c.reason);
    }
  }
}

} // namespace
