#pragma once
// The tables' named event handlers: what selecting a cell and entering a
// table show in the panel, the labels and the boxes, and which cells may
// become current. The editor runs them through eventsOf().

#include "document/edit_places.h"
#include "scenario/scenario_records.h"
#include "tables/table_view.h"
#include "window_state/boxes.h"

#include <filesystem>
#include <string>

namespace window_state {

using tables::TableView;

// What a table's selection handling reads and changes besides the table.
struct SelectContext {
  const scenario::Scenario& scenario;
  UnitPanelState& panel;
  std::string& parentHQs;  // the chain of command shown in the header
  ReinfBoxes& reinfBoxes;
  const std::filesystem::path& currentFolder;
};

struct TableEvents {
  // Whether the current cell may move to (col, row), showing what that row shows.
  bool (*selectCell)(const TableView& grid, int col, int row, SelectContext& context);
  bool storesBoxesFirst;  // the boxes above it keep what was typed before a move
  // Moves to the entry column, if it has one; true when the cell moved.
  bool (*enter)(TableView& grid);
};
const TableEvents& eventsOf(document::TableId table);

// Selecting (col, row). Returns whether the cell may become current; the panel,
// ParentHQs and, on a change of nation, the unit types read from
// `unitTypeFolder` are updated either way.
bool DataFormSelectCell(const TableView& grid, int col, int row, UnitPanelState& panel, std::string& parentHQs,
                        const std::filesystem::path& unitTypeFolder);

// Focus entering the grid makes column 6 current. True when the column moved,
// so the caller raises DataFormSelectCell for the new cell.
bool DataFormEnter(TableView& grid);

// Selecting (col, row): only strength and fatigue may become current. On a
// member row it also fills the panel and ParentHQs, and shows the row's group
// and its caption. The caller stores the boxes typed into the group shown so far first.
bool ReinfGridSelectCell(const TableView& grid, int col, int row, const scenario::Scenario& scenario, UnitPanelState& panel,
                         std::string& parentHQs, ReinfBoxes& boxes);

// Focus entering the grid makes column 7 current; true when the column moved.
bool ReinfGridEnter(TableView& grid);

// Sets ParentHQs to the row's chain of command; every reachable cell may become current.
bool AIOrderGridSelectCell(const TableView& grid, int col, int row, std::string& parentHQs);

// Focus entering the grid makes "X Coord" current; true when the column moved.
bool AIOrderGridEnter(TableView& grid);

// Sets ParentHQs to the row's chain of command; every reachable cell may become current.
bool ReleaseGridSelectCell(const TableView& grid, int col, int row, std::string& parentHQs);

// Sets ParentHQs to the row's chain of command; the selection is never refused.
bool AirAvailGridSelectCell(const TableView& grid, int col, int row, std::string& parentHQs);

}  // namespace window_state
