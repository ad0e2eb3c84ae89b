#pragma once
// The five tables, each described once: its name, its tab, its columns, and
// its rules for the entry column, frames and search. The editor, search, the window and scenario-tool loop
// over `tableList()`; adding a table or a column touches the table's own file
// and its entry here.

#include "document/edit_places.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/table_view.h"

#include <array>
#include <span>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tables {

using document::TableId;

struct TableDescription {
  TableId id;
  int tab;                   // its tab's index; the tabs are in this list's order
  std::string_view name;     // "DataForm"
  std::string_view caption;  // its tab's caption, "Unit Editor"
  std::span<const Column> (*columns)();  // its columns, each described once, shown or not
  int fixedCols;
  int unitIdCol;
  std::optional<int> entryCol;  // a cell whose selection shows the row's unit; none: edit scripts leave it alone
  bool (*frame)(const TableView& grid, int col, int row);  // red frames; nullptr: none
  std::array<int, 2> findColumns;                // searched by Find, in this order
  std::optional<int> replaceCol;                 // the names Replace changes; none: Replace is off
  std::optional<int> unitTypeCol;
  int namingCols = 0;  // the first columns, up to the unit's name: kept in view while the table scrolls sideways
};

const std::array<TableDescription, 5>& tableList();
const TableDescription& describe(TableId id);
// The table on tab `tab`, or nothing for the printable text's tab.
const TableDescription* tableOnTab(int tab);

}  // namespace tables
