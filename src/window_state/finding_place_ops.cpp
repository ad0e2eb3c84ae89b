// From a finding's scenario line to the row that shows its record.

#include "window_state/editor.h"

#include "tables/reinf_grid.h"
#include "window_state/air_boxes.h"

namespace window_state {

namespace {

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

std::optional<Editor::LineRecord> Editor::recordOnLine(int line) const {
  if (line <= 0) return std::nullopt;
  const scenario::Scenario& s = scenario();
  // Row 0 stands for a record that has no row in its grid. Callers turn it into a refusal, so it
  // must not be selected as if it were a real row.
  const auto rowOf = [this](GridId id, std::size_t record) { return grid(id).rowOf(record).value_or(0); };
  for (std::size_t i = 0; i < s.units.size(); ++i) {
    const scenario::UnitRecord& unit = s.units[i];
    if (unit.fileLine != line) continue;
    const std::string id = inQuotes(unit.unitId);
    if (unit.isGroupMember())
      return LineRecord{GridId::ReinfGrid, tables::reinfMemberRow(s, i), {}, "reinforcement unit " + id};
    return LineRecord{GridId::DataForm, rowOf(GridId::DataForm, i), {}, "on-map unit " + id};
  }
  for (std::size_t g = 0; g < s.groups.size(); ++g) {
    if (s.groups[g].fileLine != line) continue;
    // A group shows in the boxes above its members: its first member's row.
    int row = 0;
    // firstMember is used only when members were read. A group without them keeps row 0 and so
    // counts as having no row.
    if (s.groups[g].membersRead > 0) row = tables::reinfMemberRow(s, s.groups[g].firstMember);
    return LineRecord{GridId::ReinfGrid, row, {}, "reinforcement group " + std::to_string(g + 1)};
  }
  for (std::size_t r = 0; r < s.releases.size(); ++r)
    if (s.releases[r].fileLine == line)
      return LineRecord{
          GridId::ReleaseGrid, rowOf(GridId::ReleaseGrid, r), {}, "release of " + inQuotes(s.releases[r].unitId)};
  for (std::size_t o = 0; o < s.aiOrders.size(); ++o)
    if (s.aiOrders[o].fileLine == line)
      return LineRecord{
          GridId::AIOrderGrid, rowOf(GridId::AIOrderGrid, o), {}, "AI order for " + inQuotes(s.aiOrders[o].unitId)};
  // An air change carries its index with row 0, because its row depends on the stepper showing
  // that change first. Callers must therefore test airChange before they take row 0 as missing.
  for (std::size_t c = 0; c < s.airChanges.size(); ++c)
    if (s.airChanges[c].fileLine == line)
      return LineRecord{GridId::AirAvailGrid, 0, c, "air change " + std::to_string(c + 1)};
  return std::nullopt;
}

// Gives the tab without changing the window. There is none for an unknown line, a record with no
// row, or a change at or past reachableAirChanges.
std::optional<int> Editor::scenarioLineTab(int line) const {
  const std::optional<LineRecord> record = recordOnLine(line);
  if (!record || (!record->airChange && record->row == 0)) return std::nullopt;
  if (record->airChange && *record->airChange >= reachableAirChanges(scenario())) return std::nullopt;
  return tables::describe(record->grid).tab;
}

// An empty string means the record is shown; other text says why not. Unknown lines and records
// without a row return before turnToTab, so they leave the active tab as it was.
std::string Editor::showScenarioLine(int line) {
  const std::optional<LineRecord> record = recordOnLine(line);
  if (!record) return "Line " + std::to_string(line) + " holds no unit, group, release, AI order or air change";
  if (!record->airChange && record->row == 0) return "The " + record->what + " gets no row to show";
  const tables::TableDescription& table = tables::describe(record->grid);
  if (record->airChange && *record->airChange >= reachableAirChanges(scenario()))
    return goToAirChange(*record->airChange);  // says why the stepper cannot show it
  turnToTab(table.tab);
  int row = record->row;
  if (record->airChange) {
    // The change has to be shown before the row count is read, since the grid's rows are those of
    // the change on show.
    if (std::string why = goToAirChange(*record->airChange); !why.empty()) return why;
    row = tables::TableView::fixedRows;  // the change's first member
    // A change that lists no members has only the fixed rows, so showing the change itself is
    // enough and counts as success.
    if (grid(record->grid).rowCount() <= row) return {};
  }
  const tables::TableView& g = grid(record->grid);
  // Keeps the current column, and makes no move when the row is already current.
  if (row != g.row() && !moveCurrentCell(record->grid, g.col(), row))
    return "The " + record->what + "'s row cannot be selected";
  return {};
}

}  // namespace window_state
