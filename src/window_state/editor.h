#pragma once
// Editor: what one run of the editor window shows over the open document
// (the tables that view it, the printable text, labels, boxes, the current
// rows) and every event, by the window's names. Events change the document
// only through its operations and show what each says it changed. The window
// and the command-line tool drive it alike; the answers of dialogs come in as
// arguments.

#include "document/document.h"
#include "oob/printable_oob.h"
#include "platform/byte_sink.h"
#include "platform/file_stamp.h"
#include "scenario/scenario_io.h"
#include "scenario/scenario_records.h"
#include "search/find_replace.h"
#include "tables/scenario_edits.h"
#include "tables/table_view.h"
#include "window_state/air_boxes.h"
#include "window_state/boxes.h"
#include "window_state/editor_state.h"
#include "window_state/open_progress.h"
#include "window_state/table_events.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace window_state {

using document::BoxChange;
using document::ChangeSet;

struct EditorOptions {
  std::filesystem::path currentFolder;                // where bare names are looked up until a scenario is opened
  std::optional<std::filesystem::path> installFolder;  // default: the install folder of currentFolder's drive
  // Where the order of battle a scenario names is read, for a scenario kept
  // away from its files (a copy version control made); default: its folder.
  std::optional<std::filesystem::path> scenarioFilesFolder;
};

class Editor final : public tables::ScenarioEdits {
public:
  explicit Editor(EditorOptions options);
  // One editor per window or tool run: its tables are named by reference.
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Opens `file`. Throws, changing nothing, when the file cannot be read.
  // Problems that do not stop the open (an unreadable order-of-battle file)
  // come back as messages for the error box. `progress`, if given, hears how
  // far the open has come (see ProgressSteps).
  std::vector<std::string> OpenScenario(const std::filesystem::path& file, SortMethod sort,
                                        const OpenProgress& progress = {});
  // Writes the scenario to `file`, first copying an existing file to
  // "<file>.bak" when `backup` is set. Nothing happens before an open.
  // Refuses, writing nothing, a target or backup that is write-protected or
  // not a plain file, and (unless `overwriteChanged`) the scenario last
  // opened or saved when another program changed it since.
  void SaveScenario(const std::filesystem::path& file, bool backup, bool overwriteChanged = false);
  // Throws what SaveScenario would refuse for a write-protected or odd target.
  void checkSaveTarget(const std::filesystem::path& file, bool backup) const;
  // Told the file a save waits for while another program saves it.
  void setSaveWaitNotice(std::function<void(const std::filesystem::path&)> notice) {
    doc_.setSaveWaitNotice(std::move(notice));
  }
  // The bytes a save would write, built from the lines kept at opening and
  // the records, each with the values typed into its fields.
  std::string scenarioBytes() const { return doc_.scenarioBytes(); }
  // What SaveScenario would write now, handed to `sink` a block at a time,
  // the typed boxes stored first as a save stores them; for a save to
  // somewhere other than a file.
  void writeScenarioToSave(platform::ByteSink& sink);

  // Whether a save would change the scenario last opened or saved (typed
  // boxes not yet stored in their record count as a change), and whether the
  // order-of-battle text holds changes Save OOB has not written.
  bool scenarioModified() const;
  bool oobTextModified() const { return doc_.oobModified(); }
  bool modified() const { return scenarioModified() || oobTextModified(); }
  // The scenario file last opened or saved; empty before an open.
  const std::filesystem::path& documentFile() const { return doc_.file(); }
  // Whether `file` is the scenario last opened or saved and another program
  // has changed it since; likewise the order-of-battle file Save OOB writes.
  bool changedOnDisk(const std::filesystem::path& file) const { return doc_.changedOnDisk(file); }
  bool oobChangedOnDisk() const { return doc_.oobChangedOnDisk(); }

  void EditorPagsChange(int tab);
  // The missing nation list notice closed by the user; a later open that
  // misses the list shows it again.
  void closeNationListNotice() { window_.Memo1Visible = false; }
  // "OOB Detail" clicked: the printable text is built anew with the new state.
  void DetailClick(bool checked);

  // Grid events. A move of the current cell is allowed or refused by the
  // table's select-cell rule; entering a grid moves to its entry column.
  // A fixed column, the header row or a cell outside the table is never
  // selected, and its select-cell handling does not run.
  bool moveCurrentCell(GridId grid, int col, int row);
  bool selectable(GridId grid, int col, int row) const;
  // A click on any cell of a data row, fixed cells included: the row becomes
  // current and its select-cell handling runs, so what is highlighted is what
  // the buttons and boxes act on. The current column stays if it takes
  // typing, else it becomes the row's first column that does (in a table
  // that takes no typing, its first column that is not fixed). False for the
  // header row, a cell outside the table, or a move the table refuses.
  bool clickCell(GridId grid, int col, int row);
  // The next cell after the current one, in `step` (1 or -1) across the rows
  // (Tab) or down the column (Enter), that is shown and takes typing; nothing
  // once the table's first or last such cell is passed.
  struct Cell {
    int col, row;
  };
  std::optional<Cell> nextTypingCell(GridId grid, int step, bool across) const;
  void gridEnter(GridId grid);
  bool frame(GridId grid, int col, int row) const;
  // A column dragged wider or narrower by its heading.
  void setColumnWidth(GridId grid, int col, int width) { table(grid).setColWidth(col, width); }
  bool editable(GridId grid, int col, int row) const;
  // Why `text` may not go into the cell (col, row) by typing or pasting;
  // empty when it may. A cell takes only what the save writes so that the
  // file reads back what the cell shows.
  std::string cellRefusal(GridId grid, int col, int row, std::string_view text) const;
  // Typing into a cell; refused (false, nothing changed) where cellRefusal
  // says why. "Rls All On Spot" takes typed "y" and "n" as "Y" and "N".
  bool editCell(GridId grid, int col, int row, std::string_view text);
  // A cell editor opened: what is typed from now on is one step of its own.
  void beginCellEdit();
  // Escape in the cell editor of (col, row): the cell gets back the text it had
  // before the edit began, and the history keeps no step of the edit. False
  // when nothing was typed.
  bool cancelCellEdit(GridId grid, int col, int row);

  // Spreadsheet exchange: the cells of a rectangle as tab-separated lines,
  // and tab-separated text pasted from (col, row) on into the cells that take
  // typing (fixed cells and cells outside the table are left alone). Returns
  // the number of cells changed; a paste of any text a cell refuses changes
  // nothing, and pasteRefusal says why (empty when the paste is taken).
  std::string copyCells(GridId grid, int firstCol, int firstRow, int lastCol, int lastRow) const;
  int pasteCells(GridId grid, int col, int row, std::string_view text);
  std::string pasteRefusal(GridId grid, int col, int row, std::string_view text) const;
  // Takes back or redoes the last step of the history; false when there is none.
  bool undo() override;
  bool redo() override;
  // Edits made between these two calls are one step of undo and redo; the
  // end says whether there was any.
  std::size_t beginJoinedEdits() override { return doc_.beginJoined(); }
  bool endJoinedEdits(std::size_t mark) override { return doc_.endJoined(mark); }

  // The edits of an edit script or a table import, made as the window makes
  // them (the tab turned to, the row selected) with the same refusals; each
  // returns why it was refused, or an empty text.
  std::string typeCell(GridId grid, int col, int row, std::string_view text) override;
  std::string changeUnitEntry(GridId grid, int row, const std::string* name, const std::string* type) override;
  std::string typeGroupBox(std::size_t group, BoxId box, std::string_view text) override;
  std::string typeAirBox(std::size_t change, BoxId box, std::string_view text) override;
  std::string deleteAirUnit(std::size_t change, std::string_view unitId) override;
  std::string replaceAll(GridId grid, std::string_view find, std::string_view with) override;
  int activeTab() const override { return window_.activeTab; }
  void turnToTab(int tab) override;
  // The first cell the last undo or redo changed: the window shows it, so
  // that a change in a table not on screen is never taken back unseen.
  struct CellPlace {
    GridId grid;
    int col = 0;
    int row = 0;
  };
  const std::optional<CellPlace>& lastUndoneCell() const { return lastUndoneCell_; }
  // What the last undo or redo chose again when it changed no cell (Scen OOB,
  // Scen PDT), for the status bar; empty otherwise.
  const std::string& lastUndoneNote() const { return lastUndoneNote_; }
  bool canUndo() const { return doc_.canUndo(); }
  // Changes whenever an edit is made, undone or redone, and at an open.
  std::uint64_t editCount() const { return doc_.changeCount(); }
  bool canRedo() const { return doc_.canRedo(); }
  // Changes whenever what the map draws changes: an open, a unit's or an
  // order's position, a group's arrival place, a unit's name.
  std::uint64_t mapVersion() const { return mapVersion_; }

  // True when UpDown1 reported the click (its position moved within its range).
  bool UpDown1Click(UpDownButton button);
  // The air tab turned straight to change `change` (counted from 0), as
  // stepping there would: the typed date boxes are stored first, and the
  // table lists its members in file order. Refused, nothing moved, for a
  // change there is not or one the stepper cannot reach; returns why.
  std::string goToAirChange(std::size_t change);
  // The change number typed into the box beside the stepper (counted from 1,
  // blanks around it allowed), gone to as goToAirChange goes.
  std::string goToTypedAirChange(std::string_view typed);
  // A line of the scenario a finding names: the tab that shows its record
  // (an on-map unit, a reinforcement group or member, a release, an AI
  // order, an air change), if any; and the record shown there, its row made
  // current (an air change turned to as goToAirChange turns). Returns why
  // nothing was shown: no record on the line, or one that gets no row.
  std::optional<int> scenarioLineTab(int line) const;
  std::string showScenarioLine(int line);
  // Home and End on the air tab: the first change, and the last the stepper reaches.
  std::string goToFirstAirChange() { return goToAirChange(0); }
  std::string goToLastAirChange();
  // Returns what the status bar says: the unit marked or unmarked, or why nothing changed.
  std::string DeleteAirClick();

  // "Update OOB": the name and type of the unit the panel shows replaced in
  // its order-of-battle line by the panel's texts, and in its table cells.
  // Returns why nothing changed (for the status bar), or nothing when done.
  std::string SaveUnitClick();
  // Why the panel's box may not hold `name` for the unit it shows (too long
  // for a unit name or for the unit's line, a comma); empty when it may.
  std::string unitNameRefusal(std::string_view name) const;
  // "Save OOB": the order-of-battle text written over the file it came from;
  // refused like SaveScenario when another program changed that file.
  void SaveOOBClick(bool overwriteChanged = false);
  // The order-of-battle text written to another file (scenario-tool edit --oob-out).
  void saveOobTextAs(const std::filesystem::path& file);
  // The name OpenDialog2 / OpenDialog3 start with: the current name when that
  // file exists in the current folder, otherwise empty.
  std::string oobSelectInitialName() const;
  std::string pdtSelectInitialName() const;
  // "Scen OOB" / "Scen PDT" with the file the user chose.
  // Returns a warning when the file is not in the scenario's folder: the
  // saved scenario names it by its bare name, and the game looks for it there.
  std::string OOBSelectExecute(const std::filesystem::path& chosen) override;
  void PDTSelectExecute(const std::filesystem::path& chosen) override;
  // Where Save OOB writes, when the text can be saved at all.
  const std::optional<std::filesystem::path>& oobTextFile() const { return doc_.oobFile(); }

  // Find and Replace, with the texts of the dialogs' boxes. Find looks in
  // the tab's names, or for a whole unit ID; on the air tab it goes on into
  // the changes after the one shown (those the stepper reaches) and steps
  // to the change that matches, as the stepper would. After a Find Next that
  // found nothing more, the next one starts again at the top of the table (on
  // the air tab, at the first change).
  search::FindOutcome FindDialog1Find(std::string_view findText, search::FindIn in = search::FindIn::names);
  search::FindOutcome ReplaceDialog1Find(std::string_view findText);
  // Returns what Update OOB returned for the row (why nothing changed), if anything.
  std::string ReplaceDialog1Replace(std::string_view findText, std::string_view replaceWith);
  // Replace All: the text replaced in every row of the active table whose
  // searched column holds it, each row as Replace changes one, undone in one
  // step. Returns what the status bar says (how many were replaced).
  std::string ReplaceDialog1ReplaceAll(std::string_view findText, std::string_view replaceWith);

  // The file dialogs move the current folder; bare unit type folders follow it.
  void setCurrentFolder(std::filesystem::path folder) { currentFolder_ = std::move(folder); }
  const std::filesystem::path& currentFolder() const { return currentFolder_; }
  const std::filesystem::path& installFolder() const { return installFolder_; }
  // The game folder chosen in the preferences: the next open reads its nation list.
  void setInstallFolder(std::filesystem::path folder) { installFolder_ = std::move(folder); }
  // Why the last open could not read the nation list (naming the file), else empty.
  const std::string& nationListProblem() const { return nationListProblem_; }
  // The order of battle as the header names it: line 14 as it stands, or the
  // full path read when line 14 names an absolute path.
  std::string oobLabel() const;

  const WindowState& window() const { return window_; }
  const document::Document& document() const { return doc_; }
  const scenario::Scenario& scenario() const override { return doc_.scenario(); }
  // What the editor does not interpret, as it was read.
  const scenario::WorkingLines& workingLines() const override { return doc_.workingLines(); }
  bool scenarioLoaded() const { return scenarioLoaded_; }
  const std::filesystem::path& scenarioFileName() const { return scenarioFileName_; }
  void setScenarioFileName(std::filesystem::path name) { scenarioFileName_ = std::move(name); }

  const tables::TableView& grid(GridId id) const override;
  // What changed in a table since the last call, for the one view of it.
  tables::TableView::Changes takeGridChanges(GridId id) { return table(id).takeChanges(); }
  // Built anew from the current order-of-battle text when a rename made it stale.
  const oob::PrintableOob& printable();
  // Whether the next printable() builds the text anew (a pass over the order
  // of battle): a view not in sight waits for it.
  bool printableRebuildPending() const { return printableStale_; }
  // Changes whenever the printable text is built anew, so a view knows when to redraw it.
  std::uint64_t printableGeneration() const { return printableGeneration_; }
  // The order-of-battle text the unit entry change edits: the file's lines,
  // each followed by one '\n'.
  const std::string& oobText() const { return doc_.oobText(); }

  // The user typed `text` into a box: it is stored in its record when the
  // row, the tab or the change shown moves on, at a save and before an undo
  // or redo, as one step of the history.
  void boxTyped(BoxId box, std::string text);
  // Why a reinforcement or air box may not hold `text` (the number its field
  // can hold, never nothing); empty when it may, and for the panel's boxes.
  std::string boxRefusal(BoxId box, std::string_view text) const;
  // The focus left `box`: a text it may not hold goes back to the last text it
  // took. Returns why (also kept for takeBoxNote), empty when it was taken.
  std::string leaveBox(BoxId box);
  // Why a typed box went back since the last call (for the status bar), else empty.
  std::string takeBoxNote() { return std::exchange(boxNote_, {}); }
  const UnitPanelState& unitPanel() const { return unitPanel_; }
  const ReinfBoxes& reinfBoxes() const { return reinfBoxes_; }
  const AirBoxes& airBoxes() const { return airBoxes_; }

  // What the window shows outside the tables and the printable text, as
  // changed since the last call (everything, at the first): the view redraws
  // only these after an event.
  struct ShownChanges {
    bool window = false;  // labels, the notice, and the flags that enable commands
    bool unitPanel = false;
    bool reinfBoxes = false;
    bool airBoxes = false;
    bool title = false;  // the document's name, or whether it is modified
  };
  ShownChanges takeShownChanges();

  int searchRow() const { return search_.searchRow; }
  const search::SearchState& searchState() const { return search_; }

private:
  // The table an operation changes; the view only ever reads one (grid()).
  tables::TableView& table(GridId id) { return views_[static_cast<std::size_t>(id)]; }
  // The one adapter from the document's change sets to what the window
  // shows: the rows, boxes and labels that show a changed field or record,
  // the map's and the printable text's generations.
  void showChanges(const ChangeSet& changes);
  // Where the window turns to show a change undone or redone.
  std::optional<CellPlace> fieldPlace(const document::FieldPlace& place) const;
  std::optional<CellPlace> unitNamePlace(std::size_t unit) const;
  void noteUndone(const ChangeSet& changes);
  bool boxesPending() const;
  // What the boxes show is what is saved: typed reinforcement and air boxes
  // go into their records before a save, a change of tab or row and a step.
  void storeBoxes();
  // Every typed box holding a text its field refuses goes back (storeBoxes does this first).
  void checkBoxes();
  // A script's box text, refused as the box refuses it when left.
  std::string typeBox(BoxId box, std::string_view text);
  std::string stepToAirChange(std::size_t change);
  // What stands on a scenario line: the table showing it and the record's row
  // (0: none), or an air change; nothing for a line of no record.
  struct LineRecord {
    GridId grid;
    int row = 0;
    std::optional<std::size_t> airChange;
    std::string what;  // "on-map unit 'GE1'", for a refusal
  };
  std::optional<LineRecord> recordOnLine(int line) const;
  // Stored box values shown: a group's in its boxes while it is shown, an
  // air change's by turning to it.
  void showBoxValues(const std::vector<BoxChange>& changes);
  // Where the window shows a box step: the group's first member row, or the air change's table.
  std::optional<CellPlace> boxPlace(const BoxChange& change) const;
  // The order-of-battle file named when the scenario was opened, in its folder.
  std::filesystem::path openedOobFile() const;
  // Whether the printable text comes from the order-of-battle text in use.
  bool printableFromText() const { return printableFromOpen_ && !doc_.oobChosen(); }
  std::string selectInitialName(const std::string& name) const;
  struct UnitEntryTarget {
    GridId grid;
    int row, idCol, nameCol, typeCol;
  };
  // The row the panel acts on, when the active tab has the panel and the
  // panel still shows that row's unit.
  std::optional<UnitEntryTarget> unitEntryTarget() const;
  struct UnitEntryEdit {
    GridId grid;
    int row;
    std::string name, type;
  };
  // The unit entry change for each row, as one step; returns each row's
  // refusal (empty where it was made).
  std::vector<std::string> changeUnitEntries(const std::vector<UnitEntryEdit>& edits);
  // The panel shows the name and type its row now holds.
  void showPanelUnit();
  // Marks made or taken back, each change shown as the stepper would show it.
  void showAirMarks(const std::vector<document::AirMarkChange>& marks);
  // The select-cell handling of (col, row), without moving the current cell.
  bool selectCell(GridId grid, int col, int row);
  // The column the current cell takes on `row` after a click on `col`.
  std::optional<int> clickedColumn(GridId grid, int col, int row) const;
  // The panel keeps a unit only while it is the active table's current row:
  // Update OOB must never change a unit the user no longer sees highlighted.
  void dropStalePanelUnit();
  SelectContext selectContext();
  EditBox& editBox(BoxId box);
  search::FindOutcome findInActiveGrid(const std::vector<int>& columns, std::string_view findText,
                                       search::FindIn in = search::FindIn::names);
  bool findNextRow(GridId id, const std::vector<int>& columns);
  bool findInAirChangesFrom(const std::vector<int>& columns, std::size_t first);
  std::optional<GridId> activeGrid() const;

  std::filesystem::path currentFolder_;
  std::filesystem::path installFolder_;
  std::optional<std::filesystem::path> scenarioFilesFolder_;
  std::filesystem::path openFolder_;   // the scenario's folder at opening: the order of battle is read there
  std::filesystem::path scenarioFileName_;
  bool scenarioLoaded_ = false;

  document::Document doc_;
  std::string nationListProblem_;
  WindowState window_;
  oob::PrintableOob printable_;
  std::uint64_t printableGeneration_ = 0;
  bool printableFromOpen_ = false;  // the printable text comes from the order of battle read at opening
  bool printableStale_ = false;     // a rename changed that text since it was built

  UnitPanelState unitPanel_;
  ReinfBoxes reinfBoxes_;
  AirBoxes airBoxes_;
  // What the tables read, and the tables in the order of tables::tableList();
  // the names are for the operations that work on one table.
  tables::TableSource source_{&doc_.scenario(), &doc_.edits(), &airBoxes_.currentAirChange};
  std::array<tables::TableView, 5> views_;
  tables::TableView& dataForm_ = views_[static_cast<std::size_t>(GridId::DataForm)];
  tables::TableView& reinfGrid_ = views_[static_cast<std::size_t>(GridId::ReinfGrid)];
  tables::TableView& aiOrderGrid_ = views_[static_cast<std::size_t>(GridId::AIOrderGrid)];
  tables::TableView& releaseGrid_ = views_[static_cast<std::size_t>(GridId::ReleaseGrid)];
  tables::TableView& airAvailGrid_ = views_[static_cast<std::size_t>(GridId::AirAvailGrid)];
  search::SearchState search_;
  std::uint64_t mapVersion_ = 0;
  bool unitsInTwoRows_ = false;  // some unit of the on-map units table has more than one row
  std::optional<CellPlace> lastUndoneCell_;
  std::string lastUndoneNote_;
  std::string boxNote_;  // why a typed box went back, until the window shows it
  // What takeShownChanges last reported as shown.
  struct Shown {
    WindowState window;
    bool loaded = false;
    UnitPanelState unitPanel;
    ReinfBoxes reinfBoxes;
    AirBoxes airBoxes;
    std::filesystem::path documentFile;
    bool modified = false;
  };
  std::optional<Shown> shown_;
};

}  // namespace window_state
