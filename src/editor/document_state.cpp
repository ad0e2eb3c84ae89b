// Whether the scenario holds anything unsaved, and whether the file a save
// would write over is still the one the editor read or wrote.

#include "editor/editor.h"

#include "platform/file_stamp.h"
#include "platform/path_names.h"

#include <functional>
#include <string_view>

namespace editor {

bool Editor::changedOnDisk(const std::filesystem::path& file) const {
  if (!documentStamp_) return false;
  std::optional<platform::FileStamp> now = platform::currentStamp(file);
  if (!now) return false;  // nothing there to overwrite
  bool sameFile = (now->device == documentStamp_->device && now->inode == documentStamp_->inode) ||
                  platform::canonicalPath(file) == platform::canonicalPath(documentFile_);
  return sameFile && *now != *documentStamp_;
}

std::uint64_t Editor::contentVersion() const {
  std::uint64_t version = recordsVersion_;
  for (const tables::StringGrid& g : grids_) version += g.version();
  return version;
}

void Editor::markSaved(std::string_view bytes) {
  savedHash_ = std::hash<std::string_view>{}(bytes);
  currentHash_ = savedHash_;
  hashedVersion_ = contentVersion();
}

bool Editor::boxesPending() const { return reinfBoxes_.typed() || airBoxes_.typed(); }

// The save is built again only when a cell or record changed since the last
// look, so asking after every event costs nothing while nothing changes.
bool Editor::scenarioModified() const {
  if (!scenarioLoaded_) return false;
  if (boxesPending()) return true;
  if (hashedVersion_ != contentVersion()) {
    currentHash_ = std::hash<std::string_view>{}(scenarioBytes());
    hashedVersion_ = contentVersion();
  }
  return currentHash_ != savedHash_;
}

}  // namespace editor
