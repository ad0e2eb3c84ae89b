/*
 * Decides whether a selected cell may become current and shows what its row holds: the chain of
 * command for the header and, for the two unit tables, the unit panel. The handlers take different
 * parameters, so lambdas in one array bring them to a common signature and eventsOf() picks the
 * entry by table id. The enter handlers only move the column and report it; running the selection
 * for the new cell is left to the caller. Nothing is remembered here between calls: results go
 * into the objects passed by reference.
 */
#include "window_state/table_events.h"

#include "scenario/unit_types.h"
#include "tables/ai_order_grid.h"
#include "tables/air_avail_grid.h"
#include "tables/cell_text.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/release_grid.h"
#include "window_state/reinf_boxes.h"

#include <array>

namespace window_state {

using tables::AIOrderGridCol;
using tables::AirAvailGridCol;
using tables::CellText;
using tables::DataFormCol;
using tables::nameForBox;
using tables::ReinfGridCol;
using tables::ReleaseGridCol;

bool DataFormSelectCell(const TableView& grid, int col, int row, UnitPanelState& panel, std::string& parentHQs,
                        const std::filesystem::path& unitTypeFolder) {
  panel.selectedUnitRow = row;
  // The hidden chain-of-command column is never made current: it cannot be seen, so nor should it be edited.
  const bool allowed = col > DataFormCol::origStrength && col < DataFormCol::commandChain;
  // The unit types are loaded again only when the row's nation differs from the one the panel
  // holds, so moving between rows of one nation reads no files.
  const CellText nation = grid.cell(DataFormCol::nationality, row);
  if (nation.view() != panel.unitTypeNation.view()) {
    panel.unitTypeNation = nation.view();
    panel.unitTypeItems = scenario::LoadUnitTypes(unitTypeFolder, nation);
  }
  parentHQs = grid.cell(DataFormCol::commandChain, row).view();
  panel.shownUnitId = grid.cell(DataFormCol::unitId, row).view();
  panel.unitNameEdit = nameForBox(grid.cell(DataFormCol::unitName, row).view());
  panel.unitTypeText = grid.cell(DataFormCol::unitType, row).view();
  return allowed;
}

bool DataFormEnter(TableView& grid) {
  if (grid.col() == DataFormCol::strength) return false;
  grid.setCol(DataFormCol::strength);
  return true;
}

bool ReinfGridSelectCell(const TableView& grid, int col, int row, const scenario::Scenario& scenario, UnitPanelState& panel,
                         std::string& parentHQs, ReinfBoxes& boxes) {
  // Rows count from 1, so with 10 units and firstGroupMember 7 rows 1 to 3 pass and row 4 returns
  // here, leaving panel and boxes alone. Testing row < 1 first keeps a negative row from turning
  // into a huge number in the cast.
  if (scenario.groups.empty() || row < 1 || static_cast<std::size_t>(row) > scenario.units.size() - scenario.firstGroupMember) return true;
  const bool allowed = col == ReinfGridCol::strength || col == ReinfGridCol::fatigue;
  parentHQs = grid.cell(ReinfGridCol::commandChain, row).view();
  panel.shownUnitId = grid.cell(ReinfGridCol::unitId, row).view();
  panel.unitNameEdit = nameForBox(grid.cell(ReinfGridCol::unitName, row).view());
  panel.unitTypeText = grid.cell(ReinfGridCol::unitType, row).view();
  // The group is found through the unit's record, not the row number; a row without a record
  // passes no group on.
  const std::optional<std::size_t> member = grid.recordAt(row);
  showReinfGroup(scenario, member ? scenario.units[*member].group : std::nullopt, boxes);
  return allowed;
}

bool ReinfGridEnter(TableView& grid) {
  if (grid.col() == ReinfGridCol::strength) return false;
  grid.setCol(ReinfGridCol::strength);
  return true;
}

// The column has no name because it plays no part in the answer.
bool AIOrderGridSelectCell(const TableView& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(AIOrderGridCol::commandChain, row).view();
  return true;
}

bool AIOrderGridEnter(TableView& grid) {
  if (grid.col() == AIOrderGridCol::x) return false;
  grid.setCol(AIOrderGridCol::x);
  return true;
}

bool ReleaseGridSelectCell(const TableView& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(ReleaseGridCol::commandChain, row).view();
  return true;
}

bool AirAvailGridSelectCell(const TableView& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(AirAvailGridCol::commandChain, row).view();
  return true;
}

namespace {

// Fills the enter slot of tables without an entry column, so that the pointer can be called
// without a null test.
bool noEntryColumn(TableView&) { return false; }

// In the order of tables::tableList().
const std::array<TableEvents, 5> events{{
    {[](const TableView& grid, int col, int row, SelectContext& c) {
       return DataFormSelectCell(grid, col, row, c.panel, c.parentHQs, c.currentFolder);
     },
     false, DataFormEnter},
    {[](const TableView& grid, int col, int row, SelectContext& c) {
       // This entry's flag is true because the handler fills the boxes with the new row's group,
       // which would overwrite typed values not stored before.
       return ReinfGridSelectCell(grid, col, row, c.scenario, c.panel, c.parentHQs, c.reinfBoxes);
     },
     true, ReinfGridEnter},
    {[](const TableView& grid, int col, int row, SelectContext& c) {
       return AIOrderGridSelectCell(grid, col, row, c.parentHQs);
     },
     false, AIOrderGridEnter},
    {[](const TableView& grid, int col, int row, SelectContext& c) {
       return ReleaseGridSelectCell(grid, col, row, c.parentHQs);
     },
     false, noEntryColumn},
    {[](const TableView& grid, int col, int row, SelectContext& c) {
       return AirAvailGridSelectCell(grid, col, row, c.parentHQs);
     },
     true, noEntryColumn},
}};

}  // namespace

// The id's value is the index and is not range-checked, so a new table needs its entry at the
// matching position.
const TableEvents& eventsOf(document::TableId table) { return events[static_cast<std::size_t>(table)]; }

}  // namespace window_state
