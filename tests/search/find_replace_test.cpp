#include "search/find_replace.h"
#include "tables/table_fixtures.h"

#include "platform/path_resolve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace search;

namespace {

TEST(FindReplace, MatchingFoldsOnlyTheAsciiLetters) {
  EXPECT_TRUE(matches("1st Guards Rgt", "guard"));
  EXPECT_TRUE(matches("abc", "ABC"));
  EXPECT_FALSE(matches("\xc9tat", "\xe9tat"));  // accented letters compared unchanged
  EXPECT_FALSE(matches("anything", ""));
  EXPECT_EQ(replaceFirst("Rgt of Rgt", "rgt", "Regiment"), "Regiment of Rgt");
  EXPECT_EQ(replaceFirst("1st Guards Rgt", "RGT", "Regiment"), "1st Guards Regiment");
}

// One searcher over many cells finds what folding both texts and a plain
// find would find: needles with repeated letters test the skip table, cells
// past 16 and 32 bytes the blocks and the block read back from the end, and
// the bytes next to 'A' and 'Z' the folding.
TEST(FindReplace, OneSearchOverManyCellsAgreesWithAPlainFind) {
  auto folded = [](std::string text) {
    for (char& c : text) c = platform::foldAscii(c);
    return text;
  };
  const char alphabet[] = {'a', 'A', 'b', 'B', 'r', 'g', 't', ' ', 'z', 'Z', '@', '[', '`', '{', '\xc9', '\xe9'};
  std::uint32_t state = 7;
  std::vector<std::string> cells;
  for (int i = 0; i < 4000; ++i) {
    std::string cell;
    for (int n = static_cast<int>(i % 53); n > 0; --n) {
      state = state * 1103515245u + 12345u;
      cell += alphabet[(state >> 16) % sizeof alphabet];
    }
    cells.push_back(cell);
  }
  for (const char* needle : {"a", "ab", "aab", "aba", "bab", "Rgt", "t a", "abab", "gg", "Z@", "[z", "\xc9", "ba ab",
                             "abababababababab", "a b a b a b a b a b"}) {
    const FoldedSearch search(needle);
    for (const std::string& cell : cells) {
      const std::size_t expected = folded(cell).find(folded(needle));
      EXPECT_EQ(search.in(cell), expected) << '"' << cell << "\" \"" << needle << '"';
    }
    // The needle at every place of a text, and the text ending in it.
    for (std::size_t at = 0; at < 40; ++at) {
      std::string upper(needle);
      for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      const std::string cell = std::string(at, '-') + upper + std::string(at % 3, '-');
      EXPECT_EQ(search.in(cell), at) << '"' << cell << "\" \"" << needle << '"';
    }
  }
}

TEST(FindReplace, FindNextContinuesBelowAndNeverWraps) {
  tables_test::TextTable table({"", "", "Unit Name"}, {{"", "", "Alpha"}, {"", "", "unit beta"}, {"", "", "Unit gamma"}});
  const tables::TableView& grid = table;
  SearchState state;
  takeSearchText(state, "unit");
  EXPECT_EQ(findNext(grid, {2}, state), 2);  // the heading "Unit Name" is never tested
  EXPECT_EQ(findNext(grid, {2}, state), 3);
  EXPECT_EQ(findNext(grid, {2}, state), 0);
  EXPECT_EQ(state.searchRow, grid.rowCount());
  takeSearchText(state, "unit");
  EXPECT_EQ(findNext(grid, {2}, state), 0);  // the same text: still at the end
  takeSearchText(state, "UNIT");             // another text restarts
  EXPECT_EQ(findNext(grid, {2}, state), 2);
}

TEST(FindReplace, ColumnsPerTab) {
  EXPECT_EQ(findColumns(0), (std::vector<int>{10, 2}));
  EXPECT_EQ(findColumns(4), (std::vector<int>{2, 3}));
  EXPECT_TRUE(findColumns(5).empty());
  EXPECT_EQ(replaceColumn(1), 3);
  EXPECT_EQ(replaceColumn(2), -1);
}

}  // namespace
