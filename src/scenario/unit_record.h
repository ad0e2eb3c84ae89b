#pragma once
// A unit or a release as its list hands it out: read from the line it came
// from, with the texts the order of battle told of it. Its texts view where
// the list keeps them, so a record costs no copy of a text; it is made when
// asked for and changes only through its list.

#include "scenario/bounded_text.h"
#include "scenario/shared_text.h"
#include "scenario/text_view.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace scenario {

// An on-map unit (kind 1) or a reinforcement group member.
struct UnitRecord {
  TextView<3> xCoord;  // a single blank for a group member
  TextView<3> yCoord;
  TextView<6> unitId;
  TextView<59> unitName;
  TextView<19> nationality;
  TextView<39> hqName;
  TextView<299> commandChain;
  TextView<48> remainder;
  TextView<22> unitType;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t strength = 0;
  std::int32_t fatigue = 0;
  std::int32_t origStrength = 0;
  std::int32_t row = 0;               // row in the on-map units table, 0 while it has none
  std::optional<std::size_t> group;   // index into Scenario::groups for a group member
  std::int32_t fileLine = 0;          // its line in the scenario file, for messages

  bool isGroupMember() const { return group.has_value(); }
};

// What the order of battle tells of a unit record: its line's strength,
// nation, formation, chain of command, name and type.
struct UnitNaming {
  std::int32_t origStrength = 0;
  BoundedText<59> unitName;
  BoundedText<19> nationality;
  BoundedText<39> hqName;
  SharedText<299> commandChain;
  BoundedText<22> unitType;
};

// A release of a held unit (kind 3).
struct ReleaseRecord {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t chance = 0;  // negative when marked "Rls All On Spot"
  std::int32_t row = 0;
  TextView<6> unitId;
  TextView<59> unitName;
  TextView<19> nationality;
  TextView<300> commandChain;
  std::int32_t fileLine = 0;
};

// What the order of battle tells of a release's unit.
struct ReleaseNaming {
  BoundedText<59> unitName;
  BoundedText<19> nationality;
  SharedText<300> commandChain;
};

}  // namespace scenario
