#pragma once
// What the boxes above the reinforcement and air availability tables may
// hold: like a cell, a box takes only a text its field can hold and the save
// writes back as shown, and never nothing (an empty box would be stored as 0).

#include <string>
#include <string_view>

namespace tables {

enum class BoxField {
  chance, protection, x, y,  // a reinforcement group's, in masked boxes
  day, month, year, time,    // an air availability change's, in plain boxes
};

// Why `text` cannot be stored from the box of `field`; empty when it can.
std::string boxRefusal(BoxField field, std::string_view text);

}  // namespace tables
