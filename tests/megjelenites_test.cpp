#include <gtest/gtest.h>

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
