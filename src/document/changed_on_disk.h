#pragma once
// The one refusal of a save that the user may overrule: the file it would
// write over was changed by another program since the editor read or wrote it.

#include "platform/file_error.h"

#include <filesystem>

namespace document {

class ChangedOnDiskError : public platform::FileError {
public:
  explicit ChangedOnDiskError(const std::filesystem::path& file)
      : platform::FileError("cannot write " + platform::quotedPath(file) +
                            ": it changed on disk since it was opened"),
        file_(file) {}
  const std::filesystem::path& file() const { return file_; }

private:
  std::filesystem::path file_;
};

}  // namespace document
