#include "platform/posix_files.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

mode_t takeOwner(int fd, const struct stat& from, LostOwner lost) {
  if (::fchown(fd, from.st_uid, from.st_gid) != 0 && errno == EPERM &&
      ::fchown(fd, static_cast<uid_t>(-1), from.st_gid) != 0) {
    // the saver's group stays
  }
  mode_t mode = from.st_mode & 07777;
  // Told by what the file has now, not by which call failed. A set-ID bit
  // never moves to another owner or group: set-user-ID on the saver's file
  // would run it as the saver.
  struct stat now {};
  const bool known = ::fstat(fd, &now) == 0;
  const bool ownerKept = known && now.st_uid == from.st_uid;
  const bool groupKept = known && now.st_gid == from.st_gid;
  if (!ownerKept) mode &= static_cast<mode_t>(~S_ISUID);
  if (!groupKept) mode &= static_cast<mode_t>(~S_ISGID);
  if (lost == LostOwner::KeepBits) return mode;
  if (!ownerKept) mode &= static_cast<mode_t>(~S_IRWXU);
  if (!groupKept) mode &= static_cast<mode_t>(~S_IRWXG);
  return mode;
}

mode_t permissionsForNewFile() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace platform
