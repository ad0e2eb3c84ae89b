#pragma once
// The value of a reinforcement group or an air availability change that a
// box shows, by the box's name.

#include "document/edit_places.h"
#include "scenario/scenario_records.h"

#include <cstddef>
#include <cstdint>

namespace document {

inline bool isAirBox(BoxId box) {
  return box == BoxId::AirDayEdit || box == BoxId::AirMonthEdit || box == BoxId::AirYearEdit ||
         box == BoxId::AirTimeEdit;
}

// Null for a record that is not there and for the panel's boxes, which show
// no value of a group.
inline std::int32_t* boxField(scenario::Scenario& s, BoxId box, std::size_t record) {
  if (isAirBox(box)) {
    if (record >= s.airChanges.size()) return nullptr;
    scenario::AirChange& change = s.airChanges[record];
    switch (box) {
      case BoxId::AirDayEdit: return &change.day;
      case BoxId::AirMonthEdit: return &change.month;
      case BoxId::AirYearEdit: return &change.year;
      default: return &change.hour;
    }
  }
  if (record >= s.groups.size()) return nullptr;
  scenario::ReinfGroup& group = s.groups[record];
  switch (box) {
    case BoxId::ChanceEdit: return &group.chance;
    case BoxId::ProtectEdit: return &group.protection;
    case BoxId::XEdit: return &group.x;
    case BoxId::YEdit: return &group.y;
    default: return nullptr;
  }
}

}  // namespace document
