/*
 * Keeps the air boxes, the stepper's position and the table's rows in step with one current air
 * change. Opening a scenario fills them from the first change; after that a stepper press goes
 * through stepChangeStepper and then showSteppedChange, which ends in showAirChange. The rows hold
 * indices into the current change's members, not unit numbers, so they have meaning only together
 * with currentAirChange. Typed values must be collected with typedAirBoxes before another change
 * is shown, because showing one puts new text into the same boxes.
 */
#include "window_state/air_boxes.h"

#include "scenario/field_reader.h"
#include "tables/air_avail_grid.h"
#include "tables/cell_text.h"
#include "tables/nation_order.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace window_state {

namespace {

using tables::hourText;
using tables::nationOrder;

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

}  // namespace

void fillAirAvailGrid(TableView& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                      AirBoxes& boxes) {
  grid.setRows({});
  boxes.upDownPosition = 0;
  // The top of the range is the number of changes, one more than the last index, and is capped to
  // fit an int.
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
  std::vector<std::uint32_t> rows;
  // nationOrder gives places in nations, which was filled in member order, so each place is also a
  // member index.
  for (std::size_t member : nationOrder(nations, nationList)) rows.push_back(static_cast<std::uint32_t>(member));
  grid.setRows(std::move(rows));
}

bool stepChangeStepper(AirBoxes& boxes, UpDownButton button) {
  const int moved = boxes.upDownPosition + (button == UpDownButton::next ? 1 : -1);
  // With 3 changes the maximum is 3, so a press for the next one at position 2 is accepted and
  // gives 3. showSteppedChange then finds no further change, shows index 2 again and sets the
  // position back to 2.
  if (moved < 0 || moved > boxes.upDownMax) return false;
  boxes.upDownPosition = moved;
  return true;
}

std::size_t reachableAirChanges(const scenario::Scenario& scenario) {
  const std::vector<scenario::AirChange>& changes = scenario.airChanges;
  // Starts at 1 because the first change is shown on opening even when it lists no unit. Unit
  // counts of 3, 0, 2 give 1, counts of 0, 4, 0 give 2, and no changes give 0.
  for (std::size_t i = 1; i < changes.size(); ++i)
    if (changes[i].unitCount == 0) return i;
  return changes.size();
}

void showSteppedChange(TableView& grid, const scenario::Scenario& scenario, AirBoxes& boxes, UpDownButton button) {
  if (!boxes.currentAirChange || *boxes.currentAirChange >= scenario.airChanges.size()) {
    grid.setRows({});
    return;
  }
  // The step starts from the change shown, not from upDownPosition, which the press has already
  // moved.
  std::size_t current = *boxes.currentAirChange;
  // A change that lists no unit stops the way up: neither it nor any change after it can be reached.
  if (button == UpDownButton::next) {
    if (current + 1 < scenario.airChanges.size() && scenario.airChanges[current + 1].unitCount != 0) ++current;
  } else if (current > 0) {
    --current;
  }
  // Also runs when the step was stopped: it corrects the position and lists the members in file
  // order, including those the nation grouping left out.
  showAirChange(grid, scenario, boxes, current);
}

void showAirChange(TableView& grid, const scenario::Scenario& scenario, AirBoxes& boxes, std::size_t index) {
  if (index >= scenario.airChanges.size()) return;
  boxes.currentAirChange = index;
  showPosition(index, scenario.airChanges.size(), boxes);
  const scenario::AirChange& change = scenario.airChanges[index];
  showChange(change, boxes);
  // Sized by the members rather than by unitCount, so a member marked as deleted keeps its row and
  // can have the mark taken off again.
  std::vector<std::uint32_t> rows(change.members.size());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint32_t>(i);
  grid.setRows(std::move(rows));
  boxes.deleteAirEnabled = change.unitCount != 1;
}

int showMemberMark(TableView& grid, const scenario::Scenario& scenario, AirBoxes& boxes, std::size_t changeIndex,
                   std::size_t member) {
  // An empty currentAirChange compares unequal to every index, so this also covers the case where
  // no change is shown.
  if (changeIndex >= scenario.airChanges.size() || boxes.currentAirChange != changeIndex) return 0;
  const scenario::AirChange& change = scenario.airChanges[changeIndex];
  boxes.airUnitNumb = std::to_string(change.unitCount);
  const std::vector<std::uint32_t>& rows = grid.rows();
  const auto shown = std::find(rows.begin(), rows.end(), member);
  if (shown == rows.end()) return 0;  // of no listed nation: not listed since the open
  // The result is at least 1, which lets 0 mean not shown: for rows {4, 0, 2}, member 2 is at
  // index 2 and so on row 3.
  const int row = static_cast<int>(shown - rows.begin()) + TableView::fixedRows;
  grid.rowChanged(row);
  return row;
}

std::optional<MemberMark> toggledMemberMark(const TableView& grid, const scenario::Scenario& scenario,
                                            const AirBoxes& boxes) {
  if (!boxes.currentAirChange || *boxes.currentAirChange >= scenario.airChanges.size()) return std::nullopt;
  const scenario::AirChange& change = scenario.airChanges[*boxes.currentAirChange];
  const std::optional<std::size_t> member = grid.recordAt(grid.row());
  if (!member || *member >= change.members.size()) return std::nullopt;  // the table's one row is blank
  // Tested before the unit count, so a mark can be taken off even when one unit or none is left.
  if (change.members[*member].deleted) return MemberMark{*member, false};
  // The count is tested here as well because fillAirAvailGrid enables the button without looking
  // at it.
  if (change.unitCount <= 1) return std::nullopt;  // the last unit of a change cannot be taken out
  return MemberMark{*member, true};
}

// Only typed boxes are stored, so a value the boxes show differently from the
// file (an hour of 100 or more) is not changed by stepping past it.
std::vector<document::BoxChange> typedAirBoxes(const scenario::Scenario& scenario, const AirBoxes& boxes) {
  std::vector<document::BoxChange> values;
  if (!boxes.typed() || !boxes.currentAirChange || *boxes.currentAirChange >= scenario.airChanges.size()) return values;
  const std::size_t record = *boxes.currentAirChange;
  const auto store = [&](const EditBox& box, document::BoxId id, std::string_view text) {
    if (box.edited) values.push_back({id, record, 0, scenario::readNumber(text)});
  };
  store(boxes.airDayEdit, document::BoxId::AirDayEdit, boxes.airDayEdit.text);
  store(boxes.airMonthEdit, document::BoxId::AirMonthEdit, boxes.airMonthEdit.text);
  store(boxes.airYearEdit, document::BoxId::AirYearEdit, boxes.airYearEdit.text);
  // The hour is read from the first two characters; a shorter text is passed whole, and an empty
  // one does not make substr throw.
  store(boxes.airTimeEdit, document::BoxId::AirTimeEdit, std::string_view(boxes.airTimeEdit.text).substr(0, 2));
  return values;
}

// Refreshes the boxes and the labels for type and unit count, but leaves the rows, the position
// and the current change alone.
void showAirBoxes(const scenario::Scenario& scenario, AirBoxes& boxes) {
  if (boxes.currentAirChange && *boxes.currentAirChange < scenario.airChanges.size())
    showChange(scenario.airChanges[*boxes.currentAirChange], boxes);
}

}  // namespace window_state
