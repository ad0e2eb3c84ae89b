#pragma once
// Replacing a user's file without ever leaving it half written: the new bytes
// go to a temporary file beside the target, are flushed to disk, and the
// temporary file is renamed over the target. A target that is a symbolic link
// keeps its link; the file it points to is replaced. The replaced file keeps
// its permission bits and, where the process may, its owner and group.
//
// Only a regular file is replaced: a write-protected target is refused with
// WriteProtectedError, a FIFO, device, socket or folder with FileError. A
// target with more than one hard link is rewritten in place (see commit()).
// The temporary file is ".NAME.tmp-HOST-PID-XXXXXX" (platform/temp_file.h).

#include "platform/file_stamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SaveLock;

// One file being replaced. Nothing is visible at the target until commit();
// destroying an uncommitted StagedFile removes its temporary file.
class StagedFile {
public:
  enum class Links { Follow, Replace };
  // With Links::Replace a symbolic link at the target is itself replaced by
  // the new file, and what it pointed to is never opened (the backup copy).
  // Checks the target as checkReplaceable() does before making anything.
  //
  // A file made anew takes the owner, group and permission bits of the file
  // it replaces, or else of `attributesOf` when that names a file (the file
  // a backup keeps). Those of `attributesOf` are given before the first byte
  // is written, less the bits of an owner or a group this process could not
  // give, so that the copy is never open to more people than the original.
  explicit StagedFile(const std::filesystem::path& target, Links links = Links::Follow,
                      const std::filesystem::path& attributesOf = {});
  // The save of the file `lock` holds (Links::Follow). A target that did not
  // exist when it was locked is made only while its name is still free, else
  // commit() throws ChangedOnDiskError. On POSIX the new file is locked too
  // before it takes the name, until its stamp is taken.
  explicit StagedFile(SaveLock& lock);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;

  void write(std::string_view bytes);
  // Flushes the temporary file and renames it over the target. A hard-linked
  // target (Links::Follow) is instead rewritten in place, so that every name
  // sees the saved bytes; its old bytes are kept, synced, beside it as
  // "NAME.saving" until the new ones are on disk (platform/in_place_copy.h).
  void commit();
  // The stamp of the file as commit() left it, taken before any other save
  // could change it where the system allows; nothing before a commit.
  const std::optional<FileStamp>& committedStamp() const { return committedStamp_; }

private:
  enum class Way { Rename, InPlace, Closed };

  void commitByRename();
  void commitInPlace();
  [[noreturn]] void fail(int err);
  [[noreturn]] void failNotOpen();  // written to or committed after it was closed
  void discard() noexcept;

  std::filesystem::path target_;     // as the caller named it, for messages
  std::filesystem::path finalPath_;  // the file actually replaced (links followed)
  std::filesystem::path tempPath_;  // the new bytes, renamed over the target or copied into it
  int fd_ = -1;
  Way way_ = Way::Closed;
  std::uint32_t mode_ = 0;  // the permission bits (or attributes) the temporary file is given
  SaveLock* lock_ = nullptr;  // the lock of the save this file belongs to, if any
  std::optional<FileStamp> committedStamp_;
};

// Throws WriteProtectedError or FileError "cannot write '<target>': ..." when
// StagedFile would refuse `target`; makes nothing. Lets a caller check every
// file of a save before writing any of them.
void checkReplaceable(const std::filesystem::path& target, StagedFile::Links links);

// Writes `bytes` as the new contents of `target` through a StagedFile; throws
// FileError naming `target` on any failure, leaving the old file as it was.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           StagedFile::Links links = StagedFile::Links::Follow);

}  // namespace platform
