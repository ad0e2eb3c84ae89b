/*
 * Reads one column of a unit record for each function, all with the signature Column::Read
 * expects, so a table can name them directly in its columns. Strength, fatigue and the x and y
 * position go through TableSource::field and so show text typed since the open. The other columns
 * come straight from the scenario's record and do not look at the edits.
 */
#include "tables/unit_columns.h"

#include "tables/cell_text.h"

namespace tables::unit_columns {

namespace {

using document::FieldId;

// Neither the pointer nor the index is checked: the source must have a scenario, and i must be
// below its number of units.
scenario::UnitRecord unitOf(const TableSource& s, std::size_t i) { return s.scenario->units[i]; }

}  // namespace

CellText nationality(const TableSource& s, std::size_t i) { return unitOf(s, i).nationality.view(); }
CellText unitId(const TableSource& s, std::size_t i) { return unitOf(s, i).unitId.view(); }
CellText unitName(const TableSource& s, std::size_t i) { return unitOf(s, i).unitName.view(); }
CellText hq(const TableSource& s, std::size_t i) { return unitOf(s, i).hqName.view(); }
CellText unitType(const TableSource& s, std::size_t i) { return unitOf(s, i).unitType.view(); }
CellText origStrength(const TableSource& s, std::size_t i) { return CellText(NumberText(unitOf(s, i).origStrength)); }
CellText strength(const TableSource& s, std::size_t i) { return s.field(FieldId::unitStrength, i); }
CellText fatigue(const TableSource& s, std::size_t i) { return s.field(FieldId::unitFatigue, i); }
CellText x(const TableSource& s, std::size_t i) { return s.field(FieldId::unitX, i); }
CellText y(const TableSource& s, std::size_t i) { return s.field(FieldId::unitY, i); }
CellText commandChain(const TableSource& s, std::size_t i) { return unitOf(s, i).commandChain.view(); }
CellText value1(const TableSource& s, std::size_t i) { return CellText(NumberText(unitOf(s, i).value1)); }
CellText value2(const TableSource& s, std::size_t i) { return CellText(NumberText(unitOf(s, i).value2)); }
CellText remainder(const TableSource& s, std::size_t i) { return unitOf(s, i).remainder.view(); }

}  // namespace tables::unit_columns
