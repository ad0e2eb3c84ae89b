#include "platform/speed_hints.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The fast form answers as the plain one for every byte against every folded
// byte, each byte at every one of the sixteen places.
TEST(SpeedHints, FoldedCompareAgreesWithThePlainForm) {
  for (int target = 0; target < 256; ++target) {
    const char folded = static_cast<char>(target);
    for (int first = 0; first < 256; first += 16) {
      std::array<char, 16> block{};
      for (int k = 0; k < 16; ++k) block[static_cast<std::size_t>(k)] = static_cast<char>(first + k);
      for (int turn = 0; turn < 16; ++turn) {
        ASSERT_EQ(platform::foldedEquals16(block.data(), folded), platform::foldedEquals16Plain(block.data(), folded))
            << "target " << target << " block from " << first << " turned " << turn;
        std::array<char, 16> turned{};
        for (std::size_t k = 0; k < 16; ++k) turned[k] = block[(k + 1) % 16];
        block = turned;
      }
    }
  }
  const char mixed[] = "aAzZ@[`{\xc9\xe9 1gG-Qq";
  EXPECT_EQ(platform::foldedEquals16Plain(mixed, 'a'), 0b11u);
  EXPECT_EQ(platform::foldedEquals16Plain(mixed, 'z'), 0b1100u);
  EXPECT_EQ(platform::foldedEquals16Plain(mixed, '@'), 0b10000u);
  EXPECT_EQ(platform::foldedEquals16Plain(mixed, '\xe9'), 1u << 9);
}

}  // namespace
