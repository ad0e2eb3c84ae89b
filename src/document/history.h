#pragma once
// The one history of the open scenario: every edit the user makes is a step
// (a typed cell, a paste, a box stored, an air mark, Update OOB, Replace All,
// an import, Scen OOB, Scen PDT), each holding what it changed both ways.
// Each file has a saved point in it: the scenario, and the order-of-battle
// text. A file is modified while a step between its saved point and the
// present changes it, so asking costs no serialisation of the file.

#include "document/edit_places.h"
#include "document/field_edits.h"
#include "document/oob_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace document {

// A field's text typed or pasted, as the save writes it.
struct FieldChange {
  FieldId field;
  std::size_t record = 0;
  std::string before;
  std::string after;
};

// A unit's name and type as its order-of-battle line gives them, before
// and after an Update OOB, a Replace or an import: every table that lists
// the unit shows them.
struct NameChange {
  std::string unitId;
  std::string nameBefore, nameAfter;
  std::string typeBefore, typeAfter;
};

// A value typed into a box and stored in its record: `record` is the
// reinforcement group or the air availability change the box showed.
struct BoxChange {
  BoxId box;
  std::size_t record = 0;
  std::int32_t before = 0;
  std::int32_t after = 0;
};

// A member of an air availability change marked "Deleted" (`deleted`) or unmarked.
struct AirMarkChange {
  std::size_t change = 0;  // index into Scenario::airChanges
  std::size_t member = 0;  // index into its members
  bool deleted = false;
};

// Where the history stands: the number of steps done. A saved point that a
// new step cut off can never be reached again.
using HistoryPoint = std::size_t;
inline constexpr HistoryPoint unreachablePoint = std::numeric_limits<HistoryPoint>::max();

// The order of battle Scen OOB chose, or the one it replaced: the step holds
// the one not in use and swaps it with the document's, undoing and redoing alike.
struct OobChoice {
  std::string fileName;  // as the scenario's header names it
  OobText text;
  bool chosen = true;           // chosen by Scen OOB, not the one read at opening
  HistoryPoint savedPoint = 0;  // the text's saved point
};

// Scen PDT: the unit type file the header names.
struct PdtNameChange {
  std::string before, after;
};

struct HistoryStep {
  std::vector<FieldChange> fields;
  std::vector<TextChange> text;  // in the order they were made
  std::vector<NameChange> names;
  std::vector<BoxChange> boxes;
  std::vector<AirMarkChange> airMarks;
  std::optional<OobChoice> oobChoice;
  std::optional<PdtNameChange> pdtName;
  bool empty() const {
    return fields.empty() && text.empty() && names.empty() && boxes.empty() && airMarks.empty() && !oobChoice &&
           !pdtName;
  }
  bool changesScenario() const {
    return !fields.empty() || !boxes.empty() || !airMarks.empty() || oobChoice || pdtName;
  }
  bool changesOob() const { return !text.empty() || oobChoice; }
};

// How much the steps of the history may hold before the oldest are dropped,
// as an editor's undo stack is bounded: a long session or an edit list of
// millions of lines keeps the memory of the last of them only. Tests set it
// lower.
inline std::size_t historyMemoryLimit = std::size_t{64} << 20;

// What a step holds in memory, near enough to bound the history by it.
inline std::size_t stepBytes(const HistoryStep& step) {
  std::size_t bytes = sizeof(HistoryStep);
  for (const FieldChange& f : step.fields) bytes += sizeof f + f.before.size() + f.after.size();
  for (const TextChange& t : step.text) bytes += sizeof t + t.before.size() + t.after.size();
  for (const NameChange& n : step.names)
    bytes += sizeof n + n.unitId.size() + n.nameBefore.size() + n.nameAfter.size() + n.typeBefore.size() +
             n.typeAfter.size();
  bytes += step.boxes.size() * sizeof(BoxChange) + step.airMarks.size() * sizeof(AirMarkChange);
  if (step.oobChoice) bytes += sizeof(OobChoice) + step.oobChoice->fileName.size() + step.oobChoice->text.text().size();
  if (step.pdtName) bytes += step.pdtName->before.size() + step.pdtName->after.size();
  return bytes;
}

// Points count every step made since the open, those dropped for the
// memory limit included: a point among the dropped steps can never be
// stood on again, so the file saved there stays modified until it is saved.
class History {
public:
  void record(HistoryStep step) {
    typing_ = false;
    if (step.empty()) return;
    ++changes_;
    cutRedo();
    push(std::move(step));
    keepWithinLimit();
  }
  // Typing into one cell, keystroke by keystroke: the changes of one field
  // while typing stays open make one step, so Ctrl+Z restores the whole cell.
  void recordTyping(FieldChange change) {
    if (typing_ && !undo_.empty() && undo_.back().fields.size() == 1 && undo_.back().text.empty() &&
        undo_.back().names.empty() && undo_.back().boxes.empty() && undo_.back().airMarks.empty()) {
      FieldChange& last = undo_.back().fields.front();
      if (last.field == change.field && last.record == change.record) {
        resize(undoBytes_.back(), undoBytes_.back() - last.after.size() + change.after.size());
        last.after = std::move(change.after);
        ++changes_;
        cutRedo();
        return;
      }
    }
    HistoryStep step;
    step.fields.push_back(std::move(change));
    record(std::move(step));
    typing_ = true;
  }
  // Ends the step of the cell being typed into (a move, a paste, undo and redo).
  void endTyping() { typing_ = false; }
  // The step of typing into the field, taken out of the history with no redo
  // left behind (an edit cancelled); nothing when no typing into it is open.
  std::optional<FieldChange> dropTyping(FieldId field, std::size_t record) {
    if (!typing_ || undo_.empty()) return std::nullopt;
    const FieldChange& last = undo_.back().fields.front();
    if (last.field != field || last.record != record) return std::nullopt;
    typing_ = false;
    ++changes_;
    FieldChange typed = std::move(undo_.back().fields.front());
    undo_.pop_back();
    bytes_ -= undoBytes_.back();
    undoBytes_.pop_back();
    return typed;
  }

  // Steps recorded from here on can be made one (a table import). None of
  // them is dropped for the memory limit until they are joined, so that the
  // one step can take all of them back.
  std::size_t mark() {
    typing_ = false;
    ++openMarks_;
    return now();
  }
  // The steps recorded since `mark`, as one step; false when there were none.
  bool joinSince(std::size_t mark) {
    typing_ = false;
    if (openMarks_ > 0) --openMarks_;
    const bool joined = join(mark);
    keepWithinLimit();
    return joined;
  }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The step to take back (its changes are applied in reverse by the
  // caller), or to make again; nothing when there is none. The step stays in
  // the history, so the caller may swap what it holds (Scen OOB); it must
  // record nothing while it holds the step, which a new step would cut off.
  HistoryStep* takeUndo() {
    typing_ = false;
    return move(undo_, undoBytes_, redo_, redoBytes_);
  }
  HistoryStep* takeRedo() {
    typing_ = false;
    return move(redo_, redoBytes_, undo_, undoBytes_);
  }
  // A new scenario: no step, and both files as they were read.
  void clear() {
    undo_.clear();
    redo_.clear();
    undoBytes_.clear();
    redoBytes_.clear();
    bytes_ = 0;
    dropped_ = 0;
    openMarks_ = 0;
    typing_ = false;
    scenarioSaved_ = oobSaved_ = 0;
    ++changes_;
  }
  // Raised whenever a step is made, taken back or made again, and at a new
  // scenario: a view that draws from the records knows when to draw again.
  std::uint64_t changeCount() const { return changes_; }

  HistoryPoint now() const { return dropped_ + undo_.size(); }
  // The step last made (there must be one).
  HistoryStep& last() { return undo_.back(); }
  // What the steps kept hold, as stepBytes counts it.
  std::size_t bytes() const { return bytes_; }
  // The scenario, or the order-of-battle text, is as its file holds it now.
  void markScenarioSaved() {
    typing_ = false;  // more typing into the cell is a change after the save
    scenarioSaved_ = now();
  }
  void markOobSaved() {
    typing_ = false;
    oobSaved_ = now();
  }
  HistoryPoint oobSavedPoint() const { return oobSaved_; }
  void setOobSavedPoint(HistoryPoint point) { oobSaved_ = point; }
  bool scenarioModified() const { return changedSince(scenarioSaved_, &HistoryStep::changesScenario); }
  bool oobModified() const { return changedSince(oobSaved_, &HistoryStep::changesOob); }

private:
  void push(HistoryStep step) {
    const std::size_t size = stepBytes(step);
    undo_.push_back(std::move(step));
    undoBytes_.push_back(size);
    bytes_ += size;
  }
  void resize(std::size_t& kept, std::size_t size) {
    bytes_ = bytes_ - kept + size;
    kept = size;
  }
  bool join(std::size_t mark) {
    if (now() <= mark) return false;
    if (now() == mark + 1) return true;
    // A saved point inside the joined steps can no longer be stood on.
    const HistoryPoint end = now();
    for (HistoryPoint* saved : {&scenarioSaved_, &oobSaved_}) {
      if (*saved == unreachablePoint || *saved <= mark) continue;
      *saved = *saved < end ? unreachablePoint : *saved - (end - mark - 1);
    }
    const std::size_t first = mark - dropped_;
    HistoryStep joined = std::move(undo_[first]);
    std::size_t size = undoBytes_[first];
    for (std::size_t i = first + 1; i < undo_.size(); ++i) {
      for (FieldChange& field : undo_[i].fields) joined.fields.push_back(std::move(field));
      for (TextChange& text : undo_[i].text) joined.text.push_back(std::move(text));
      for (NameChange& name : undo_[i].names) joined.names.push_back(std::move(name));
      for (BoxChange& box : undo_[i].boxes) joined.boxes.push_back(box);
      for (const AirMarkChange& air : undo_[i].airMarks) joined.airMarks.push_back(air);
      if (undo_[i].oobChoice || undo_[i].pdtName) throw std::logic_error("a file choice is a step of its own");
      size += undoBytes_[i];
    }
    undo_.resize(first);
    undoBytes_.resize(first);
    undo_.push_back(std::move(joined));
    undoBytes_.push_back(size);
    return true;
  }
  // The oldest steps go while the history holds more than its limit; the
  // newest stays, however large, and nothing goes while steps wait to be
  // joined.
  void keepWithinLimit() {
    while (bytes_ > historyMemoryLimit && openMarks_ == 0 && undo_.size() > 1) {
      bytes_ -= undoBytes_.front();
      undo_.pop_front();
      undoBytes_.pop_front();
      ++dropped_;
    }
  }
  HistoryStep* move(std::deque<HistoryStep>& from, std::deque<std::size_t>& fromBytes, std::deque<HistoryStep>& to,
                    std::deque<std::size_t>& toBytes) {
    if (from.empty()) return nullptr;
    ++changes_;
    to.push_back(std::move(from.back()));
    toBytes.push_back(fromBytes.back());
    from.pop_back();
    fromBytes.pop_back();
    return &to.back();
  }
  // A new step: the steps undone are gone, and a saved point among them with them.
  void cutRedo() {
    if (redo_.empty()) return;
    redo_.clear();
    for (std::size_t size : redoBytes_) bytes_ -= size;
    redoBytes_.clear();
    for (HistoryPoint* saved : {&scenarioSaved_, &oobSaved_})
      if (*saved != unreachablePoint && *saved > now()) *saved = unreachablePoint;
  }
  // The steps between `saved` and now: undone ones stand at the back of redo_.
  bool changedSince(HistoryPoint saved, bool (HistoryStep::*changes)() const) const {
    if (saved == unreachablePoint || saved < dropped_) return true;
    const HistoryPoint at = now();
    for (HistoryPoint i = std::min(saved, at); i < std::max(saved, at); ++i) {
      const HistoryStep& step = i < at ? undo_[i - dropped_] : redo_[redo_.size() - 1 - (i - at)];
      if ((step.*changes)()) return true;
    }
    return false;
  }

  std::deque<HistoryStep> undo_, redo_;
  std::deque<std::size_t> undoBytes_, redoBytes_;  // what each step holds, as stepBytes counted it when made
  std::size_t bytes_ = 0;
  HistoryPoint dropped_ = 0;  // the oldest steps dropped for the memory limit
  int openMarks_ = 0;
  bool typing_ = false;
  HistoryPoint scenarioSaved_ = 0, oobSaved_ = 0;
  std::uint64_t changes_ = 0;
};

}  // namespace document
