#include "editor/editor.h"


#include <string_view>
#include <unordered_map>

namespace editor {

namespace {

struct ShownName {
  std::string_view name;
  std::string_view type;
};

}  // namespace

// A unit's name and type come from its order-of-battle line, so every
// record of the unit, and so every row that shows one, takes the line as it
// now stands: a rename on one tab
// shows on the others, in the map and in the exports, and an export imported
// unedited later finds nothing to rename back.
void Editor::showUnitNames(const std::vector<NameChange>& names, bool undoing) {
  if (names.empty()) return;
  // Undone, the first change's "before" is what stands at the end.
  std::unordered_map<std::string_view, ShownName> shown;
  const auto note = [&](const NameChange& change) {
    shown[change.unitId] = undoing ? ShownName{change.nameBefore, change.typeBefore}
                                   : ShownName{change.nameAfter, change.typeAfter};
  };
  if (undoing)
    for (auto it = names.rbegin(); it != names.rend(); ++it) note(*it);
  else
    for (const NameChange& change : names) note(change);

  scenario::Scenario& s = scenario_;
  for (scenario::UnitRecord& unit : s.units) {
    auto found = shown.find(unit.unitId.view());
    if (found == shown.end()) continue;
    unit.unitName = found->second.name;
    unit.unitType = found->second.type;
  }
  for (scenario::AiOrder& order : s.aiOrders)
    if (auto found = shown.find(order.unitId.view()); found != shown.end()) order.unitName = found->second.name;
  for (scenario::ReleaseRecord& release : s.releases)
    if (auto found = shown.find(release.unitId.view()); found != shown.end()) release.unitName = found->second.name;
  for (const scenario::AirChange& change : s.airChanges)
    for (const scenario::AirChangeUnit& member : change.members) {
      if (member.naming == scenario::unnamedAirUnit) continue;
      auto found = shown.find(member.unitId.view());
      if (found == shown.end()) continue;
      scenario::AirUnitNaming& naming = s.airNamings[member.naming];
      naming.unitName = found->second.name;
      naming.unitType = found->second.type;
    }
  for (tables::TableView& view : views_) view.allRowsChanged();
  ++mapVersion_;
  if (printableFromText_) {
    printableStale_ = true;
    ++printableGeneration_;
  }
}

}  // namespace editor
