#include "tables/air_avail_grid.h"

#include "scenario/field_reader.h"
#include "tables/cell_text.h"
#include "tables/grid_layout.h"
#include "tables/nation_order.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

namespace tables {

namespace {

constexpr std::array<int, 6> widths{64, 65, 216, 111, 0, 99};
constexpr std::array<std::string_view, 6> headers{"UnitID", "Nationality",    "Unit Name", "Unit Type",
                                                  "",       "Air Unit Status"};
constexpr GridLayout layout{5, widths, headers};

// The stepper's position follows the change shown, and the label counts from 1.
void showPosition(std::size_t current, std::size_t changes, AirBoxes& boxes) {
  boxes.upDownPosition = static_cast<int>(current);
  boxes.airChangeNumb = "Change " + std::to_string(current + 1) + " of " + std::to_string(changes);
}

void showChange(const scenario::AirChange& change, AirBoxes& boxes) {
  boxes.airUnitNumb = std::to_string(change.unitCount);
  boxes.airDayEdit.show(std::to_string(change.day));
  boxes.airMonthEdit.show(std::to_string(change.month));
  boxes.airYearEdit.show(std::to_string(change.year));
  boxes.airTimeEdit.show(hourText(change.hour));
  boxes.airType = change.changeType == 1 ? "Add" : "Remove";
}

// Only typed boxes are stored, so a value the boxes show differently from the
// file (an hour of 100 or more) is not changed by stepping past it.
void storeBoxes(const AirBoxes& boxes, scenario::AirChange& change) {
  if (boxes.airDayEdit.edited) change.day = scenario::readNumber(boxes.airDayEdit.text);
  if (boxes.airMonthEdit.edited) change.month = scenario::readNumber(boxes.airMonthEdit.text);
  if (boxes.airYearEdit.edited) change.year = scenario::readNumber(boxes.airYearEdit.text);
  if (boxes.airTimeEdit.edited)
    change.hour = scenario::readNumber(std::string_view(boxes.airTimeEdit.text).substr(0, 2));
}

void addMemberRow(StringGrid& grid, const scenario::Scenario& scenario, const scenario::AirChangeUnit& member,
                  int row) {
  const scenario::AirUnitNaming& naming = scenario.naming(member);
  grid.setRowCells(row, {member.unitId.view(), naming.nationality.view(), naming.unitName.view(),
                         naming.unitType.view(), naming.commandChain.view(), member.mark()});
  grid.setRowCount(row + 1);
}

void resetRows(StringGrid& grid, AirBoxes& boxes) {
  grid.setRowCount(StringGrid::minRowCount);
  grid.clearCells(1, 0, AirAvailGridCol::status);
  boxes.rowMembers.clear();
}

}  // namespace

void layoutAirAvailGrid(StringGrid& grid) { applyLayout(grid, layout); }

void fillAirAvailGrid(StringGrid& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                      AirBoxes& boxes) {
  resetTable(grid, layout, AirAvailGridCol::status);
  boxes.rowMembers.clear();
  boxes.upDownPosition = 0;
  boxes.upDownMax = static_cast<int>(std::min<std::size_t>(scenario.airChanges.size(), INT_MAX));
  if (scenario.airChanges.empty()) {
    boxes.currentAirChange.reset();
    boxes.deleteAirEnabled = false;
    boxes.airChangeNumb.clear();
    // Nothing of a scenario opened before stays on show.
    for (EditBox* box : {&boxes.airDayEdit, &boxes.airMonthEdit, &boxes.airYearEdit, &boxes.airTimeEdit}) box->show({});
    boxes.airType.clear();
    boxes.airUnitNumb.clear();
    return;
  }
  boxes.currentAirChange = 0;
  showPosition(0, scenario.airChanges.size(), boxes);
  const scenario::AirChange& first = scenario.airChanges.front();
  showChange(first, boxes);
  boxes.deleteAirEnabled = true;
  std::vector<std::string_view> nations;
  for (const scenario::AirChangeUnit& member : first.members) nations.push_back(scenario.naming(member).nationality);
  boxes.rowMembers = nationOrder(nations, nationList);
  for (std::size_t r = 0; r < boxes.rowMembers.size(); ++r)
    addMemberRow(grid, scenario, first.members[boxes.rowMembers[r]], static_cast<int>(r) + 1);
}

bool stepChangeStepper(AirBoxes& boxes, UpDownButton button) {
  const int moved = boxes.upDownPosition + (button == UpDownButton::next ? 1 : -1);
  if (moved < 0 || moved > boxes.upDownMax) return false;
  boxes.upDownPosition = moved;
  return true;
}

void showSteppedChange(StringGrid& grid, scenario::Scenario& scenario, AirBoxes& boxes, UpDownButton button) {
  if (!boxes.currentAirChange || *boxes.currentAirChange >= scenario.airChanges.size()) {
    resetRows(grid, boxes);
    return;
  }
  std::size_t current = *boxes.currentAirChange;
  storeBoxes(boxes, scenario.airChanges[current]);
  // A change that lists no unit stops the way up: neither it nor any change after it can be reached.
  if (button == UpDownButton::next) {
    if (current + 1 < scenario.airChanges.size() && scenario.airChanges[current + 1].unitCount != 0) ++current;
  } else if (current > 0) {
    --current;
  }
  showAirChange(grid, scenario, boxes, current);
}

void showAirChange(StringGrid& grid, const scenario::Scenario& scenario, AirBoxes& boxes, std::size_t index) {
  if (index >= scenario.airChanges.size()) return;
  resetRows(grid, boxes);
  boxes.currentAirChange = index;
  showPosition(index, scenario.airChanges.size(), boxes);
  const scenario::AirChange& change = scenario.airChanges[index];
  showChange(change, boxes);
  for (std::size_t i = 0; i < change.members.size(); ++i) {
    boxes.rowMembers.push_back(i);
    addMemberRow(grid, scenario, change.members[i], static_cast<int>(i) + 1);
  }
  boxes.deleteAirEnabled = change.unitCount != 1;
}

int setMemberMark(StringGrid& grid, scenario::Scenario& scenario, AirBoxes& boxes, std::size_t changeIndex,
                  std::size_t member, bool deleted) {
  if (changeIndex >= scenario.airChanges.size()) return 0;
  scenario::AirChange& change = scenario.airChanges[changeIndex];
  if (member >= change.members.size() || change.members[member].deleted == deleted) return 0;
  change.members[member].deleted = deleted;
  change.unitCount += deleted ? -1 : 1;
  if (boxes.currentAirChange != changeIndex) return 0;
  boxes.airUnitNumb = std::to_string(change.unitCount);
  const auto shown = std::find(boxes.rowMembers.begin(), boxes.rowMembers.end(), member);
  if (shown == boxes.rowMembers.end()) return 0;  // of no listed nation: not listed since the open
  const int row = static_cast<int>(shown - boxes.rowMembers.begin()) + 1;
  grid.setCell(AirAvailGridCol::status, row, deleted ? scenario::deletedMark : "");
  return row;
}

std::vector<MemberMark> toggleDeletedMember(StringGrid& grid, scenario::Scenario& scenario, AirBoxes& boxes) {
  if (!boxes.currentAirChange || *boxes.currentAirChange >= scenario.airChanges.size()) return {};
  if (boxes.rowMembers.empty()) return {};  // the table's one row is blank
  scenario::AirChange& change = scenario.airChanges[*boxes.currentAirChange];
  const int row = grid.row();
  const bool deleted = grid.cell(AirAvailGridCol::status, row) == scenario::deletedMark;
  if (!deleted && change.unitCount > 1) {
    grid.setCell(AirAvailGridCol::status, row, scenario::deletedMark);
    --change.unitCount;
  } else if (deleted) {
    grid.setCell(AirAvailGridCol::status, row, "");
    ++change.unitCount;
  } else {
    return {};  // the last unit of a change cannot be taken out
  }
  boxes.airUnitNumb = std::to_string(change.unitCount);
  std::vector<MemberMark> marked;
  for (std::size_t r = 0; r < boxes.rowMembers.size(); ++r) {
    const std::size_t member = boxes.rowMembers[r];
    if (member >= change.members.size()) continue;
    const bool now = grid.cell(AirAvailGridCol::status, static_cast<int>(r) + 1) == scenario::deletedMark;
    if (change.members[member].deleted != now) marked.push_back({member, now});
    change.members[member].deleted = now;
  }
  return marked;
}

bool AirAvailGridSelectCell(const StringGrid& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(AirAvailGridCol::commandChain, row);
  return true;
}

bool airAvailGridEditable(const StringGrid&, int, int) { return false; }

bool storeAirBoxes(scenario::Scenario& scenario, AirBoxes& boxes) {
  if (!boxes.typed() || !boxes.currentAirChange || *boxes.currentAirChange >= scenario.airChanges.size()) return false;
  scenario::AirChange& change = scenario.airChanges[*boxes.currentAirChange];
  storeBoxes(boxes, change);
  showChange(change, boxes);
  return true;
}

}  // namespace tables
