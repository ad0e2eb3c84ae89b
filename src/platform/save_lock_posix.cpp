#include "platform/save_lock.h"

#include "platform/replace_target.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// flock() alone, never fcntl() locks as well: on Linux the two kinds do not
// exclude each other. A flock belongs to the open file, so two saves in one
// process exclude each other as two processes do.

namespace platform {

SaveLock::Attempt SaveLock::tryLock() {
  const std::filesystem::path file = followLinks(target_);
  struct stat named {};
  if (::lstat(file.c_str(), &named) != 0) return errno == ENOENT ? Attempt::Absent : Attempt::Unlockable;
  // A device is never opened, not even to lock it: the save refuses it.
  if (!S_ISREG(named.st_mode)) return Attempt::Unlockable;
  constexpr int flags = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(file.c_str(), O_RDONLY | flags);
  if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_WRONLY | flags);
  if (fd < 0) return errno == ENOENT ? Attempt::Moved : Attempt::Unlockable;
  int locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR) locked = ::flock(fd, LOCK_EX | LOCK_NB);
  if (locked != 0) {
    const int err = errno;
    ::close(fd);
    // A file system without locks cannot be locked; the save goes on.
    return err == EWOULDBLOCK ? Attempt::Held : Attempt::Unlockable;
  }
  // The file locked must still be the one at the name: a save that held it
  // may have renamed its new file over it meanwhile.
  struct stat opened {};
  struct stat now {};
  if (::fstat(fd, &opened) != 0 || ::stat(file.c_str(), &now) != 0 || opened.st_dev != now.st_dev ||
      opened.st_ino != now.st_ino) {
    ::close(fd);
    return Attempt::Moved;
  }
  handle_ = fd;
  return Attempt::Locked;
}

void SaveLock::release() noexcept {
  if (handle_ < 0) return;
  ::close(static_cast<int>(handle_));  // lets the lock go
  handle_ = -1;
}

}  // namespace platform
