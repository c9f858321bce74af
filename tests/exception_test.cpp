/*
 * Checks the text an Exception streams out, byte for byte, and that the stream is flushed once per
 * line, counted in a string buffer that overrides sync.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "exception.h"

namespace {

std::string report(const Exception &e) {
  std::ostringstream out;
  out << e;
  return out.str();
}

TEST(Exception, ReportIsFourLinesWithTheFieldsAsBytes) {
  // The explicit length 6 carries the last reason through its NUL byte; built from the plain
  // literal, the string would end at z.
  const std::pair<Exception, std::string> cases[] = {
      {{"Ellenorzo", "void kiiratas(char*)", "Nem tudtam megnyitni a kimeneti fajlt 'out.txt'"},
       "Your movement has raised an exception!\n    Class: Ellenorzo\n    Function: void kiiratas(char*)\n"
       "    Reason: Nem tudtam megnyitni a kimeneti fajlt 'out.txt'\n"},
      {{"", "", ""}, "Your movement has raised an exception!\n    Class: \n    Function: \n    Reason: \n"},
      {{"C", "f", std::string("\xE1rv\xEDz\0t", 6)},
       "Your movement has raised an exception!\n    Class: C\n    Function: f\n    Reason: " +
           std::string("\xE1rv\xEDz\0t", 6) + "\n"},
  };
  for (const auto &[e, expected] : cases)
    EXPECT_EQ(report(e), expected);
}

// Counts the flushes that reach the stream's buffer.
class FlushCounter : public std::stringbuf {
public:
  int flushes = 0;

protected:
  // std::ostream::flush, and so std::endl, ends up here through pubsync, so counting calls counts
  // flushes.
  int sync() override {
    ++flushes;
    return std::stringbuf::sync();
  }
};

TEST(Exception, EveryLineOfTheReportIsFlushedAtOnce) {
  // Each line reaches the console even when the process dies right after.
  FlushCounter buffer;
  std::ostream out(&buffer);
  Exception e("Ellenorzo", "void beolvasas(char*)", "ok");
  out << e;
  // Exact match: one flush after the whole report would give 1.
  EXPECT_EQ(buffer.flushes, 4);
  EXPECT_EQ(buffer.str().back(), '\n');
}

} // namespace
