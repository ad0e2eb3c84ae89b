#pragma once
// Which file a path names and which version of it: enough to tell, before a
// save, whether another program changed the file since it was read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileStamp {
  // Which file: its volume and its number there (the device and inode of a
  // POSIX system, the volume serial and file index of Windows).
  std::uint64_t volume = 0;
  std::uint64_t fileNumber = 0;
  std::uint64_t fileNumberHigh = 0;  // a volume whose file numbers have 128 bits
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  // The change time, which a write, chmod or chown sets and which no
  // ordinary program can set back: a file rewritten with the same size and
  // its modification time restored still differs here.
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
  // Whether both stamps are of one file, whatever its version.
  bool sameFile(const FileStamp& other) const {
    return volume == other.volume && fileNumber == other.fileNumber && fileNumberHigh == other.fileNumberHigh;
  }
};

struct FileRead {
  std::string bytes;
  FileStamp stamp;
};

// Reads a regular file as readFileBytes does. The stamp is of the descriptor
// read, taken before reading: a change made while reading shows as a
// difference later rather than being taken for the version read.
FileRead readFileWithStamp(const std::filesystem::path& path, std::string_view what);

// The stamp of the file at `path` now, links followed; nothing when there is
// no file there (or it cannot be looked at).
std::optional<FileStamp> currentStamp(const std::filesystem::path& path);

}  // namespace platform
