#pragma once
// What an operation of the document, an undo or a redo changed: the views
// redraw these and nothing else.

#include "document/edit_places.h"
#include "document/field_edits.h"
#include "document/history.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace document {

struct FieldPlace {
  FieldId field;
  std::size_t record = 0;
};

struct ChangeSet {
  std::vector<FieldPlace> fields;       // in the order they were changed
  std::vector<BoxChange> boxes;         // `after` is the value the record now holds
  std::vector<AirMarkChange> airMarks;  // `deleted` is the mark now standing
  // Units' names and types: every record of each unit named shows them.
  bool names = false;
  std::optional<std::size_t> renamedUnit;  // the first unit record renamed, where a view turns to
  bool oobText = false;                     // lines of the order-of-battle text
  bool oobChoice = false;                   // the order of battle the header names (Scen OOB)
  bool pdtName = false;                     // the unit type file the header names (Scen PDT)

  bool empty() const {
    return fields.empty() && boxes.empty() && airMarks.empty() && !names && !oobText && !oobChoice && !pdtName;
  }
  // Where units stand, where orders send them, where groups arrive and what
  // units are called: what the map draws.
  bool movesMap() const {
    for (const FieldPlace& place : fields)
      if (place.field == FieldId::unitX || place.field == FieldId::unitY || place.field == FieldId::aiOrderX ||
          place.field == FieldId::aiOrderY)
        return true;
    for (const BoxChange& box : boxes)
      if (box.box == BoxId::XEdit || box.box == BoxId::YEdit) return true;
    return names;
  }
};

}  // namespace document
