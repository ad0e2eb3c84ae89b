#pragma once
// The state outside the grids that the tables' event handlers read and
// change: label and box texts, enabled flags and the records the boxes show.
// The editor owns one of each and hands them to the handlers.

#include "scenario/bounded_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace window_state {

// An edit box's text, and whether the user has typed into it since the
// program last filled it. Only typed boxes are stored back into a record, so
// a value the box cannot show faithfully survives a selection untouched.
struct EditBox {
  std::string text;
  bool edited = false;
  // What the box held when it was last filled or left with a text it takes:
  // a refused text goes back to it.
  std::string accepted = text;
  bool acceptedEdited = false;

  void show(std::string value) {
    text = std::move(value);
    edited = false;
    accept();
  }
  void userEdit(std::string value) {
    text = std::move(value);
    edited = true;
  }
  void accept() {
    accepted = text;
    acceptedEdited = edited;
  }
  void revert() {
    text = accepted;
    edited = acceptedEdited;
  }
  bool operator==(const EditBox&) const = default;
};

// The unit entry panel (UnitNameEdit, UnitTypeLookup) and what the on-map
// units table remembers of the last selection.
struct UnitPanelState {
  std::string unitNameEdit;
  std::string unitTypeText;                  // UnitTypeLookup's text
  std::vector<std::string> unitTypeItems;    // UnitTypeLookup's items
  scenario::BoundedText<19> unitTypeNation;  // the nation whose types the items are
  int selectedUnitRow = 0;                   // DataForm row last selected
  // The unit whose name and type the panel shows; empty until a row of this
  // scenario was selected, so a change never lands on a unit no longer shown.
  std::string shownUnitId;

  bool operator==(const UnitPanelState&) const = default;
};

// The strip above ReinfGrid: the group count, the date labels and the four masked boxes.
struct ReinfBoxes {
  std::string reinfCount = "0";
  std::string dayEdit;
  std::string monthEdit;
  std::string yearEdit;
  std::string timeEdit;
  EditBox chanceEdit{"   "};
  EditBox protectEdit;
  EditBox xEdit;
  EditBox yEdit;
  std::optional<std::size_t> currentGroup;  // index into Scenario::groups
  std::string groupNumb;                    // "Group n of m"; empty while no group is shown

  // A box typed into that its group does not hold yet.
  bool typed() const { return chanceEdit.edited || protectEdit.edited || xEdit.edited || yEdit.edited; }
  bool operator==(const ReinfBoxes&) const = default;
};

// The air availability tab outside its grid.
struct AirBoxes {
  EditBox airDayEdit;
  EditBox airMonthEdit;
  EditBox airYearEdit;
  EditBox airTimeEdit;
  std::string airType;
  std::string airUnitNumb;
  bool deleteAirEnabled = false;
  // The stepper's position is the change shown, counted from 0. Its range runs one
  // past the last change, so a press up at the last change is still reported.
  int upDownPosition = 0;
  int upDownMax = 0;
  std::string airChangeNumb;                    // "Change n of m"; empty while there is no change
  std::optional<std::size_t> currentAirChange;  // index into Scenario::airChanges

  // A date box typed into that its change does not hold yet.
  bool typed() const { return airDayEdit.edited || airMonthEdit.edited || airYearEdit.edited || airTimeEdit.edited; }
  bool operator==(const AirBoxes&) const = default;
};

}  // namespace window_state
