/*
 * Checks that bajtSorrend gives the indexes of the names in byte order, by comparing it with a
 * plain std::sort of the same indexes. Both tests build owned strings first and then views into
 * them, so the strings must stay unchanged while the views are in use. Names must also be
 * distinct, as equal ones have no single right order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "nevrendezes.h"

namespace {

std::vector<std::int32_t> order(const Vektor<std::string_view> &names) {
  Vektor<std::int32_t> o = bajtSorrend(names);
  return {o.begin(), o.end()};
}

// The order a plain sort of the names gives.
std::vector<std::int32_t> plainOrder(const Vektor<std::string_view> &names) {
  std::vector<std::int32_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes, not names: for "B", "A" the result is 1, 0.
  std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)];
  });
  return order;
}

TEST(NameSort, PlainByteOrder) {
  const std::vector<std::string> fixed = {"a",
                                          "B",
                                          "AB",
                                          "A",
                                          "",
                                          "z",
                                          "\xC9x",
                                          std::string("A\0", 2),
                                          "A\x01",
                                          "ABCDEFGH",
                                          "ABCDEFG",
                                          "ABCDEFGHI",
                                          "ABCDEFGH\xFF",
                                          std::string("ABCDEFGH\0", 9)};
  Vektor<std::string_view> names(fixed.begin(), fixed.end());
  EXPECT_EQ(order(names), plainOrder(names));
}

TEST(NameSort, AgreesWithAPlainSortOnRandomNames) {
  // Below and above the count where the radix sort takes over; names that
  // share their first 8 bytes and more; every byte value, NUL and 0xFF
  // among them; lengths on both sides of 8 and 16.
  std::mt19937 rng(1312);
  // The literal is split because \x01 would otherwise take the A as a further hex digit; the
  // length 10 keeps the leading NUL.
  const std::string alphabet = std::string("\0\x01"
                                           "AZaz\x7F\x80\xC9\xFF",
                                           10);
  for (std::size_t count : {1u, 2u, 50u, 255u, 256u, 257u, 3000u}) {
    // Odd rounds use the shared prefix; rounds 0 and 1 draw from the alphabet, 2 and 3 from all
    // byte values.
    for (int round = 0; round < 4; ++round) {
      std::vector<std::string> owned;
      const std::string prefix = round % 2 ? "SharedPrefix" : "";
      for (std::size_t i = 0; i < count; ++i) {
        // About two names in three get 0 to 12 bytes of the prefix; the + 1 also keeps the modulus
        // from being zero when the prefix is empty.
        std::string name = rng() % 3 ? prefix.substr(0, rng() % (prefix.size() + 1)) : "";
        for (std::size_t n = rng() % 18; n > 0; --n)
          name += round < 2 ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
        owned.push_back(name);
      }
      // Removing duplicates can leave fewer than count names, hence names.size() in the trace. The
      // shuffle then undoes the sorting, or the expected order would be just 0, 1, 2 and so on.
      std::sort(owned.begin(), owned.end());
      owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
      std::shuffle(owned.begin(), owned.end(), rng);
      Vektor<std::string_view> names(owned.begin(), owned.end());
      SCOPED_TRACE(testing::Message() << names.size() << " names, round " << round);
      ASSERT_EQ(order(names), plainOrder(names));
    }
  }
}

} // namespace
