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
    if (step.empty()) return;
    undo_.push_back(std::move(step));
    redo_.clear();
  }
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The step to take back (its changes are applied in reverse by the caller).
  std::vector<CellChange> takeUndo() { return move(undo_, redo_); }
  std::vector<CellChange> takeRedo() { return move(redo_, undo_); }
  void clear() {
    undo_.clear();
    redo_.clear();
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
};

}  // namespace editor
