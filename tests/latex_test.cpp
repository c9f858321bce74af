#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions.h"
#include "gyartas.h"
#include "latex.h"

namespace {

// Each character that TeX would read as markup, alone and all together,
// written so that it prints; the rest as it is.
TEST(SolutionSheet, EachSpecialCharacterPrintsAsItIs) {
  struct Case {
    const char *text, *written;
  };
  Akadaly akadaly;
  std::vector<Gyartott> made = gyartas(Megrendeles{}, akadaly);
  ASSERT_EQ(made.size(), 1u);
  Analysed a(made[0]);
  const Case tex[] = {
      {"\\", "\\textbackslash{}"},
      {"{", "\\{"},
      {"}", "\\}"},
      {"$", "\\$"},
      {"&", "\\&"},
      {"#", "\\#"},
      {"%", "\\%"},
      {"_", "\\_"},
      {"^", "\\^{}"},
      {"~", "\\~{}"},
      {"Feladat 1 (\xC3\xA9): a-b", "Feladat 1 (\xC3\xA9): a-b"},
      {"\\{$&#%_^~}", "\\textbackslash{}\\{\\$\\&\\#\\%\\_\\^{}\\~{}\\}"},
  };
  for (const Case &c : tex)
    EXPECT_EQ(latexFeladat(a.f, c.text).rfind(std::string("\\section*{") + c.written + "}\n", 0), 0u)
        << c.text;
}

} // namespace
