#pragma once
// The order of the tables grouped by nation: nation by nation as the list
// orders them, and within a nation in record order. Records of a nation not in
// the list (compared exactly, case included) are left out.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// `nations` holds each record's nationality; the result holds record indices
// in table order. One pass over the records, whatever the length of the list.
std::vector<std::size_t> nationOrder(const std::vector<std::string_view>& nations,
                                     const std::vector<std::string>& nationList);

}  // namespace tables
