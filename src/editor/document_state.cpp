// Whether the scenario holds anything unsaved, and whether the file a save
// would write over is still the one the editor read or wrote.

#include "editor/editor.h"

namespace editor {

bool Editor::changedOnDisk(const std::filesystem::path& file) const { return documentFile_.changedOnDisk(file); }

bool Editor::boxesPending() const { return reinfBoxes_.typed() || airBoxes_.typed(); }

// A value typed back by hand is a change, as in other editors: what counts is
// whether a step stands between the save and now, which is known without
// building the file.
bool Editor::scenarioModified() const {
  if (!scenarioLoaded_) return false;
  return boxesPending() || history_.scenarioModified();
}

bool Editor::oobTextModified() const { return history_.oobModified(); }

}  // namespace editor
