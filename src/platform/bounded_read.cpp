#include "platform/bounded_read.h"

#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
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

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize) {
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

  FileRead result{std::string(), stampOf(info)};
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::string readAction = "read ";
  readAction += what;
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
    if (result.bytes.size() + static_cast<std::size_t>(got) > maxSize) throwTooLarge(readAction, path, maxSize);
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return result;
}

FileRead readFileWithStamp(const std::filesystem::path& path, std::string_view what) {
  return readRegularFile(path, what, maxReadableFileSize);
}

std::string readFileBytes(const std::filesystem::path& path, std::string_view what) {
  return readFileWithStamp(path, what).bytes;
}

}  // namespace platform
