#include "tables/reinf_grid.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"
#include "tables/cell_text.h"
#include "tables/unit_columns.h"

#include <algorithm>
#include <array>

namespace tables {

namespace {

using document::FieldId;
namespace unit = unit_columns;

const Column columns[] = {
    {"Reinf #", 61,
     [](const TableSource& s, std::size_t i) {
       const std::optional<std::size_t>& group = s.scenario->units[i].group;
       return CellText(NumberText(group ? *group + 1 : 0));
     }},
    {"Nationality", 96, unit::nationality},
    {"Unit ID", 68, unit::unitId},
    {"Unit Name", 157, unit::unitName},
    {"HQ", 172, unit::hq},
    {"Unit Type", 98, unit::unitType},
    {"Orig Strength", 83, unit::origStrength},
    {"Current Strength", 84, unit::strength, unit::strengthRule, FieldId::unitStrength},
    {"Fatigue", 81, unit::fatigue, unit::fatigueRule, FieldId::unitFatigue},
    {"", 0, unit::commandChain},
    {"", 0, unit::value1},
    {"", 0, unit::value2},
    {"", 0, unit::remainder},
};
static_assert(std::size(columns) == ReinfGridCol::count);

int number(const TableView& grid, int col, int row) { return scenario::readNumber(grid.cell(col, row).view()); }

std::size_t memberCount(const scenario::Scenario& s) {
  return s.units.size() > s.firstGroupMember ? s.units.size() - s.firstGroupMember : 0;
}

std::string monthText(std::int32_t month) {
  if (month >= 1 && month <= 12) return std::string(scenario::monthNames[static_cast<std::size_t>(month - 1)]);
  return std::to_string(month);  // a month no name fits is shown as its number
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

std::span<const Column> reinfGridColumns() { return columns; }

void fillReinfGrid(TableView& grid, scenario::Scenario& scenario, ReinfBoxes& boxes) {
  boxes.reinfCount = std::to_string(scenario.groupCount);
  boxes.currentGroup.reset();
  boxes.groupNumb.clear();  // no group of this scenario is shown yet
  std::vector<std::uint32_t> rows;
  rows.reserve(memberCount(scenario));
  for (std::size_t i = scenario.firstGroupMember; i < scenario.units.size(); ++i) {
    rows.push_back(static_cast<std::uint32_t>(i));
    scenario.units[i].row = 0;  // members are found by position, not by row
  }
  grid.setRows(std::move(rows));
}

bool ReinfGridSelectCell(const TableView& grid, int col, int row, const scenario::Scenario& scenario, UnitPanelState& panel,
                         std::string& parentHQs, ReinfBoxes& boxes) {
  if (scenario.groups.empty() || row < 1 || static_cast<std::size_t>(row) > memberCount(scenario)) return true;
  const bool allowed = col == ReinfGridCol::strength || col == ReinfGridCol::fatigue;
  parentHQs = grid.cell(ReinfGridCol::commandChain, row).view();
  panel.shownUnitId = grid.cell(ReinfGridCol::unitId, row).view();
  panel.unitNameEdit = nameForBox(grid.cell(ReinfGridCol::unitName, row).view());
  panel.unitTypeText = grid.cell(ReinfGridCol::unitType, row).view();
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

// Only a box the user typed into changes the group: selecting a row must never alter a value by itself.
std::vector<document::BoxChange> typedReinfBoxes(const scenario::Scenario& scenario, const ReinfBoxes& boxes) {
  std::vector<document::BoxChange> values;
  if (!boxes.typed() || !boxes.currentGroup || *boxes.currentGroup >= scenario.groups.size()) return values;
  const std::size_t record = *boxes.currentGroup;
  const auto store = [&](const EditBox& box, document::BoxId id) {
    if (box.edited) values.push_back({id, record, 0, scenario::readNumber(box.text)});
  };
  store(boxes.protectEdit, document::BoxId::ProtectEdit);
  store(boxes.chanceEdit, document::BoxId::ChanceEdit);
  store(boxes.xEdit, document::BoxId::XEdit);
  store(boxes.yEdit, document::BoxId::YEdit);
  return values;
}

void showGroupBoxes(const scenario::Scenario& scenario, ReinfBoxes& boxes) {
  if (boxes.currentGroup && *boxes.currentGroup < scenario.groups.size())
    showGroup(scenario.groups[*boxes.currentGroup], boxes);
}

bool ReinfGridEnter(TableView& grid) {
  if (grid.col() == ReinfGridCol::strength) return false;
  grid.setCol(ReinfGridCol::strength);
  return true;
}

bool reinfGridFrame(const TableView& grid, int col, int row) {
  if (col == ReinfGridCol::strength) return number(grid, col, row) < number(grid, ReinfGridCol::origStrength, row);
  if (col == ReinfGridCol::fatigue) return number(grid, col, row) > 0;
  return false;
}

int reinfMemberRow(const scenario::Scenario& scenario, std::size_t unitIndex) {
  return static_cast<int>(unitIndex - scenario.firstGroupMember) + 1;
}

}  // namespace tables
