#pragma once
// The strip above the reinforcements table: the group count, and the date
// labels and boxes of the group the current row belongs to.

#include "document/history.h"
#include "scenario/scenario_records.h"
#include "window_state/boxes.h"

#include <vector>

namespace window_state {

// At opening: the group count, and no group shown yet; the boxes keep their
// texts until the first selection.
void openReinfBoxes(const scenario::Scenario& scenario, ReinfBoxes& boxes);

// The boxes show group `group` (an index into Scenario::groups) and say which
// it is; nothing shown for a group that is not there.
void showReinfGroup(const scenario::Scenario& scenario, std::optional<std::size_t> group, ReinfBoxes& boxes);

// The values of the typed boxes for the group they show (none when no box
// was typed into), as the store would set them.
std::vector<document::BoxChange> typedReinfBoxes(const scenario::Scenario& scenario, const ReinfBoxes& boxes);

// The boxes show the group's values as its record holds them.
void showGroupBoxes(const scenario::Scenario& scenario, ReinfBoxes& boxes);

}  // namespace window_state
