// Splices made at once, in place or into a copy, give what replacing each
// stretch alone gives, from the last to the first.

#include "oob/text_splice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using oob::TextSplice;

std::string oneByOne(std::string text, const std::vector<TextSplice>& splices) {
  for (auto it = splices.rbegin(); it != splices.rend(); ++it) text.replace(it->at, it->length, it->with);
  return text;
}

TEST(TextSplice, MakesEverySpliceAsIfOneByOne) {
  const std::string text = "line one\nline two\nline three\nline four\n";
  struct Case {
    const char* why;
    std::vector<TextSplice> splices;
  } cases[] = {
      {"each longer", {{0, 8, "line one!"}, {9, 8, "line two!!"}, {29, 9, "line four?"}}},
      {"each shorter", {{0, 8, "one"}, {18, 10, "three"}, {29, 9, ""}}},
      {"the same lengths", {{5, 3, "ONE"}, {14, 3, "TWO"}}},
      {"longer, then shorter than the text", {{0, 8, "line one, much longer"}, {9, 29, "x"}}},
      {"shorter, then longer", {{0, 8, "1"}, {18, 10, "line three and a good deal more"}}},
      {"at the very end", {{38, 1, "\n\n"}}},
      {"shorter, then back to the same size", {{0, 8, "one"}, {9, 8, "line two plus"}}},
  };
  for (const Case& c : cases) {
    for (std::size_t room : {std::size_t{0}, std::size_t{100}}) {  // in place when the text has room to grow
      std::string spliced = text;
      spliced.reserve(text.size() + room);
      oob::spliceText(spliced, c.splices);
      EXPECT_EQ(spliced, oneByOne(text, c.splices)) << c.why << ", room " << room;
    }
  }
  std::string grown = "ab";
  oob::spliceText(grown, {{0, 1, "AAAA"}, {1, 1, "BBBB"}});
  EXPECT_EQ(grown, "AAAABBBB");
}

}  // namespace
