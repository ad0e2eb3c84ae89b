#include "window_state/editor.h"

#include "window_state/air_boxes.h"
#include "window_state/reinf_boxes.h"
#include "window_state/table_events.h"

#include "oob/oob_pass.h"
#include "platform/file_error.h"
#include "platform/install_folder.h"
#include "platform/line_reader.h"
#include "platform/path_names.h"
#include "platform/path_resolve.h"
#include "scenario/nation_list.h"
#include "tables/ai_order_grid.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/release_grid.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace window_state {

namespace {

// The chain-of-command label ends up showing the chain of the last unit the
// pass named: it is set once, after the pass, rather than copied for each of
// tens of thousands of units. The chain stays in its record meanwhile.
class LabelSink : public oob::ForwardingSink {
public:
  LabelSink(oob::PrintableOob& text, WindowState& window) : ForwardingSink(text), window_(window) {}
  void showChainOfCommand(std::string_view chain) override { lastChain_ = chain; }
  void updateLabel() {
    if (lastChain_) window_.ParentHQs = *lastChain_;
  }

protected:
  WindowState& window_;

private:
  std::optional<std::string_view> lastChain_;
};

// The steps of an open, and the part of the whole each takes (in percent),
// as measured on a scenario of 100,000 units: reading the scenario and the
// order of battle's pass take about the same time, the tables little.
namespace openStep {
constexpr std::string_view scenario = "reading the scenario";
constexpr std::string_view oob = "reading the order of battle";
constexpr std::string_view tables = "filling the tables";
constexpr int oobFrom = 45;
constexpr int oobTo = 97;
}  // namespace openStep

// The pass's requests at opening: the printable text, the on-map rows in the
// order of battle's order, the chain-of-command label and the line count.
class OpenSink : public LabelSink {
public:
  OpenSink(oob::PrintableOob& text, tables::TableView& dataForm, scenario::Scenario& scenario, int& nextRow,
           WindowState& window, ProgressSteps& progress)
      : LabelSink(text, window), dataForm_(dataForm), scenario_(scenario), nextRow_(nextRow), progress_(progress) {}
  void addOnMapRow(std::size_t index, const scenario::UnitRecord&) override {
    tables::AddUnitRow(dataForm_, scenario_, index, nextRow_);
  }
  void linesRead(std::size_t count) override { window_.Count2 = std::to_string(count); }
  void readSoFar(std::size_t done, std::size_t total) override {
    progress_.at(openStep::oob, openStep::oobFrom, openStep::oobTo, done, total);
  }

private:
  tables::TableView& dataForm_;
  scenario::Scenario& scenario_;
  int& nextRow_;
  ProgressSteps& progress_;
};

// A rebuild only changes the printable text and the chain-of-command label.
using RebuildSink = LabelSink;

}  // namespace

Editor::Editor(EditorOptions options)
    : currentFolder_(std::move(options.currentFolder)),
      installFolder_(options.installFolder ? *options.installFolder : platform::installFolder(currentFolder_)),
      scenarioFilesFolder_(std::move(options.scenarioFilesFolder)) {
  for (const tables::TableDescription& table : tables::tableList())
    this->table(table.id) = tables::TableView(table.columns(), table.fixedCols, &source_);
  printable_.showText("OOB Data");
}

const tables::TableView& Editor::grid(GridId id) const { return views_[static_cast<std::size_t>(id)]; }

std::vector<std::string> Editor::OpenScenario(const std::filesystem::path& file, SortMethod sort,
                                              const OpenProgress& report) {
  ProgressSteps progress(report);
  progress.at(openStep::scenario, 0, 0);
  // Reading is all that can fail, and it happens before the old scenario is replaced.
  platform::FileRead bytes = platform::readFileWithStamp(file, "scenario file");
  scenario::ScenarioFile read = scenario::parseScenario(std::move(bytes.bytes));
  std::filesystem::path scenarioFolder = file.parent_path().empty() ? currentFolder_ : file.parent_path();

  std::vector<std::string> problems;
  scenarioFileName_ = file;
  for (tables::TableView& view : views_) view.setRows({});  // no row may name a record of the scenario replaced
  doc_.open(std::move(read), file, bytes.stamp);
  scenario::Scenario& records = doc_.recordsToComplete();  // the pass and the tables' rows complete it
  currentFolder_ = scenarioFolder;
  openFolder_ = scenarioFilesFolder_.value_or(scenarioFolder);
  scenarioLoaded_ = true;
  ++mapVersion_;
  unitPanel_ = {};  // it showed a unit of the scenario now replaced

  printable_.setDetail(window_.DetailChecked);
  printable_.start(records.title, records.oobFileName, records.pdtFileName);
  ++printableGeneration_;
  window_.DetailEnabled = true;
  window_.SaveUnitEnabled = true;

  const std::filesystem::path nationFile = scenario::nationListFile(installFolder_);
  scenario::NationList nations = scenario::ReadNationList(nationFile);
  // The notice shows while the list cannot be read, and goes at an open that reads one.
  window_.Memo1Visible = !nations.opened;
  window_.nationListTried = nations.opened ? std::string() : nationFile.string();
  window_.nationListReason.clear();
  if (!nations.opened) {
    // The reason closes the message: "cannot open nation list '…': No such file or directory".
    const std::size_t at = nations.problem.rfind("': ");
    window_.nationListReason = at == std::string::npos ? nations.problem : nations.problem.substr(at + 3);
  }
  nationListProblem_ = nations.problem;

  platform::FileRead oob;
  std::optional<std::filesystem::path> oobTextFile;
  try {
    std::filesystem::path oobFile = openedOobFile();
    oob = platform::readFileWithStamp(oobFile, "order-of-battle file");
    // Save OOB may write back only to a plain file name of the scenario's
    // folder: a name read from a scenario must not steer a write elsewhere.
    if (platform::isBareFileName(records.oobFileName)) oobTextFile = oobFile;
  } catch (const platform::FileError& error) {
    problems.emplace_back(error.what());
  }
  std::string& oobBytes = oob.bytes;

  window_.ScenData = records.title;
  window_.Count = std::to_string(records.onMapUnitCount);
  window_.LastData = oobLabel();
  window_.PDTData = records.pdtFileName;

  for (tables::TableView& view : views_) view.showHeadings();
  int nextRow = tables::dataFormFirstRow;
  progress.at(openStep::oob, openStep::oobFrom, openStep::oobTo);
  if (problems.empty()) {
    oob::PassOptions options;
    options.sortByOob = sort == SortMethod::SortOOB;
    OpenSink sink(printable_, dataForm_, records, nextRow, window_, progress);
    oob::ReadOrderOfBattle(std::string_view(oobBytes), records, nations.names, options, sink);
    sink.updateLabel();
  }
  printableFromOpen_ = problems.empty();
  printableStale_ = false;
  std::optional<platform::FileStamp> oobStamp = oobTextFile ? std::optional(oob.stamp) : std::nullopt;
  progress.at(openStep::tables, openStep::oobTo, 100);
  if (sort == SortMethod::SortNation) tables::fillDataFormByNation(dataForm_, records, nations.names, nextRow);
  tables::fillReinfGrid(reinfGrid_, records);
  openReinfBoxes(records, reinfBoxes_);
  tables::fillAIOrderGrid(aiOrderGrid_, records, nations.names);
  tables::fillReleaseGrid(releaseGrid_, records, nations.names);
  fillAirAvailGrid(airAvailGrid_, records, nations.names, airBoxes_);
  // The pass is done with the bytes.
  doc_.setOob(document::OobText(std::move(oobBytes), std::move(oobTextFile), oobStamp), std::move(nations.names));
  doc_.setAiOrderSaveOrder(aiOrderGrid_.rows());
  unitsInTwoRows_ = dataForm_.rows().size() > records.units.unitsWithRow();
  progress.finished(openStep::tables);
  return problems;
}

void Editor::DetailClick(bool checked) {
  window_.DetailChecked = checked;
  if (!scenarioLoaded_) return;
  printable_.setDetail(checked);
  std::vector<std::string> nations = scenario::ReadNationList(scenario::nationListFile(installFolder_)).names;
  RebuildSink sink(printable_, window_);
  // The text in memory holds the renames not yet saved with Save OOB.
  if (printableFromText())
    oob::rebuildPrintableOobFromText(printable_, sink, window_.ScenData, oobText(), scenario(), nations);
  else
    oob::rebuildPrintableOob(printable_, sink, window_.ScenData, openedOobFile(), scenario(), nations);
  sink.updateLabel();
  printableStale_ = false;
  ++printableGeneration_;
}

const oob::PrintableOob& Editor::printable() {
  if (printableStale_) {
    // Only the names changed: the chain-of-command label stays with the row selected.
    oob::rebuildPrintableOobFromText(printable_, printable_, window_.ScenData, oobText(), scenario(), doc_.nationNames());
    printableStale_ = false;
  }
  return printable_;
}

std::string Editor::oobLabel() const {
  const std::string& name = scenario().oobFileName;
  if (platform::namesAbsolutePath(name)) return platform::resolveInFolder(openFolder_, name).string();
  // A file outside the scenario's folder is named where it is.
  if (platform::leavesFolder(name)) return platform::resolveInFolder(openFolder_, name).lexically_normal().string();
  return name;
}

std::filesystem::path Editor::openedOobFile() const {
  if (scenario().oobPath.empty())
    throw platform::FileError("cannot open the order-of-battle file: line 14 of the scenario names none");
  return platform::resolveInFolder(openFolder_, scenario().oobPath);
}

void Editor::storeBoxes() {
  checkBoxes();
  std::vector<BoxChange> values = typedReinfBoxes(scenario(), reinfBoxes_);
  for (BoxChange& value : typedAirBoxes(scenario(), airBoxes_)) values.push_back(value);
  if (values.empty()) return;
  const ChangeSet changes = doc_.storeBoxValues(std::move(values));
  // The boxes show what their records now hold, typed or not.
  showGroupBoxes(scenario(), reinfBoxes_);
  showAirBoxes(scenario(), airBoxes_);
  showChanges(changes);
}

void Editor::EditorPagsChange(int tab) {
  storeBoxes();
  search_.reset();
  window_.FindEnabled = true;
  window_.activeTab = tab;
  const tables::TableDescription* table = tables::tableOnTab(tab);
  // The panel and Replace go with the tables whose names Replace changes.
  window_.Panel1Visible = table != nullptr && table->replaceCol.has_value();
  window_.ReplaceEnabled = window_.Panel1Visible;
  if (table == nullptr) {
    window_.FindEnabled = false;
    dropStalePanelUnit();
    return;
  }
  const tables::TableView& g = grid(table->id);
  selectCell(table->id, g.col(), g.row());  // for its labels only: the answer is ignored
  gridEnter(table->id);
  dropStalePanelUnit();
}

SelectContext Editor::selectContext() {
  return {scenario(), unitPanel_, window_.ParentHQs, reinfBoxes_, currentFolder_};
}

bool Editor::selectCell(GridId id, int col, int row) {
  const TableEvents& events = eventsOf(id);
  if (events.storesBoxesFirst) storeBoxes();
  SelectContext context = selectContext();
  return events.selectCell(this->table(id), col, row, context);
}

bool Editor::selectable(GridId id, int col, int row) const {
  const tables::TableView& g = grid(id);
  return col >= g.fixedCols() && col < g.colCount() && row >= tables::TableView::fixedRows && row < g.rowCount();
}

bool Editor::moveCurrentCell(GridId id, int col, int row) {
  if (!selectable(id, col, row)) return false;
  tables::TableView& g = table(id);
  if (!selectCell(id, col, row)) {
    dropStalePanelUnit();  // it may show the row refused
    return false;
  }
  doc_.endTyping();
  g.setCol(col);
  g.setRow(row);
  dropStalePanelUnit();
  return true;
}

std::optional<Editor::Cell> Editor::nextTypingCell(GridId id, int step, bool across) const {
  const tables::TableView& g = grid(id);
  const int cols = g.colCount();
  int col = g.col(), row = g.row();
  while (true) {
    if (across) {
      col += step;
      if (col >= cols) {
        col = 0;
        ++row;
      } else if (col < 0) {
        col = cols - 1;
        --row;
      }
    } else {
      row += step;
    }
    if (row < tables::TableView::fixedRows || row >= g.rowCount()) return std::nullopt;
    // A column of width 0 is never shown.
    if (g.colWidth(col) > 0 && selectable(id, col, row) && editable(id, col, row)) return Cell{col, row};
  }
}

void Editor::gridEnter(GridId id) {
  // The move to the entry column raises the select-cell handling for it.
  if (eventsOf(id).enter(table(id))) selectCell(id, grid(id).col(), grid(id).row());
}

bool Editor::frame(GridId id, int col, int row) const { return tables::describe(id).frame(grid(id), col, row); }

bool Editor::editable(GridId id, int col, int row) const { return grid(id).typingCell(col, row); }

bool Editor::editCell(GridId id, int col, int row, std::string_view text) {
  if (!cellRefusal(id, col, row, text).empty()) return false;
  const tables::TableView& g = grid(id);
  const std::string stored = tables::cellText(*g.column(col)->rule, text);
  showChanges(doc_.typeField(*g.column(col)->field, *g.recordAt(row), stored));
  return true;
}

EditBox& Editor::editBox(BoxId box) {
  switch (box) {
    case BoxId::ChanceEdit: return reinfBoxes_.chanceEdit;
    case BoxId::ProtectEdit: return reinfBoxes_.protectEdit;
    case BoxId::XEdit: return reinfBoxes_.xEdit;
    case BoxId::YEdit: return reinfBoxes_.yEdit;
    case BoxId::AirDayEdit: return airBoxes_.airDayEdit;
    case BoxId::AirMonthEdit: return airBoxes_.airMonthEdit;
    case BoxId::AirYearEdit: return airBoxes_.airYearEdit;
    case BoxId::AirTimeEdit:
    case BoxId::UnitNameEdit:
    case BoxId::UnitTypeLookup: break;
  }
  return airBoxes_.airTimeEdit;
}

void Editor::boxTyped(BoxId box, std::string text) {
  if (box == BoxId::UnitNameEdit)
    unitPanel_.unitNameEdit = std::move(text);
  else if (box == BoxId::UnitTypeLookup)
    unitPanel_.unitTypeText = std::move(text);
  else
    editBox(box).userEdit(std::move(text));
}

bool Editor::UpDown1Click(UpDownButton button) {
  if (!stepChangeStepper(airBoxes_, button)) return false;
  storeBoxes();  // before the step leaves the change they show
  const std::optional<std::size_t> before = airBoxes_.currentAirChange;
  showSteppedChange(airAvailGrid_, scenario(), airBoxes_, button);
  if (airBoxes_.currentAirChange != before) search_.reset();  // Find goes on from the top of the change now shown
  return true;
}

std::string Editor::DeleteAirClick() {
  const std::optional<std::size_t> shown = airAvailGrid_.recordAt(airAvailGrid_.row());
  const std::optional<MemberMark> mark = toggledMemberMark(airAvailGrid_, scenario(), airBoxes_);
  if (!mark) return shown ? "The last unit of an air availability change cannot be deleted" : std::string();
  showChanges(doc_.markAirMember(*airBoxes_.currentAirChange, mark->member, mark->deleted));
  const std::string id(scenario().airChanges[*airBoxes_.currentAirChange].members[mark->member].unitId.view());
  return id + (mark->deleted ? " is marked Deleted" : " is no longer marked Deleted");
}

}  // namespace window_state
