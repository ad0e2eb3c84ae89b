#include "editor/editor.h"

#include "search/find_replace.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"

namespace editor {

std::optional<GridId> Editor::activeGrid() const {
  switch (window_.activeTab) {
    case UnitEditorTab: return GridId::DataForm;
    case ReinforcementTab: return GridId::ReinfGrid;
    case AiOrdersTab: return GridId::AIOrderGrid;
    case ReleasesTab: return GridId::ReleaseGrid;
    case AirAvailTab: return GridId::AirAvailGrid;
    default: return std::nullopt;
  }
}

// The row found becomes the grid's current row in the current column, as the
// grid's row setter does: the select-cell handling runs unless the row is
// current already.
void Editor::findInActiveGrid(const std::vector<int>& columns, std::string_view findText) {
  search::takeSearchText(search_, findText);
  std::optional<GridId> id = activeGrid();
  if (!id || columns.empty()) return;
  const tables::StringGrid& g = grid(*id);
  int row = search::findNext(g, columns, search_);
  if (row == 0 || row == g.row()) return;
  moveCurrentCell(*id, g.col(), row);
}

void Editor::FindDialog1Find(std::string_view findText) {
  findInActiveGrid(search::findColumns(window_.activeTab), findText);
}

void Editor::ReplaceDialog1Find(std::string_view findText) {
  int col = search::replaceColumn(window_.activeTab);
  findInActiveGrid(col < 0 ? std::vector<int>{} : std::vector<int>{col}, findText);
}

// One replacement in the row found last, then Update OOB for that row as if
// the user had selected it and typed the new name. Replace All does the same.
std::string Editor::ReplaceDialog1Replace(std::string_view findText, std::string_view replaceWith) {
  int nameCol = search::replaceColumn(window_.activeTab);
  std::optional<GridId> id = activeGrid();
  int row = search_.searchRow - 1;
  if (nameCol < 0 || !id || row < 1) return {};
  tables::StringGrid& g = grid(*id);
  if (row >= g.rowCount()) return {};
  std::string name(g.cell(nameCol, row));
  if (!search::matches(name, findText)) return {};
  if (row == g.row())
    selectCell(*id, g.col(), row);  // selecting it again, as a click on it would
  else if (!moveCurrentCell(*id, g.col(), row))
    return {};
  unitPanel_.unitNameEdit = search::replaceFirst(name, findText, replaceWith);
  unitPanel_.unitTypeText =
      g.cell(*id == GridId::DataForm ? tables::DataFormCol::unitType : tables::ReinfGridCol::unitType, row);
  return SaveUnitClick();
}

}  // namespace editor
