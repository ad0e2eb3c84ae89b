#pragma once
// The air availability tab outside its table: one change at a time, its date
// boxes, the stepper through the changes and "Delete Air Unit".

#include "document/history.h"
#include "scenario/scenario_records.h"
#include "tables/table_view.h"
#include "window_state/boxes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace window_state {

using tables::TableView;

enum class UpDownButton { next, previous };

// Shows the first change, if any, with DeleteAir enabled, and lists its
// members grouped by nation in list order; a member of no listed nation is
// left out until the stepper lists the change again. The stepper starts at
// the first change, its range set by the number of changes.
void fillAirAvailGrid(TableView& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                      AirBoxes& boxes);

// The stepper reports a press only when its position moves within 0 to
// upDownMax. True when it does; the caller then runs showSteppedChange.
bool stepChangeStepper(AirBoxes& boxes, UpDownButton button);

// How many changes, from the first on, the stepper can show: it stops
// before the first change after the first that lists no unit, so every
// change from there on is out of reach.
std::size_t reachableAirChanges(const scenario::Scenario& scenario);

// Moves to the next change (unless it lists no unit) or the previous one,
// shows it and lists all its members in file order. The caller stores the
// typed boxes first.
void showSteppedChange(TableView& grid, const scenario::Scenario& scenario, AirBoxes& boxes, UpDownButton button);

// A member whose mark changed: its index in the current change's members and
// whether it is now "Deleted".
struct MemberMark {
  std::size_t member = 0;
  bool deleted = false;
};

// The mark Delete Air Unit gives the current row's member: "Deleted", or
// taken off when it has it. Nothing for a blank row, and for the last unit
// of a change left, which is never taken out.
std::optional<MemberMark> toggledMemberMark(const TableView& grid, const scenario::Scenario& scenario,
                                            const AirBoxes& boxes);

// Shows change `index` as a step to it would, its members in file order (an
// undo or redo turns there); the boxes are stored by the caller first.
// Nothing when there is no such change.
void showAirChange(TableView& grid, const scenario::Scenario& scenario, AirBoxes& boxes, std::size_t index);

// A member's mark changed: its row and the count label, while its change is
// shown. Returns the member's row, or 0 when it is not shown.
int showMemberMark(TableView& grid, const scenario::Scenario& scenario, AirBoxes& boxes, std::size_t change,
                   std::size_t member);

// The values of the typed date boxes for the change they show (none when
// no box was typed into), as the store would set them.
std::vector<document::BoxChange> typedAirBoxes(const scenario::Scenario& scenario, const AirBoxes& boxes);

// The boxes show the change's values as its record holds them.
void showAirBoxes(const scenario::Scenario& scenario, AirBoxes& boxes);

}  // namespace window_state
