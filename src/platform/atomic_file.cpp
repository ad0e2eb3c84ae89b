#include "platform/atomic_file.h"

// What StagedFile does the same on every system; the files and handles
// themselves are in atomic_file_posix.cpp and atomic_file_windows.cpp.

namespace platform {

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      finalPath_(std::move(other.finalPath_)),
      tempPath_(std::move(other.tempPath_)),
      fd_(other.fd_),
      way_(other.way_),
      mode_(other.mode_),
      lock_(other.lock_),
      committedStamp_(other.committedStamp_) {
  other.fd_ = -1;
  other.tempPath_.clear();
  other.way_ = Way::Closed;
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::commit() {
  if (way_ == Way::InPlace) {
    commitInPlace();
  } else if (way_ == Way::Rename) {
    commitByRename();
  } else {
    failNotOpen();
  }
  way_ = Way::Closed;
}

void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes, StagedFile::Links links) {
  StagedFile file(target, links);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
