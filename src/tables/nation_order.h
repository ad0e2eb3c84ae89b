#pragma once
// The order of the tables grouped by nation: nation by nation as the list
// orders them, and within a nation in record order. Records of a nation not in
// the list (compared exactly, case included) are left out.


#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// `nations` holds each record's nationality; the result holds record indices
// in table order. One pass over the records, whatever the length of the list.
std::vector<std::size_t> nationOrder(const std::vector<std::string_view>& nations,
                                     const std::vector<std::string>& nationList);

// The rows of `records` in nation order, row 1 first. `takesRow(record)` says
// whether a record is shown; each record's `row` becomes its row, or 0 when
// it has none.
template <class Record, class TakesRow>
std::vector<std::uint32_t> rowsByNation(std::vector<Record>& records, const std::vector<std::string>& nationList,
                                        TakesRow takesRow) {
  std::vector<std::string_view> nations;
  nations.reserve(records.size());
  for (Record& record : records) {
    record.row = 0;
    nations.push_back(record.nationality);
  }
  std::vector<std::uint32_t> rows;
  for (std::size_t i : nationOrder(nations, nationList)) {
    Record& record = records[i];
    if (!takesRow(record)) continue;
    rows.push_back(static_cast<std::uint32_t>(i));
    record.row = static_cast<std::int32_t>(rows.size());
  }
  return rows;
}

}  // namespace tables
