#pragma once
// How a unit record reads in a table, shared by the on-map units table and
// the reinforcements table: each column of a unit once, and the texts of
// the unit's scenario line with the values typed into it.

#include "scenario/record_reader.h"
#include "scenario/record_writer.h"
#include "tables/table_view.h"

#include <cstddef>

namespace tables::unit_columns {

CellText nationality(const TableSource& s, std::size_t unit);
CellText unitId(const TableSource& s, std::size_t unit);
CellText unitName(const TableSource& s, std::size_t unit);
CellText hq(const TableSource& s, std::size_t unit);
CellText unitType(const TableSource& s, std::size_t unit);
CellText origStrength(const TableSource& s, std::size_t unit);
CellText strength(const TableSource& s, std::size_t unit);  // typed or read, as every strength below
CellText fatigue(const TableSource& s, std::size_t unit);
CellText x(const TableSource& s, std::size_t unit);
CellText y(const TableSource& s, std::size_t unit);
CellText commandChain(const TableSource& s, std::size_t unit);
CellText value1(const TableSource& s, std::size_t unit);
CellText value2(const TableSource& s, std::size_t unit);
CellText remainder(const TableSource& s, std::size_t unit);

inline constexpr CellRule strengthRule{CellKind::number, scenario::unitNumberWidth};
inline constexpr CellRule fatigueRule{CellKind::number, scenario::fatigueWidth};

// The texts of a unit's line; they view `cells`, which must outlive them.
struct LineCells {
  CellText x, y, strength, fatigue, value1, value2;
};
LineCells lineCells(const TableSource& s, std::size_t unit);
scenario::UnitLineTexts lineTexts(const TableSource& s, std::size_t unit, const LineCells& cells);

}  // namespace tables::unit_columns
