/*
 * Carries out each operation on the open scenario: it checks, changes the data, records a history
 * step and returns what the views must redraw. Values typed into fields go to edits_, while box
 * values, air marks, unit names and the header's file names are written into scenario_ itself.
 * Undo and redo both run through apply, so a new kind of change in a step needs its handling there
 * too. Steps name fields, boxes and air members by index, so those records must keep their places
 * while the history holds steps.
 */
#include "document/document.h"

#include "document/box_fields.h"
#include "document/field_values.h"
#include "oob/unit_entry.h"
#include "platform/file_error.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace document {

// Everything tied to the previous scenario is replaced or emptied here. The order of battle, the
// nation names and the AI order sequence start empty, so setOob and setAiOrderSaveOrder have to be
// called after this, not before.
void Document::open(scenario::ScenarioFile read, std::filesystem::path file, std::optional<platform::FileStamp> stamp) {
  file_.readOrWritten(std::move(file), stamp);
  scenario_ = std::move(read.scenario);
  workingLines_ = std::move(read.workingLines);
  edits_.clear();
  history_.clear();  // its steps belong to the scenario now replaced
  oob_ = OobText();
  oobChosen_ = false;
  nationNames_.clear();
  aiOrderSaveOrder_.clear();
  loaded_ = true;
}

// Makes no history step and leaves oobChosen_ alone, as it serves the opening of a scenario;
// chooseOob is the way that can be undone.
void Document::setOob(OobText text, std::vector<std::string> nationNames) {
  oob_ = std::move(text);
  nationNames_ = std::move(nationNames);
}

FieldText Document::field(FieldId field, std::size_t record) const { return fieldValue(scenario_, edits_, field, record); }

ChangeSet Document::typeField(FieldId field, std::size_t record, std::string_view text) {
  ChangeSet changes;
  const FieldText now = this->field(field, record);
  // Text equal to what the field shows makes no step and reports no change.
  if (now == text) return changes;
  history_.recordTyping({field, record, now.str(), std::string(text)});
  edits_.set(field, record, text);
  changes.fields.push_back({field, record});
  return changes;
}

ChangeSet Document::setFields(std::vector<FieldChange> fields) {
  ChangeSet changes;
  HistoryStep step;
  for (FieldChange& change : fields) {
    // The old text is read just before each set, so a field listed twice chains correctly: from 5
    // to 6 and then to 7, the second change has 6 as its `before`, and undoing backwards ends at
    // 5.
    const FieldText now = field(change.field, change.record);
    if (now == change.after) continue;
    change.before = now.str();
    edits_.set(change.field, change.record, change.after);
    changes.fields.push_back({change.field, change.record});
    // The move comes last because the lines above still read the change.
    step.fields.push_back(std::move(change));
  }
  history_.record(std::move(step));
  return changes;
}

ChangeSet Document::cancelTyping(FieldId field, std::size_t record) {
  ChangeSet changes;
  std::optional<FieldChange> typed = history_.dropTyping(field, record);
  // Runs even when no typing was open, so the next keystroke begins a step of its own. The field
  // then returns to the text it had before the typing: 5 overtyped with 12 shows 5 again.
  history_.endTyping();
  if (!typed) return changes;
  edits_.set(field, record, typed->before);
  changes.fields.push_back({field, record});
  return changes;
}

ChangeSet Document::storeBoxValues(std::vector<BoxChange> values) {
  ChangeSet changes;
  HistoryStep step;
  for (BoxChange& value : values) {
    std::int32_t* stored = boxField(scenario_, value.box, value.record);
    // A null pointer means the record is not there or the box shows no record's value; such an
    // entry is skipped without an error.
    if (stored == nullptr || *stored == value.after) continue;
    // Stores the new value and keeps the old one in one go: with 25 stored over 10, `before`
    // becomes 10.
    value.before = std::exchange(*stored, value.after);
    step.boxes.push_back(value);
  }
  // Copied before the step is moved into the history.
  changes.boxes = step.boxes;
  // Nothing stored leaves the typing of a cell open.
  if (!step.empty()) history_.record(std::move(step));
  return changes;
}

// Keeps unitCount equal to the change it makes in the marks, which is why both are altered only
// here. The early return stops a repeated mark from counting twice: marking one of 4 units twice
// leaves 3, not 2. The indices must be in range, as they are not checked.
void Document::setAirMark(std::size_t changeIndex, std::size_t member, bool deleted) {
  scenario::AirChange& change = scenario_.airChanges[changeIndex];
  if (change.members[member].deleted == deleted) return;
  change.members[member].deleted = deleted;
  change.unitCount += deleted ? -1 : 1;
}

// Checks the indices first because setAirMark does not. With two units left, one can still be
// marked, which brings unitCount to 1; marking the other is then refused. Unmarking has no such
// limit.
ChangeSet Document::markAirMember(std::size_t changeIndex, std::size_t member, bool deleted) {
  ChangeSet changes;
  if (changeIndex >= scenario_.airChanges.size()) return changes;
  const scenario::AirChange& change = scenario_.airChanges[changeIndex];
  if (member >= change.members.size() || change.members[member].deleted == deleted) return changes;
  if (deleted && change.unitCount <= 1) return changes;  // a change keeps at least one unit
  setAirMark(changeIndex, member, deleted);
  HistoryStep step;
  step.airMarks.push_back({changeIndex, member, deleted});
  changes.airMarks = step.airMarks;
  history_.record(std::move(step));
  return changes;
}

// Judges against the text as it now stands, earlier unit entry changes included, and changes
// nothing.
std::string Document::unitEntryRefusal(std::string_view unitId, std::string_view name, std::string_view type) const {
  return oob::unitEntryRefusal(oob_.text(), oob_.entryIndex(nationNames_), unitId, name, type);
}

// The results in `made` and `refusals` match `edits` by position. A refused edit does not stop the
// others, and all that were made share one step.
ChangeSet Document::changeUnitEntries(const std::vector<UnitEntryEdit>& edits, std::vector<std::string>& refusals) {
  std::vector<oob::UnitEntryRequest> requests;
  requests.reserve(edits.size());
  // The requests view the records' IDs, which no rename changes.
  for (const UnitEntryEdit& edit : edits) requests.push_back({scenario_.units.unitId(edit.unit), edit.name, edit.type});
  std::vector<oob::UnitEntryChange> made = oob_.changeUnitEntries(requests, nationNames_);
  requests.clear();
  HistoryStep step;
  ChangeSet changes;
  refusals.clear();
  refusals.reserve(edits.size());
  for (std::size_t i = 0; i < edits.size(); ++i) {
    refusals.push_back(std::move(made[i].refusal));
    if (!made[i].changed) continue;
    // The records take the name and type as the order of battle will read them.
    const scenario::UnitRecord& unit = scenario_.units[edits[i].unit];
    NameChange name{std::string(unit.unitId.view()), std::string(unit.unitName.view()),
                    oob::nameAsRead(edits[i].name), std::string(unit.unitType.view()),
                    std::string(oob::typeAsRead(edits[i].type))};
    // The line's text may have changed all the same; the loop over `made` below keeps that part
    // for undo.
    if (name.nameBefore == name.nameAfter && name.typeBefore == name.typeAfter) continue;  // a step of nothing
    step.names.push_back(std::move(name));
    if (!changes.renamedUnit) changes.renamedUnit = edits[i].unit;
  }
  // Called after the loop, so each `before` above is what the record held when the call began.
  showUnitNames(step.names, false);
  changes.names = !step.names.empty();
  // The text's lines are kept from the last to the first, as one pass takes them back.
  std::vector<oob::UnitEntryChange*> lines;
  for (auto& change : made)
    if (change.textChanged) lines.push_back(&change);
  // Offsets 120, 900 and 400 end up as 900, 400, 120. Only pointers are sorted, so `made` must
  // stay as it is until the lines have been moved out below.
  std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->lineOffset > b->lineOffset; });
  step.text.reserve(lines.size());
  for (auto* change : lines)
    step.text.push_back({change->lineOffset, std::move(change->lineBefore), std::move(change->lineAfter)});
  changes.oobText = !step.text.empty();
  history_.record(std::move(step));
  return changes;
}

namespace {

struct ShownName {
  std::string_view name;
  std::string_view type;
};

}  // namespace

// A unit's name and type come from its order-of-battle line, so every record
// of the unit takes the line as it now stands: a rename on one tab shows on
// the others, in the map and in the exports, and an export imported unedited
// later finds nothing to rename back.
void Document::showUnitNames(const std::vector<NameChange>& names, bool undoing) {
  if (names.empty()) return;
  // Undone, the first change's "before" is what stands at the end.
  std::unordered_map<std::string_view, ShownName> shown;
  // A later entry for the same ID overwrites an earlier one. For A to B and then B to C, going
  // forwards leaves C; undoing notes B first, then A, and leaves A. The map views strings inside
  // `names`, which must stay unchanged during the call.
  const auto note = [&](const NameChange& change) {
    shown[change.unitId] = undoing ? ShownName{change.nameBefore, change.typeBefore}
                                   : ShownName{change.nameAfter, change.typeAfter};
  };
  if (undoing)
    for (auto it = names.rbegin(); it != names.rend(); ++it) note(*it);
  else
    for (const NameChange& change : names) note(change);

  scenario::Scenario& s = scenario_;
  for (std::size_t i = 0; i < s.units.size(); ++i) {
    auto found = shown.find(s.units.unitId(i));
    if (found == shown.end()) continue;
    scenario::UnitNaming& naming = s.units.naming(i);
    naming.unitName = found->second.name;
    naming.unitType = found->second.type;
  }
  // Orders and releases take the name only; unit records and air members take the type as well.
  for (scenario::AiOrder& order : s.aiOrders)
    if (auto found = shown.find(order.unitId.view()); found != shown.end()) order.unitName = found->second.name;
  for (std::size_t i = 0; i < s.releases.size(); ++i)
    if (auto found = shown.find(s.releases.unitId(i)); found != shown.end())
      s.releases.naming(i).unitName = found->second.name;
  for (const scenario::AirChange& change : s.airChanges)
    for (const scenario::AirChangeUnit& member : change.members) {
      // The marker stands for a member with no entry in airNamings, so it must not be used as an
      // index.
      if (member.naming == scenario::unnamedAirUnit) continue;
      auto found = shown.find(member.unitId.view());
      if (found == shown.end()) continue;
      scenario::AirUnitNaming& naming = s.airNamings[member.naming];
      naming.unitName = found->second.name;
      naming.unitType = found->second.type;
    }
}

// Gives the first record with the ID, or nothing when no unit record has it.
std::optional<std::size_t> Document::unitNamed(std::string_view unitId) const {
  for (std::size_t i = 0; i < scenario_.units.size(); ++i)
    if (scenario_.units.unitId(i) == unitId) return i;
  return std::nullopt;
}

ChangeSet Document::chooseOob(std::string fileName, OobText text) {
  HistoryStep step;
  step.oobChoice = OobChoice{std::move(fileName), std::move(text), true, 0};
  // Recorded before anything is swapped, because last() and now() below must speak of this step.
  // `made` refers to the step inside the history, so the swap alters what undo will find there.
  history_.record(std::move(step));
  // Made as a redo makes it: the step then holds the order of battle replaced.
  OobChoice& made = *history_.last().oobChoice;
  made.savedPoint = history_.now();  // the text as its file holds it
  swapOobChoice(made);
  ChangeSet changes;
  changes.oobChoice = true;
  return changes;
}

// Exchanges the document's order of battle with the one in the step. Doing it twice restores the
// start, so undo and redo share it and need no direction. The saved point travels with the text,
// so each text is measured against the saving of its own file.
void Document::swapOobChoice(OobChoice& other) {
  std::swap(scenario_.oobFileName, other.fileName);
  std::swap(oob_, other.text);
  std::swap(oobChosen_, other.chosen);
  const HistoryPoint saved = history_.oobSavedPoint();
  history_.setOobSavedPoint(other.savedPoint);
  other.savedPoint = saved;
}

ChangeSet Document::choosePdt(std::string fileName) {
  HistoryStep step;
  // Both names stay in the step, so unlike an order-of-battle choice it is not altered by undo or
  // redo.
  step.pdtName = PdtNameChange{scenario_.pdtFileName, std::move(fileName)};
  scenario_.pdtFileName = step.pdtName->after;
  history_.record(std::move(step));
  ChangeSet changes;
  changes.pdtName = true;
  return changes;
}

// The step is changed in place by apply when it holds an order-of-battle choice, so it must be the
// history's own and not a copy.
std::optional<ChangeSet> Document::undo() {
  HistoryStep* step = history_.takeUndo();
  if (step == nullptr) return std::nullopt;
  return apply(*step, true);
}

std::optional<ChangeSet> Document::redo() {
  HistoryStep* step = history_.takeRedo();
  if (step == nullptr) return std::nullopt;
  return apply(*step, false);
}

// Taken back in the reverse order of making, so that a field changed twice in
// one step ends as it began.
ChangeSet Document::apply(HistoryStep& step, bool undoing) {
  ChangeSet changes;
  if (step.oobChoice) {
    swapOobChoice(*step.oobChoice);
    changes.oobChoice = true;
  }
  if (step.pdtName) {
    scenario_.pdtFileName = undoing ? step.pdtName->before : step.pdtName->after;
    changes.pdtName = true;
  }
  const std::size_t fields = step.fields.size();
  for (std::size_t i = 0; i < fields; ++i) {
    // With three fields, undo visits 2, 1, 0 and redo 0, 1, 2.
    const FieldChange& change = step.fields[undoing ? fields - 1 - i : i];
    edits_.set(change.field, change.record, undoing ? change.before : change.after);
    changes.fields.push_back({change.field, change.record});
  }
  if (undoing) std::reverse(changes.fields.begin(), changes.fields.end());  // the first change first
  oob_.change(step.text, undoing);
  changes.oobText = !step.text.empty();
  showUnitNames(step.names, undoing);
  changes.names = !step.names.empty();
  // Name changes carry the unit's ID and no record index, so the record is looked up again.
  if (changes.names) changes.renamedUnit = unitNamed(step.names.front().unitId);
  const std::size_t boxes = step.boxes.size();
  for (std::size_t i = 0; i < boxes; ++i) {
    const BoxChange& change = step.boxes[undoing ? boxes - 1 - i : i];
    std::int32_t* value = boxField(scenario_, change.box, change.record);
    if (value == nullptr) continue;
    *value = undoing ? change.before : change.after;
    // Reported as seen by the views: a step from 10 to 25, when undone, gives 25 as `before` and
    // 10 as `after`.
    changes.boxes.push_back({change.box, change.record, undoing ? change.after : change.before, *value});
  }
  const std::size_t marks = step.airMarks.size();
  for (std::size_t i = 0; i < marks; ++i) {
    const AirMarkChange& mark = step.airMarks[undoing ? marks - 1 - i : i];
    // The step stores only the mark that was set. Its opposite is what stood before, since a mark
    // that changes nothing is never recorded.
    const bool deleted = undoing ? !mark.deleted : mark.deleted;
    // Going through setAirMark brings unitCount back along with the mark.
    setAirMark(mark.change, mark.member, deleted);
    changes.airMarks.push_back({mark.change, mark.member, deleted});
  }
  return changes;
}

void Document::saveOob(bool overwriteChanged) {
  // Without a known file there is nothing to write over, so this throws before the text or the
  // saved point is touched.
  if (!oob_.file()) {
    throw platform::FileError("cannot save the order of battle: the scenario names '" + scenario_.oobFileName +
                              "', which is not a file of the scenario's folder that was read; choose the file "
                              "with Scen OOB first");
  }
  oob_.save(overwriteChanged, [this] {
    if (saveWaitNotice_) saveWaitNotice_(*oob_.file());
  });
  // Reached only when save has not thrown, so after a failed save the text still counts as it did
  // before.
  history_.markOobSaved();
}

// The caller names the target, so this also works when the order of battle has no file yet. As in
// saveOob, the saved point moves only after the write has succeeded.
void Document::saveOobAs(const std::filesystem::path& file) {
  oob_.saveAs(file, [this, &file] {
    if (saveWaitNotice_) saveWaitNotice_(file);
  });
  history_.markOobSaved();
}

}  // namespace document
