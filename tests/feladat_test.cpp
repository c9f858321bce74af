#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_fs.h"
#include "feladat.h"

namespace {

using Names = std::vector<std::string>;

Names named(const Feladat &f, const std::vector<Oszlop> &columns) {
  Names out;
  for (Oszlop o : columns)
    out.push_back(std::string(f.oszlopok[static_cast<std::size_t>(o)]));
  return out;
}

TEST(Model, ColumnsInTheOrderTheExerciseFirstListsThemAndEachComponentInByteOrder) {
  // Ties that only the order breaks: names seen again, names that sort the
  // other way; components of a good part of R (their columns found by a
  // pass over R) and small ones (by a sort).
  struct Case {
    std::string text;
    Names order;
    std::vector<Names> components;
  };
  const Case cases[] = {
      {"C,A,C\nB,A,D\n\n", {"C", "A", "B", "D"}, {{"A", "C"}, {"A", "B", "D"}}},
      {"Z\nD,C,B,A\nE,F,G,H,I,J,K,L,M,N,O,P\n\nA->Z\n",
       {"Z", "D", "C", "B", "A", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"},
       {{"Z"}, {"A", "B", "C", "D"}, {"E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"}}},
      {"b,a\n\xE9,a,b\n\n", {"b", "a", "\xE9"}, {{"a", "b"}, {"a", "b", "\xE9"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Beolvasott b(c.text);
    b.e.elokeszites();
    Feladat f = feladat(b.e);
    EXPECT_EQ(named(f, f.elsoSorrend), c.order);
    for (std::size_t i = 0; i < f.elsoSorrend.size(); ++i)
      EXPECT_EQ(f.elsoSorrendben[static_cast<std::size_t>(f.elsoSorrend[i])], static_cast<Oszlop>(i));
    ASSERT_EQ(f.komponensek.size(), c.components.size());
    for (std::size_t i = 0; i < c.components.size(); ++i)
      EXPECT_EQ(named(f, f.komponensek[i].oszlopok), c.components[i]);
  }
}

} // namespace
