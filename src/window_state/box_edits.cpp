// The reinforcement and air boxes: what they take, and where the window
// shows a value stored from them.

#include "window_state/editor.h"

#include "document/box_fields.h"
#include "tables/box_rules.h"
#include "tables/cell_text.h"
#include "tables/reinf_grid.h"

#include <algorithm>

namespace window_state {

namespace {

using document::isAirBox;

// The boxes checkBoxes goes through. They are the same ones fieldOf gives a rule, so a new box
// with a rule has to be added in both places.
constexpr BoxId recordBoxes[] = {BoxId::ChanceEdit, BoxId::ProtectEdit, BoxId::XEdit,       BoxId::YEdit,
                                 BoxId::AirDayEdit, BoxId::AirMonthEdit, BoxId::AirYearEdit, BoxId::AirTimeEdit};

std::optional<tables::BoxField> fieldOf(BoxId box) {
  switch (box) {
    case BoxId::ChanceEdit: return tables::BoxField::chance;
    case BoxId::ProtectEdit: return tables::BoxField::protection;
    case BoxId::XEdit: return tables::BoxField::x;
    case BoxId::YEdit: return tables::BoxField::y;
    case BoxId::AirDayEdit: return tables::BoxField::day;
    case BoxId::AirMonthEdit: return tables::BoxField::month;
    case BoxId::AirYearEdit: return tables::BoxField::year;
    case BoxId::AirTimeEdit: return tables::BoxField::time;
    case BoxId::UnitNameEdit:
    case BoxId::UnitTypeLookup: break;
  }
  return std::nullopt;
}

}  // namespace

// An empty result means the text is accepted, which is also the answer for a box without a rule.
std::string Editor::boxRefusal(BoxId box, std::string_view text) const {
  const std::optional<tables::BoxField> field = fieldOf(box);
  return field ? tables::boxRefusal(*field, text) : std::string();
}

std::string Editor::leaveBox(BoxId box) {
  if (!fieldOf(box)) return {};
  EditBox& edit = editBox(box);
  if (!edit.edited) return {};
  // The reason is worked out before revert, while the box still holds the refused text.
  std::string why = boxRefusal(box, edit.text);
  if (why.empty()) {
    edit.accept();
  } else {
    edit.revert();
    boxNote_ = why;
  }
  return why;
}

void Editor::checkBoxes() {
  // The returned reasons are dropped here, but leaveBox keeps them in boxNote_. If the chance and
  // the air day are both refused, the note left is the one for the day, which comes later in the
  // list.
  for (BoxId box : recordBoxes) leaveBox(box);
}

void Editor::showBoxValues(const std::vector<BoxChange>& changes) {
  for (const BoxChange& change : changes) {
    if (isAirBox(change.box)) {
      // Reads the values from the scenario, so the changes must already be stored there; a
      // reinforcement box takes its value from the change itself.
      showAirChange(airAvailGrid_, scenario(), airBoxes_, change.record);
    } else if (reinfBoxes_.currentGroup == change.record) {
      editBox(change.box).show(std::to_string(change.after));
    }
  }
}

std::optional<Editor::CellPlace> Editor::boxPlace(const BoxChange& change) const {
  if (isAirBox(change.box)) {
    const tables::TableView& g = grid(GridId::AirAvailGrid);
    if (g.rowCount() <= tables::TableView::fixedRows) return std::nullopt;
    // Points at the first row under the headings, whichever change the table shows, and never at a
    // fixed column.
    return CellPlace{GridId::AirAvailGrid, std::max(g.col(), g.fixedCols()), tables::TableView::fixedRows};
  }
  const scenario::Scenario& s = scenario();
  // A reinforcement box belongs to a whole group, so its place is the strength cell of the group's
  // first member. A group without members has no place.
  for (std::size_t i = s.firstGroupMember; i < s.units.size(); ++i)
    if (s.units[i].group == change.record)
      return CellPlace{GridId::ReinfGrid, tables::ReinfGridCol::strength, tables::reinfMemberRow(s, i)};
  return std::nullopt;
}

}  // namespace window_state
