#pragma once
// Undo and redo of what the user typed or pasted into the tables, of the
// unit entry changes and of Delete Air Unit: each step is a group of cell
// changes (one for a typed cell, many for a paste), the order-of-battle lines,
// the box values and the air members' marks it changed.

#include "editor/editor_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editor {

struct CellChange {
  GridId grid;
  int col = 0;
  int row = 0;
  std::string before;
  std::string after;
};

// A line of the order-of-battle text replaced from `offset` on.
struct TextChange {
  std::size_t offset = 0;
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

struct HistoryStep {
  std::vector<CellChange> cells;
  std::vector<TextChange> text;  // in the order they were made
  std::vector<NameChange> names;
  std::vector<BoxChange> boxes;
  std::vector<AirMarkChange> airMarks;
  bool empty() const {
    return cells.empty() && text.empty() && names.empty() && boxes.empty() && airMarks.empty();
  }
};

class CellHistory {
public:
  void record(std::vector<CellChange> cells) {
    HistoryStep step;
    step.cells = std::move(cells);
    record(std::move(step));
  }
  void record(HistoryStep step) {
    typing_ = false;
    if (step.empty()) return;
    undo_.push_back(std::move(step));
    redo_.clear();
  }
  // Typing into one cell, keystroke by keystroke: the changes of one cell
  // while typing stays open make one step, so Ctrl+Z restores the whole cell.
  void recordTyping(CellChange change) {
    if (typing_ && !undo_.empty() && undo_.back().cells.size() == 1 && undo_.back().text.empty() &&
        undo_.back().names.empty() && undo_.back().boxes.empty() && undo_.back().airMarks.empty()) {
      CellChange& last = undo_.back().cells.front();
      if (last.grid == change.grid && last.col == change.col && last.row == change.row) {
        last.after = std::move(change.after);
        redo_.clear();
        return;
      }
    }
    record(std::vector<CellChange>{std::move(change)});
    typing_ = true;
  }
  // Ends the step of the cell being typed into (a move, a paste, undo and redo).
  void endTyping() { typing_ = false; }
  // The step of typing into the cell (col, row), taken out of the history with
  // no redo left behind (an edit cancelled); nothing when no typing into that
  // cell is open.
  std::optional<CellChange> dropTyping(GridId grid, int col, int row) {
    if (!typing_ || undo_.empty()) return std::nullopt;
    const CellChange& last = undo_.back().cells.front();
    if (last.grid != grid || last.col != col || last.row != row) return std::nullopt;
    typing_ = false;
    CellChange typed = std::move(undo_.back().cells.front());
    undo_.pop_back();
    return typed;
  }

  // Steps recorded from here on can be made one (a table import).
  std::size_t mark() {
    typing_ = false;
    return undo_.size();
  }
  // The steps recorded since `mark`, as one step; false when there were none.
  bool joinSince(std::size_t mark) {
    typing_ = false;
    if (undo_.size() <= mark) return false;
    if (undo_.size() == mark + 1) return true;
    HistoryStep joined = std::move(undo_[mark]);
    for (std::size_t i = mark + 1; i < undo_.size(); ++i) {
      for (CellChange& cell : undo_[i].cells) joined.cells.push_back(std::move(cell));
      for (TextChange& text : undo_[i].text) joined.text.push_back(std::move(text));
      for (NameChange& name : undo_[i].names) joined.names.push_back(std::move(name));
      for (BoxChange& box : undo_[i].boxes) joined.boxes.push_back(box);
      for (const AirMarkChange& air : undo_[i].airMarks) joined.airMarks.push_back(air);
    }
    undo_.resize(mark);
    undo_.push_back(std::move(joined));
    return true;
  }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The step to take back (its changes are applied in reverse by the caller).
  HistoryStep takeUndo() {
    typing_ = false;
    return move(undo_, redo_);
  }
  HistoryStep takeRedo() {
    typing_ = false;
    return move(redo_, undo_);
  }
  void clear() {
    undo_.clear();
    redo_.clear();
    typing_ = false;
  }

private:
  static HistoryStep move(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to) {
    if (from.empty()) return {};
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
  }

  std::vector<HistoryStep> undo_, redo_;
  bool typing_ = false;
};

}  // namespace editor
