/*
 * Opens a scenario into the five tables and passes tab changes, cell selection and typing on to
 * the functions of the table that a GridId names. OpenScenario replaces the records, fills the
 * grids from them and ends by setting the baseline for unsaved changes. Values typed into the
 * reinforcement and air boxes wait there until storeBoxes puts them into the records, so handlers
 * that move to another tab or row store them first. Typed cells go through editCell, which records
 * the old and new text in the history before the grid changes.
 */
#include "editor/editor.h"

#include "editor/cell_rules_of.h"
#include "editor/oob_text.h"

#include "oob/oob_pass.h"
#include "platform/file_error.h"
#include "platform/install_folder.h"
#include "platform/line_reader.h"
#include "platform/path_resolve.h"
#include "scenario/nation_list.h"
#include "tables/ai_order_grid.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/release_grid.h"

#include <optional>
#include <string_view>

namespace editor {

namespace {

// The chain-of-command label ends up showing the chain of the last unit the
// pass named: it is set once, after the pass, rather than copied for each of
// tens of thousands of units. The chain stays in its record meanwhile.
class LabelSink : public oob::ForwardingSink {
public:
  LabelSink(oob::PrintableOob& text, WindowState& window) : ForwardingSink(text), window_(window) {}
  void showChainOfCommand(std::string_view chain) override { lastChain_ = chain; }
  // When the pass named no chain, the window keeps the label it had.
  void updateLabel() {
    if (lastChain_) window_.ParentHQs = *lastChain_;
  }

protected:
  WindowState& window_;

private:
  std::optional<std::string_view> lastChain_;
};

// The pass's requests at opening: the printable text, the on-map rows in the
// order of battle's order, the chain-of-command label and the line count.
class OpenSink : public LabelSink {
public:
  // nextRow_ refers to OpenScenario's own counter, which is also handed to fillDataFormByNation
  // once the pass is over.
  OpenSink(oob::PrintableOob& text, tables::StringGrid& dataForm, int& nextRow, WindowState& window)
      : LabelSink(text, window), dataForm_(dataForm), nextRow_(nextRow) {}
  void addOnMapRow(scenario::UnitRecord& unit) override { tables::AddUnitRow(dataForm_, unit, nextRow_); }
  void linesRead(std::size_t count) override { window_.Count2 = std::to_string(count); }

private:
  tables::StringGrid& dataForm_;
  int& nextRow_;
};

// A rebuild only changes the printable text and the chain-of-command label.
using RebuildSink = LabelSink;

}  // namespace

// The fallback reads currentFolder_, since options.currentFolder has been moved from by then;
// members initialise in declaration order, so currentFolder_ must stay declared before
// installFolder_.
Editor::Editor(EditorOptions options)
    : currentFolder_(std::move(options.currentFolder)),
      installFolder_(options.installFolder ? *options.installFolder : platform::installFolder(currentFolder_)) {
  tables::layoutDataForm(dataForm_);
  tables::layoutReinfGrid(reinfGrid_);
  tables::layoutAIOrderGrid(aiOrderGrid_);
  tables::layoutReleaseGrid(releaseGrid_);
  tables::layoutAirAvailGrid(airAvailGrid_);
  printable_.showText("OOB Data");
}

// Casting const away is sound here because this overload runs only on a non-const Editor; the
// choice of grid is then written once.
tables::StringGrid& Editor::grid(GridId id) {
  return const_cast<tables::StringGrid&>(static_cast<const Editor&>(*this).grid(id));
}

const tables::StringGrid& Editor::grid(GridId id) const {
  switch (id) {
    case GridId::DataForm: return dataForm_;
    case GridId::ReinfGrid: return reinfGrid_;
    case GridId::AIOrderGrid: return aiOrderGrid_;
    case GridId::ReleaseGrid: return releaseGrid_;
    case GridId::AirAvailGrid: break;
  }
  return airAvailGrid_;
}

// Throws if the scenario itself cannot be read, with the old one still in place. A FileError about
// the order of battle does not stop the opening: its text is returned as a problem, the pass is
// skipped and the remaining tables are still filled.
std::vector<std::string> Editor::OpenScenario(const std::filesystem::path& file, SortMethod sort) {
  // Reading is all that can fail, and it happens before the old scenario is replaced.
  platform::FileRead bytes = platform::readFileWithStamp(file, "scenario file");
  scenario::ScenarioFile read = scenario::parseScenario(std::move(bytes.bytes));
  // A file given as a bare name has an empty parent path, so the current folder stands in for it.
  std::filesystem::path scenarioFolder = file.parent_path().empty() ? currentFolder_ : file.parent_path();

  std::vector<std::string> problems;
  scenarioFileName_ = file;
  documentFile_ = file;
  documentStamp_ = bytes.stamp;
  currentFolder_ = scenarioFolder;
  openFolder_ = scenarioFolder;
  scenarioLoaded_ = true;
  scenario_ = std::move(read.scenario);
  workingLines_ = std::move(read.workingLines);
  history_.clear();  // the cells it would restore belong to the scenario now replaced
  unitPanel_ = {};   // it showed a unit of the scenario now replaced

  printable_.setDetail(window_.DetailChecked);
  printable_.start(scenario_.title, scenario_.oobFileName, scenario_.pdtFileName);
  ++printableGeneration_;
  window_.DetailEnabled = true;
  window_.SaveUnitEnabled = true;

  const std::filesystem::path nationFile = scenario::nationListFile(installFolder_);
  scenario::NationList nations = scenario::ReadNationList(nationFile);
  if (!nations.opened) {
    window_.Memo1Visible = true;
    window_.nationListTried = nationFile.string();
  }
  nationNames_ = nations.names;

  platform::FileRead oob;
  std::optional<std::filesystem::path> oobTextFile;
  try {
    // openedOobFile reads openFolder_ and scenario_, so both must already belong to the new
    // scenario. It throws when the scenario names no file, which the catch below handles like a
    // failed read.
    std::filesystem::path oobFile = openedOobFile();
    oob = platform::readFileWithStamp(oobFile, "order-of-battle file");
    // Save OOB may write back only to a plain file name of the scenario's
    // folder: a name read from a scenario must not steer a write elsewhere.
    if (isBareFileName(scenario_.oobFileName)) oobTextFile = oobFile;
  } catch (const platform::FileError& error) {
    problems.emplace_back(error.what());
  }
  std::string& oobBytes = oob.bytes;

  window_.ScenData = scenario_.title;
  window_.Count = std::to_string(scenario_.onMapUnitCount);
  window_.LastData = scenario_.oobFileName;
  window_.PDTData = scenario_.pdtFileName;

  tables::prepareDataForm(dataForm_);
  int nextRow = tables::dataFormFirstRow;
  // Only the catch above adds a problem, so an empty list means the order of battle was read.
  if (problems.empty()) {
    oob::PassOptions options;
    options.sortByOob = sort == SortMethod::SortOOB;
    OpenSink sink(printable_, dataForm_, nextRow, window_);
    oob::ReadOrderOfBattle(std::string_view(oobBytes), scenario_, nations.names, options, sink);
    sink.updateLabel();
  }
  // File and stamp go together: after a failed read, or with a name that has a folder part,
  // neither is passed on.
  std::optional<platform::FileStamp> oobStamp = oobTextFile ? std::optional(oob.stamp) : std::nullopt;
  loadOobText(std::move(oobBytes), std::move(oobTextFile), oobStamp);  // the pass is done with the bytes
  if (sort == SortMethod::SortNation) tables::fillDataFormByNation(dataForm_, scenario_, nations.names, nextRow);
  tables::fillReinfGrid(reinfGrid_, scenario_, reinfBoxes_);
  tables::fillAIOrderGrid(aiOrderGrid_, scenario_, nations.names);
  tables::fillReleaseGrid(releaseGrid_, scenario_, nations.names);
  tables::fillAirAvailGrid(airAvailGrid_, scenario_, nations.names, airBoxes_);
  markSaved(scenarioBytes());  // what a save would write now is the baseline of "changed"
  return problems;
}

// With no scenario open only the flag is kept, and the next OpenScenario hands it to the printable
// text. Otherwise the text is rebuilt from the file on disk, with the nation list read again.
void Editor::DetailClick(bool checked) {
  window_.DetailChecked = checked;
  if (!scenarioLoaded_) return;
  printable_.setDetail(checked);
  std::vector<std::string> nations = scenario::ReadNationList(scenario::nationListFile(installFolder_)).names;
  RebuildSink sink(printable_, window_);
  oob::rebuildPrintableOob(printable_, sink, window_.ScenData, openedOobFile(), scenario_, nations);
  sink.updateLabel();
  ++printableGeneration_;
}

// Uses the path and folder of the opening. swapOobChoice changes oobFileName but not oobPath, so
// choosing another order of battle does not change which file a rebuild reads.
std::filesystem::path Editor::openedOobFile() const {
  if (scenario_.oobPath.empty())
    throw platform::FileError("cannot open the order-of-battle file: line 14 of the scenario names none");
  return platform::resolveInFolder(openFolder_, scenario_.oobPath);
}

void Editor::storeBoxes() {
  // Both results are taken before they are combined: calling the two functions inside the || would
  // skip the air boxes whenever the reinforcement boxes returned true.
  const bool reinf = tables::storeReinfBoxes(scenario_, reinfBoxes_);
  const bool air = tables::storeAirBoxes(scenario_, airBoxes_);
  if (reinf || air) ++recordsVersion_;
}

// The boxes are stored before anything else, because showing the new tab's grid runs selection
// handling that is given the same boxes.
void Editor::EditorPagsChange(int tab) {
  storeBoxes();
  // The row found last belongs to the table being left.
  search_.reset();
  window_.FindEnabled = true;
  window_.activeTab = tab;
  auto showGrid = [this](GridId id) {
    const tables::StringGrid& g = grid(id);
    // Calls selectCell and not moveCurrentCell, so the current cell stays put and the typing step
    // is not ended here.
    selectCell(id, g.col(), g.row());  // for its labels only: the answer is ignored
    gridEnter(id);
  };
  switch (tab) {
    case UnitEditorTab:
    case ReinforcementTab:
      window_.Panel1Visible = true;
      window_.ReplaceEnabled = true;
      showGrid(tab == UnitEditorTab ? GridId::DataForm : GridId::ReinfGrid);
      break;
    case AiOrdersTab:
    case ReleasesTab:
    case AirAvailTab:
      window_.Panel1Visible = false;
      window_.ReplaceEnabled = false;
      showGrid(tab == AiOrdersTab ? GridId::AIOrderGrid : tab == ReleasesTab ? GridId::ReleaseGrid : GridId::AirAvailGrid);
      break;
    default:
      window_.Panel1Visible = false;
      window_.ReplaceEnabled = false;
      window_.FindEnabled = false;
      break;
  }
}

// Runs a table's own handling for a cell about to be selected, without moving the grid's current
// cell; a false answer makes moveCurrentCell give up the move.
bool Editor::selectCell(GridId id, int col, int row) {
  switch (id) {
    case GridId::DataForm:
      return tables::DataFormSelectCell(dataForm_, col, row, unitPanel_, window_.ParentHQs, currentFolder_);
    case GridId::ReinfGrid:
      // What was typed must reach the records before ReinfGridSelectCell is handed the same boxes
      // and records.
      storeBoxes();
      return tables::ReinfGridSelectCell(reinfGrid_, col, row, scenario_, unitPanel_, window_.ParentHQs, reinfBoxes_);
    case GridId::AIOrderGrid: return tables::AIOrderGridSelectCell(aiOrderGrid_, col, row, window_.ParentHQs);
    case GridId::ReleaseGrid: return tables::ReleaseGridSelectCell(releaseGrid_, col, row, window_.ParentHQs);
    case GridId::AirAvailGrid: break;
  }
  storeBoxes();
  return tables::AirAvailGridSelectCell(airAvailGrid_, col, row, window_.ParentHQs);
}

// Lower bounds are inclusive and upper ones exclusive, so heading rows and fixed columns are out,
// and a table holding nothing but its headings has no selectable cell.
bool Editor::selectable(GridId id, int col, int row) const {
  const tables::StringGrid& g = grid(id);
  return col >= g.fixedCols() && col < g.colCount() && row >= tables::StringGrid::fixedRows && row < g.rowCount();
}

// The grid's column and row change only after the range check and the table's handler have both
// agreed, so a refused move leaves the current cell and the typing step as they were.
bool Editor::moveCurrentCell(GridId id, int col, int row) {
  if (!selectable(id, col, row)) return false;
  tables::StringGrid& g = grid(id);
  if (!selectCell(id, col, row)) return false;
  history_.endTyping();
  g.setCol(col);
  g.setRow(row);
  return true;
}

void Editor::gridEnter(GridId id) {
  bool moved = false;
  switch (id) {
    case GridId::DataForm: moved = tables::DataFormEnter(dataForm_); break;
    case GridId::ReinfGrid: moved = tables::ReinfGridEnter(reinfGrid_); break;
    case GridId::AIOrderGrid: moved = tables::AIOrderGridEnter(aiOrderGrid_); break;
    case GridId::ReleaseGrid:
    case GridId::AirAvailGrid: return;  // these tables have no entry column
  }
  // The move to the entry column raises the select-cell handling for it.
  if (moved) selectCell(id, grid(id).col(), grid(id).row());
}

bool Editor::frame(GridId id, int col, int row) const {
  switch (id) {
    case GridId::DataForm: return tables::dataFormFrame(dataForm_, col, row);
    case GridId::ReinfGrid: return tables::reinfGridFrame(reinfGrid_, col, row);
    case GridId::ReleaseGrid: return tables::releaseGridFrame(releaseGrid_, col, row);
    case GridId::AIOrderGrid:
    case GridId::AirAvailGrid: break;
  }
  return false;
}

bool Editor::editable(GridId id, int col, int row) const {
  switch (id) {
    case GridId::DataForm: return tables::dataFormEditable(dataForm_, col, row);
    case GridId::ReinfGrid: return tables::reinfGridEditable(reinfGrid_, col, row);
    case GridId::AIOrderGrid: return tables::aiOrderGridEditable(aiOrderGrid_, col, row);
    case GridId::ReleaseGrid: return tables::releaseGridEditable(releaseGrid_, col, row);
    case GridId::AirAvailGrid: break;
  }
  return tables::airAvailGridEditable(airAvailGrid_, col, row);
}

bool Editor::editCell(GridId id, int col, int row, std::string_view text) {
  // This check has to come first: the column's rule is dereferenced below without a test of its
  // own.
  if (!cellRefusal(id, col, row, text).empty()) return false;
  tables::StringGrid& g = grid(id);
  std::string stored = tables::cellText(*cellRuleOf(id, col), text);
  // The comparison uses the text as it will be stored, not as typed, so an entry that comes out
  // the same adds no step yet still returns true. The step must be recorded before setCell, while
  // the grid still holds the old text.
  if (g.cell(col, row) != stored) history_.recordTyping({id, col, row, std::string(g.cell(col, row)), stored});
  g.setCell(col, row, stored);
  return true;
}

bool Editor::UpDown1Click(tables::UpDownButton button) {
  // A refused step returns here, before the boxes are stored or the table is touched.
  if (!tables::stepUpDown1(airBoxes_, button)) return false;
  storeBoxes();  // before the step leaves the change they show
  tables::UpDown1Click(airAvailGrid_, scenario_, airBoxes_, button);
  return true;
}

void Editor::DeleteAirClick() {
  // The version goes up on each call, whether or not the deletion finds something to remove.
  ++recordsVersion_;
  tables::DeleteAirClick(airAvailGrid_, scenario_, airBoxes_);
}

}  // namespace editor
