/*
 * Makes table edits through the handlers that serve clicks and typing, and throws EditRefused
 * wherever the editor will not go along. Each edit turns to the table's tab first and selects its
 * target after that, because a tab change runs selection handling of its own.
 */
#include "editor/edit_operations.h"

namespace editor {

namespace {

[[noreturn]] void refuse(std::string why) { throw EditRefused{std::move(why)}; }

}  // namespace

void selectCellAt(Editor& ed, const tables::TableDescription& table, int col, int row) {
  if (!ed.moveCurrentCell(table.id, col, row)) refuse("the cell cannot be selected");
}

void turnTo(Editor& ed, int tab) {
  if (ed.window().activeTab != tab) ed.EditorPagsChange(tab);
}

void typeIntoCellAt(Editor& ed, const tables::TableDescription& table, int col, int row, std::string_view text) {
  turnTo(ed, table.tab);
  const std::string heading(ed.grid(table.id).cell(col, 0));
  if (!ed.editable(table.id, col, row)) refuse(heading + " takes no typing");
  selectCellAt(ed, table, col, row);
  // editCell answers only true or false, so the reason is asked for first; with none given,
  // editCell's own check passes as well.
  if (std::string why = ed.cellRefusal(table.id, col, row, text); !why.empty()) refuse(why);
  ed.editCell(table.id, col, row, text);
}

void changeUnitEntryAt(Editor& ed, const tables::TableDescription& table, int row, const std::string* name,
                       const std::string* type) {
  if (!table.entryCol || !table.replaceCol)
    refuse("unit names and types are changed on the Unit Editor and Reinforcement Editor tabs");
  turnTo(ed, table.tab);
  // SaveUnitClick works on the active tab's current row, so tab and row must be set before it.
  selectCellAt(ed, table, *table.entryCol, row);
  if (name) ed.boxTyped(BoxId::UnitNameEdit, *name);
  if (type) ed.boxTyped(BoxId::UnitTypeLookup, *type);
  if (std::string why = ed.SaveUnitClick(); !why.empty()) refuse(why);
}

}  // namespace editor
