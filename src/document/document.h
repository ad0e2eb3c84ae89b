#pragma once
// The open scenario, the one truth every table, the map, the exports and the
// save read: the records as read, the values typed since (kept apart), the
// lines the editor does not interpret, the order-of-battle text, the files'
// stamps and the one history. It changes only through the operations below;
// each checks first, makes one step of the history (or adds to the cell
// being typed) and returns what changed.

#include "document/change_set.h"
#include "document/document_file.h"
#include "document/field_edits.h"
#include "document/field_text.h"
#include "document/history.h"
#include "document/oob_text.h"
#include "platform/byte_sink.h"
#include "platform/file_stamp.h"
#include "scenario/scenario_io.h"
#include "scenario/scenario_records.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace document {

class Document {
public:
  // A scenario read from `file` replaces the one open: no step, no typed value.
  void open(scenario::ScenarioFile read, std::filesystem::path file, std::optional<platform::FileStamp> stamp);
  // The records the order-of-battle pass and the tables complete while
  // opening (names, chains, rows); nothing else changes them in place.
  scenario::Scenario& recordsToComplete() { return scenario_; }
  // The order of battle read for the scenario, and the nations of the nation
  // list its lines are checked against.
  void setOob(OobText text, std::vector<std::string> nationNames);
  // The AI orders as the save writes them: the table's order, then those it does not list.
  void setAiOrderSaveOrder(std::vector<std::uint32_t> order) { aiOrderSaveOrder_ = std::move(order); }
  bool loaded() const { return loaded_; }

  const scenario::Scenario& scenario() const { return scenario_; }
  const scenario::WorkingLines& workingLines() const { return workingLines_; }
  const FieldEdits& edits() const { return edits_; }
  FieldText field(FieldId field, std::size_t record) const;
  // The order-of-battle text: the file's lines, each followed by one '\n'.
  const std::string& oobText() const { return oob_.text(); }
  const std::optional<std::filesystem::path>& oobFile() const { return oob_.file(); }
  const std::vector<std::string>& nationNames() const { return nationNames_; }
  // Whether the order of battle in use is one Scen OOB chose.
  bool oobChosen() const { return oobChosen_; }
  // The scenario file last opened or saved; empty before an open.
  const std::filesystem::path& file() const { return file_.file(); }

  // Typing into a field, keystroke by keystroke: one step while the typing
  // into it goes on.
  ChangeSet typeField(FieldId field, std::size_t record, std::string_view text);
  // Fields set as one step (a paste); `before` is filled in here.
  ChangeSet setFields(std::vector<FieldChange> changes);
  // The typing into the field taken back, leaving no step; nothing when none is open.
  ChangeSet cancelTyping(FieldId field, std::size_t record);
  // What comes next is a step of its own (a cell left, an editor opened).
  void endTyping() { history_.endTyping(); }
  // Values stored from the boxes as one step; `before` is filled in here,
  // and values the records hold already are left out.
  ChangeSet storeBoxValues(std::vector<BoxChange> values);
  // A member of an air change marked "Deleted" or unmarked. The last unit of
  // a change is never taken out: refused, nothing changes.
  ChangeSet markAirMember(std::size_t change, std::size_t member, bool deleted);
  // Update OOB for each unit record: its order-of-battle line and every
  // record of the unit take the name and type, as one step. `refusals` gets
  // each edit's refusal (empty where it was made).
  struct UnitEntryEdit {
    std::size_t unit = 0;
    std::string name, type;
  };
  ChangeSet changeUnitEntries(const std::vector<UnitEntryEdit>& edits, std::vector<std::string>& refusals);
  // Why Update OOB would refuse `name` and `type` for the line of `unitId`; empty when it would not.
  std::string unitEntryRefusal(std::string_view unitId, std::string_view name, std::string_view type) const;
  // Scen OOB: the header names `fileName` and the text read from it is the
  // one Save OOB writes. Scen PDT: the header names `fileName`.
  ChangeSet chooseOob(std::string fileName, OobText text);
  ChangeSet choosePdt(std::string fileName);

  // Takes back or makes again the last step; nothing when there is none.
  std::optional<ChangeSet> undo();
  std::optional<ChangeSet> redo();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  // Steps made between these two calls are one step; the end says whether there was any.
  std::size_t beginJoined() { return history_.mark(); }
  bool endJoined(std::size_t mark) { return history_.joinSince(mark); }
  // Changes whenever a step is made, taken back or made again, and at an open.
  std::uint64_t changeCount() const { return history_.changeCount(); }

  // The bytes a save writes: the lines kept at opening and the records, each
  // with the values typed into its fields, sections in their fixed order.
  std::string scenarioBytes() const;
  // The same bytes handed to `sink` a block at a time, ending with its flush.
  void writeScenario(platform::ByteSink& sink) const;
  // Throws what save would refuse for a write-protected or odd target.
  void checkSaveTarget(const std::filesystem::path& file, bool backup) const;
  // Writes the scenario to `file`, first copying an existing file to
  // "<file>.bak" when `backup` is set. Refuses, writing nothing, a target or
  // backup that is write-protected or not a plain file, and (unless
  // `overwriteChanged`) the file last opened or saved when another program
  // changed it since, and any file while the copy of a cut-off save is kept
  // beside it. Waits for another save of the file to end first.
  void save(const std::filesystem::path& file, bool backup, bool overwriteChanged);
  // Save OOB: the text written over the file it came from, refused like a
  // save when another program changed that file; or written to another file.
  void saveOob(bool overwriteChanged);
  void saveOobAs(const std::filesystem::path& file);
  // Called when a save has to wait for another save of the same file to end.
  void setSaveWaitNotice(std::function<void(const std::filesystem::path&)> notice) {
    saveWaitNotice_ = std::move(notice);
  }
  // Whether a step between each file's saved point and now changes it.
  bool scenarioModified() const { return loaded_ && history_.scenarioModified(); }
  bool oobModified() const { return history_.oobModified(); }
  // Whether `file` is the scenario last opened or saved and another program
  // has changed it since; likewise the order-of-battle file Save OOB writes.
  bool changedOnDisk(const std::filesystem::path& file) const { return file_.changedOnDisk(file); }
  bool oobChangedOnDisk() const { return oob_.changedOnDisk(); }

private:
  ChangeSet apply(HistoryStep& step, bool undoing);
  void setAirMark(std::size_t change, std::size_t member, bool deleted);
  // Every record of each unit named takes its name and type after the
  // changes (before them, when undoing).
  void showUnitNames(const std::vector<NameChange>& names, bool undoing);
  std::optional<std::size_t> unitNamed(std::string_view unitId) const;
  void swapOobChoice(OobChoice& other);
  void appendHeader(std::string& out) const;

  bool loaded_ = false;
  DocumentFile file_;
  scenario::Scenario scenario_;
  scenario::WorkingLines workingLines_;  // what the editor does not interpret, kept for the save
  FieldEdits edits_;
  OobText oob_;
  bool oobChosen_ = false;
  std::vector<std::string> nationNames_;  // as read at opening: the order of battle's nation prefixes
  std::vector<std::uint32_t> aiOrderSaveOrder_;
  History history_;
  std::function<void(const std::filesystem::path&)> saveWaitNotice_;
};

}  // namespace document
