#include <gtest/gtest.h>

#include <random>

#include "both_ways.h"
#include "ellenorzo.h"
#include "fake_fs.h"
#include "reference.h"

namespace {

using Names = std::vector<std::string>;

const std::string lossless = "vesztes\xE9gmentes";

template <typename Views> Names strings(const Views &views) { return Names(views.begin(), views.end()); }

// A dependency record with its column numbers turned back into names; a
// number that is no column shows as "?".
std::pair<Names, Names> named(const Ellenorzo &e, const FF &f) {
  auto name = [&](Oszlop o) {
    return o < e.tablaja().oszlopDb() ? std::string(e.attributumLista()[static_cast<std::size_t>(o)]) : "?";
  };
  Names bal, jobb;
  for (Oszlop o : f.bal)
    bal.push_back(name(o));
  for (Oszlop o : f.jobb)
    jobb.push_back(name(o));
  return {bal, jobb};
}

struct Read : Beolvasott {
  using Beolvasott::Beolvasott;
  std::vector<Names> rows() const {
    std::vector<Names> all;
    for (std::int32_t i = 0; i < e.tablaja().sorDb(); ++i)
      all.push_back(strings(e.sorNevei(static_cast<std::size_t>(i))));
    return all;
  }
  std::vector<std::pair<Names, Names>> deps() const {
    std::vector<std::pair<Names, Names>> all;
    for (const FF &f : e.fuggosegLista())
      all.push_back(named(e, f));
    return all;
  }
};

TEST(Reader, WholeFilesGiveTranscriptRowsAttributesAndRecords) {
  struct Case {
    std::string file, transcript;
    std::vector<Names> rows;
    Names attributes;
    std::vector<std::pair<Names, Names>> deps;
  };
  const std::vector<std::pair<Names, Names>> abde = {
      {{"A"}, {"D"}}, {{"B", "D"}, {"E"}}, {{"B", "D"}, {"A"}}};
  const Case cases[] = {
      {"A,B\nB,D,E\n\nA->D\nB,D->E,A\n",
       "A,B\nB,D,E\n\nA->D\nB,D->E,A\n\n",
       {{"A", "B"}, {"B", "D", "E"}},
       {"A", "B", "D", "E"},
       abde},
      {"A,B\nB,D,E\n\nA->D\nB,D->E,A",
       "A,B\nB,D,E\n\nA->D\nB,D->E,A\n",
       {{"A", "B"}, {"B", "D", "E"}},
       {"A", "B", "D", "E"},
       abde},
      {"A,B\nB,D,E\n\nA->D\n\n\nB,D->E,A\n\n",
       "A,B\nB,D,E\n\nA->D\n\n\nB,D->E,A\n\n\n",
       {{"A", "B"}, {"B", "D", "E"}},
       {"A", "B", "D", "E"},
       abde},
      {"", "\n", {}, {}, {}},
      {"\n", "\n\n", {}, {}, {}},
      {"A,B\n", "A,B\n\n", {{"A", "B"}}, {"A", "B"}, {}},
      {"A,B", "A,B\n\n", {{"A", "B"}}, {"A", "B"}, {}},
      {"A,B\nB,D", "A,B\nB,D\n\n", {{"A", "B"}, {"B", "D"}}, {"A", "B", "D"}, {}},
      {"A,B\n\n", "A,B\n\n\n", {{"A", "B"}}, {"A", "B"}, {}},
      {"\nA->B\n", "\nA->B\n\n", {}, {}, {{{"?"}, {"?"}}}},
      {"A,B\nA->B\n", "A,B\nA->B\n\n", {{"A", "B"}, {"A->B"}}, {"A", "B", "A->B"}, {}},
      {"A,B\n \nA->B\n", "A,B\n \nA->B\n\n", {{"A", "B"}, {" "}, {"A->B"}}, {"A", "B", " ", "A->B"}, {}},
      // Only a CR directly before a LF is a line end; every other byte is data.
      {"A\rB,\x1A\n\nA\rB->\x1A\n",
       "A\rB,\x1A\n\nA\rB->\x1A\n\n",
       {{"A\rB", "\x1A"}},
       {"A\rB", "\x1A"},
       {{{"A\rB"}, {"\x1A"}}}},
      {std::string("A\0,\xE9\n", 5),
       std::string("A\0,\xE9\n\n", 6),
       {{std::string("A\0", 2), "\xE9"}},
       {std::string("A\0", 2), "\xE9"},
       {}},
      {"A,B\r", "A,B\r\n\n", {{"A", "B\r"}}, {"A", "B\r"}, {}},
  };
  for (const Case &c : cases) {
    for (const std::string &file : {c.file, crlf(c.file)}) {
      SCOPED_TRACE(testing::PrintToString(file));
      Read r(file);
      EXPECT_EQ(r.e.atirat(), c.transcript);
      EXPECT_EQ(r.rows(), c.rows);
      EXPECT_EQ(strings(r.e.attributumLista()), c.attributes);
      EXPECT_EQ(r.e.tablaja().oszlopDb(), static_cast<std::int32_t>(c.attributes.size()));
      EXPECT_EQ(r.e.tablaja().sorDb(), static_cast<std::int32_t>(c.rows.size()));
      EXPECT_EQ(r.deps(), c.deps);
    }
  }
}

TEST(Reader, ComponentLinesSplitAtEveryComma) {
  const std::pair<std::string, std::pair<Names, Names>> cases[] = {
      {"A,B,D", {{"A", "B", "D"}, {"A", "B", "D"}}},
      {"A,,B", {{"A", "", "B"}, {"A", "", "B"}}},
      {"A,B,", {{"A", "B", ""}, {"A", "B", ""}}},
      {",A", {{"", "A"}, {"", "A"}}},
      {",", {{"", ""}, {""}}},
      {"A,A,B", {{"A", "A", "B"}, {"A", "B"}}},
      {" A , B ", {{" A ", " B "}, {" A ", " B "}}},
  };
  for (const auto &[line, expected] : cases) {
    SCOPED_TRACE(line);
    Read r(line + "\n");
    EXPECT_EQ(r.rows(), std::vector<Names>{expected.first});
    EXPECT_EQ(strings(r.e.attributumLista()), expected.second);
  }
}

// Dependency lines with the names the fixed splitting rules give them.
const std::pair<std::string, std::pair<Names, Names>> fixedRuleLines[] = {
    {"A->B", {{"A"}, {"B"}}},
    {"A,B->D,E", {{"A", "B"}, {"D", "E"}}},
    {"A,B,D->E,F", {{"A", "B", "D"}, {"E", "F"}}},
    {"ABD,B->E,F", {{"ABD", "B"}, {"E", "F"}}},
    {"A,B,D,E->F", {{"A", "B", "D", "E"}, {"F"}}},
    {"A,,B->D", {{"A", "", "B"}, {"D"}}},
    {"A,A->B", {{"A", "A"}, {"B"}}},
    {"A->B,B", {{"A"}, {"B", "B"}}},
    {"A,B->D,,E", {{"A", "B"}, {"D", "", "E"}}},
    {"A,B->D,E,", {{"A", "B"}, {"D", "E", ""}}},
    {"A -> B", {{"A "}, {" B"}}},
    {"->B", {{""}, {"B"}}},
    {"A->", {{"A"}, {""}}},
    {"A-x>B", {{"A"}, {"B"}}},
    {"A->B->D", {{"A"}, {"B->D"}}},
    {"A->B,D->E", {{"A"}, {"B", "D->E"}}},
    {"A-B,D->E", {{"A"}, {"E"}}},
    {"A,B>D->E", {{"A", "B>D"}, {"D->E"}}},
    {"A-B", {{"A"}, {"A-"}}},
    {"A,B-D", {{"A", "B"}, {"B-"}}},
    {"-", {{""}, {""}}},
    {"A>B", {{"A>B"}, {"B"}}},
    {"A,B", {{"A,B"}, {"A", ""}}},
    {"A", {{"A"}, {""}}},
};

// Reads `text` and checks that the lines kept for the chase are those the
// general splitting rules give.
void keepsWhatTheRulesKeep(const std::string &text, const Beallitasok &beallitasok) {
  SCOPED_TRACE(testing::PrintToString(text));
  Read r(text, beallitasok);
  r.e.ellenorizz();
  ASSERT_EQ(storedLines(r.e), expectedStoredLines(r.e));
}

// Runs a test body with the dependency section read by one thread, and
// again by two threads whatever its size, so that the halves meet at every
// kind of line.
class BothReaders : public BothWays<&Beallitasok::ketSzalKorlat, 0> {};

INSTANTIATE_TEST_SUITE_P(Threads, BothReaders, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &i) { return i.param ? "Two" : "One"; });

TEST(Reader, DependencyLinesByTheFixedRules) {
  std::vector<std::string_view> bal, jobb;
  for (const auto &[line, expected] : fixedRuleLines) {
    SCOPED_TRACE(line);
    fuggosegReszei(line, bal, jobb);
    EXPECT_EQ(strings(bal), expected.first);
    EXPECT_EQ(strings(jobb), expected.second);
  }
}

TEST(Reader, RecordsOfASectionCountedAsTheSplitFindsThem) {
  // The one-pass count that the model takes past its records kept, against
  // the split of each line: sections of random lines of the bytes that
  // matter, short ones and ones of several 64-byte blocks, with and without
  // a last line end.
  std::mt19937 rng(11);
  auto randomBytes = [&](std::size_t n) {
    const std::string bytes = "A,->- >,>\n\n";
    std::string s(n, ' ');
    for (char &c : s)
      c = bytes[rng() % bytes.size()];
    return s;
  };
  std::vector<std::string_view> bal, jobb;
  auto countedAsSplit = [&](const std::string &section) {
    SCOPED_TRACE(section);
    std::uint64_t expected = 0;
    fuggosegSzovegenkent(section, [&](std::size_t, std::string_view line) {
      fuggosegReszei(line, bal, jobb);
      expected += jobb.size();
      return true;
    });
    ASSERT_EQ(jobbNevekDb(section), expected);
  };
  for (int round = 0; round < 20000 && !HasFatalFailure(); ++round)
    countedAsSplit(randomBytes(rng() % (round % 10 == 0 ? 400 : 12)));
  // Sections of mostly plain lines, "A,BC->D" and the like, which the
  // count takes a block at a time, with an odd or empty line now and then
  // and the blocks ending anywhere in them.
  const std::vector<std::string> names = {"A", "BC", "DEF", "GHIJKLM"};
  auto side = [&] {
    std::string s = names[rng() % names.size()];
    for (auto more = rng() % 4; more > 0; --more)
      s += "," + names[rng() % names.size()];
    return s;
  };
  for (int round = 0; round < 5000 && !HasFatalFailure(); ++round) {
    std::string section;
    const auto oddEvery = 2 + rng() % 30;
    while (section.size() < 300 + rng() % 700)
      section += (rng() % oddEvery == 0 ? randomBytes(rng() % 12) : side() + "->" + side()) + "\n";
    if (rng() % 2)
      section.pop_back();
    countedAsSplit(section);
  }
  for (const auto &[line, expected] : fixedRuleLines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(jobbNevekDb(std::string(line) + "\n\n" + std::string(line)), 2 * expected.second.size());
  }
}

TEST_P(BothReaders, KeepsTheLinesThatCanFireWhereverABlockEnds) {
  // Each line of the table after 0 to 70 empty lines, so that every byte of
  // it falls on each place of the reader's 64-byte blocks; most of its names
  // are columns, Q is not.
  const std::string columns = "A,B,D,E,F,,ABD,A , B,B->D,D->E,B>D,A-,B-,A>B,LONGNAME1,LONGNAM\n";
  for (const auto &entry : fixedRuleLines) {
    for (const std::string &line :
         {entry.first, "Q," + entry.first, entry.first + ",Q", "LONGNAME1,LONGNAM" + entry.first}) {
      for (std::size_t ures = 0; ures <= 70; ++ures) {
        for (const char *vege : {"\nA->B\n", ""}) {
          std::string text = columns + "\n" + std::string(ures, '\n') + line + vege;
          keepsWhatTheRulesKeep(text, beallitasok());
        }
      }
    }
  }
}

TEST_P(BothReaders, KeepsTheLinesThatCanFireWithMoreColumnsThan16BitsCount) {
  // Column numbers past 65535 take the 32-bit store.
  // Row 0 lacks only C69999, which C1 -> C69999 gives it, as row 1 has both.
  std::string columns;
  for (int i = 0; i < 69999; ++i)
    columns += (i ? ",C" : "C") + std::to_string(i);
  Read r(columns + "\nC1,C69999\n\nC2,C69998->C0,Q\nC5-C6->C7\nQ->C1\nC1->C69999\n", beallitasok());
  r.e.ellenorizz();
  EXPECT_EQ(storedLines(r.e), expectedStoredLines(r.e));
  EXPECT_EQ(storedLines(r.e).size(), 3u);
  EXPECT_EQ(r.e.eredmenye(), lossless);
}

TEST_P(BothReaders, ASideLongerThanACountCanSayKeepsEachColumnOnce) {
  // 70000 names on a side, all A or B: the line is kept as A -> B, which
  // fires the same. The second line takes the general rules.
  auto many = [](const std::string &name, const std::string &tail) {
    std::string s;
    for (int i = 0; i < 70000; ++i)
      s += name + (i + 1 < 70000 ? "," : tail);
    return s;
  };
  for (const std::string &line : {many("A", "->") + many("B", ""), many("A", "-x->") + many("B", "")}) {
    Read r("A,B\nA,C\n\n" + line + "\n", beallitasok());
    r.e.ellenorizz();
    using Line = std::pair<std::vector<Oszlop>, std::vector<Oszlop>>;
    EXPECT_EQ(storedLines(r.e), (std::vector<Line>{{{r.e.oszlopa("A")}, {r.e.oszlopa("B")}}}));
    EXPECT_EQ(r.e.eredmenye(), lossless);
  }
}

TEST_P(BothReaders, HalvesMeetAtEveryPlaceOfABlockWhateverStartsTheNextLine) {
  // A long first line and a short second one: the halves meet at the first
  // line's LF, which falls on each place of the block that the first half's
  // scan ends in, with each kind of byte right after it. The second lines
  // can fire (">B", "" and "-A" are columns), so that one read twice shows.
  const std::string nextLines[] = {">B->D", ">B,A->B", "->B",  "-A->B", ",A->B",
                                   "A->B",  "\nA->B",  "Q->A", "B"};
  for (std::size_t components : {0, 1, 5}) {
    std::string text;
    for (std::size_t i = 0; i < components; ++i)
      text += "A,B,D\n";
    text += "A,B\nB,D\n>B,,-A\n\n";
    for (std::size_t hossz = 64; hossz < 192; ++hossz) {
      std::string first = "A,B->D";
      while (first.size() < hossz)
        first.insert(0, "A,");
      first.resize(hossz);
      first.back() = 'D';
      for (const std::string &next : nextLines) {
        std::string file = text + first + "\n" + next + "\n";
        keepsWhatTheRulesKeep(file, beallitasok());
      }
    }
  }
}

TEST_P(BothReaders, KeepsTheLinesThatCanFireWhenTheComponentsTakeMostOfTheFile) {
  // The dependency section starts at varied offsets, up to several times
  // its own length into the file, so that its middle is never the file's.
  // Some component lines would fire if read as dependency lines.
  std::mt19937 rng(16122026);
  auto letter = [&] { return std::string(1, static_cast<char>('A' + rng() % 6)); };
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (std::size_t n = 1 + rng() % 40; n > 0; --n)
      text += letter() + (rng() % 3 ? "," : ",B->") + letter() + "\n";
    text += "\n";
    for (std::size_t n = 1 + rng() % 12; n > 0; --n)
      text += std::string(1, static_cast<char>('A' + rng() % 7)) + "->" +
              std::string(1, static_cast<char>('A' + rng() % 7)) + (rng() % 4 ? "\n" : ",B\n");
    keepsWhatTheRulesKeep(text, beallitasok());
  }
}

TEST_P(BothReaders, KeepsTheLinesThatCanFireInRandomText) {
  // Lines from a few bytes that matter to the rules, long and short names.
  std::mt19937 rng(151226);
  const std::vector<std::string> pieces = {"A",  "B",  "",        "Q",        ",",  ",",  "-",   ">",
                                           "->", "->", "ABCDEFG", "ABCDEFGH", "\n", "\n", "\r\n"};
  for (int round = 0; round < 3000; ++round) {
    std::string text = "A,B,,ABCDEFG,ABCDEFGH,A-,B>\n\n";
    for (std::size_t n = rng() % 60; n > 0; --n)
      text += pieces[rng() % pieces.size()];
    keepsWhatTheRulesKeep(text, beallitasok());
  }
}

TEST(Reader, DependencyRecordsHoldColumnNumbersAndMarkOtherNames) {
  // One record per right-hand name, each with the whole left side; names
  // that occur only in dependency lines are no columns.
  Read r("A,B,D->E\n\nA,B->D->E,A,Z\nZ->A\n\n");
  using P = std::pair<Names, Names>;
  EXPECT_EQ(r.deps(), (std::vector<P>{
                          {{"A", "B"}, {"D->E"}}, {{"A", "B"}, {"A"}}, {{"A", "B"}, {"?"}}, {{"?"}, {"A"}}}));
  EXPECT_EQ(r.e.tablaja().oszlopDb(), 3);
}

TEST(Reader, MakesATableauOfUndistinguishedCells) {
  Read r("A,B\nB,C,D\nA\n\nA->B\n");
  ASSERT_TRUE(r.e.vanTabla());
  for (std::int32_t i = 0; i < 3; ++i)
    for (Oszlop j = 0; j < 4; ++j)
      EXPECT_EQ(r.e.tablaja().cella(i, j), -1);
  Read ures("");
  EXPECT_TRUE(ures.e.vanTabla());
  EXPECT_EQ(ures.e.tablaja().sorDb(), 0);
}

TEST(Reader, FailuresRaiseTheRecordAndStoreNothing) {
  FakeFileSystem fs;
  fs.files["half.txt"] = "A,B\n\nA->B\n";
  fs.readFails["half.txt"] = true;
  const std::pair<const char *, const char *> cases[] = {
      {"missing.txt", "Nem tudtam megnyitni a bemeneti fajlt 'missing.txt'"},
      {"", "Nem tudtam megnyitni a bemeneti fajlt ''"},
      {"half.txt", "Nem tudtam beolvasni a bemeneti fajlt 'half.txt'"},
  };
  for (const auto &[name, reason] : cases) {
    Ellenorzo e(fs);
    try {
      e.beolvasas(name);
      ADD_FAILURE() << "no exception for " << name;
    } catch (Exception &x) {
      EXPECT_EQ(x.className, "Ellenorzo");
      EXPECT_EQ(x.functionName, "void beolvasas(char*)");
      EXPECT_EQ(x.reason, reason);
    }
    EXPECT_EQ(e.atirat(), "");
    EXPECT_EQ(e.tablaja().sorDb(), 0);
    EXPECT_TRUE(e.fuggosegLista().empty());
    EXPECT_FALSE(e.vanTabla());
  }
}

TEST(Reader, ColumnLookupMatchesTheFirstEqualName) {
  FakeFileSystem fs;
  Ellenorzo empty(fs);
  EXPECT_EQ(empty.oszlopa("A"), 0);
  EXPECT_EQ(empty.oszlopa(""), 0);

  Read r("b,A,a, A,A ,,\xC9\n");
  const std::pair<std::string, Oszlop> cases[] = {
      {"b", 0}, {"A", 1}, {"a", 2}, {" A", 3}, {"A ", 4}, {"", 5}, {"\xC9", 6}, {"B", 7}, {"AA", 7},
  };
  for (const auto &[name, column] : cases)
    EXPECT_EQ(r.e.oszlopa(name), column) << name;

  // After the test has sorted the names, the sorted position counts.
  r.e.ellenorizz();
  const std::pair<std::string, Oszlop> sorted[] = {
      {"", 0}, {" A", 1}, {"A", 2}, {"A ", 3}, {"a", 4}, {"b", 5}, {"\xC9", 6}, {"B", 7},
  };
  for (const auto &[name, column] : sorted)
    EXPECT_EQ(r.e.oszlopa(name), column) << name;
}

TEST(Reader, LookupStaysRightAroundEveryGrowthOfTheNameTables) {
  // Column counts on both sides of each size at which the name table (64
  // places, doubling at half full) and the short-name table (1024 places,
  // sized by the names) grow; short names and long ones, which are looked up
  // in different tables; dependencies with names that are no columns, which
  // must not send a lookup round a full table.
  for (int n :
       {1, 31, 32, 33, 63, 64, 65, 127, 128, 129, 255, 256, 257, 511, 512, 513, 1023, 1024, 1025, 5000}) {
    for (const std::string prefix : {"N", "LongName"}) {
      SCOPED_TRACE(testing::Message() << n << " names like " << prefix << "0");
      auto name = [&](int i) { return prefix + std::to_string(i * 7919 % n); };
      std::string text;
      for (int i = 0; i < n; ++i)
        text += (i ? "," : "") + name(i);
      text += "\n" + prefix + "0,Q0\n\nQ->" + prefix + "0\n" + prefix + "0->Q\n" + prefix + "0->Q0," +
              prefix + std::to_string(n) + "\nQ0," + prefix + "0->" + name(n / 2) + "\n";
      Read r(text);
      ASSERT_EQ(r.e.tablaja().oszlopDb(), n + 1);
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(r.e.attributumLista()[static_cast<std::size_t>(r.e.oszlopa(name(i)))], name(i));
      EXPECT_EQ(r.e.oszlopa("Q"), n + 1);
      EXPECT_EQ(r.e.oszlopa(prefix + std::to_string(n)), n + 1);
      r.e.ellenorizz();
      EXPECT_EQ(storedLines(r.e), expectedStoredLines(r.e));
      // Row 0 gains Q0 from the third line, as row 1 has both.
      EXPECT_EQ(r.e.eredmenye(), lossless);
    }
  }
}

} // namespace
