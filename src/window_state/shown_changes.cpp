// What the window shows outside the tables, compared with what it showed
// after the last event: most events change one box or label, and redrawing
// only those keeps the window's work per event small.

#include "window_state/editor.h"

namespace window_state {

Editor::ShownChanges Editor::takeShownChanges() {
  Shown now{window_, scenarioLoaded_, unitPanel_, reinfBoxes_, airBoxes_, doc_.file(), modified()};
  ShownChanges changes;
  if (!shown_) {
    changes = {true, true, true, true, true};
  } else {
    changes.window = now.window != shown_->window || now.loaded != shown_->loaded;
    changes.unitPanel = now.unitPanel != shown_->unitPanel;
    changes.reinfBoxes = now.reinfBoxes != shown_->reinfBoxes;
    changes.airBoxes = now.airBoxes != shown_->airBoxes;
    changes.title = now.documentFile != shown_->documentFile || now.modified != shown_->modified;
  }
  shown_ = std::move(now);
  return changes;
}

}  // namespace window_state
