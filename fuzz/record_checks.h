#pragma once
// Checks over the records of a scenario shared by the targets that fill them:
// every text field within its capacity and free of line ends (a field that
// held one would split its line when written), and a dump of every field so
// that two scenarios can be compared whole.

#include "fuzz_check.h"
#include "scenario/scenario_records.h"

#include <initializer_list>
#include <string>
#include <type_traits>

namespace fuzz {

template <class Visit>
void forEachText(const scenario::UnitRecord& u, Visit&& visit) {
  visit(u.xCoord, "xCoord");
  visit(u.yCoord, "yCoord");
  visit(u.unitId, "unitId");
  visit(u.unitName, "unitName");
  visit(u.nationality, "nationality");
  visit(u.hqName, "hqName");
  visit(u.commandChain, "commandChain");
  visit(u.remainder, "remainder");
  visit(u.unitType, "unitType");
}

template <class Visit>
void forEachText(const scenario::ReleaseRecord& r, Visit&& visit) {
  visit(r.unitId, "unitId");
  visit(r.unitName, "unitName");
  visit(r.nationality, "nationality");
  visit(r.commandChain, "commandChain");
}

// An air unit's texts with those the order of battle gave it.
template <class Visit>
void forEachText(const scenario::Scenario& s, const scenario::AirChangeUnit& a, Visit&& visit) {
  const scenario::AirUnitNaming& naming = s.naming(a);
  visit(a.unitId, "unitId");
  visit(naming.unitName, "unitName");
  visit(naming.nationality, "nationality");
  visit(naming.commandChain, "commandChain");
  visit(naming.unitType, "unitType");
  visit(scenario::BoundedText<8>(a.mark()), "mark");
}

template <class Visit>
void forEachText(const scenario::AiOrder& o, Visit&& visit) {
  visit(o.xCoord, "xCoord");
  visit(o.yCoord, "yCoord");
  visit(o.unitId, "unitId");
  visit(o.unitName, "unitName");
  visit(o.nationality, "nationality");
  visit(o.commandChain, "commandChain");
}

template <class Visit>
void forEachRecordText(const scenario::Scenario& s, Visit&& visit) {
  for (const auto& unit : s.units) forEachText(unit, visit);
  for (const auto& release : s.releases) forEachText(release, visit);
  for (const auto& change : s.airChanges)
    for (const auto& unit : change.members) forEachText(s, unit, visit);
  for (const auto& order : s.aiOrders) forEachText(order, visit);
}

inline void checkRecordTexts(const scenario::Scenario& s) {
  forEachRecordText(s, [](const auto& text, const char* name) {
    FUZZ_CHECK(text.size() <= std::decay_t<decltype(text)>::capacity, name);
    FUZZ_CHECK(text.view().find('\n') == std::string_view::npos, name);
  });
}

// Every field of every record, each text with its length so that no two
// different scenarios give the same dump.
inline std::string dumpRecords(const scenario::Scenario& s) {
  std::string out;
  auto text = [&out](const auto& field, const char*) {
    out += std::to_string(field.size());
    out += ':';
    out += field.view();
  };
  auto numbers = [&out](std::initializer_list<long long> values) {
    for (long long value : values) {
      out += std::to_string(value);
      out += ',';
    }
    out += '\n';
  };
  for (const auto& u : s.units) {
    forEachText(u, text);
    numbers({u.value1, u.value2, u.strength, u.fatigue, u.origStrength, u.row,
             u.group ? static_cast<long long>(*u.group) : -1});
  }
  for (const auto& g : s.groups)
    numbers({g.year, g.month, g.day, g.hour, g.chance, g.protection, g.groupValue7, g.groupValue8, g.x, g.y,
             g.memberCount, static_cast<long long>(g.firstMember), static_cast<long long>(g.membersRead)});
  for (const auto& r : s.releases) {
    forEachText(r, text);
    numbers({r.year, r.month, r.day, r.hour, r.chance, r.row});
  }
  for (const auto& c : s.airChanges) {
    for (const auto& unit : c.members) forEachText(s, unit, text);
    numbers({c.unitCount, c.year, c.month, c.day, c.hour, c.changeType});
  }
  for (const auto& o : s.aiOrders) {
    forEachText(o, text);
    numbers({o.row});
  }
  numbers({s.onMapUnitCount, s.groupCount, s.aiOrdersPresent, static_cast<long long>(s.firstGroupMember)});
  return out;
}

}  // namespace fuzz
