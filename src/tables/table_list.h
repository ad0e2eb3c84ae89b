#pragma once
// The five tables, each described once: its name, its tab, its columns, and
// its rules for selection, the entry column, frames and search. The editor, search, the window and scenario-tool loop
// over `tableList()`; adding a table or a column touches the table's own file
// and its entry here.

#include "document/edit_places.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/table_view.h"
#include "tables/table_state.h"

#include <array>
#include <span>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tables {

using document::TableId;

// What a table's selection rule reads and changes besides the table.
struct SelectContext {
  const scenario::Scenario& scenario;
  UnitPanelState& panel;
  std::string& parentHQs;  // the chain of command shown in the header
  ReinfBoxes& reinfBoxes;
  const std::filesystem::path& currentFolder;
};

struct TableDescription {
  TableId id;
  int tab;                   // its tab's index; the tabs are in this list's order
  std::string_view name;     // "DataForm"
  std::string_view caption;  // its tab's caption, "Unit Editor"
  std::span<const Column> (*columns)();  // its columns, each described once, shown or not
  int fixedCols;
  int unitIdCol;
  std::optional<int> entryCol;  // a cell whose selection shows the row's unit; none: edit scripts leave it alone
  // Whether the current cell may move to (col, row), showing what that row shows.
  bool (*selectCell)(const TableView& grid, int col, int row, SelectContext& context);
  bool storesBoxesFirst;  // the boxes above it keep what was typed before a move
  // Moves to the entry column, if it has one; true when the cell moved.
  bool (*enter)(TableView& grid);
  bool (*frame)(const TableView& grid, int col, int row);  // red frames; nullptr: none
  std::array<int, 2> findColumns;                // searched by Find, in this order
  std::optional<int> replaceCol;                 // the names Replace changes; none: Replace is off
  std::optional<int> unitTypeCol;
};

const std::array<TableDescription, 5>& tableList();
const TableDescription& describe(TableId id);
// The table on tab `tab`, or nothing for the printable text's tab.
const TableDescription* tableOnTab(int tab);

}  // namespace tables
