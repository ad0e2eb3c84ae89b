#pragma once
// How a unit record reads in a table, shared by the on-map units table and
// the reinforcements table: each column of a unit once.

#include "scenario/record_reader.h"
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

}  // namespace tables::unit_columns
