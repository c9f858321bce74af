#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "fake_fs.h"
#include "files.h"
#include "textmode.h"
#include "threads.h"

namespace {

TEST(TextMode, ReadingDropsOnlyACrDirectlyBeforeALf) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"A\r\nB\r\n", "A\nB\n"},
      {"A\rB\r", "A\rB\r"},
      {"\r\r\n\r", "\r\n\r"},
      {"\n\r\n\n", "\n\n\n"},
      {std::string("\0\r\n\x1A\xE9", 5), std::string("\0\n\x1A\xE9", 4)},
  };
  for (const auto &[in, expected] : cases) {
    Bajtok bytes(in.begin(), in.end());
    dropCrBeforeLf(bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  }
}

TEST(TextMode, WritingStoresEveryLfAsCrLf) {
  // Long enough to cross the writer's buffer several times.
  std::string big;
  for (int i = 0; i < 300000; ++i)
    big += i % 7 ? "x" : "\n";
  std::string bigExpected = crlf(big);
  // Gaps between LFs of 0 to 130 bytes put LFs at every place of the
  // writer's 64-byte blocks, and pieces longer than a block between them.
  std::string gaps;
  for (int i = 0; i < 2000; ++i)
    gaps += std::string(static_cast<std::size_t>(i * 37 % 131), static_cast<char>('a' + i % 26)) + "\n";
  const std::pair<std::string, std::string> cases[] = {
      {std::string(300, '\n'), crlf(std::string(300, '\n'))},
      {gaps, crlf(gaps)},
      {"", ""},
      {"A\n\n", "A\r\n\r\n"},
      {"A\r\n", "A\r\r\n"},
      {std::string("\0\x1A\xE9\r", 4), std::string("\0\x1A\xE9\r", 4)},
      {std::string(3u << 20, 'a') + "\n", std::string(3u << 20, 'a') + "\r\n"},
      {big, bigExpected},
  };
  for (const auto &[in, expected] : cases) {
    FakeFileSystem fs;
    auto out = fs.create("out");
    TextWriter writer(*out);
    // In two pieces, split inside the text, as the writer is called.
    writer.write(std::string_view(in).substr(0, in.size() / 2));
    writer.write(std::string_view(in).substr(in.size() / 2));
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(fs.files["out"], expected);
  }
}

TEST(TextMode, WriteAndCloseFailuresAreReported) {
  // The earlier file stays as it was.
  FakeFileSystem fs;
  fs.files["out"] = "earlier";
  fs.writeLimit = 10;
  auto out = fs.create("out");
  TextWriter writer(*out);
  writer.write(std::string(5u << 20, 'a'));
  EXPECT_FALSE(writer.close());
  EXPECT_EQ(fs.files["out"], "earlier");

  FakeFileSystem closing;
  closing.closeFails = true;
  auto out2 = closing.create("out");
  TextWriter writer2(*out2);
  writer2.write("A\n");
  EXPECT_FALSE(writer2.close());
}

TEST(RealFiles, ReadAllGivesEveryByteOfSmallAndLargeFiles) {
  // Sizes around those read in two halves at once, odd and even, and no
  // byte repeats at a short distance, so that a piece read twice or put in
  // the wrong place shows.
  char pattern[] = "/tmp/ljcheck-read-XXXXXX";
  int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  close(fd);
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4097}, (std::size_t{8} << 20) - 1,
                           std::size_t{8} << 20, (std::size_t{9} << 20) + 12345}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::ofstream(pattern, std::ios::binary) << bytes;
    Bajtok read;
    ASSERT_EQ(realFileSystem().readAll(pattern, read), FileSystem::Status::ok);
    EXPECT_TRUE(std::string(read.begin(), read.end()) == bytes);
    EXPECT_GE(read.capacity() - read.size(), FileSystem::readSlack);
  }
  unlink(pattern);
}

// A file in memory that can change size between the size taken at the open
// and the reads, and fail on demand. It counts its calls, so that a reader
// that keeps calling after the end shows instead of hanging.
class ChangingFile : public ReadableFile {
public:
  explicit ChangingFile(std::string content) : content(std::move(content)) {}
  long long read(char *to, std::size_t n) override {
    long long got = readAt(to, n, position);
    if (got > 0)
      position += static_cast<std::size_t>(got);
    return got;
  }
  long long readAt(char *to, std::size_t n, std::size_t offset) override {
    if (++calls > 10000)
      return -1;
    if (offset >= content.size())
      return 0;
    // Short reads, as a pipe or a signal may give.
    n = std::min({n, content.size() - offset, piece});
    std::memcpy(to, content.data() + offset, n);
    return static_cast<long long>(n);
  }
  bool seek(std::size_t offset) override {
    position = offset;
    return true;
  }
  std::string content;
  std::size_t piece = SIZE_MAX;
  std::size_t position = 0;
  std::atomic<int> calls{0};
};

// A folder of its own under /tmp, removed with what is in it.
struct Folder {
  std::string path;
  Folder() {
    char pattern[] = "/tmp/ljcheck-write-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~Folder() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string operator/(const std::string &name) const { return path + "/" + name; }
  std::string read(const std::string &name) const {
    std::ifstream in(*this / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::string &name, const std::string &bytes) const {
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }
  std::size_t entries() const {
    std::size_t n = 0;
    for (const auto &e : std::filesystem::directory_iterator(path)) {
      (void)e;
      ++n;
    }
    return n;
  }
};

TEST(RealFiles, AFileIsReplacedOnlyWhenWholeAndKeepsItsPermissions) {
  Folder d;
  FileSystem &fs = realFileSystem();
  d.write("out", "earlier");
  chmod((d / "out").c_str(), 0640);
  // Ended before it was whole (as a failed write ends it): the earlier
  // file as it was, and nothing left beside it.
  {
    auto out = fs.create((d / "out").c_str());
    ASSERT_TRUE(out);
    ASSERT_TRUE(out->write("new", 3));
    EXPECT_EQ(d.read("out"), "earlier");
  }
  EXPECT_EQ(d.read("out"), "earlier");
  EXPECT_EQ(d.entries(), 1u);
  ASSERT_TRUE(fajlbaIr(fs, d / "out", "new"));
  EXPECT_EQ(d.read("out"), "new");
  struct stat info;
  ASSERT_EQ(stat((d / "out").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(d.entries(), 1u);
  // A new file gets the permissions any new file gets.
  const mode_t mask = umask(022);
  ASSERT_TRUE(fajlbaIr(fs, d / "fresh", "x"));
  umask(mask);
  ASSERT_EQ(stat((d / "fresh").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  // A device is written as it is.
  EXPECT_TRUE(fajlbaIr(fs, "/dev/null", "nothing"));
}

TEST(RealFiles, ALinkNamedByTheUserIsWrittenThroughAndOneInAFolderIsReplaced) {
  Folder d, elsewhere;
  FileSystem &fs = realFileSystem();
  elsewhere.write("target", "theirs");
  ASSERT_EQ(symlink((elsewhere / "target").c_str(), (d / "link").c_str()), 0);
  ASSERT_TRUE(fajlbaIr(fs, d / "link", "through", FileSystem::Link::follow));
  EXPECT_EQ(elsewhere.read("target"), "through");
  struct stat info;
  ASSERT_EQ(lstat((d / "link").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(elsewhere.entries(), 1u);
  ASSERT_TRUE(fajlbaIr(fs, d / "link", "own", FileSystem::Link::replace));
  EXPECT_EQ(elsewhere.read("target"), "through");
  ASSERT_EQ(lstat((d / "link").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(d.read("link"), "own");
}

// A set of files (name, bytes) written as a run writes its own: false,
// with the name that failed, when one could not be written.
bool fajlokbaIr(FileSystem &lemez, const std::vector<std::pair<std::string, std::string>> &fajlok,
                FileSystem::Link link, std::string &hibas) {
  FajlCsomag csomag(lemez, link);
  for (const auto &[nev, szoveg] : fajlok)
    if (!csomag.ir(nev, szoveg))
      break;
  const bool jo = csomag.hibas.empty() && csomag.helyere();
  hibas = csomag.hibas;
  return jo;
}

TEST(RealFiles, ASetOfFilesIsPutInPlaceOnlyWhenEveryOneIsWhole) {
  Folder d;
  FakeFileSystem fake;
  fake.files = {{"a", "old a"}, {"b", "old b"}};
  const std::vector<std::pair<std::string, std::string>> set = {{"a", "new a"}, {"b", "new b"}, {"c", "c"}};
  std::string failed;
  // The disk full in the last file: none of the set is put in place.
  fake.writeLimit = 4;
  EXPECT_FALSE(fajlokbaIr(fake, set, FileSystem::Link::replace, failed));
  EXPECT_EQ(failed, "a");
  fake.writeLimit = -1;
  // A name that cannot be made, last: the earlier set stays.
  auto withBad = set;
  withBad.push_back({"", "x"});
  EXPECT_FALSE(fajlokbaIr(fake, withBad, FileSystem::Link::replace, failed));
  EXPECT_EQ(failed, "");
  EXPECT_EQ(fake.files, (std::map<std::string, std::string>{{"a", "old a"}, {"b", "old b"}}));
  ASSERT_TRUE(fajlokbaIr(fake, set, FileSystem::Link::replace, failed));
  EXPECT_EQ(fake.files, (std::map<std::string, std::string>{{"a", "new a"}, {"b", "new b"}, {"c", "c"}}));
  // In pieces, two files open at once, as a quiz is written beside the
  // exercises: a write that fails in one leaves the whole earlier set.
  {
    FakeFileSystem pieces;
    pieces.files = {{"quiz", "old quiz"}};
    pieces.writeLimit = 6;
    FajlCsomag csomag(pieces, FileSystem::Link::replace);
    const std::size_t quiz = csomag.nyit("quiz");
    EXPECT_TRUE(csomag.hozzair(quiz, "<q>"));
    EXPECT_TRUE(csomag.ir("ex-1", "ex 1"));
    EXPECT_FALSE(csomag.hozzair(quiz, "<q></q>"));
    EXPECT_FALSE(csomag.ir("ex-2", "ex 2"));
    EXPECT_FALSE(csomag.zar(quiz));
    EXPECT_FALSE(csomag.helyere());
    EXPECT_EQ(csomag.hibas, "quiz");
    EXPECT_EQ(pieces.files, (std::map<std::string, std::string>{{"quiz", "old quiz"}}));
    pieces.writeLimit = -1;
    FajlCsomag whole(pieces, FileSystem::Link::replace);
    const std::size_t q = whole.nyit("quiz");
    EXPECT_TRUE(whole.hozzair(q, "<q>") && whole.ir("ex-1", "ex 1") && whole.hozzair(q, "</q>") &&
                whole.zar(q));
    EXPECT_TRUE(whole.helyere());
    EXPECT_EQ(pieces.files, (std::map<std::string, std::string>{{"quiz", "<q></q>"}, {"ex-1", "ex 1"}}));
  }
  // A rename that fails: the file stays as it was, and a set that fails
  // to be put in place says which file.
  {
    FakeFileSystem renames;
    renames.files = {{"out", "earlier"}};
    renames.commitsLeft = 0;
    EXPECT_FALSE(fajlbaIr(renames, "out", "new"));
    EXPECT_EQ(renames.files.at("out"), "earlier");
    renames.commitsLeft = 1;
    std::string which;
    EXPECT_FALSE(fajlokbaIr(renames, {{"a", "1"}, {"out", "2"}}, FileSystem::Link::replace, which));
    EXPECT_EQ(which, "out");
    EXPECT_EQ(renames.files.at("out"), "earlier");
  }
  // On disk: a name in a folder that is not there fails the set.
  d.write("a", "old a");
  std::vector<std::pair<std::string, std::string>> real = {{d / "a", "new a"}, {d / "no/such", "x"}};
  EXPECT_FALSE(fajlokbaIr(realFileSystem(), real, FileSystem::Link::replace, failed));
  EXPECT_EQ(failed, d / "no/such");
  EXPECT_EQ(d.read("a"), "old a");
  EXPECT_EQ(d.entries(), 1u);
}

TEST(ReadWhole, AFileThatShrinksOrGrowsWhileReadIsReadAsItIsThen) {
  // The size taken at the open against the bytes there when read, around
  // the size read in two halves (16 bytes here) and in pieces of any size.
  struct Case {
    std::size_t expected, actual;
  };
  const Case cases[] = {{0, 0},   {0, 40},  {5, 5},   {15, 15}, {16, 16}, {17, 17}, {40, 40},
                        {41, 41}, {16, 0},  {40, 0},  {40, 7},  {40, 20}, {40, 21}, {40, 39},
                        {17, 16}, {16, 17}, {40, 41}, {40, 80}, {40, 500}};
  for (const Case &c : cases)
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, SIZE_MAX}) {
      SCOPED_TRACE(testing::Message()
                   << c.expected << " expected, " << c.actual << " there, pieces of " << piece);
      std::string content(c.actual, '\0');
      for (std::size_t i = 0; i < c.actual; ++i)
        content[i] = static_cast<char>('a' + i * 7 % 26);
      ChangingFile file(content);
      file.piece = piece;
      Bajtok bytes;
      ASSERT_TRUE(readWhole(file, c.expected, bytes, 16));
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
      EXPECT_GE(bytes.capacity() - bytes.size(), FileSystem::readSlack);
      // The end of the file is found by one read that gives 0, not looked
      // for again and again.
      EXPECT_LT(file.calls, 10000);
    }
}

TEST(ReadWhole, AReadErrorIsReportedAndLeavesNoBytes) {
  // Errors at the first read, after some bytes, and in a half.
  for (std::size_t size : {std::size_t{4}, std::size_t{40}}) {
    ChangingFile file(std::string(size, 'x'));
    file.piece = 3;
    file.calls = 10000 - 2;
    Bajtok bytes;
    EXPECT_FALSE(readWhole(file, size, bytes, 16));
    EXPECT_TRUE(bytes.empty());
  }
}

TEST(Threads, RunBothRunsEachOnceAndRaisesOnlyOnceBothEnded) {
  // Which of the two raise: neither, the first, the second, both; the first
  // one's exception is the one raised when both do. The second is slow, so
  // that an exception raised before it ended would leave it uncounted.
  for (int raising = 0; raising < 4; ++raising) {
    SCOPED_TRACE(raising);
    std::atomic<int> here{0}, there{0};
    auto run = [&] {
      runBoth(
          [&] {
            ++here;
            if (raising & 1)
              throw std::runtime_error("here");
          },
          [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++there;
            if (raising & 2)
              throw std::logic_error("there");
          });
    };
    if (raising == 0)
      EXPECT_NO_THROW(run());
    else if (raising & 1)
      EXPECT_THROW(run(), std::runtime_error);
    else
      EXPECT_THROW(run(), std::logic_error);
    EXPECT_EQ(here, 1);
    EXPECT_EQ(there, 1);
  }
}

} // namespace
