// Whether the scenario holds anything unsaved.

#include "window_state/editor.h"

namespace window_state {

bool Editor::boxesPending() const { return reinfBoxes_.typed() || airBoxes_.typed(); }

// A value typed back by hand is a change, as in other editors: what counts is
// whether a step stands between the save and now, which is known without
// building the file. Typed boxes not yet stored count too.
bool Editor::scenarioModified() const {
  if (!scenarioLoaded_) return false;
  return boxesPending() || doc_.scenarioModified();
}

void Editor::SaveScenario(const std::filesystem::path& file, bool backup, bool overwriteChanged) {
  if (!scenarioLoaded_) return;
  storeBoxes();
  scenarioFileName_ = file;
  doc_.save(file, backup, overwriteChanged);
}

void Editor::writeScenarioToSave(platform::ByteSink& sink) {
  storeBoxes();
  doc_.writeScenario(sink);
}

void Editor::checkSaveTarget(const std::filesystem::path& file, bool backup) const { doc_.checkSaveTarget(file, backup); }

}  // namespace window_state
