#include "oob/oob_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The token rule read plainly: the runs between single blanks.
std::vector<std::string_view> runsBetweenBlanks(std::string_view text) {
  std::vector<std::string_view> runs;
  std::size_t begin = 0;
  for (std::size_t blank; (blank = text.find(' ', begin)) != std::string_view::npos; begin = blank + 1)
    runs.push_back(text.substr(begin, blank - begin));
  runs.push_back(text.substr(begin));
  return runs;
}

// Blanks are found sixteen characters at a time: lines of every length up
// to five chunks, with blanks at chunk edges, in runs, and next to bytes
// above 127, must give the same tokens as the plain rule, whatever order the
// tokens are asked for in.
TEST(OobLine, TokensMatchThePlainRuleAcrossChunkEdges) {
  const char alphabet[] = {' ', ' ', 'x', '\xA0', '\t', '.'};
  std::uint32_t state = 12345;
  for (std::size_t length = 0; length <= 80; ++length) {
    for (int trial = 0; trial < 6; ++trial) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        text += alphabet[(state >> 16) % sizeof alphabet];
      }
      const std::vector<std::string_view> runs = runsBetweenBlanks(text);
      auto expected = [&](std::size_t n) {
        return n <= runs.size() ? runs[n - 1].substr(0, oob::oobTokenLength) : std::string_view{};
      };
      const oob::OobLine forward(text), backward(text);
      for (std::size_t n = 1; n <= 20; ++n) EXPECT_EQ(forward.token(n), expected(n)) << '"' << text << "\" " << n;
      for (std::size_t n = 20; n >= 1; --n) EXPECT_EQ(backward.token(n), expected(n)) << '"' << text << "\" " << n;
    }
  }
}

}  // namespace
