/*
 * Carries edits from the unit panel, and the choice of an order-of-battle or parameter file, into
 * the document and shows the result. For an edit, unitEntryTarget() finds the row the panel stands
 * for, changeUnitEntries() turns rows into records, and the change set the document returns goes
 * to showChanges(). Refusals come back as texts, an empty one meaning the edit was accepted.
 * Choosing a file stores the boxes before the document changes.
 */
#include "window_state/editor.h"

#include "oob/unit_entry.h"
#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/path_names.h"
#include "platform/path_resolve.h"
#include "tables/cell_text.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"

#include <algorithm>
#include <system_error>

namespace window_state {

std::optional<Editor::UnitEntryTarget> Editor::unitEntryTarget() const {
  if (!scenarioLoaded_) return std::nullopt;
  UnitEntryTarget target{};
  if (window_.activeTab == UnitEditorTab) {
    target = {GridId::DataForm, dataForm_.row(), tables::DataFormCol::unitId,
              tables::DataFormCol::unitName, tables::DataFormCol::unitType};
  } else if (window_.activeTab == ReinforcementTab) {
    target = {GridId::ReinfGrid, reinfGrid_.row(), tables::ReinfGridCol::unitId, tables::ReinfGridCol::unitName,
              tables::ReinfGridCol::unitType};
  } else {
    return std::nullopt;  // the panel is hidden on the other tabs
  }
  // The current row: what the table highlights. Before any row of this
  // scenario was selected the panel shows no unit.
  const tables::TableView& g = grid(target.grid);
  if (target.row < tables::TableView::fixedRows || target.row >= g.rowCount()) return std::nullopt;
  // Both unit tables write the same shownUnitId, so the row's own id must equal it before the
  // panel's texts count as that row's. Without this test a name typed for one unit could land on
  // another.
  if (unitPanel_.shownUnitId.empty() || g.cell(target.idCol, target.row) != unitPanel_.shownUnitId)
    return std::nullopt;
  return target;
}

std::string Editor::unitNameRefusal(std::string_view name) const {
  std::optional<UnitEntryTarget> target = unitEntryTarget();
  // Nothing to change, or a box emptied on the way to a new name: Update OOB will say so.
  if (!target || tables::nameForBox(name).empty()) return {};
  // The name is judged together with the type now in the panel, and nothing is changed by asking.
  return doc_.unitEntryRefusal(grid(target->grid).cell(target->idCol, target->row).view(), name,
                               unitPanel_.unitTypeText);
}

std::string Editor::SaveUnitClick() {
  if (!scenarioLoaded_) return {};
  // Tested apart from the target, which is also absent when no row fits: other tabs stay silent,
  // while a unit tab without a selected unit gets the message below.
  if (window_.activeTab != UnitEditorTab && window_.activeTab != ReinforcementTab) return {};
  std::optional<UnitEntryTarget> target = unitEntryTarget();
  if (!target) return "Select a unit in the table first: nothing changed";
  std::vector<std::string> refusals = changeUnitEntries(
      {{target->grid, target->row, std::string(unitPanel_.unitNameEdit), std::string(unitPanel_.unitTypeText)}});
  // One edit went in, so the first refusal is its own; front() relies on the document giving one
  // entry per edit.
  if (!refusals.front().empty()) return refusals.front();
  window_.SaveOOBEnabled = true;
  // showChanges() returns early on an empty change set, so this call is what then puts the table's
  // own name and type back in the panel.
  showPanelUnit();
  return {};
}

void Editor::showPanelUnit() {
  std::optional<UnitEntryTarget> target = unitEntryTarget();
  if (!target) return;
  const tables::TableView& g = grid(target->grid);
  unitPanel_.unitNameEdit = tables::nameForBox(g.cell(target->nameCol, target->row).view());
  unitPanel_.unitTypeText = g.cell(target->typeCol, target->row).view();
}

std::vector<std::string> Editor::changeUnitEntries(const std::vector<UnitEntryEdit>& edits) {
  std::vector<document::Document::UnitEntryEdit> made;
  made.reserve(edits.size());
  // Each edit's row must list a record, since the result of recordAt() is used untested. All rows
  // are turned into records before the document changes anything.
  for (const UnitEntryEdit& edit : edits) made.push_back({*grid(edit.grid).recordAt(edit.row), edit.name, edit.type});
  std::vector<std::string> refusals;
  showChanges(doc_.changeUnitEntries(made, refusals));
  return refusals;
}

void Editor::SaveOOBClick(bool overwriteChanged) { doc_.saveOob(overwriteChanged); }

void Editor::saveOobTextAs(const std::filesystem::path& file) { doc_.saveOobAs(file); }

std::string Editor::selectInitialName(const std::string& name) const {
  // With an error code the file query answers false on failure instead of throwing, so a folder
  // that cannot be read just gives no initial name.
  std::error_code ec;
  if (!platform::isBareFileName(name)) return {};
  return std::filesystem::is_regular_file(platform::resolveInFolder(currentFolder_, name), ec) ? name : std::string();
}

std::string Editor::oobSelectInitialName() const { return selectInitialName(scenario().oobFileName); }
std::string Editor::pdtSelectInitialName() const { return selectInitialName(scenario().pdtFileName); }

// Nothing is read anew at this moment: the tables and the printable text stay
// as they were, and Save OOB writes the chosen file from now on.
std::string Editor::OOBSelectExecute(const std::filesystem::path& chosen) {
  platform::FileRead read = platform::readFileWithStamp(chosen, "order-of-battle file");  // nothing changes if it fails
  // Stored only after the read has succeeded, so a failed read leaves the typed values where they
  // were.
  storeBoxes();
  std::string fileName = platform::bareName(chosen.string());
  showChanges(doc_.chooseOob(fileName, document::OobText(std::move(read.bytes), chosen, read.stamp)));
  // Both folders are compared in canonical form, so two spellings of one folder count as equal.
  // The choice already stands here; the text returned is advice, not a refusal.
  if (platform::canonicalPath(chosen).parent_path() == platform::canonicalPath(openFolder_)) return {};
  return "The saved scenario names '" + scenario().oobFileName +
         "' without its folder: the game looks for it beside the scenario, so copy it there";
}

// The file itself is not read: only its bare name reaches the document, and a file from another
// folder brings no note.
void Editor::PDTSelectExecute(const std::filesystem::path& chosen) {
  storeBoxes();
  showChanges(doc_.choosePdt(platform::bareName(chosen.string())));
}

}  // namespace window_state
