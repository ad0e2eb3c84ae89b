#include "platform/file_error.h"
#include "platform/posix_files.h"
#include "platform/read_blocks.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void checkReadable(const struct stat& info, std::string_view action, const std::filesystem::path& path,
                   std::uint64_t maxSize) {
  if (!S_ISREG(info.st_mode)) throwNotRegularFile(action, path, fileKindOf(info.st_mode));
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) throwTooLarge(action, path, maxSize);
}

}  // namespace

FileStamp readBlocks(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize,
                     const std::function<void(std::uint64_t)>& sized,
                     const std::function<void(std::string_view)>& take) {
  std::string action = "open ";
  action += what;
  // Looked at before opening: opening a FIFO or a device may wait or have
  // effects of its own.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throwFileError(action, path, errno);
  checkReadable(info, action, path, maxSize);
  // The path may name something else by now: O_NONBLOCK keeps a FIFO from
  // waiting for a writer, O_NOCTTY keeps a terminal from becoming ours, and
  // the descriptor is checked again.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) throwFileError(action, path, errno);
  if (::fstat(fd.get(), &info) != 0) throwFileError(action, path, errno);
  checkReadable(info, action, path, maxSize);
  if (sized) sized(static_cast<std::uint64_t>(info.st_size));

  std::string readAction = "read ";
  readAction += what;
  std::uint64_t total = 0;
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throwFileError(readAction, path, errno);
    }
    if (got == 0) break;
    // A file that grows while read (or says size 0, as /proc files do) is
    // held to the same limit.
    if (total + static_cast<std::uint64_t>(got) > maxSize) throwTooLarge(readAction, path, maxSize);
    total += static_cast<std::uint64_t>(got);
    take(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  return stampOf(info);
}

}  // namespace platform
