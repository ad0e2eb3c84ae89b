#pragma once
// Edits made as the window makes them, on a given row of a table: the tab
// turned to, the cell selected, the same refusals. Edit scripts and table
// imports both go through these.

#include "editor/editor.h"
#include "tables/table_list.h"

#include <string>
#include <string_view>

namespace editor {

// Why the window would not make an edit.
struct EditRefused {
  std::string why;
};

void turnTo(Editor& ed, int tab);
// Makes (col, row) the current cell as a click would; throws EditRefused.
void selectCellAt(Editor& ed, const tables::TableDescription& table, int col, int row);
// Types `text` into (col, row) as the user would; throws EditRefused.
void typeIntoCellAt(Editor& ed, const tables::TableDescription& table, int col, int row, std::string_view text);
// Update OOB for the unit of `row` with a new name, type or both (a null
// one stays); the row is selected first, as a click on it would. Throws EditRefused.
void changeUnitEntryAt(Editor& ed, const tables::TableDescription& table, int row, const std::string* name,
                       const std::string* type);

}  // namespace editor
