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

TEST(Exception, CopyIsIndependent) {
  Exception original("Ellenorzo", "void beolvasas(char*)", "ok");
  std::string before = report(original);
  {
    Exception copy(original);
    EXPECT_EQ(report(copy), before);
    copy.reason = "changed";
  }
  EXPECT_EQ(report(original), before);
}

} // namespace
