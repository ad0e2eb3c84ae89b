#pragma once
// How numbers of the records look in cells and boxes.

#include <cstdint>
#include <string>

namespace tables {

// Two digits then "00": 7 gives "0700", 14 gives "1400". Only 0 to 9 get the
// leading "0"; a negative hour keeps its sign in front ("-300"), so that the
// first two characters still read back as the hour.
std::string hourText(std::int32_t hour);

}  // namespace tables
