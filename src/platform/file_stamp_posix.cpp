/*
 * Translates what POSIX stat calls report into the platform's own stamp and file kind. stampOf and
 * fileKindOf work on results a caller already has, from a descriptor or a path, while currentStamp
 * makes the call itself.
 */
#include "platform/posix_files.h"

namespace platform {

FileStamp stampOf(const struct stat& info) {
  // fileNumberHigh keeps its default 0, so sameFile rests on device and inode alone.
  FileStamp stamp;
  stamp.volume = static_cast<std::uint64_t>(info.st_dev);
  stamp.fileNumber = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::int64_t>(info.st_size);
  stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
  stamp.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
  return stamp;
}

FileKind fileKindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISFIFO(mode)) return FileKind::NamedPipe;
  if (S_ISCHR(mode)) return FileKind::CharacterDevice;
  if (S_ISBLK(mode)) return FileKind::BlockDevice;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  if (S_ISDIR(mode)) return FileKind::Folder;
  // Reached only with a mode from lstat, since stat reports what the link leads to.
  if (S_ISLNK(mode)) return FileKind::SymbolicLink;
  return FileKind::Other;
}

std::optional<FileStamp> currentStamp(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return stampOf(info);
}

}  // namespace platform
