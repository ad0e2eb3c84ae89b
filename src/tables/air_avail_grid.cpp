/*
 * Describes the columns for the members of one air availability change. Each column function takes
 * a member index and finds the change through the table source, so the same columns serve
 * whichever change the source points at; findInAirChanges uses this to read one change after
 * another.
 */
#include "tables/air_avail_grid.h"

#include "scenario/field_reader.h"
#include "tables/cell_text.h"
#include "tables/nation_order.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

namespace tables {

namespace {

using scenario::AirChangeUnit;

// Both the pointer and the optional behind it are followed unchecked: a change must be set, and
// `i` must lie within its members.
const AirChangeUnit& memberOf(const TableSource& s, std::size_t i) {
  return s.scenario->airChanges[**s.airChange].members[i];
}
const scenario::AirUnitNaming& namingOf(const TableSource& s, std::size_t i) {
  return s.scenario->naming(memberOf(s, i));
}

// No cell takes typing: the status changes only through toggleDeletedMember,
// so a saved record always lists as many units as its count says.
const Column columns[] = {
    {"UnitID", 64, [](const TableSource& s, std::size_t i) { return CellText(memberOf(s, i).unitId.view()); }},
    {"Nationality", 65, [](const TableSource& s, std::size_t i) { return CellText(namingOf(s, i).nationality.view()); }},
    {"Unit Name", 216, [](const TableSource& s, std::size_t i) { return CellText(namingOf(s, i).unitName.view()); }},
    {"Unit Type", 111, [](const TableSource& s, std::size_t i) { return CellText(namingOf(s, i).unitType.view()); }},
    {"", 0, [](const TableSource& s, std::size_t i) { return CellText(namingOf(s, i).commandChain.view()); }},
    {"Air Unit Status", 99, [](const TableSource& s, std::size_t i) { return CellText(memberOf(s, i).mark()); }},
};
// The order of the entries must follow AirAvailGridCol too, which this count does not check.
static_assert(std::size(columns) == AirAvailGridCol::count);

}  // namespace

std::span<const Column> airAvailGridColumns() { return columns; }

}  // namespace tables
