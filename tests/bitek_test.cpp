/*
 * Checks the functions that turn a 64-byte block into a 64-bit mask, byte i giving bit i, and the
 * helpers that read such masks. Block forms are compared with byte-at-a-time forms, which are
 * themselves pinned by values worked out in the tests. Fixed seeds repeat the same random input on
 * each run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bitek.h"

namespace {

TEST(ByteBits, BlocksOfBytesBecomeBitsTheSameWithOrWithoutSse2) {
  std::mt19937 rng(20261215);
  const char alphabet[] = {',', '-', '>', '\n', 'A', '\0', '\xE9', '\r'};
  for (int round = 0; round < 2000; ++round) {
    char block[64];
    for (char &c : block)
      c = alphabet[rng() % sizeof(alphabet)];
    EXPECT_EQ((bajtBitek<',', '-', '>', '\n'>(block)), (bajtBitekEgyenkent<',', '-', '>', '\n'>(block)));
    EXPECT_EQ(bajtBitek<'\n'>(block), bajtBitekEgyenkent<'\n'>(block));
    EXPECT_EQ(bajtBitek<'\xE9'>(block), bajtBitekEgyenkent<'\xE9'>(block));
    const auto [vesszok, sorvegek, nyilak] = bajtBitekKulon<',', '\n', '>'>(block);
    EXPECT_EQ(vesszok, bajtBitekEgyenkent<','>(block));
    EXPECT_EQ(sorvegek, bajtBitekEgyenkent<'\n'>(block));
    EXPECT_EQ(nyilak, bajtBitekEgyenkent<'>'>(block));
  }
  const char *lf = "\n";
  // The LF is byte 63, so bit 63 must be set. This fixes the direction of the mask, which two
  // forms reversed alike would not show.
  std::string oneAtTheEnd = std::string(63, 'x') + lf;
  EXPECT_EQ(bajtBitekEgyenkent<'\n'>(oneAtTheEnd.data()), std::uint64_t{1} << 63);
}

TEST(ByteBits, ControlBytesEveryValueAtEveryPlace) {
  for (int b = 0; b < 256; ++b)
    for (int place = 0; place < 64; ++place) {
      char block[64];
      // The filler is capital letters, so only the byte at `place` can set a bit.
      for (int i = 0; i < 64; ++i)
        block[i] = static_cast<char>(i == place ? b : 'A' + i % 26);
      SCOPED_TRACE(b);
      const bool control = (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
      ASSERT_EQ(vezerloBitekEgyenkent(block), control ? std::uint64_t{1} << place : 0);
      ASSERT_EQ(vezerloBitek(block), vezerloBitekEgyenkent(block));
      ASSERT_EQ(vanVezerloBajt(block), control);
      ASSERT_EQ(vanMagasBajt(block), b >= 0x80);
      ASSERT_EQ(bitDb(vezerloBitek(block)), control ? 1 : 0);
    }
}

TEST(ByteBits, LowestAndHighestSetBitAndTheBitsBelow) {
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(alsoBit(std::uint64_t{1} << i), i);
    EXPECT_EQ(alsoBit(~std::uint64_t{0} << i), i);
    EXPECT_EQ(felsoBit(std::uint64_t{1} << i), i);
    EXPECT_EQ(felsoBit(~std::uint64_t{0} >> (63 - i)), i);
    EXPECT_EQ(alattaBitek(i), (std::uint64_t{1} << i) - 1);
  }
  // Outside the loop because shifting a 64-bit value by 64 is undefined, so the formula above
  // cannot give this case.
  EXPECT_EQ(alattaBitek(64), ~std::uint64_t{0});
}

TEST(ByteBits, ParityOfTheBitsUpToEachPlace) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 1000; ++round) {
    const std::uint64_t szo = rng() & rng();
    std::uint64_t vart = 0;
    bool paritas = false;
    for (int i = 0; i < 64; ++i) {
      // The parity at place i counts bit i itself: 0b10010 gives 0b01110.
      paritas ^= (szo >> i & 1) != 0;
      vart |= std::uint64_t{paritas} << i;
    }
    ASSERT_EQ(elotteParitas(szo), vart);
  }
}

} // namespace
