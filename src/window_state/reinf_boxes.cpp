#include "window_state/reinf_boxes.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"
#include "tables/cell_text.h"

#include <string>

namespace window_state {

namespace {

using tables::hourText;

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

void openReinfBoxes(const scenario::Scenario& scenario, ReinfBoxes& boxes) {
  boxes.reinfCount = std::to_string(scenario.groupCount);
  boxes.currentGroup.reset();
  boxes.groupNumb.clear();  // no group of this scenario is shown yet
}

void showReinfGroup(const scenario::Scenario& scenario, std::optional<std::size_t> group, ReinfBoxes& boxes) {
  if (group && *group < scenario.groups.size()) {
    boxes.currentGroup = group;
    showGroup(scenario.groups[*group], boxes);
    // Says which group the boxes change, as "Change n of m" does for air.
    boxes.groupNumb = "Group " + std::to_string(*group + 1) + " of " + std::to_string(scenario.groups.size());
  } else {
    boxes.currentGroup.reset();
    boxes.groupNumb.clear();
  }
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

}  // namespace window_state
