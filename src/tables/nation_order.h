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

// The rows of `count` records in nation order, row 1 first. `nationOf(i)`
// is record i's nationality, `takesRow(i)` whether it is shown, and
// `setRow(i, row)` gives it its row, or 0 when it has none.
template <class NationOf, class TakesRow, class SetRow>
std::vector<std::uint32_t> rowsByNation(std::size_t count, NationOf nationOf, const std::vector<std::string>& nationList,
                                        TakesRow takesRow, SetRow setRow) {
  std::vector<std::string_view> nations;
  nations.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    setRow(i, 0);
    nations.push_back(nationOf(i));
  }
  std::vector<std::uint32_t> rows;
  for (std::size_t i : nationOrder(nations, nationList)) {
    if (!takesRow(i)) continue;
    rows.push_back(static_cast<std::uint32_t>(i));
    setRow(i, static_cast<std::int32_t>(rows.size()));
  }
  return rows;
}

}  // namespace tables
