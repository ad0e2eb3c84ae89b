#include "editor/editor.h"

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

namespace editor {

const std::string& Editor::oobText() const { return oob_.text(); }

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
  if (unitPanel_.shownUnitId.empty() || g.cell(target.idCol, target.row) != unitPanel_.shownUnitId)
    return std::nullopt;
  return target;
}

std::string Editor::unitNameRefusal(std::string_view name) const {
  std::optional<UnitEntryTarget> target = unitEntryTarget();
  // Nothing to change, or a box emptied on the way to a new name: Update OOB will say so.
  if (!target || tables::nameForBox(name).empty()) return {};
  return oob::unitEntryRefusal(oobText(), grid(target->grid).cell(target->idCol, target->row).view(), name,
                               unitPanel_.unitTypeText, nationNames_);
}

std::string Editor::SaveUnitClick() {
  if (!scenarioLoaded_) return {};
  if (window_.activeTab != UnitEditorTab && window_.activeTab != ReinforcementTab) return {};
  std::optional<UnitEntryTarget> target = unitEntryTarget();
  if (!target) return "Select a unit in the table first: nothing changed";
  HistoryStep step;
  std::vector<std::string> refusals = changeUnitEntries(
      {{target->grid, target->row, std::string(unitPanel_.unitNameEdit), std::string(unitPanel_.unitTypeText)}}, step);
  if (!refusals.front().empty()) return refusals.front();
  history_.record(std::move(step));
  window_.SaveOOBEnabled = true;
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

std::vector<std::string> Editor::changeUnitEntries(const std::vector<UnitEntryEdit>& edits, HistoryStep& step) {
  std::vector<oob::UnitEntryRequest> requests;
  requests.reserve(edits.size());
  for (const UnitEntryEdit& edit : edits) {
    const bool dataForm = edit.grid == GridId::DataForm;
    const int idCol = dataForm ? tables::DataFormCol::unitId : tables::ReinfGridCol::unitId;
    // An ID cell is a view of its record's text, which outlives the temporary cell.
    requests.push_back({grid(edit.grid).cell(idCol, edit.row).view(), edit.name, edit.type});
  }
  // The requests view the records' IDs, which no rename changes.
  std::vector<oob::UnitEntryChange> changes = oob::updateOobTexts(oob_.textToChange(), requests, nationNames_);
  requests.clear();
  std::vector<std::string> refusals;
  refusals.reserve(edits.size());
  for (std::size_t i = 0; i < edits.size(); ++i) {
    refusals.push_back(std::move(changes[i].refusal));
    if (!changes[i].changed) continue;
    // The records take the name and type as the order of battle will read
    // them; the cells' changes are kept as the places an undo turns to.
    const UnitEntryEdit& edit = edits[i];
    const bool dataForm = edit.grid == GridId::DataForm;
    const int cols[] = {dataForm ? tables::DataFormCol::unitName : tables::ReinfGridCol::unitName,
                        dataForm ? tables::DataFormCol::unitType : tables::ReinfGridCol::unitType};
    const std::string texts[] = {oob::nameAsRead(edit.name), std::string(oob::typeAsRead(edit.type))};
    const tables::TableView& g = grid(edit.grid);
    const int idCol = dataForm ? tables::DataFormCol::unitId : tables::ReinfGridCol::unitId;
    step.names.push_back({g.cell(idCol, edit.row).str(), g.cell(cols[0], edit.row).str(), texts[0],
                          g.cell(cols[1], edit.row).str(), texts[1]});
    for (int k = 0; k < 2; ++k)
      if (g.cell(cols[k], edit.row) != texts[k])
        step.cells.push_back({edit.grid, cols[k], edit.row, g.cell(cols[k], edit.row).str(), texts[k]});
  }
  showUnitNames(step.names, false);
  // The text's lines were changed from the last to the first.
  std::vector<oob::UnitEntryChange*> made;
  for (auto& change : changes)
    if (change.textChanged) made.push_back(&change);
  std::sort(made.begin(), made.end(), [](auto* a, auto* b) { return a->lineOffset > b->lineOffset; });
  step.text.reserve(step.text.size() + made.size());
  for (auto* change : made)
    step.text.push_back({change->lineOffset, std::move(change->lineBefore), std::move(change->lineAfter)});
  return refusals;
}

void Editor::SaveOOBClick(bool overwriteChanged) {
  if (!oob_.file()) {
    throw platform::FileError("cannot save the order of battle: the scenario names '" + scenario_.oobFileName +
                              "', which is not a file of the scenario's folder that was read; choose the file "
                              "with Scen OOB first");
  }
  oob_.save(overwriteChanged);
  history_.markOobSaved();
}

void Editor::saveOobTextAs(const std::filesystem::path& file) {
  oob_.saveAs(file);
  history_.markOobSaved();
}

bool Editor::oobChangedOnDisk() const { return oob_.changedOnDisk(); }

std::string Editor::selectInitialName(const std::string& name) const {
  std::error_code ec;
  if (!platform::isBareFileName(name)) return {};
  return std::filesystem::is_regular_file(platform::resolveInFolder(currentFolder_, name), ec) ? name : std::string();
}

std::string Editor::oobSelectInitialName() const { return selectInitialName(scenario_.oobFileName); }
std::string Editor::pdtSelectInitialName() const { return selectInitialName(scenario_.pdtFileName); }

// Nothing is read anew at this moment: the tables and the printable text stay
// as they were, and Save OOB writes the chosen file from now on.
std::string Editor::OOBSelectExecute(const std::filesystem::path& chosen) {
  platform::FileRead read = platform::readFileWithStamp(chosen, "order-of-battle file");  // nothing changes if it fails
  storeBoxes();
  OobChoice choice;
  choice.fileName = platform::bareName(chosen.string());
  choice.text = document::OobText(std::move(read.bytes), chosen, read.stamp);
  choice.label = choice.fileName;
  HistoryStep step;
  step.oobChoice = std::move(choice);
  history_.record(std::move(step));
  // Made as a redo makes it: the step then holds the order of battle replaced.
  OobChoice& made = *history_.last().oobChoice;
  made.savedPoint = history_.now();  // the text as its file holds it
  swapOobChoice(made);
  if (platform::canonicalPath(chosen).parent_path() == platform::canonicalPath(openFolder_)) return {};
  return "The saved scenario names '" + scenario_.oobFileName +
         "' without its folder: the game looks for it beside the scenario, so copy it there";
}

void Editor::swapOobChoice(OobChoice& other) {
  std::swap(scenario_.oobFileName, other.fileName);
  std::swap(oob_, other.text);
  std::swap(printableFromText_, other.printableFromText);
  std::swap(window_.LastData, other.label);
  const HistoryPoint saved = history_.oobSavedPoint();
  history_.setOobSavedPoint(other.savedPoint);
  other.savedPoint = saved;
}

void Editor::PDTSelectExecute(const std::filesystem::path& chosen) {
  storeBoxes();
  HistoryStep step;
  step.pdtName = PdtNameChange{scenario_.pdtFileName, platform::bareName(chosen.string())};
  scenario_.pdtFileName = step.pdtName->after;
  window_.PDTData = scenario_.pdtFileName;
  history_.record(std::move(step));
}

}  // namespace editor
