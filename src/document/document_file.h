#pragma once
// The file the open scenario was last read from or written to, and how it
// stood then: a save over it is refused when another program changed it since.

#include "platform/file_stamp.h"

#include <filesystem>
#include <optional>

namespace document {

class DocumentFile {
public:
  // Read from or written to `file`, which stood as `stamp` says.
  void readOrWritten(std::filesystem::path file, std::optional<platform::FileStamp> stamp) {
    file_ = std::move(file);
    stamp_ = stamp;
  }
  const std::filesystem::path& file() const { return file_; }
  // Whether `file` is this file, under any name or link, and another program
  // has changed it since. A file that is not there has nothing to lose.
  bool changedOnDisk(const std::filesystem::path& file) const;

private:
  std::filesystem::path file_;
  std::optional<platform::FileStamp> stamp_;
};

}  // namespace document
