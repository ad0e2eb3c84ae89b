#include "tables/reinf_grid.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"
#include "tables/cell_text.h"
#include "tables/grid_layout.h"

#include <algorithm>
#include <array>

namespace tables {

namespace {

constexpr std::array<int, 10> widths{61, 96, 68, 157, 172, 98, 83, 84, 81, 0};
constexpr std::array<std::string_view, 9> headers{"Reinf #",   "Nationality",   "Unit ID",          "Unit Name", "HQ",
                                                  "Unit Type", "Orig Strength", "Current Strength", "Fatigue"};
constexpr GridLayout layout{7, widths, headers};

int number(const StringGrid& grid, int col, int row) { return scenario::readNumber(grid.cell(col, row)); }

std::size_t memberCount(const scenario::Scenario& s) {
  return s.units.size() > s.firstGroupMember ? s.units.size() - s.firstGroupMember : 0;
}

std::string monthText(std::int32_t month) {
  if (month >= 1 && month <= 12) return std::string(scenario::monthNames[static_cast<std::size_t>(month - 1)]);
  return std::to_string(month);  // a month no name fits is shown as its number
}

// Only a box the user typed into changes the group: selecting a row must never alter a value by itself.
void storeBox(const EditBox& box, std::int32_t& field) {
  if (box.edited) field = scenario::readNumber(box.text);
}

void showGroup(const scenario::ReinfGroup& group, ReinfBoxes& boxes) {
  boxes.dayEdit = std::to_string(group.day);
  boxes.monthEdit = monthText(group.month);
  boxes.yearEdit = std::to_string(group.year);
  boxes.timeEdit = hourText(group.hour);
  boxes.protectEdit.show(std::to_string(group.protection));
  boxes.chanceEdit.show(std::to_string(group.chance));
  boxes.xEdit.show(std::to_string(group.x));
  boxes.yEdit.show(std::to_string(group.y));
}

}  // namespace

bool fitsMask(std::string_view text, std::size_t digits) {
  return !text.empty() && text.size() <= digits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void layoutReinfGrid(StringGrid& grid) { applyLayout(grid, layout); }

void fillReinfGrid(StringGrid& grid, scenario::Scenario& scenario, ReinfBoxes& boxes) {
  boxes.reinfCount = std::to_string(scenario.groupCount);
  boxes.currentGroup.reset();
  boxes.groupNumb.clear();  // no group of this scenario is shown yet
  resetTable(grid, layout, ReinfGridCol::fatigue);
  int row = 1;
  for (std::size_t i = scenario.firstGroupMember; i < scenario.units.size(); ++i, ++row) {
    scenario::UnitRecord& member = scenario.units[i];
    const std::size_t groupNumber = member.group ? *member.group + 1 : 0;
    grid.setRowCells(
        row, {NumberText(groupNumber), member.nationality.view(), member.unitId.view(), member.unitName.view(),
                     member.hqName.view(), member.unitType.view(), NumberText(member.origStrength),
                     NumberText(member.strength), NumberText(member.fatigue), member.commandChain.view(),
                     NumberText(member.value1), NumberText(member.value2), member.remainder.view()});
    member.row = 0;  // members are found by position, not by row
    grid.setRowCount(row + 1);
  }
}

bool ReinfGridSelectCell(const StringGrid& grid, int col, int row, scenario::Scenario& scenario, UnitPanelState& panel,
                         std::string& parentHQs, ReinfBoxes& boxes) {
  if (scenario.groups.empty() || row < 1 || static_cast<std::size_t>(row) > memberCount(scenario)) return true;
  const bool allowed = col == ReinfGridCol::strength || col == ReinfGridCol::fatigue;
  parentHQs = grid.cell(ReinfGridCol::commandChain, row);
  panel.shownUnitId = grid.cell(ReinfGridCol::unitId, row);
  panel.unitNameEdit = nameForBox(grid.cell(ReinfGridCol::unitName, row));
  panel.unitTypeText = grid.cell(ReinfGridCol::unitType, row);
  storeReinfBoxes(scenario, boxes);
  const std::int32_t groupNumber = number(grid, ReinfGridCol::groupNumber, row);
  if (groupNumber >= 1 && static_cast<std::size_t>(groupNumber) <= scenario.groups.size()) {
    boxes.currentGroup = static_cast<std::size_t>(groupNumber - 1);
    showGroup(scenario.groups[*boxes.currentGroup], boxes);
    // Says which group the boxes change, as "Change n of m" does for air.
    boxes.groupNumb = "Group " + std::to_string(groupNumber) + " of " + std::to_string(scenario.groups.size());
  } else {
    boxes.currentGroup.reset();
    boxes.groupNumb.clear();
  }
  return allowed;
}

bool storeReinfBoxes(scenario::Scenario& scenario, ReinfBoxes& boxes) {
  if (!boxes.typed() || !boxes.currentGroup || *boxes.currentGroup >= scenario.groups.size()) return false;
  scenario::ReinfGroup& shown = scenario.groups[*boxes.currentGroup];
  storeBox(boxes.protectEdit, shown.protection);
  storeBox(boxes.chanceEdit, shown.chance);
  storeBox(boxes.xEdit, shown.x);
  storeBox(boxes.yEdit, shown.y);
  showGroup(shown, boxes);
  return true;
}

bool ReinfGridEnter(StringGrid& grid) {
  if (grid.col() == ReinfGridCol::strength) return false;
  grid.setCol(ReinfGridCol::strength);
  return true;
}

bool reinfGridFrame(const StringGrid& grid, int col, int row) {
  if (col == ReinfGridCol::strength) return number(grid, col, row) < number(grid, ReinfGridCol::origStrength, row);
  if (col == ReinfGridCol::fatigue) return number(grid, col, row) > 0;
  return false;
}

bool reinfGridEditable(const StringGrid&, int col, int row) {
  return row >= StringGrid::fixedRows && (col == ReinfGridCol::strength || col == ReinfGridCol::fatigue);
}

std::optional<CellRule> reinfGridCellRule(int col) {
  switch (col) {
    case ReinfGridCol::strength: return CellRule{CellKind::number, scenario::unitNumberWidth};
    case ReinfGridCol::fatigue: return CellRule{CellKind::number, scenario::fatigueWidth};
    default: return std::nullopt;
  }
}

int reinfMemberRow(const scenario::Scenario& scenario, std::size_t unitIndex) {
  return static_cast<int>(unitIndex - scenario.firstGroupMember) + 1;
}

scenario::UnitLineTexts reinfMemberTexts(const StringGrid& grid, int row) {
  auto cell = [&](int col) -> std::string_view { return grid.cell(col, row); };
  return {{},
          {},
          cell(ReinfGridCol::unitId),
          cell(ReinfGridCol::value1),
          cell(ReinfGridCol::value2),
          cell(ReinfGridCol::strength),
          cell(ReinfGridCol::fatigue),
          cell(ReinfGridCol::remainder)};
}

}  // namespace tables
