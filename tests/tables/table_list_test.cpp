#include "tables/table_list.h"

#include <gtest/gtest.h>

#include <optional>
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

    const tables::TableView grid(table.columns(), table.fixedCols, nullptr);
    EXPECT_GT(grid.colCount(), table.fixedCols);
    auto exists = [&grid](int col) { return grid.column(col) != nullptr; };
    EXPECT_TRUE(exists(table.unitIdCol));
    for (int col : table.findColumns) EXPECT_TRUE(exists(col)) << col;
    for (std::optional<int> col : {table.entryCol, table.replaceCol, table.unitTypeCol})
      if (col) {
        EXPECT_TRUE(exists(*col) && grid.colWidth(*col) > 0) << *col;
      }
    // Entering makes the entry column current, and a fixed column never is.
    if (table.entryCol) {
      EXPECT_GE(*table.entryCol, table.fixedCols);
    }
    ++index;
  }
  EXPECT_EQ(tables::tableOnTab(index), nullptr);  // the printable text's tab holds no table
  EXPECT_EQ(tables::tableOnTab(-1), nullptr);
}

}  // namespace
