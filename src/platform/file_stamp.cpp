/*
 * Looks a path up with stat and hands the result to stampOf; a path that stat cannot look up gives
 * no stamp rather than an error.
 */
#include "platform/file_stamp.h"

namespace platform {

FileStamp stampOf(const struct stat& info) {
  return FileStamp{info.st_dev,
                   info.st_ino,
                   info.st_size,
                   static_cast<std::int64_t>(info.st_mtim.tv_sec),
                   static_cast<std::int64_t>(info.st_mtim.tv_nsec),
                   static_cast<std::int64_t>(info.st_ctim.tv_sec),
                   static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

std::optional<FileStamp> currentStamp(const std::filesystem::path& path) {
  struct stat info {};
  // stat follows links, so a dangling link also ends here.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return stampOf(info);
}

}  // namespace platform
