#pragma once
// Replacing a user's file without ever leaving it half written: the new bytes
// go to a temporary file beside the target, are flushed to disk, and the
// temporary file is renamed over the target. A target that is a symbolic link
// keeps its link; the file it points to is replaced.

#include <filesystem>
#include <string_view>

namespace platform {

// One file being replaced. Nothing is visible at the target until commit();
// destroying an uncommitted StagedFile removes its temporary file.
class StagedFile {
public:
  enum class Links { Follow, Replace };
  // With Links::Replace a symbolic link at the target is itself replaced by
  // the new file (for files the editor owns, such as its working files).
  explicit StagedFile(const std::filesystem::path& target, Links links = Links::Follow);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;

  void write(std::string_view bytes);
  // Flushes, gives the temporary file the target's permission bits and
  // renames it over the target.
  void commit();

private:
  void fail(int err);
  void discard() noexcept;

  std::filesystem::path target_;     // as the caller named it, for messages
  std::filesystem::path finalPath_;  // the file actually replaced (links followed)
  std::filesystem::path tempPath_;
  int fd_ = -1;
};

// Writes `bytes` as the new contents of `target` atomically; throws FileError
// naming `target` on any failure, leaving the old file as it was.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
