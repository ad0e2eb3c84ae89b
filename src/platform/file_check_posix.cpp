/*
 * Reports the first check that fails: stat(), then read permission, then the file's kind.
 */
#include "platform/file_check.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> whyUnreadable(const std::filesystem::path& path) {
  struct stat info {};
  // stat() follows links, so a link whose target is gone counts as absent.
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
  if (::access(path.c_str(), R_OK) != 0) return std::string(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return std::string("it is not a regular file");
  return std::nullopt;
}

}  // namespace platform
