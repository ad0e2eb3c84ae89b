#include "tables/table_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each table's description agrees with itself and with its place in the list:
// the editor finds a table by its id, the window by its tab.
TEST(TableList, EachTableIsDescribedOnceAndItsColumnsExist) {
  std::set<std::string_view> names, captions;
  int index = 0;
  for (const tables::TableDescription& table : tables::tableList()) {
    SCOPED_TRACE(std::string(table.name));
    EXPECT_EQ(static_cast<int>(table.id), index);
    EXPECT_EQ(table.tab, index);
    EXPECT_EQ(&tables::describe(table.id), &table);
    EXPECT_EQ(tables::tableOnTab(table.tab), &table);
    EXPECT_TRUE(names.insert(table.name).second);
    EXPECT_TRUE(captions.insert(table.caption).second);

    tables::TableView grid;
    table.layout(grid);
    EXPECT_LE(grid.colCount(), table.columnCount);  // the columns past the shown ones hold values the save writes
    auto shown = [&grid](int col) { return col >= 0 && col < grid.colCount(); };
    EXPECT_TRUE(shown(table.unitIdCol));
    for (int col : table.findColumns) EXPECT_TRUE(shown(col)) << col;
    for (std::optional<int> col : {table.entryCol, table.replaceCol, table.unitTypeCol})
      if (col) {
        EXPECT_TRUE(shown(*col) && grid.colWidth(*col) > 0) << *col;
      }
    ++index;
  }
  EXPECT_EQ(tables::tableOnTab(index), nullptr);  // the printable text's tab holds no table
  EXPECT_EQ(tables::tableOnTab(-1), nullptr);
}

}  // namespace
