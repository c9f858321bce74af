#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the built program as a user would and compares bytes exactly.
namespace {

const std::string lossless = "vesztes\xE9gmentes";
const std::string lossy = "nem vesztes\xE9gmentes";

struct Result {
  std::string out, err;
  int status = -1;
  long peakKilobytes = 0;
};

std::string drain(int fd) {
  std::string s;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
    s.append(buf, static_cast<std::size_t>(n));
  close(fd);
  return s;
}

// argv[0] is `name`; `memoryLimit` bounds the address space when non-zero;
// the program runs in the folder `cwd` when one is given.
Result run(const std::vector<std::string> &args, const std::string &name = LJCHECK_BINARY,
           rlim_t memoryLimit = 0, const char *binary = LJCHECK_BINARY, const std::string &cwd = "") {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0)
    return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    if (memoryLimit) {
      rlimit limit{memoryLimit, memoryLimit};
      setrlimit(RLIMIT_AS, &limit);
    }
    if (!cwd.empty() && chdir(cwd.c_str()) != 0)
      _exit(126);
    std::vector<char *> argv{const_cast<char *>(name.c_str())};
    for (const std::string &a : args)
      argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Result r;
  r.out = drain(out[0]);
  r.err = drain(err[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  r.peakKilobytes = usage.ru_maxrss;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

std::string slurp(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void spit(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool exists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

std::string report(const std::string &function, const std::string &reason) {
  return "Your movement has raised an exception!\n    Class: Ellenorzo\n    Function: " + function +
         "\n    Reason: " + reason + "\n";
}

class EndToEnd : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/ljcheck-e2e-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override { (void)!system(("rm -rf '" + dir + "'").c_str()); }
  std::string path(const std::string &name) const { return dir + "/" + name; }
  std::string dir;
};

TEST_F(EndToEnd, FixturesGiveTheirOutputFilesExactly) {
  for (const char *name : {"worked", "crlf", "bytes", "rule", "no-break", "empty", "odd-lines", "example5",
                           "names", "lossy", "traps"}) {
    SCOPED_TRACE(name);
    std::string fixture = std::string(LJCHECK_FIXTURES) + "/" + name;
    Result r = run({fixture + ".txt", path("out.txt")});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(slurp(path("out.txt")), slurp(fixture + ".expected"));
  }
}

TEST_F(EndToEnd, WrongArgumentCountsGiveTheUsageLineAndTouchNothing) {
  spit(path("in.txt"), "A,B\n");
  const std::vector<std::string> cases[] = {
      {}, {path("in.txt")}, {path("in.txt"), path("out.txt"), path("third.txt")}};
  for (const auto &args : cases) {
    Result r = run(args);
    EXPECT_EQ(r.out, "A program hasznalata: " LJCHECK_BINARY " bemenet kimenet\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(exists(path("out.txt")));
    EXPECT_FALSE(exists(path("third.txt")));
  }
  // The program's name is shown exactly as it was started.
  EXPECT_EQ(run({}, "..\\some dir/ljcheck.exe").out,
            "A program hasznalata: ..\\some dir/ljcheck.exe bemenet kimenet\n");
}

TEST_F(EndToEnd, AnInputThatCannotBeOpenedIsReportedAndTheOutputKept) {
  mkdir(path("folder").c_str(), 0755);
  spit(path("out.txt"), "old content");
  const std::string inputs[] = {path("missing.txt"), path("folder"), "", path("\xE9kezet.txt")};
  for (const std::string &input : inputs) {
    Result r = run({input, path("out.txt")});
    EXPECT_EQ(r.out,
              report("void beolvasas(char*)", "Nem tudtam megnyitni a bemeneti fajlt '" + input + "'"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(slurp(path("out.txt")), "old content");
    Result fresh = run({input, path("new.txt")});
    EXPECT_EQ(fresh.status, 0);
    EXPECT_FALSE(exists(path("new.txt")));
  }
}

TEST_F(EndToEnd, AnInputThatFailsWhileReadIsReportedAndNoOutputWritten) {
  // Opens like a file, but reading its first byte fails.
  spit(path("out.txt"), "old content");
  Result r = run({"/proc/self/mem", path("out.txt")});
  EXPECT_EQ(r.out, report("void beolvasas(char*)", "Nem tudtam beolvasni a bemeneti fajlt '/proc/self/mem'"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(slurp(path("out.txt")), "old content");
}

TEST_F(EndToEnd, AnOutputThatCannotBeWrittenIsReported) {
  spit(path("in.txt"), "A,B\n\nA->B\n");
  mkdir(path("folder").c_str(), 0755);
  const std::pair<std::string, std::string> cases[] = {
      {path("no/such/dir/out.txt"),
       "Nem tudtam megnyitni a kimeneti fajlt '" + path("no/such/dir/out.txt") + "'"},
      {path("folder"), "Nem tudtam megnyitni a kimeneti fajlt '" + path("folder") + "'"},
      {"", "Nem tudtam megnyitni a kimeneti fajlt ''"},
      {"/dev/full", "Nem tudtam kiirni a kimeneti fajlt '/dev/full'"},
  };
  for (const auto &[output, reason] : cases) {
    Result r = run({path("in.txt"), output});
    EXPECT_EQ(r.out, report("void kiiratas(char*)", reason));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(slurp(path("in.txt")), "A,B\n\nA->B\n");
  }
}

TEST_F(EndToEnd, OutputReplacesWhatTheFileHeld) {
  // The same file as input and output: read to its end before it is written.
  spit(path("same.txt"), "A,B\nB,D\n\nB->D\n");
  EXPECT_EQ(run({path("same.txt"), path("same.txt")}).status, 0);
  EXPECT_EQ(slurp(path("same.txt")), "A,B\r\nB,D\r\n\r\nB->D\r\n\r\n\r\n" + lossless + "\r\n");

  spit(path("in.txt"), "A,B\n");
  spit(path("long.txt"), std::string(10000, 'x'));
  run({path("in.txt"), path("long.txt")});
  EXPECT_EQ(slurp(path("long.txt")), "A,B\r\n\r\n\r\n" + lossless + "\r\n");
}

TEST_F(EndToEnd, AFifoIsReadToItsEndWhateverPiecesItArrivesIn) {
  // The writer pauses between pieces, so that each read returns only part of
  // the input: a piece may end inside a name, inside the arrow, or between
  // a CR and its LF.
  const std::string expected = "A,B\r\nB,D\r\n\r\nA->B\r\n\r\n\r\n" + lossy + "\r\n";
  const std::vector<std::string> cases[] = {
      {"A,B\nB,D\n\nA->B\n"},
      {"A,", "B\nB,D\n\nA-", ">B\n"},
      {"A,B\r", "\nB,D\r\n\r", "\nA->B\r", "\n"},
      {"A", ",", "B", "\n", "B,D\n", "\n", "A->B", "\n"},
  };
  for (const auto &pieces : cases) {
    SCOPED_TRACE(testing::PrintToString(pieces));
    unlink(path("fifo").c_str());
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    pid_t writer = fork();
    if (writer == 0) {
      int fd = open(path("fifo").c_str(), O_WRONLY);
      for (const std::string &piece : pieces) {
        (void)!write(fd, piece.data(), piece.size());
        usleep(20000);
      }
      close(fd);
      _exit(0);
    }
    Result r = run({path("fifo"), path("out.txt")});
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(slurp(path("out.txt")), expected);
  }
}

TEST_F(EndToEnd, LongLinesOfAGigabyteKeepMemoryProportional) {
#ifdef LJCHECK_SANITIZED
  const int lines = 256;
#else
  const int lines = 1024;
#endif
  // Dependency lines of a megabyte each, over eight names of 15 bytes.
  std::string names[8], line;
  for (int i = 0; i < 8; ++i)
    names[i] = "AttributeNo000" + std::string(1, static_cast<char>('A' + i));
  while (line.size() < (1u << 20))
    for (const std::string &n : names)
      line += n + ",";
  line += names[0] + "->" + names[7] + "\n";
  std::string header = names[0] + "," + names[1] + "\n";
  for (int i = 1; i < 8; ++i)
    header += names[i] + (i < 7 ? "," : "\n\n");
  {
    std::ofstream f(path("big.txt"), std::ios::binary);
    f << header;
    for (int i = 0; i < lines; ++i)
      f << line;
  }
  long long size = static_cast<long long>(header.size()) +
                   static_cast<long long>(lines) * static_cast<long long>(line.size());
  Result r = run({path("big.txt"), path("out.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_LT(r.peakKilobytes * 1024LL, 2 * size);
  // Each of the 3 + lines line ends gains a CR; then the transcript's last
  // empty line, the empty line and the verdict.
  std::ifstream out(path("out.txt"), std::ios::binary | std::ios::ate);
  EXPECT_EQ(static_cast<long long>(out.tellg()),
            size + 3 + lines + 2 + 2 + static_cast<long long>(lossy.size()) + 2);
  (void)!system(("rm -f '" + path("big.txt") + "' '" + path("out.txt") + "'").c_str());
}

TEST_F(EndToEnd, RunningOutOfMemoryEndsWithAMessage) {
#ifdef LJCHECK_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
  // A chain that no row completes, listed last first: row i ends with every
  // column after i, so the final tableau holds half of rows x columns cells.
  // A 64-bit build gets an address space of 96 MB, which 40,000 columns
  // (about 100 MB of bits) pass; a 32-bit one has its own limit, which QEMU,
  // where the 32-bit tests run, keeps while it ignores RLIMIT_AS: 200,000
  // columns need about 2.5 GB.
  const bool bits32 = sizeof(void *) == 4;
  const int n = bits32 ? 200000 : 40000;
  std::string text;
  for (int i = 0; i + 1 < n; ++i)
    text += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + (i + 2 == n ? ",Z\n" : "\n");
  text += "\n";
  for (int i = n - 2; i >= 0; --i)
    text += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  spit(path("in.txt"), text);
  Result r = run({path("in.txt"), path("out.txt")}, LJCHECK_BINARY, bits32 ? 0 : rlim_t{96} << 20);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ljcheck: elfogyott a memoria (out of memory)\n");
  EXPECT_FALSE(exists(path("out.txt")));
}

// The other tools say so too, with status 1, where the memory runs out
// while a homework of many names is read: never an abort and a core dump.
TEST_F(EndToEnd, EveryToolSaysWhenTheMemoryRunsOut) {
#ifdef LJCHECK_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
  if (sizeof(void *) == 4)
    GTEST_SKIP() << "QEMU, where the 32-bit tests run, ignores the limit of address space";
  std::string names;
  for (int i = 0; i < 400000; ++i)
    names += (i ? "," : "") + std::string("N") + std::to_string(i);
  spit(path("big.hw"), "R(" + names + "), F = {N0 -> N1}, rho = {(" + names + ")}\n");
  spit(path("sheet.txt"), "lossless: yes\n");
  const rlim_t limit = rlim_t{48} << 20;
  Result r = run({"--names", path("big.hw"), path("out.txt")}, "ljcheck-import", limit, LJCHECK_IMPORT);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-import: out of memory\n");
  EXPECT_FALSE(exists(path("out.txt")));
  r = run({"--homework", "--names", path("big.hw")}, "ljcheck-explain", limit, LJCHECK_EXPLAIN);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-explain: out of memory\n");
  r = run({"--names", path("big.hw"), path("sheet.txt")}, "ljcheck-grade", limit, LJCHECK_GRADE);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-grade: out of memory\n");
}

Result explain(const std::vector<std::string> &args) {
  return run(args, "ljcheck-explain", 0, LJCHECK_EXPLAIN);
}

TEST_F(EndToEnd, ExplainShowsTheWorkedExamplesStepByStep) {
  // names: names with a space, a quote, a backslash and the empty name stay
  // whole in the listing. traps: the warnings at the top. one-line: a
  // whole exercise typed on one line in textbook notation. homework: the
  // same typed as an exercise file, where the textbook chase's verdict
  // differs and is said without --textbook; with --json, the document.
  // silberschatz and emp-proj: textbook exercises with published answers
  // (keys A, E, BC, CD and C,D->E, B->D not preserved; every component of
  // the second in BCNF, the key {SSN, PNUMBER} in WORKS_ON).
  struct Case {
    const char *fixture;
    std::vector<std::string> flags;
    const char *expected;
  };
  const Case cases[] = {
      {"example5", {}, "example5.explain"},
      {"rule", {"--textbook"}, "rule.explain"},
      {"odd-lines", {"--textbook"}, "odd-lines.explain"},
      {"names", {}, "names.explain"},
      {"lossy", {"--textbook"}, "lossy.explain"},
      {"traps", {}, "traps.explain"},
      {"one-line", {}, "one-line.explain"},
      {"homework", {}, "homework.explain"},
      {"homework", {"--json", "--closure", "A,C"}, "homework.json"},
      {"homework", {"--preservation", "--closure", "C,D,C"}, "homework-closure.explain"},
      {"homework", {"--implies", "A,C->B,D"}, "homework-implies.explain"},
      {"homework", {"--equivalent", "A -> B; B -> C,D\nC,D -> A"}, "homework-equivalent.explain"},
      {"covers", {"--cover", "--all-covers"}, "covers.explain"},
      {"silberschatz", {"--all"}, "silberschatz.explain"},
      {"emp-proj", {"--normal-forms", "--keys"}, "emp-proj.explain"},
      {"homework-textbook.hw", {"--homework"}, "homework-textbook.explain"},
      // Multivalued dependencies: A -> B, A ->> C gives AB, AC, AD in 4NF.
      {"mvd.hw", {"--homework", "--mvd", "--4nf"}, "mvd.explain"},
      {"mvd-lossy.hw", {"--homework", "--mvd"}, "mvd-lossy.explain"},
      {"mvd-coalescence.hw", {"--homework", "--implies", "A->B"}, "mvd-implies-fd.explain"},
      {"mvd.hw", {"--homework", "--implies", "A->>C,D"}, "mvd-implies.explain"},
      {"mvd-textbooks.hw", {"--homework", "--4nf"}, "mvd-textbooks.explain"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string dir = std::string(LJCHECK_FIXTURES) + "/";
    std::vector<std::string> args = c.flags;
    const std::string input = c.fixture;
    args.push_back(dir + input + (input.find('.') == std::string::npos ? ".txt" : ""));
    Result r = explain(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // A warning names the file as given; the fixtures name it without its folder.
    for (std::size_t at = 0; (at = r.out.find(dir, at)) != std::string::npos;)
      r.out.replace(at, dir.size(), "");
    EXPECT_EQ(r.out, slurp(dir + c.expected));
  }
}

TEST_F(EndToEnd, ExplainReadsAHomeworkSheetExerciseByExercise) {
  // Four exercises as a teacher writes them: a title, question text, full
  // stops, numbering of four kinds, lowercase letters, R listed with
  // commas, sides joined by tight commas; the fourth cannot be read and
  // the others are answered all the same, with status 1.
  const std::string dir = std::string(LJCHECK_FIXTURES) + "/";
  const std::string sheet = dir + "sheet.hw";
  const std::string error = "ljcheck-explain: " + sheet + ":7:32: cannot read '-' here: did you mean A->B?\n";
  // The warnings name the file as it was given; the fixtures name it
  // without its folder.
  auto named = [&](std::string s) {
    for (std::size_t at = 0; (at = s.find(dir, at)) != std::string::npos;)
      s.replace(at, dir.size(), "");
    return s;
  };
  Result text = explain({"--homework", sheet});
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, error);
  EXPECT_EQ(named(text.out), slurp(dir + "sheet.explain"));
  // JSON Lines: a document per exercise, each with its label; the one that
  // could not be read gives its errors.
  Result json = explain({"--homework", "--json", sheet});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.err, error);
  EXPECT_EQ(json.out, slurp(dir + "sheet.jsonl"));
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = json.out.find("{\"exercise\":", at)) != std::string::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, 4u);
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 4);
  // R and F alone: no verdict, every design question.
  Result design = explain({"--homework", dir + "design-only.hw"});
  EXPECT_EQ(design.status, 0);
  EXPECT_EQ(named(design.out), slurp(dir + "design-only.explain"));
  // Every kind of design step: a dependency that says nothing, one there
  // already, an extraneous name (with the closure of the rest of its side),
  // a redundant one, a key added, two groups that give one component (the
  // later dropped), one inside another, a split that others could make.
  Result steps = explain({"--homework", "--design", dir + "design-steps.hw"});
  EXPECT_EQ(steps.status, 0);
  EXPECT_EQ(named(steps.out), slurp(dir + "design-steps.explain"));
  // --closure reads its names as the homework does: letter by letter, AD
  // is A and D; and each step names where its dependency was typed.
  Result closure = explain({"--homework", "--json", "--closure", "AD", dir + "homework-textbook.hw"});
  EXPECT_EQ(closure.status, 0);
  EXPECT_NE(
      closure.out.find("\"closure\":{\"of\":[\"A\",\"D\"],\"closure\":[\"A\",\"D\",\"B\",\"C\"],"
                       "\"steps\":[{\"added\":\"B\",\"by\":{\"left\":[\"A\"],\"right\":\"B\"},\"line\":5,"
                       "\"typed\":{\"line\":1,\"column\":18}}"),
      std::string::npos)
      << closure.out;
}

TEST_F(EndToEnd, ExplainListsInFullUpToEachLimitAndSummarisesPastIt) {
  // Row i holds G and R(i % kinds), the first row also the names E0, E1,
  // ...; each line "G->Rk" gives every row that lacks it Rk.
  auto input = [](int rows, int kinds, int extraColumns, int gains) {
    std::string text;
    for (int i = 0; i < rows; ++i) {
      text += "G,R" + std::to_string(i % kinds);
      if (i == 0)
        for (int c = 0; c < extraColumns; ++c)
          text += ",E" + std::to_string(c);
      text += "\n";
    }
    text += "\n";
    for (int k = 0; k < gains; ++k)
      text += "G->R" + std::to_string(k) + "\n";
    return text;
  };
  struct Case {
    std::string text;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      // The tableau is shown up to 60 rows and 40 columns.
      {input(60, 2, 0, 0), {"  row 59  "}, {"not shown"}},
      {input(61, 2, 0, 0), {"  not shown: 61 rows x 3 columns (shown up to 60 x 40)\n"}, {"  row 1 "}},
      {input(2, 2, 37, 0), {"  row 1  "}, {"not shown"}},
      {input(2, 2, 38, 0), {"  not shown: 2 rows x 41 columns (shown up to 60 x 40)\n"}, {"  row 1 "}},
      // Columns are listed up to 200.
      {input(2, 2, 197, 0), {"Columns (200): G R0 E0 "}, {"too many"}},
      {input(2, 2, 198, 0), {"Columns (201): too many to list\n"}, {" E0 "}},
      // A change lists up to 12 rows.
      {input(13, 13, 0, 1), {"rows 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 gain R0\n"}, {" more gain"}},
      {input(14, 14, 0, 1), {"rows 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 and 1 more gain R0\n"}, {}},
      // Records are listed up to 200, each line whole.
      {input(2, 2, 0, 200), {"  line 203: G->R199\n"}, {"more records not listed"}},
      {input(2, 2, 0, 201), {"  line 203: G->R199\n", "  ... 1 more records not listed\n"}, {"line 204"}},
  };
  // Textbook steps are listed up to 300: rows 0 to n-1 agree on K, so each
  // K->Cj equates the symbols of rows 2 to n with row 1's.
  auto textbook = [](int rows, int deps) {
    std::string text;
    for (int i = 0; i < rows; ++i)
      text += "K,R" + std::to_string(i % 2) + "\n";
    for (int c = 1; c <= deps; ++c)
      text += (c > 1 ? ",C" : "C") + std::to_string(c);
    text += "\n\n";
    for (int c = 1; c <= deps; ++c)
      text += "K->C" + std::to_string(c) + "\n";
    return text;
  };
  const Case textbookCases[] = {
      {textbook(24, 13),
       {"rows 1 and 24 agree on the left, so b24.16 becomes b1.16 in column C13\n\n"},
       {"more steps"}},
      {textbook(51, 6),
       {"rows 1 and 51 agree on the left, so b51.9 becomes b1.9 in column C6\n\nTextbook final"},
       {"more steps"}},
      {textbook(44, 7), {"  ... 1 more steps not listed\n"}, {"rows 1 and 44 agree on the left, so b44.10"}},
      {textbook(55, 6), {"  ... 24 more steps not listed\n"}, {}},
  };
  for (const Case &c : cases) {
    spit(path("in.txt"), c.text);
    Result r = explain({path("in.txt")});
    ASSERT_EQ(r.status, 0);
    for (const std::string &s : c.present)
      EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out.substr(0, 3000);
    for (const std::string &s : c.absent)
      EXPECT_EQ(r.out.find(s), std::string::npos) << s;
  }
  for (const Case &c : textbookCases) {
    spit(path("in.txt"), c.text);
    Result r = explain({"--textbook", path("in.txt")});
    ASSERT_EQ(r.status, 0);
    for (const std::string &s : c.present)
      EXPECT_NE(r.out.find(s), std::string::npos) << s;
    for (const std::string &s : c.absent)
      EXPECT_EQ(r.out.find(s), std::string::npos) << s;
  }
}

TEST_F(EndToEnd, ImportWritesTheExerciseFileOrSaysWhyNot) {
  auto import = [](const std::vector<std::string> &args) {
    return run(args, "ljcheck-import", 0, LJCHECK_IMPORT);
  };
  const std::string homework = std::string(LJCHECK_FIXTURES) + "/homework-textbook.hw";
  // The homework typed as the textbook writes it becomes the exercise file
  // typed by hand, which ljcheck then checks as usual.
  Result r = import({homework, path("ex.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ljcheck-import: read as letters (AB is A and B); --names reads words\n");
  EXPECT_EQ(slurp(path("ex.txt")), slurp(std::string(LJCHECK_FIXTURES) + "/homework.txt"));
  // Asked for a reading, it says nothing of it.
  spit(path("hw.txt"), "rho = {AD, AC}\nAD -> AC\n");
  r = import({"--names", path("hw.txt"), path("ex.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "ljcheck-import: " + path("hw.txt") +
                       ": no schema is given: R is taken as the union of the components, AD, AC\n");
  EXPECT_EQ(slurp(path("ex.txt")), "AD\nAC\n\nAD->AC\n");

  // A name of F not in R is a warning; the file holds what F implies
  // among R's names.
  spit(path("hw.txt"), "R(A,B,C), F = {A->Q, Q->C, B->C}, rho = {AB, AC}\n");
  r = import({"--letters", path("hw.txt"), path("ex.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "ljcheck-import: " + path("hw.txt") +
                ":1:19: Q is not in R: R's dependencies are those F implies among R's names (through Q: "
                "A -> C)\n");
  EXPECT_EQ(slurp(path("ex.txt")), "A,B\nA,C\n\nB->C\nA->C\n");
  // A name of a component not in R too: no decomposition of R, each said.
  spit(path("hw.txt"), "R(A,B), F = {A->Q}, rho = {AB, BX}\n");
  r = import({"--letters", path("hw.txt"), path("ex.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "ljcheck-import: " + path("hw.txt") +
                       ":1:33: X is not in R\nljcheck-import: " + path("hw.txt") + ":1:17: Q is not in R\n");
  EXPECT_EQ(slurp(path("ex.txt")), "A,B\nB,X\n\nA->Q\n");
  // An error: its line and column, status 1, and nothing written.
  spit(path("hw.txt"), "R(A,B,C)\nrho = {AB}\n");
  spit(path("ex.txt"), "old content");
  r = import({path("hw.txt"), path("ex.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-import: " + path("hw.txt") +
                       ":1:7: C is in no component: the components are not a decomposition of R\n");
  EXPECT_EQ(slurp(path("ex.txt")), "old content");
  // A sheet: a file per exercise, its number before the extension, each
  // name said; one that cannot be read is not written, and the status is 1.
  spit(path("sheet.hw"), "1. rho = {AB, BC}, F = {A->B}.\n2. rho = {AB}, F = {A-B}\n3. R(A,B), rho = {AB}\n");
  r = import({path("sheet.hw"), path("out.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(slurp(path("out-1.txt")), "A,B\nB,C\n\nA->B\n");
  EXPECT_FALSE(std::ifstream(path("out-2.txt")).good());
  EXPECT_EQ(slurp(path("out-3.txt")), "A,B\n\n");
  EXPECT_EQ(r.err, "ljcheck-import: Exercise 1: read as letters (AB is A and B); --names reads words\n"
                   "ljcheck-import: " +
                       path("sheet.hw") +
                       ": no schema is given: R is taken as the union of the components, A, B, C\n"
                       "ljcheck-import: Exercise 1: written to '" +
                       path("out-1.txt") +
                       "'\n"
                       "ljcheck-import: " +
                       path("sheet.hw") +
                       ":2:22: cannot read '-' here: did you mean A->B?\n"
                       "ljcheck-import: Exercise 2: not written\n"
                       "ljcheck-import: Exercise 3: read as letters (AB is A and B); --names reads words\n"
                       "ljcheck-import: Exercise 3: written to '" +
                       path("out-3.txt") + "'\n");
  // Numbered as the sheet numbers them, sub-questions no exercises.
  spit(path("later.hw"),
       "Exercise 4\nR(A,B,C), F = {A->B}, rho = {AB, BC}\na) Find the keys.  b) Is it lossless?\n"
       "Exercise 7\nR(A,B,C), F = {B->C}, rho = {AB, BC}\n(a) Find the keys.\n");
  r = import({path("later.hw"), path("later.txt")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(path("later-4.txt")), "A,B\nB,C\n\nA->B\n");
  EXPECT_EQ(slurp(path("later-7.txt")), "A,B\nB,C\n\nB->C\n");
  EXPECT_FALSE(exists(path("later-1.txt")));
  r = import({path("missing.txt"), path("ex.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-import: cannot open '" + path("missing.txt") + "'\n");
  for (const std::vector<std::string> &args :
       std::vector<std::vector<std::string>>{{},
                                             {homework},
                                             {"--bogus", homework, "x"},
                                             {"--letters", "--names", homework, "x"},
                                             {"a", "b", "c"}}) {
    r = import(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: ljcheck-import"), std::string::npos);
  }
  EXPECT_EQ(import({"--help"}).status, 0);
}

TEST_F(EndToEnd, ExplainReportsUsageAndInputErrors) {
  Result help = explain({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: ljcheck-explain [--textbook] ", 0), 0u);
  // The version, as the project names it; ljcheck itself keeps its one
  // usage line for any argument count but two.
  Result version = explain({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("ljcheck-explain ") + LJCHECK_VERSION + "\n");
  Result importVersion = run({"--version"}, "ljcheck-import", 0, LJCHECK_IMPORT);
  EXPECT_EQ(importVersion.out, std::string("ljcheck-import ") + LJCHECK_VERSION + "\n");
  Result plain = run({"--version"}, "ljcheck");
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.out, "A program hasznalata: ljcheck bemenet kimenet\n");
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {}, {"--bogus", "x"}, {"a", "b"}, {"--closure"}, {"--closure", "A", "--closure", "B", "x"}}) {
    Result r = explain(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: ljcheck-explain"), std::string::npos);
  }
  mkdir(path("folder").c_str(), 0755);
  for (const std::string &input : {path("missing.txt"), path("folder")}) {
    Result r = explain({input});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ljcheck-explain: Nem tudtam megnyitni a bemeneti fajlt '" + input + "'\n");
  }
  // A closure of a name that is no column is no question to answer.
  spit(path("in.txt"), "A,B\n\nA->B\n");
  Result r = explain({"--closure", "A,Q", path("in.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ljcheck-explain: --closure: Q is not a column\n");
  // Nor is a dependency with such a name, or with no arrow.
  r = explain({"--implies", "A->Q", path("in.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-explain: --implies: Q is not a column\n");
  r = explain({"--implies", "A,B", path("in.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "ljcheck-explain: --implies: write it X->Y, each side as a component line writes it (A,B)\n");
  // An MVD needs textbook notation: the exercise file holds FDs alone.
  r = explain({"--implies", "A->>B", path("in.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "ljcheck-explain: --implies: a multivalued dependency needs textbook notation (--homework): "
            "the exercise file holds functional dependencies alone\n");
  spit(path("mvd.hw"), "R(A,B,C), F = {A ->> B}, rho = {AB, AC}\n");
  r = explain({"--homework", "--implies", "A->>Q", path("mvd.hw")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-explain: --implies: Q is not a column\n");
  // G likewise, item by item.
  r = explain({"--equivalent", "A->B; B->Q", path("in.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-explain: --equivalent: Q is not a column\n");
  r = explain({"--equivalent", "A->B; A,B", path("in.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "ljcheck-explain: --equivalent: \"A,B\" has no arrow: write G as X->Y; X->Y, each side as a "
            "component line writes it (A,B)\n");
}

TEST_F(EndToEnd, ExplainGivesTheVerdictOfLjcheck) {
  // Random lines over the bytes that mean something, so that odd lines,
  // empty names and names that are no columns all turn up.
  std::mt19937 rng(7);
  const std::string alphabet = "ABCD,,->\n\n ";
  int lossyCount = 0;
  for (int round = 0; round < 150; ++round) {
    std::string text;
    for (std::size_t n = rng() % 80; n > 0; --n)
      text += alphabet[rng() % alphabet.size()];
    spit(path("in.txt"), text);
    ASSERT_EQ(run({path("in.txt"), path("out.txt")}).status, 0);
    std::string out = slurp(path("out.txt"));
    std::size_t last = out.rfind("\r\n", out.size() - 3);
    std::string verdict = out.substr(last + 2, out.size() - last - 4);
    Result r = explain({path("in.txt")});
    ASSERT_EQ(r.status, 0) << text;
    // Shown for a UTF-8 terminal, with the byte of the output file named.
    std::string shown = verdict.substr(0, verdict.size() - 8) + "\xC3\xA9gmentes";
    // Spaces and line ends alone ask nothing: no verdict of the listing's own.
    if (text.find_first_not_of(" \n") == std::string::npos)
      EXPECT_EQ(r.out,
                "Nothing to check: the input holds nothing but spaces and line ends (ljcheck writes \"" +
                    shown + "\" for it).\n");
    else
      EXPECT_NE(r.out.find("\nVerdict: " + shown + "   (in the output file, \xC3\xA9 is the byte 0xE9)\n"),
                std::string::npos)
          << testing::PrintToString(text);
    lossyCount += verdict == lossy;
  }
  EXPECT_GT(lossyCount, 10);
  EXPECT_LT(lossyCount, 140);
}

} // namespace

namespace {

Result grade(const std::vector<std::string> &args) { return run(args, "ljcheck-grade", 0, LJCHECK_GRADE); }

// Every occurrence of `what` in `s` taken out.
std::string without(std::string s, const std::string &what) {
  for (std::size_t at; (at = s.find(what)) != std::string::npos;)
    s.erase(at, what.size());
  return s;
}

TEST_F(EndToEnd, GradeMarksAFolderOfSheetsARowEachAndWritesTheEvidence) {
  // A right sheet, a wrong one, one with unreadable lines, an empty one,
  // and answers as the document's JSON.
  const std::string fixtures = std::string(LJCHECK_FIXTURES) + "/grade/";
  std::vector<std::string> args = {"--feedback", dir, fixtures + "exercise.hw"};
  for (const char *sheet : {"right.txt", "wrong.txt", "unreadable.txt", "empty.txt", "answers.json"})
    args.push_back(fixtures + sheet);
  Result r = grade(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(without(r.out, fixtures), slurp(fixtures + "grade.csv"));
  EXPECT_EQ(without(r.err, fixtures), slurp(fixtures + "grade.err"));
  for (const char *sheet : {"right.txt", "wrong.txt", "unreadable.txt", "empty.txt", "answers.json"})
    EXPECT_EQ(without(slurp(path(std::string(sheet) + ".txt")), fixtures),
              slurp(fixtures + "feedback/" + sheet + ".txt"))
        << sheet;

  // Every sheet read: status 0. An exercise file serves as well as a
  // homework, its one-letter names read as letters.
  spit(path("ex.txt"), "A,B,C\nC,D,E\n\nA->B\nB,C->E\nE,D->A\n");
  r = grade({path("ex.txt"), fixtures + "right.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(without(r.out, fixtures),
            "file,lossless,preserved,keys,R,component 1,component 2,cover,3NF,BCNF,closure,right\n"
            "right.txt,right,right,right,right,right,right,right,right,right,right,10\n");
  // With MVDs, 4NF is asked: lossless by the chase with both kinds, and a
  // 4NF decomposition with a part not in 4NF named with its MVD.
  spit(path("mvd.hw"), "R(A,B,C,D), F = {A -> B, A ->> C}, rho = {AB, AC, AD}\n");
  spit(path("mvd.txt"), "lossless: yes\nR1: 4NF\nR: BCNF\n4NF: AB, ACD\n");
  r = grade({"--feedback", path("mvd-marks"), path("mvd.hw"), path("mvd.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      without(r.out, dir + "/"),
      "file,lossless,preserved,keys,R,component 1,component 2,component 3,cover,3NF,BCNF,4NF,closure,right\n"
      "mvd.txt,right,not given,not given,wrong,right,not given,not given,not given,not given,not given,"
      "wrong,not given,2\n");
  const std::string marks = slurp(path("mvd-marks/mvd.txt.txt"));
  EXPECT_NE(
      marks.find("4NF: wrong (line 4)\n  - component 2 {A, C, D} is not in 4NF: {A} ->> {C} holds in it, "
                 "and its left side is no superkey of it\n"),
      std::string::npos)
      << marks;
  // Without MVDs, a 4NF decomposition is a BCNF one, and said so.
  spit(path("nomvd.txt"), "4NF: AB, BC\n");
  r = grade({path("ex.txt"), path("nomvd.txt")});
  EXPECT_NE(r.err.find("the exercise gives no multivalued dependency"), std::string::npos) << r.err;
  // A file name a spreadsheet would split is quoted.
  spit(path("a,\"b\".txt"), "lossless: no\n");
  r = grade({path("ex.txt"), path("a,\"b\".txt")});
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
            "\"" + path("a,\"\"b\"\".txt") +
                "\",right,not given,not given,not given,not given,not given,not given,not given,"
                "not given,not given,1\n");

  // Usage, and an exercise that cannot be read or marked: status 2.
  EXPECT_EQ(grade({fixtures + "exercise.hw"}).status, 2);
  EXPECT_EQ(grade({"--frobnicate", fixtures + "exercise.hw", fixtures + "right.txt"}).status, 2);
  r = grade({path("missing.hw"), fixtures + "right.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-grade: cannot open '" + path("missing.hw") + "'\n");
  spit(path("two.hw"), "1. R(A,B), F = {A->B}, rho = {AB}\n2. R(A,B), F = {B->A}, rho = {AB}\n");
  r = grade({path("two.hw"), fixtures + "right.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "ljcheck-grade: " + path("two.hw") +
                " holds 2 exercises: give a file of one (ljcheck-import writes one file per exercise)\n");
  // The feedback folder is made when it is not there.
  r = grade({"--feedback", path("new/marks"), path("ex.txt"), fixtures + "right.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-grade: cannot make the folder '" + path("new/marks") + "'\n");
  r = grade({"--feedback", path("marks"), path("ex.txt"), fixtures + "right.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(exists(path("marks/right.txt.txt")));
  // Marks that cannot be written out are said, with status 1, never a success.
  const int full = system(("'" + std::string(LJCHECK_GRADE) + "' '" + path("ex.txt") + "' '" + fixtures +
                           "right.txt' >/dev/full 2>'" + path("full.err") + "'")
                              .c_str());
  EXPECT_EQ(WEXITSTATUS(full), 1);
  EXPECT_EQ(slurp(path("full.err")), "ljcheck-grade: cannot write the marks to standard output\n");
  // A sheet that cannot be opened is a row of answers not given: status 1.
  r = grade({path("ex.txt"), path("nosheet.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-grade: cannot read '" + path("nosheet.txt") + "'\n");
}

// Textbook notation that the homework reader refuses is refused alike by
// every way in that reads notation, with the same messages: nothing
// written, no verdict, no marks; never read as an exercise file instead,
// unless that is asked for. Read as an exercise file, as ljcheck reads
// every file, the listing says first that it looks like notation.
TEST_F(EndToEnd, AStudentsAnswerQuotedInASheetIsMarkedByTheGraderAndTheExplanation) {
  // Three exercises: a right answer quoted over two lines, a wrong one in
  // sentences, and one that quotes nothing.
  const std::string sheet = std::string(LJCHECK_FIXTURES) + "/quoted.hw";
  Result r = grade({"--feedback", dir, sheet});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "exercise,right,answered,asked,marks\n"
            "1,6,6,11,lossless: right; preserved: right; keys: right; component 1: right; component 2: "
            "right; component 3: right\n"
            "2,0,2,10,lossless: wrong; keys: wrong\n");
  EXPECT_EQ(
      without(slurp(path("exercise-2.txt")), std::string(LJCHECK_FIXTURES) + "/"),
      "The answer quoted in Exercise 2 of quoted.hw, marked\n"
      "lossless: wrong (line 1)\n"
      "  - the chase ends with no row all distinguished (a): the decomposition is not lossless; a "
      "counterexample: r(A, B, C, D, E) = {(a, a, a, b14, b15), (b21, b22, a, a, a)} satisfies F, and the "
      "join of its projections holds (a, a, a, a, a), which r lacks\n"
      "preserved: not given\nkeys: wrong (line 1)\n  - the key {B, C, D} is missing\n"
      "  - the key {C, D, E} is missing\nR: not given\ncomponent 1: not given\ncomponent 2: not given\n"
      "cover: not given\n3NF: not given\nBCNF: not given\nclosure: not given\n"
      "right: 0 of 2 answered (the exercise asks 10)\n");
  EXPECT_FALSE(exists(path("exercise-3.txt")));
  // The explanation marks each quote after its exercise.
  Result e = explain({"--homework", sheet});
  EXPECT_EQ(e.status, 0);
  EXPECT_NE(e.out.find("The answer quoted at 4:1, marked (its lines counted from the quote's first):\n"
                       "lossless: right (line 1)\npreserved: right (line 1)\n"),
            std::string::npos);
  EXPECT_NE(
      e.out.find(":8:23: a student's answer is quoted here: it is no part of the exercise, and is marked "
                 "as an answer sheet\n"),
      std::string::npos);
  // Two exercises of one label: a feedback file each.
  spit(path("twice.hw"), "1. R(A,B), F = {A->B}, rho = {AB}: \"lossless: yes\"\n"
                         "1. R(A,B), F = {A->B}, rho = {A, B}: \"lossless: yes\"\n");
  r = grade({"--feedback", path("twice"), path("twice.hw")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(exists(path("twice/exercise-1.txt")));
  EXPECT_TRUE(exists(path("twice/exercise-1-2.txt")));
  // A sheet that quotes nothing, alone, is a usage error.
  spit(path("plain.hw"), "R(A,B), F = {A->B}, rho = {AB}\n");
  r = grade({path("plain.hw")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ljcheck-grade: " + path("plain.hw") +
                       " quotes no student's answer to mark: give the exercise, then the answer sheets\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(EndToEnd, UnreadableNotationIsRefusedAlikeByEveryWayIn) {
  const std::string deep =
      "R(A,B), F = {A->B}, rho = {" + std::string(30000, '(') + "AB" + std::string(30000, ')') + "}\n";
  struct Case {
    const char *text;
    std::vector<std::string> says; // each error, after the file's name
  };
  const Case cases[] = {
      {"R(A,B,C,D,E), F = {A\u2192BC, CD\u2192E, B\u2192D, E\u2192A}, \u03C1 = {ABC, ADE}\n"
       "\"lossless: yes; preserved: no\n",
       {":2:1: '\"' opens a quote that no quote mark closes: close the student's answer with one, and it is "
        "marked as an answer sheet"}},
      {"R(A,B,C), F = {A\u2192B}, \u03C1 = {AB, BC} @@\n",
       {":1:35: cannot read '@' here: leave it out (a name is letters, digits, _ and ')",
        ":1:36: cannot read '@' here: leave it out (a name is letters, digits, _ and ')"}},
      {"R(A,B,C), F = {A\u2192B}, \u03C1 = {AB, BC} |\n",
       {":1:35: cannot read '|' here: leave it out (a name is letters, digits, _ and ')"}},
      {"R(A,B,C), F = {A\u2192B, \u03C1 = {AB, BC}\n",
       {":1:15: '{' has no bracket to match it: close it with '}'"}},
      // 30,000 brackets inside each other, which a reader that follows
      // them level by level would die of.
      {deep.c_str(), {":1:59: '(' opens a bracket inside 32 others: no exercise nests them so deep"}},
  };
  spit(path("sheet.txt"), "lossless: yes\npreserved: no\n");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const std::string hw = path("exercise.hw");
    spit(hw, c.text);
    auto said = [&](const std::string &program) {
      std::string s;
      for (const std::string &line : c.says)
        s += program + ": " + hw + line + "\n";
      return s;
    };
    Result imported = run({hw, path("out.txt")}, "ljcheck-import", 0, LJCHECK_IMPORT);
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, said("ljcheck-import"));
    EXPECT_FALSE(exists(path("out.txt")));
    Result explained = explain({"--homework", hw});
    EXPECT_EQ(explained.status, 1);
    EXPECT_EQ(explained.err, said("ljcheck-explain"));
    EXPECT_EQ(explained.out, "Not checked: the exercise could not be read (see the errors).\n");
    Result graded = grade({"--feedback", path("marks"), hw, path("sheet.txt")});
    EXPECT_EQ(graded.status, 2);
    EXPECT_EQ(graded.out, "");
    EXPECT_EQ(graded.err, said("ljcheck-grade") + "ljcheck-grade: " + hw +
                              " is read as textbook notation and cannot be marked against; --exercise-file "
                              "reads it as an exercise file\n");
    EXPECT_FALSE(exists(path("marks")));
    // As an exercise file, asked for: marked, and explained as ljcheck reads it.
    EXPECT_EQ(grade({"--exercise-file", hw, path("sheet.txt")}).status, 0);
    EXPECT_EQ(
        explain({hw}).out.rfind("The input looks like textbook notation; it is read here as an exercise "
                                "file, as ljcheck\nreads it. ljcheck-explain --homework reads it as "
                                "textbook notation.\n\n",
                                0),
        0u);
  }
  // An exercise file does not say so; --exercise-file goes with neither
  // reading of letters.
  spit(path("ex.txt"), "A,B,C\nC,D,E\n\nA->B\n");
  EXPECT_EQ(explain({path("ex.txt")}).out.find("textbook notation;"), std::string::npos);
  EXPECT_EQ(grade({"--exercise-file", "--letters", path("ex.txt"), path("sheet.txt")}).status, 2);
}

// The CSV quotes a field that holds a comma, a quote or a line end, each
// alone or together, and only then; every sheet of one name gets a
// feedback file of its own, numbered from 2 in the order given.
TEST_F(EndToEnd, GradeQuotesWhatASpreadsheetWouldSplitAndNamesEachFeedbackFileOnce) {
  spit(path("ex.txt"), "A,B,C\nC,D,E\n\nA->B\nB,C->E\nE,D->A\n");
  struct Case {
    std::string name, field; // the field as the CSV writes the sheet's name
  };
  const Case cases[] = {
      {"plain.txt", "plain.txt"},     {"a,b.txt", "\"a,b.txt\""},
      {"a\"b.txt", "\"a\"\"b.txt\""}, {"a\nb.txt", "\"a\nb.txt\""},
      {"a\rb.txt", "\"a\rb.txt\""},   {"a,\"\r\nb\".txt", "\"a,\"\"\r\nb\"\".txt\""},
      {"a b;c'.txt", "a b;c'.txt"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    spit(path(c.name), "lossless: no\n");
    Result r = grade({path("ex.txt"), path(c.name)});
    EXPECT_EQ(r.status, 0);
    const std::string field = c.field[0] == '"' ? "\"" + path(c.field.substr(1)) : path(c.field);
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
              field + ",right,not given,not given,not given,not given,not given,not given,not given,not "
                      "given,not given,1\n");
  }

  // A name a spreadsheet would take for a formula, given as it stands
  // (one that starts with - is an option): behind a quote mark.
  const std::pair<std::string, std::string> formulas[] = {
      {"=HYPERLINK(1).txt", "'=HYPERLINK(1).txt"},
      {"+1.txt", "'+1.txt"},
      {"@SUM.txt", "'@SUM.txt"},
      {"\tx.txt", "'\tx.txt"},
      {"\rx.txt", "\"'\rx.txt\""},
      {"=a,b.txt", "\"'=a,b.txt\""},
      {"a=b.txt", "a=b.txt"},
  };
  for (const auto &[name, field] : formulas) {
    SCOPED_TRACE(name);
    spit(path(name), "lossless: no\n");
    Result r = run({path("ex.txt"), name}, "ljcheck-grade", 0, LJCHECK_GRADE, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
              field + ",right,not given,not given,not given,not given,not given,not given,not given,not "
                      "given,not given,1\n");
  }

  // One, two, three and four sheets of one name, and one whose own name is
  // what a clash would be numbered.
  for (std::size_t count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    const std::string marks = path("marks" + std::to_string(count));
    std::vector<std::string> args = {"--feedback", marks, path("ex.txt")};
    for (std::size_t k = 1; k <= count; ++k) {
      const std::string folder = path("d" + std::to_string(k));
      mkdir(folder.c_str(), 0755);
      spit(folder + "/s.txt", k % 2 ? "lossless: no\n" : "lossless: yes\n");
      args.push_back(folder + "/s.txt");
    }
    Result r = grade(args);
    EXPECT_EQ(r.status, 0);
    for (std::size_t k = 1; k <= count; ++k) {
      const std::string file = marks + "/s.txt" + (k == 1 ? "" : "-" + std::to_string(k)) + ".txt";
      EXPECT_EQ(slurp(file).rfind("Answers of " + path("d" + std::to_string(k)) + "/s.txt, marked", 0), 0u)
          << file;
    }
    EXPECT_FALSE(exists(marks + "/s.txt-" + std::to_string(count + 1) + ".txt"));
  }
  spit(path("d2/s.txt-2"), "lossless: no\n");
  Result r = grade(
      {"--feedback", path("clash"), path("ex.txt"), path("d1/s.txt"), path("d2/s.txt-2"), path("d3/s.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(slurp(path("clash/s.txt-2.txt")).rfind("Answers of " + path("d2/s.txt-2") + ",", 0), 0u);
  EXPECT_EQ(slurp(path("clash/s.txt-3.txt")).rfind("Answers of " + path("d3/s.txt") + ",", 0), 0u);
}

// Feedback into the answers' own folder: a sheet is never written over,
// nor a file a link there leads to.
TEST_F(EndToEnd, FeedbackNeverWritesOverASheetNorThroughALink) {
  spit(path("lossless.txt"), "A,B\nB,C\n\nB->C\n");
  const std::string answers = path("answers");
  mkdir(answers.c_str(), 0755);
  spit(answers + "/bob", "lossless: no\n");
  spit(answers + "/bob.txt", "lossless: yes\n");
  spit(answers + "/carol", "lossless: no\n");
  spit(path("outside.txt"), "theirs");
  ASSERT_EQ(symlink(path("outside.txt").c_str(), (answers + "/carol.txt").c_str()), 0);
  Result r = grade({"--feedback", answers, path("lossless.txt"), answers + "/bob", answers + "/bob.txt",
                    answers + "/carol"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-grade: '" + answers +
                       "/bob.txt' is not written: it is a file being marked (give --feedback a folder of its "
                       "own)\n");
  EXPECT_NE(r.out.find(answers + "/bob.txt,right,"), std::string::npos) << r.out;
  EXPECT_EQ(slurp(answers + "/bob.txt"), "lossless: yes\n");
  EXPECT_EQ(slurp(answers + "/bob.txt.txt").rfind("Answers of " + answers + "/bob.txt,", 0), 0u);
  EXPECT_EQ(slurp(path("outside.txt")), "theirs");
  struct stat info;
  ASSERT_EQ(lstat((answers + "/carol.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(slurp(answers + "/carol.txt").rfind("Answers of " + answers + "/carol,", 0), 0u);
}

} // namespace

namespace {

Result exercises(const std::vector<std::string> &args) {
  return run(args, "ljcheck-exercises", 0, LJCHECK_EXERCISES);
}

TEST_F(EndToEnd, ExercisesWritesEachExerciseWithItsAnswerKeyAndAQuiz) {
  const std::string fixtures = std::string(LJCHECK_FIXTURES) + "/exercises/";
  struct Order {
    const char *fixture;
    std::vector<std::string> args;
    int count;
  };
  for (const Order &o :
       {Order{"letters", {"--seed", "7", "--count", "2", "--names", "4", "--latex"}, 2},
        Order{"mvd", {"--seed", "5", "--count", "2", "--names", "4", "--mvd", "--latex"}, 2},
        Order{
            "words", {"--seed", "3", "--words", "--names", "4", "--no-decomposition", "--form", "3NF"}, 1}}) {
    SCOPED_TRACE(o.fixture);
    const std::string out = path(o.fixture);
    std::vector<std::string> args = o.args;
    args.insert(args.end(), {"--out", out});
    Result r = exercises(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    for (int i = 1; i <= o.count; ++i) {
      const std::string hw = "/exercise-" + std::to_string(i) + ".hw";
      EXPECT_EQ(slurp(out + hw), slurp(fixtures + o.fixture + hw));
      // The answer key is the document ljcheck-explain gives the exercise.
      Result doc = run({"--json", "--homework", out + hw}, "ljcheck-explain", 0, LJCHECK_EXPLAIN);
      EXPECT_EQ(doc.status, 0);
      EXPECT_EQ(slurp(out + "/answers-" + std::to_string(i) + ".json"), doc.out);
    }
    EXPECT_FALSE(exists(out + "/exercise-" + std::to_string(o.count + 1) + ".hw"));
    // A link to the page for each, the exercise in its fragment.
    std::istringstream links(slurp(out + "/links.txt"));
    int n = 0;
    for (std::string link; std::getline(links, link); ++n)
      EXPECT_EQ(link.rfind("ljcheck.html#exercise=R(", 0), 0u) << link;
    EXPECT_EQ(n, o.count);
    EXPECT_EQ(slurp(out + "/quiz.xml"), slurp(fixtures + o.fixture + "/quiz.xml"));

    // The solution sheet, with --latex, compiles where there is a TeX.
    if (o.count == 2) {
      EXPECT_EQ(slurp(out + "/solutions.tex"), slurp(fixtures + o.fixture + "/solutions.tex"));
      if (!std::string(LJCHECK_PDFLATEX).empty()) {
        Result tex = run(
            {"-interaction=nonstopmode", "-halt-on-error", "-output-directory", out, out + "/solutions.tex"},
            "pdflatex", 0, LJCHECK_PDFLATEX);
        EXPECT_EQ(tex.status, 0) << tex.out;
        EXPECT_EQ(tex.out.find("Overfull"), std::string::npos) << tex.out;
        EXPECT_TRUE(exists(out + "/solutions.pdf"));
        // One exercise a page, none running onto the next.
        EXPECT_NE(slurp(out + "/solutions.log").find("(" + std::to_string(o.count) + " pages"),
                  std::string::npos);
      }
    } else {
      EXPECT_FALSE(exists(out + "/solutions.tex"));
    }

    // The quiz parses; each question but a short answer has exactly one
    // right answer, and a short answer only right ones (its forms).
    if (std::string(LJCHECK_XMLLINT).empty())
      continue;
    auto xpath = [&](const std::string &expression) {
      return run({"--xpath", expression, out + "/quiz.xml"}, "xmllint", 0, LJCHECK_XMLLINT);
    };
    EXPECT_EQ(run({"--noout", out + "/quiz.xml"}, "xmllint", 0, LJCHECK_XMLLINT).status, 0);
    // Against the schema of the question format, every type written.
    Result valid =
        run({"--noout", "--schema", std::string(LJCHECK_FIXTURES) + "/moodle-quiz.xsd", out + "/quiz.xml"},
            "xmllint", 0, LJCHECK_XMLLINT);
    EXPECT_EQ(valid.status, 0) << valid.err;
    // A category of whole exercises, one question each, with every part;
    // and one of the separate questions.
    EXPECT_EQ(xpath("count(//question[@type='cloze'])").out, std::to_string(o.count) + "\n");
    EXPECT_EQ(xpath("count(//question[@type='cloze'][contains(questiontext/text, '{1:SHORTANSWER:=')])").out,
              std::to_string(o.count) + "\n");
    EXPECT_EQ(xpath("count(//question[@type='category'][contains(category/text, '/whole exercises')])").out,
              std::to_string(o.count) + "\n");
    EXPECT_EQ(xpath("count(//question[not(@type='category' or @type='cloze' or "
                    "@type='shortanswer')][count(answer[@fraction='100'])!=1])")
                  .out,
              "0\n");
    EXPECT_EQ(xpath("count(//question[@type='shortanswer'][count(answer[@fraction!='100'])!=0 or "
                    "count(answer)=0])")
                  .out,
              "0\n");
    EXPECT_EQ(xpath("count(//question[@type='truefalse'][penalty!='1'])").out, "0\n");
    EXPECT_EQ(xpath("count(//question[@type='category'])").out, std::to_string(2 * o.count) + "\n");
    if (o.count == 2) {
      EXPECT_EQ(xpath("count(//question[@type='truefalse'])").out, "4\n");
      EXPECT_EQ(xpath("count(//question[@type='shortanswer'])").out, "2\n");
    }
  }

  // What cannot exist, or contradicts itself: a reason and status 1.
  struct Refused {
    std::vector<std::string> args;
    const char *reason;
  };
  for (const Refused &c :
       {Refused{{"--names", "1", "--lossy"}, "--lossy needs at least 2 names"},
        Refused{{"--names", "2", "--form", "2NF"}, "--form 2NF needs at least 4 names"},
        Refused{{"--lossless", "--lossy"}, "--lossless and --lossy exclude each other"},
        Refused{{"--names", "3", "--mvd", "--lossy"}, "--mvd with --lossy needs at least 4 names"},
        Refused{{"--no-decomposition", "--preserving"},
                "--no-decomposition and --preserving exclude each other"}}) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", path("refused")});
    Result r = exercises(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("ljcheck-exercises: ") + c.reason + "\n");
    EXPECT_FALSE(exists(path("refused")));
  }
  // Usage errors: status 2.
  for (const std::vector<std::string> &args : {std::vector<std::string>{"--count", "2"},
                                               {"--form", "4NF", "--out", path("x")},
                                               {"--count", "two", "--out", path("x")},
                                               {"--frobnicate", "--out", path("x")},
                                               {"--names", "27", "--out", path("x")},
                                               {"--names", "1000", "--words", "--out", path("x")}})
    EXPECT_EQ(exercises(args).status, 2);
  Result r = exercises({"--names", "27", "--out", path("x")});
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
            "ljcheck-exercises: --names takes a whole number up to 25 (with --words, up to 26), not '27'");
  EXPECT_FALSE(exists(path("x")));
  // The folder is made with the folders it is in; one under a file cannot be.
  r = exercises({"--count", "1", "--out", path("new/sub/ex")});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(exists(path("new/sub/ex/exercise-1.hw")));
  spit(path("afile"), "x");
  r = exercises({"--out", path("afile/sub")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-exercises: cannot make the folder '" + path("afile/sub") + "'\n");
}

// A class from setting to gradebook: an exercise per student of a roster,
// and one grade run marking each sheet against its own student's exercise.
// Each student hands in the answer key of their exercise, but two hand in
// each other's; one sheet belongs to nobody, and a student hands in none.
TEST_F(EndToEnd, ExercisesFromATeachersOwnGiveTheSameOutputs) {
  // A sheet in textbook notation, and an exercise file whose names need
  // every escape of XML and LaTeX, which notation cannot write.
  spit(path("own.hw"), "1. R(A,B,C,D), F = {A->B, B->C}, rho = {AB, BCD}\n"
                       "2. R(SSN, Name, Dept), F = {SSN -> Name}, rho = {(SSN, Name), (SSN, Dept)}\n");
  const std::string odd = "S&N,N<a>me,D]]>e,P\\a,%x,#y,$z,{w},_u,^v,~t\nS&N,P\\a\n\n"
                          "S&N->N<a>me,D]]>e,%x,#y,$z,{w},_u,^v,~t\n";
  spit(path("odd.txt"), odd);
  Result r = exercises({"--from", path("own.hw"), "--latex", "--out", path("own")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(path("own/exercise-1.hw")),
            "R(A,B,C,D)\nF = {A \u2192 B, B \u2192 C}\n\u03C1 = {AB, BCD}\n");
  EXPECT_EQ(slurp(path("own/exercise-2.hw")),
            "R(SSN, Name, Dept)\nF = {SSN \u2192 Name}\n\u03C1 = {(SSN, Name), (SSN, Dept)}\n");
  // The answer key is what ljcheck-explain gives the file written.
  Result doc =
      run({"--json", "--homework", path("own/exercise-2.hw")}, "ljcheck-explain", 0, LJCHECK_EXPLAIN);
  EXPECT_EQ(slurp(path("own/answers-2.json")), doc.out);
  // Looks like notation, so asked for as an exercise file: kept as it is.
  r = exercises({"--from", path("odd.txt"), "--exercise-file", "--latex", "--out", path("odd")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(path("odd/exercise-1.txt")), odd);
  Result key = run({"--json", path("odd/exercise-1.txt")}, "ljcheck-explain", 0, LJCHECK_EXPLAIN);
  EXPECT_EQ(slurp(path("odd/answers-1.json")), key.out);
  EXPECT_EQ(slurp(path("odd/links.txt")).find("&input=file\n") != std::string::npos, true);
  const std::string quiz = slurp(path("odd/quiz.xml"));
  EXPECT_EQ(quiz.find("N<a>me"), std::string::npos);
  EXPECT_NE(quiz.find("N&lt;a&gt;me"), std::string::npos);
  if (!std::string(LJCHECK_XMLLINT).empty()) {
    Result valid =
        run({"--noout", "--schema", std::string(LJCHECK_FIXTURES) + "/moodle-quiz.xsd", path("odd/quiz.xml")},
            "xmllint", 0, LJCHECK_XMLLINT);
    EXPECT_EQ(valid.status, 0) << valid.err;
  }
  if (!std::string(LJCHECK_PDFLATEX).empty()) {
    Result tex = run({"-interaction=nonstopmode", "-halt-on-error", "-output-directory", path("odd"),
                      path("odd/solutions.tex")},
                     "pdflatex", 0, LJCHECK_PDFLATEX);
    EXPECT_EQ(tex.status, 0) << tex.out;
  }
  // Read as notation it cannot be read: said, nothing written.
  r = exercises({"--from", path("odd.txt"), "--out", path("none")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(path("odd.txt") + ":1:2: cannot read '&' here"), std::string::npos);
  EXPECT_FALSE(exists(path("none")));
  // --from makes nothing: the options that order exercises are refused.
  r = exercises({"--from", path("own.hw"), "--count", "3", "--out", path("none")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--from writes the exercises given"), std::string::npos);
}

TEST_F(EndToEnd, AClassFromRosterToOneGradebookCsv) {
  std::string roster;
  for (int i = 1; i <= 40; ++i)
    roster += "s" + std::to_string(1000 + i) + "\n";
  spit(path("roster.txt"), roster + "\n  \n");
  Result r = exercises({"--seed", "11", "--students", path("roster.txt"), "--out", path("week")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string csv = "student,exercise\n";
  for (int i = 1; i <= 40; ++i)
    csv += "s" + std::to_string(1000 + i) + ",exercise-" + std::to_string(i) + ".hw\n";
  EXPECT_EQ(slurp(path("week/class.csv")), csv);
  mkdir(path("in").c_str(), 0755);
  std::vector<std::string> args = {"--class", path("week/class.csv")};
  for (int i = 1; i <= 40; ++i) {
    const int from = i == 3 ? 4 : i == 4 ? 3 : i;
    const std::string sheet = path("in/s" + std::to_string(1000 + i) + ".json");
    spit(sheet, slurp(path("week/answers-" + std::to_string(from) + ".json")));
    args.push_back(sheet);
  }
  r = grade(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = 0; at < r.out.size();) {
    const std::size_t end = r.out.find('\n', at);
    std::vector<std::string> row;
    std::string line = r.out.substr(at, end - at);
    for (std::size_t c = 0; c <= line.size();) {
      const std::size_t comma = std::min(line.find(',', c), line.size());
      row.push_back(line.substr(c, comma - c));
      c = comma + 1;
    }
    rows.push_back(row);
    at = end + 1;
  }
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(rows[0][0], "student");
  EXPECT_EQ(rows[0][2], "lossless");
  EXPECT_EQ(rows[0].back(), "asked");
  const std::size_t keys = 4;
  ASSERT_EQ(rows[0][keys], "keys");
  for (int i = 1; i <= 40; ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string> &row = rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row[0], "s" + std::to_string(1000 + i));
    EXPECT_EQ(row[1], "exercise-" + std::to_string(i) + ".hw");
    if (i == 3 || i == 4)
      continue;
    EXPECT_EQ(row[2], "1");
    EXPECT_EQ(row[keys], "1");
  }
  // The swapped sheets are marked against their own students' exercises.
  EXPECT_TRUE(rows[3] != rows[4]);
  EXPECT_TRUE(rows[3][keys] == "0" || rows[3][2] == "0") << r.out;
  // A sheet of nobody in the class, and a student with none.
  spit(path("in/stranger.txt"), "lossless: no\n");
  args.erase(args.begin() + 2);
  args.push_back(path("in/stranger.txt"));
  r = grade(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ljcheck-grade: " + path("in/stranger.txt") + ": 'stranger' is no student of " +
                       path("week/class.csv") + "\nljcheck-grade: s1001 has no sheet\n");
  // A "student:" line names whose sheet it is, whatever its file's name.
  spit(path("in/mine.txt"), "student: s1001\nlossless: yes\n");
  args.push_back(path("in/mine.txt"));
  r = grade(args);
  EXPECT_EQ(r.err, "ljcheck-grade: " + path("in/stranger.txt") + ": 'stranger' is no student of " +
                       path("week/class.csv") + "\n");
  // Feedback is a file per student in the folder, whatever the id: one
  // that reads as a path leads nowhere else.
  mkdir(path("odd").c_str(), 0755);
  spit(path("odd/roster.txt"), "../escape\nplain\n");
  ASSERT_EQ(exercises({"--students", path("odd/roster.txt"), "--out", path("odd/set")}).status, 0);
  spit(path("odd/a.txt"), "student: ../escape\nlossless: no\n");
  r = grade({"--feedback", path("odd/fb"), "--class", path("odd/set/class.csv"), path("odd/a.txt")});
  EXPECT_EQ(r.err, "ljcheck-grade: plain has no sheet\n");
  EXPECT_TRUE(exists(path("odd/fb/_.._escape.txt")));
  EXPECT_FALSE(exists(path("odd/escape.txt")));
  // A file that is no class file is refused.
  EXPECT_EQ(grade({"--class", path("roster.txt"), path("in/mine.txt")}).status, 2);
}

// "--" ends the options: a file whose name starts with "-" is a file, as
// typed in its own folder.
TEST_F(EndToEnd, TwoDashesEndTheOptions) {
  spit(path("-ex.txt"), "A,B\nB,C\n\nB->C\n");
  spit(path("-sheet.txt"), "lossless: yes\n");
  const std::string here = path("");
  Result r = run({"--", "-ex.txt"}, "ljcheck-explain", 0, LJCHECK_EXPLAIN, here);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("lossless"), std::string::npos) << r.out;
  EXPECT_EQ(run({"-ex.txt"}, "ljcheck-explain", 0, LJCHECK_EXPLAIN, here).status, 2);
  EXPECT_EQ(run({"--", "-ex.txt", "x"}, "ljcheck-explain", 0, LJCHECK_EXPLAIN, here).status, 2);
  r = run({"--", "-ex.txt", "-sheet.txt"}, "ljcheck-grade", 0, LJCHECK_GRADE, here);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1, 17), "'-sheet.txt,right");
  spit(path("-hw.txt"), "R(A,B,C), F = {B->C}, rho = {AB, BC}\n");
  r = run({"--", "-hw.txt", "-out.txt"}, "ljcheck-import", 0, LJCHECK_IMPORT, here);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(path("-out.txt")), "A,B\nB,C\n\nB->C\n");
  EXPECT_EQ(run({"--", "-hw.txt", "a", "b"}, "ljcheck-import", 0, LJCHECK_IMPORT, here).status, 2);
  // The homework read is never written over, by any name it is reached by.
  r = run({"--", "-hw.txt", "./-hw.txt"}, "ljcheck-import", 0, LJCHECK_IMPORT, here);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.err.find("ljcheck-import: './-hw.txt' is the homework being read: give the exercise file another "
                 "name\n"),
      std::string::npos)
      << r.err;
  EXPECT_EQ(slurp(path("-hw.txt")), "R(A,B,C), F = {B->C}, rho = {AB, BC}\n");
}

} // namespace

namespace {

// A heading as a link names it: lowercase, spaces as "-", other marks left
// out (GitHub's rule).
std::string anchorOf(const std::string &heading) {
  std::string a;
  for (unsigned char c : heading) {
    if (c >= 'A' && c <= 'Z')
      a += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c >= 0x80)
      a += static_cast<char>(c);
    else if (c == ' ')
      a += '-';
  }
  return a;
}

// Every relative link of the README and of docs/ leads to a file, and to a
// heading of it where it names one.
TEST_F(EndToEnd, EveryRelativeLinkOfTheDocumentationLeadsSomewhere) {
  const std::string root = std::string(LJCHECK_FIXTURES) + "/../..";
  std::size_t checked = 0;
  // From the README and the changelog, every page they lead to in turn: a
  // manual no link reaches is lost to its reader too.
  std::vector<std::string> files;
  for (const char *start : {"/README.md", "/CHANGELOG.md"}) {
    char whole[PATH_MAX];
    ASSERT_NE(realpath((root + start).c_str(), whole), nullptr) << start;
    files.push_back(whole);
  }
  std::set<std::string> seen(files.begin(), files.end());
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string file = files[k];
    const std::string text = slurp(file);
    ASSERT_FALSE(text.empty()) << file;
    const std::string dir = file.substr(0, file.rfind('/'));
    for (std::size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
      const std::size_t end = text.find(')', at);
      std::string target = text.substr(at + 2, end - at - 2);
      if (target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0)
        continue;
      SCOPED_TRACE(file + ": " + target);
      std::string anchor;
      if (std::size_t hash = target.find('#'); hash != std::string::npos) {
        anchor = target.substr(hash + 1);
        target.resize(hash);
      }
      const std::string path = target.empty() ? file : dir + "/" + target;
      struct stat info;
      ASSERT_EQ(stat(path.c_str(), &info), 0) << "no such file";
      ++checked;
      // One name for each file, however the links reach it.
      char whole[PATH_MAX];
      const std::string real = realpath(path.c_str(), whole) ? whole : path;
      if (real.size() > 3 && real.compare(real.size() - 3, 3, ".md") == 0 && seen.insert(real).second)
        files.push_back(real);
      if (anchor.empty())
        continue;
      std::istringstream lines(slurp(path));
      bool found = false;
      for (std::string line; std::getline(lines, line) && !found;)
        if (line.rfind("#", 0) == 0)
          found = anchorOf(line.substr(line.find_first_not_of('#'))) == "-" + anchor ||
                  anchorOf(line.substr(line.find_first_not_of("# "))) == anchor;
      EXPECT_TRUE(found) << "no heading #" << anchor;
    }
  }
  EXPECT_GT(checked, 20u);
  // Each manual of docs/ is reached.
  for (const char *doc : {"exercise-file", "explain", "notation", "grading", "exercises", "page", "json",
                          "install", "performance", "hacking"})
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [&](const std::string &f) {
                              return f.find(std::string("/docs/") + doc + ".md") != std::string::npos;
                            }),
              1)
        << doc;
}

// Each "$ command" of an example, with the output shown after it.
using Shown = std::vector<std::pair<std::string, std::string>>;

// Runs each command in `work`, beside the examples, with the built programs
// first on the path: each must end well and print what is shown.
void expectShown(const std::string &work, const Shown &shown) {
  const std::string root = std::string(LJCHECK_FIXTURES) + "/../..";
  const std::string bin = std::string(LJCHECK_BINARY).substr(0, std::string(LJCHECK_BINARY).rfind('/'));
  ASSERT_EQ(symlink((root + "/examples").c_str(), (work + "/examples").c_str()), 0);
  for (const auto &[command, output] : shown) {
    SCOPED_TRACE(command);
    Result r = run({"-c", "PATH='" + bin + "':\"$PATH\"; " + command}, "sh", 0, "/bin/sh", work);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, output);
  }
}

// The README's example, each "$ command" run where the examples are, its
// output as shown.
TEST_F(EndToEnd, TheReadmesExampleGivesWhatItShows) {
  const std::string root = std::string(LJCHECK_FIXTURES) + "/../..";
  std::istringstream readme(slurp(root + "/README.md"));
  Shown shown;
  // Whether the line is a command's output: after a "$ " in the block.
  bool inBlock = false, ofCommand = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("```", 0) == 0) {
      inBlock = !inBlock;
      ofCommand = false;
      continue;
    }
    if (!inBlock)
      continue;
    if (line.rfind("$ ", 0) == 0) {
      shown.push_back({line.substr(2), ""});
      ofCommand = true;
    } else if (ofCommand) {
      shown.back().second += line + "\n";
    }
  }
  ASSERT_GE(shown.size(), 3u);
  expectShown(dir, shown);
}

} // namespace

namespace {

// Each manual page's example, each "$ command" run where the examples are,
// its output as shown.
TEST_F(EndToEnd, EachManualPagesExampleGivesWhatItShows) {
  const std::string root = std::string(LJCHECK_FIXTURES) + "/../..";
  auto roff = [](std::string s) {
    const std::pair<const char *, const char *> escapes[] = {{"\\-", "-"},        {"\\(aq", "'"},
                                                             {"\\(dq", "\""},     {"\\(->", "\u2192"},
                                                             {"\\(*r", "\u03C1"}, {"\\e", "\\"}};
    for (const auto &[from, to] : escapes)
      for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += std::string(to).size())
        s.replace(at, std::string(from).size(), to);
    return s;
  };
  for (const char *page :
       {"ljcheck", "ljcheck-explain", "ljcheck-import", "ljcheck-grade", "ljcheck-exercises"}) {
    SCOPED_TRACE(page);
    const std::string work = path(page);
    ASSERT_EQ(mkdir(work.c_str(), 0755), 0);
    std::istringstream text(slurp(root + "/man/" + page + ".1.in"));
    Shown shown;
    bool inExample = false, inBlock = false, ofCommand = false;
    for (std::string line; std::getline(text, line);) {
      if (line.rfind(".SH", 0) == 0)
        inExample = line == ".SH EXAMPLE";
      else if (line == ".nf" || line == ".fi")
        inBlock = line == ".nf", ofCommand = false;
      else if (inExample && inBlock && line.rfind("$ ", 0) == 0)
        shown.push_back({roff(line.substr(2)), ""}), ofCommand = true;
      else if (inExample && inBlock && ofCommand)
        shown.back().second += roff(line) + "\n";
    }
    ASSERT_FALSE(shown.empty());
    expectShown(work, shown);
  }
}

} // namespace
