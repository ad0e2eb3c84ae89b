#include "search/find_replace.h"

#include <gtest/gtest.h>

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

tables::StringGrid gridWith(const std::vector<std::string>& names) {
  tables::StringGrid grid;
  grid.setColCount(3);
  grid.setCell(2, 0, "Unit Name");
  for (std::size_t i = 0; i < names.size(); ++i) grid.setCell(2, static_cast<int>(i) + 1, names[i]);
  grid.setRowCount(static_cast<int>(names.size()) + 1);
  return grid;
}

TEST(FindReplace, FindNextContinuesBelowAndNeverWraps) {
  auto grid = gridWith({"Alpha", "unit beta", "Unit gamma"});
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
