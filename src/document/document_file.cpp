/*
 * Compares the target's present stamp with the one kept at the last read or write, matching the
 * file by stamp identity or canonical path.
 */
#include "document/document_file.h"

#include "platform/path_names.h"

namespace document {

bool DocumentFile::changedOnDisk(const std::filesystem::path& file) const {
  if (!stamp_) return false;
  std::optional<platform::FileStamp> now = platform::currentStamp(file);
  if (!now) return false;  // nothing there to overwrite
  bool sameFile = now->sameFile(*stamp_) ||
                  platform::canonicalPath(file) == platform::canonicalPath(file_);
  return sameFile && *now != *stamp_;
}

}  // namespace document
