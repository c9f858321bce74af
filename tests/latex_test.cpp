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

// A name with a character that mathematics cannot take as it is (here _
// and a letter past ASCII) is set as text in a box, its specials escaped as
// text escapes them; plain names stay as they were.
TEST(SolutionSheet, ANameThatMathematicsCannotSetIsTextInABox) {
  Lap lap = answered(
      "R(Ab_1, Xy, C\xC3\xA9), F = {Ab_1 -> Xy, Xy -> C\xC3\xA9}, rho = {(Ab_1, Xy), (Xy, C\xC3\xA9)}\n", {},
      Olvasas::tankonyvi, Importalt::Olvasat::nevek);
  ASSERT_EQ(lap.feladatok.size(), 1u);
  const std::string tex = latexFeladat(*lap.feladatok[0], "Exercise 1");
  EXPECT_NE(tex.find("\\mbox{Ab\\_1} \\to \\mathrm{Xy}"), std::string::npos) << tex;
  EXPECT_NE(tex.find("\\mbox{C\xC3\xA9}"), std::string::npos) << tex;
  EXPECT_EQ(tex.find("\\mathrm{Ab"), std::string::npos) << tex;
}

// The tableau as a student draws it: R's columns in R's order, each
// symbol numbered by its row and R's column; a side of several words in
// braces.
TEST(SolutionSheet, TheTableauFollowsRsOrderAndASideOfWordsIsInBraces) {
  Lap lap = answered("R(A,B,C,D), F = {C -> B, A -> B, B -> A}, rho = {BCD, ACD}\n", {}, Olvasas::tankonyvi);
  const std::string tex = latexFeladat(*lap.feladatok[0], "Exercise 1");
  EXPECT_NE(tex.find("$R(A,\\,B,\\,C,\\,D)$"), std::string::npos) << tex;
  EXPECT_NE(tex.find("  & $A$ & $B$ & $C$ & $D$ \\\\ \\hline\n$R_{1}$ & $b_{11}$ & $a$ & $a$ & $a$ \\\\\n"
                     "$R_{2}$ & $a$ & $b_{22}$ & $a$ & $a$"),
            std::string::npos)
      << tex;
  Lap words = answered("R(Anna, Ben, Clara), F = {Anna Ben -> Clara}, rho = {(Anna, Ben), (Ben, Clara)}\n",
                       {}, Olvasas::tankonyvi, Importalt::Olvasat::nevek);
  const std::string w = latexFeladat(*words.feladatok[0], "Exercise 2");
  EXPECT_NE(w.find("\\{\\mathrm{Anna},\\,\\mathrm{Ben}\\} \\to \\mathrm{Clara}"), std::string::npos) << w;
}

} // namespace
