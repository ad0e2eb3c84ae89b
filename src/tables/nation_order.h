#pragma once
// The order of the tables grouped by nation: nation by nation as the list
// orders them, and within a nation in record order. Records of a nation not in
// the list (compared exactly, case included) are left out.

#include "tables/string_grid.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// `nations` holds each record's nationality; the result holds record indices
// in table order. One pass over the records, whatever the length of the list.
std::vector<std::size_t> nationOrder(const std::vector<std::string_view>& nations,
                                     const std::vector<std::string>& nationList);

// Fills `grid` from row 1 with `records` in nation order. `writeRow(record,
// row)` writes a record's cells and says whether it takes the row; each
// record's `row` becomes its row, or 0 when it has none.
template <class Record, class WriteRow>
void fillByNation(StringGrid& grid, std::vector<Record>& records, const std::vector<std::string>& nationList,
                  WriteRow writeRow) {
  std::vector<std::string_view> nations;
  nations.reserve(records.size());
  for (Record& record : records) {
    record.row = 0;
    nations.push_back(record.nationality);
  }
  int row = 1;
  for (std::size_t i : nationOrder(nations, nationList)) {
    Record& record = records[i];
    if (!writeRow(record, row)) continue;
    record.row = row;
    ++row;
    grid.setRowCount(row);
  }
}

}  // namespace tables
