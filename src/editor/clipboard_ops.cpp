#include "editor/editor.h"

#include <utility>

namespace editor {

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
  std::vector<CellChange> step;
  forEachPasted(col, row, text, [&](int c, int r, std::string_view value) {
    if (r >= g.rowCount() || c >= g.colCount() || !editable(id, c, r)) return;
    std::string stored = tables::cellText(*g.column(c)->rule, value);
    const tables::CellText now = g.cell(c, r);
    if (now == stored) return;
    step.push_back({id, c, r, now.str(), stored});
    setCellValue(id, c, r, stored);
  });
  int changed = static_cast<int>(step.size());
  history_.record(std::move(step));
  return changed;
}

void Editor::noteUndoneCell(const HistoryStep& step) {
  lastUndoneCell_.reset();
  if (!step.cells.empty()) lastUndoneCell_ = CellPlace{step.cells.front().grid, step.cells.front().col, step.cells.front().row};
  else if (!step.boxes.empty()) lastUndoneCell_ = boxPlace(step.boxes.front());
}

void Editor::changeAirMarks(const std::vector<AirMarkChange>& marks, bool undoing) {
  if (marks.empty()) return;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const AirMarkChange& mark = undoing ? marks[marks.size() - 1 - i] : marks[i];
    // A mark is taken back where it can be seen: its change is stepped to.
    // The boxes were stored before the step was taken, so nothing is recorded here.
    if (airBoxes_.currentAirChange != mark.change)
      tables::showAirChange(airAvailGrid_, scenario_, airBoxes_, mark.change);
    const int row = tables::setMemberMark(airAvailGrid_, scenario_, airBoxes_, mark.change, mark.member,
                                          undoing ? !mark.deleted : mark.deleted);
    if (!lastUndoneCell_ && row > 0) lastUndoneCell_ = CellPlace{GridId::AirAvailGrid, tables::AirAvailGridCol::status, row};
  }
}

// Typed boxes are stored first, as a step of their own: Ctrl+Z takes back
// what was typed last, and a redo never skips what the boxes show.
bool Editor::undo() {
  storeBoxes();
  HistoryStep* taken = history_.takeUndo();
  if (taken == nullptr) return false;
  HistoryStep& step = *taken;
  changeFileChoices(step, true);
  for (auto it = step.cells.rbegin(); it != step.cells.rend(); ++it)
    setCellValue(it->grid, it->col, it->row, it->before);
  oob_.change(step.text, true);
  showUnitNames(step.names, true);
  if (!step.text.empty()) showPanelUnit();
  changeBoxValues(step.boxes, true);
  noteUndoneCell(step);
  changeAirMarks(step.airMarks, true);
  dropStalePanelUnit();
  return true;
}

bool Editor::redo() {
  storeBoxes();
  HistoryStep* taken = history_.takeRedo();
  if (taken == nullptr) return false;
  HistoryStep& step = *taken;
  changeFileChoices(step, false);
  for (const auto& change : step.cells) setCellValue(change.grid, change.col, change.row, change.after);
  oob_.change(step.text, false);
  showUnitNames(step.names, false);
  if (!step.text.empty()) showPanelUnit();
  changeBoxValues(step.boxes, false);
  noteUndoneCell(step);
  changeAirMarks(step.airMarks, false);
  dropStalePanelUnit();
  return true;
}

void Editor::changeFileChoices(HistoryStep& step, bool undoing) {
  lastUndoneNote_.clear();
  if (step.oobChoice) {
    swapOobChoice(*step.oobChoice);
    lastUndoneNote_ = "The scenario names '" + scenario_.oobFileName + "' as its order of battle";
  }
  if (step.pdtName) {
    scenario_.pdtFileName = undoing ? step.pdtName->before : step.pdtName->after;
    window_.PDTData = scenario_.pdtFileName;
    lastUndoneNote_ = "The scenario names '" + scenario_.pdtFileName + "' as its parameter data file";
  }
}

}  // namespace editor
