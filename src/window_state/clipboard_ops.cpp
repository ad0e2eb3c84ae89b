#include "window_state/editor.h"

#include <utility>

namespace window_state {

std::string Editor::copyCells(GridId id, int firstCol, int firstRow, int lastCol, int lastRow) const {
  const tables::TableView& g = grid(id);
  std::string text;
  for (int row = firstRow; row <= lastRow && row < g.rowCount(); ++row) {
    bool first = true;
    for (int col = firstCol; col <= lastCol && col < g.colCount(); ++col) {
      if (g.colWidth(col) == 0) continue;  // never shown, so never copied (a Select All reaches it)
      if (!std::exchange(first, false)) text += '\t';
      text += g.cell(col, row).view();
    }
    text += '\n';
  }
  return text;
}

namespace {

// Calls `visit(col, row, value)` for each value of tab-separated `text` placed
// from (col, row) on. Spreadsheets end the last row with a line break too;
// any of CR LF, LF or CR ends a row.
template <class Visit>
void forEachPasted(int col, int row, std::string_view text, Visit&& visit) {
  for (int r = row; !text.empty(); ++r) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
    else if (!text.empty()) text.remove_prefix(1);
    for (int c = col;; ++c) {
      std::size_t tab = line.find('\t');
      visit(c, r, line.substr(0, tab));
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
  }
}

}  // namespace

std::string Editor::pasteRefusal(GridId id, int col, int row, std::string_view text) const {
  const tables::TableView& g = grid(id);
  std::string refusal;
  forEachPasted(col, row, text, [&](int c, int r, std::string_view value) {
    if (refusal.empty() && r < g.rowCount() && c < g.colCount() && editable(id, c, r))
      refusal = cellRefusal(id, c, r, value);
  });
  return refusal;
}

int Editor::pasteCells(GridId id, int col, int row, std::string_view text) {
  // Half a paste would be harder to notice than none.
  if (!pasteRefusal(id, col, row, text).empty()) return 0;
  const tables::TableView& g = grid(id);
  std::vector<document::FieldChange> values;
  forEachPasted(col, row, text, [&](int c, int r, std::string_view value) {
    if (r >= g.rowCount() || c >= g.colCount() || !editable(id, c, r)) return;
    values.push_back({*g.column(c)->field, *g.recordAt(r), {}, tables::cellText(*g.column(c)->rule, value)});
  });
  const ChangeSet changes = doc_.setFields(std::move(values));
  showChanges(changes);
  return static_cast<int>(changes.fields.size());
}

// Typed boxes are stored first, as a step of their own: Ctrl+Z takes back
// what was typed last, and a redo never skips what the boxes show.
bool Editor::undo() {
  storeBoxes();
  const std::optional<ChangeSet> changes = doc_.undo();
  if (!changes) return false;
  showChanges(*changes);
  noteUndone(*changes);
  return true;
}

bool Editor::redo() {
  storeBoxes();
  const std::optional<ChangeSet> changes = doc_.redo();
  if (!changes) return false;
  showChanges(*changes);
  noteUndone(*changes);
  return true;
}

}  // namespace window_state
