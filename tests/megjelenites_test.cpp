#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "megjelenites.h"

namespace {

TEST(ShownNames, EveryByteAloneAndInsideAName) {
  // Control bytes and DEL escaped, the backslash doubled; the name quoted
  // when it is empty, escaped, or holds a space, quote or separator.
  const std::string hex = "0123456789ABCDEF";
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string c(1, static_cast<char>(b));
    std::string shown = c;
    if (b == '\\')
      shown = "\\\\";
    else if (b == '\r')
      shown = "\\r";
    else if (b == '\t')
      shown = "\\t";
    else if (b < 0x20 || b == 0x7F)
      shown = std::string("\\x") + hex[b >> 4] + hex[b & 15];
    bool quoted = shown != c || b == ' ' || b == '"' || b == ',' || b == '-' || b == '>';
    if (b == '"')
      shown = "\\\"";
    EXPECT_EQ(lathato(c), b == '"' ? c : shown);
    EXPECT_EQ(megjelenit(c), quoted ? "\"" + shown + "\"" : shown);
    EXPECT_EQ(megjelenit("A" + c + "B"), quoted ? "\"A" + shown + "B\"" : "A" + shown + "B");
  }
}

TEST(ShownNames, WholeNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "\"\""},
      {"AB", "AB"},
      {"A B", "\"A B\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\x", "\"C:\\\\x\""},
      {"N\xE9v", "N\xE9v"},
      {std::string("\0", 1), "\"\\x00\""},
  };
  for (const auto &[name, shown] : cases)
    EXPECT_EQ(megjelenit(name), shown) << name;
}

TEST(ShownNames, AsEachWayOfReadingTheBytesShowsThem) {
  struct Case {
    std::string bytes;
    Kodlap k;
    std::string name, text;
  };
  // Expected values as browsers decode the bytes (U+FFFD is EF BF BD).
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      // Windows-1250: letters, and a byte it leaves undefined is a C1
      // control, escaped once decoded.
      {"\x8A\xE9", Kodlap::windows1250, "\xC5\xA0\xC3\xA9", "\xC5\xA0\xC3\xA9"},
      {"A\x81", Kodlap::windows1250, "\"A\\x81\"", "A\\x81"},
      // ISO 8859-1: byte = code point, 0x80..0x9F controls.
      {"\x85", Kodlap::latin1, "\"\\x85\"", "\\x85"},
      {"\xE9", Kodlap::latin1, "\xC3\xA9", "\xC3\xA9"},
      // UTF-8: as written, C1 controls escaped, each bad sequence one
      // U+FFFD with the byte that ended it read anew.
      {"N\xC3\xA9v", Kodlap::utf8, "N\xC3\xA9v", "N\xC3\xA9v"},
      {"\xC2\x85", Kodlap::utf8, "\"\\x85\"", "\\x85"},
      {"\xC3(", Kodlap::utf8, fffd + "(", fffd + "("},
      {"\xE2\x82"
       "A",
       Kodlap::utf8, fffd + "A", fffd + "A"},
      {"\xED\xA0\x80", Kodlap::utf8, fffd + fffd + fffd, fffd + fffd + fffd},
      {"\xF0\x9F\x98", Kodlap::utf8, fffd, fffd},
      {"\xF0\x9F\x98\x80", Kodlap::utf8, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      // As they are: bytes past ASCII pass through, as a terminal shows them.
      {"\x85", Kodlap::nyers, "\x85", "\x85"},
      {"a b\\", Kodlap::utf8, "\"a b\\\\\"", "a b\\\\"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(megjelenit(c.bytes, c.k), c.name);
    EXPECT_EQ(lathato(c.bytes, c.k), c.text);
  }
}

TEST(ShownNames, TheShortcutForPlainNamesAgreesWithTheRule) {
  // What the JSON document leaves out of its table of how names read:
  // exactly what reads as its bytes every way, on every string of up to
  // two bytes.
  std::vector<std::string> strings{""};
  for (int a = 0; a < 256; ++a) {
    strings.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; b += 7)
      strings.push_back(std::string{static_cast<char>(a), static_cast<char>(b)});
  }
  for (const std::string &s : strings) {
    bool name = true, text = true;
    for (Kodlap k : oldalKodlapjai) {
      name = name && megjelenit(s, k) == s;
      text = text && lathato(s, k) == s;
    }
    EXPECT_EQ(nevKentSima(s), name) << s;
    EXPECT_EQ(szovegKentSima(s), text) << s;
  }
}

TEST(InputEncoding, ABytePastAsciiIsFoundWhereverItFalls) {
  // ASCII is passed over 64 bytes at a time: an accent, a bad byte or a
  // sequence cut by the text's end at every place of a block.
  const std::pair<std::string, Kodolas> cases[] = {
      {"\xC3\xA9", Kodolas::utf8}, {"\xE9", Kodolas::nyolcBites}, {"\xC3", Kodolas::nyolcBites}};
  for (std::size_t hol = 0; hol < 200; ++hol) {
    EXPECT_EQ(kodolasa(std::string(hol, 'A')), Kodolas::ascii);
    for (const auto &[bajtok, kodolas] : cases) {
      std::string szoveg = std::string(hol, 'A') + bajtok;
      if (bajtok != "\xC3")
        szoveg += std::string(hol % 70, 'B');
      SCOPED_TRACE(szoveg.size());
      EXPECT_EQ(kodolasa(szoveg), kodolas);
    }
  }
}

TEST(TextbookSymbols, RowAndColumnRunTogetherOnlyWhileEachHasOneDigit) {
  struct Case {
    int c;
    Oszlop j;
    std::int32_t sorok, oszlopok;
    std::string symbol;
  };
  // Row and column counted from 1: value c is row c's own symbol.
  const Case cases[] = {
      {0, 3, 4, 4, "a"},         {2, 3, 4, 4, "b24"},   {1, 0, 4, 4, "b11"},
      {9, 8, 9, 9, "b99"},       {1, 0, 10, 9, "b1.1"}, {1, 0, 9, 10, "b1.1"},
      {10, 9, 10, 10, "b10.10"}, {0, 12, 20, 20, "a"},  {3, 11, 20, 20, "b3.12"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(tankonyviSzimbolum(c.c, c.j, c.sorok, c.oszlopok), c.symbol) << c.symbol;
}

} // namespace
