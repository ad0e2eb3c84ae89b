#include "platform/bounded_read.h"

#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string sizeText(std::uint64_t bytes) {
  struct Unit {
    std::uint64_t size;
    const char* name;
  };
  constexpr Unit units[] = {{std::uint64_t{1} << 30, "GiB"}, {std::uint64_t{1} << 20, "MiB"}, {1024, "KiB"}};
  for (const Unit& unit : units)
    if (bytes >= unit.size && bytes % unit.size == 0) return std::to_string(bytes / unit.size) + " " + unit.name;
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

[[noreturn]] void throwTooLarge(std::string_view action, const std::filesystem::path& path, std::uint64_t maxSize) {
  throw FileError(fileErrorMessage(action, path, "it is larger than " + sizeText(maxSize)));
}

void checkReadable(const struct stat& info, std::string_view action, const std::filesystem::path& path,
                   std::uint64_t maxSize) {
  if (!S_ISREG(info.st_mode)) throwNotRegularFile(action, path, info.st_mode);
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) throwTooLarge(action, path, maxSize);
}

// Opens and checks the file as readRegularFile() promises, then hands the
// size it says it has to `sized` and its bytes to `take` a block at a time;
// the stamp of what was read.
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

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize) {
  FileRead result;
  result.stamp = readBlocks(
      path, what, maxSize, [&](std::uint64_t size) { result.bytes.reserve(static_cast<std::size_t>(size)); },
      [&](std::string_view block) { result.bytes.append(block); });
  return result;
}

void readFileInBlocks(const std::filesystem::path& path, std::string_view what,
                      const std::function<void(std::string_view)>& take) {
  readBlocks(path, what, maxReadableFileSize, {}, take);
}

FileRead readFileWithStamp(const std::filesystem::path& path, std::string_view what) {
  return readRegularFile(path, what, maxReadableFileSize);
}

std::string readFileBytes(const std::filesystem::path& path, std::string_view what) {
  return readFileWithStamp(path, what).bytes;
}

}  // namespace platform
