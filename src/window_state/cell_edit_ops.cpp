#include "window_state/editor.h"

#include "tables/table_list.h"

namespace window_state {

std::string Editor::cellRefusal(GridId id, int col, int row, std::string_view text) const {
  const tables::TableView& g = grid(id);
  const tables::CellText heading = g.cell(col, 0);
  if (!editable(id, col, row)) return std::string(heading.empty() ? "This cell" : heading.view()) + " takes no typing";
  const tables::CellRule& rule = *g.column(col)->rule;
  // What a cell holds it takes back, even a value of the file it could not be typed as.
  if (grid(id).cell(col, row) == text) return {};
  return tables::cellRefusal(rule, heading, text);
}

void Editor::beginCellEdit() { doc_.endTyping(); }

bool Editor::cancelCellEdit(GridId id, int col, int row) {
  const tables::TableView& g = grid(id);
  const tables::Column* column = g.column(col);
  const std::optional<std::size_t> record = g.recordAt(row);
  if (column == nullptr || !column->field || !record) {
    doc_.endTyping();
    return false;
  }
  const ChangeSet changes = doc_.cancelTyping(*column->field, *record);
  showChanges(changes);
  return !changes.empty();
}

}  // namespace window_state
