#pragma once
// Undo and redo of what the user typed or pasted into the tables: each step is
// a group of cell changes (one for a typed cell, many for a paste).

#include "editor/editor_state.h"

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

class CellHistory {
public:
  void record(std::vector<CellChange> step) {
    typing_ = false;
    if (step.empty()) return;
    undo_.push_back(std::move(step));
    redo_.clear();
  }
  // Typing into one cell, keystroke by keystroke: the changes of one cell
  // while typing stays open make one step, so Ctrl+Z restores the whole cell.
  void recordTyping(CellChange change) {
    if (typing_ && !undo_.empty() && undo_.back().size() == 1) {
      CellChange& last = undo_.back().front();
      if (last.grid == change.grid && last.col == change.col && last.row == change.row) {
        last.after = std::move(change.after);
        redo_.clear();
        return;
      }
    }
    record({std::move(change)});
    typing_ = true;
  }
  // Ends the step of the cell being typed into (a move, a paste, undo and redo).
  void endTyping() { typing_ = false; }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The step to take back (its changes are applied in reverse by the caller).
  std::vector<CellChange> takeUndo() {
    typing_ = false;
    return move(undo_, redo_);
  }
  std::vector<CellChange> takeRedo() {
    typing_ = false;
    return move(redo_, undo_);
  }
  void clear() {
    undo_.clear();
    redo_.clear();
    typing_ = false;
  }

private:
  static std::vector<CellChange> move(std::vector<std::vector<CellChange>>& from,
                                      std::vector<std::vector<CellChange>>& to) {
    if (from.empty()) return {};
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
  }

  std::vector<std::vector<CellChange>> undo_, redo_;
  bool typing_ = false;
};

}  // namespace editor
