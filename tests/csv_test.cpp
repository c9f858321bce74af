#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv.h"

namespace {

// Every field a roster or a sheet's name may give reads back as it was,
// a formula's guard taken off again, in a row of fields.
TEST(Csv, EachFieldReadsBackAsItWasWritten) {
  const std::vector<std::string> fields = {"s1001", "",    "a,b", "say \"hi\"", "two\nlines", "cr\r",
                                           "=1+1",  "+36", "-x",  "@home",      "\ttab",      "\xC3\xA9va"};
  std::string text;
  for (const std::string &f : fields)
    text += csvMezo(f) + "," + csvMezo("x") + "\r\n";
  const std::vector<std::vector<std::string>> rows = csvSorok(text + "\n");
  ASSERT_EQ(rows.size(), fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(rows[i], (std::vector<std::string>{fields[i], "x"})) << i;
  EXPECT_EQ(csvMezo("=1+1"), "'=1+1");
  EXPECT_EQ(csvMezo("a,b"), "\"a,b\"");
}

} // namespace
