/*
 * Builds the file-reading calls on readBlocks(), which checks the file and enforces the limit. The
 * whole-file readers end in readRegularFile(), which gathers the blocks into one string, while
 * readFileInBlocks() passes them straight to its caller.
 */
#include "platform/bounded_read.h"

#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "platform/read_blocks.h"

#include <functional>
#include <string>

namespace platform {

namespace {

std::string sizeText(std::uint64_t bytes) {
  struct Unit {
    std::uint64_t size;
    const char* name;
  };
  // Largest unit first, and only an exact multiple takes it: 65536 gives "64 KiB", 1572864 gives
  // "1536 KiB", 1000 stays "1000 bytes".
  constexpr Unit units[] = {{std::uint64_t{1} << 30, "GiB"}, {std::uint64_t{1} << 20, "MiB"}, {1024, "KiB"}};
  for (const Unit& unit : units)
    if (bytes >= unit.size && bytes % unit.size == 0) return std::to_string(bytes / unit.size) + " " + unit.name;
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace

void throwTooLarge(std::string_view action, const std::filesystem::path& path, std::uint64_t maxSize) {
  throw FileError(fileErrorMessage(action, path, "it is larger than " + sizeText(maxSize)));
}

FileRead readRegularFile(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize) {
  FileRead result;
  // The reported size only sets the reservation, after it has passed the limit; append() still
  // grows the string when the file yields more.
  result.stamp = readBlocks(
      path, what, maxSize, [&](std::uint64_t size) { result.bytes.reserve(static_cast<std::size_t>(size)); },
      [&](std::string_view block) { result.bytes.append(block); });
  return result;
}

void readFileInBlocks(const std::filesystem::path& path, std::string_view what,
                      const std::function<void(std::string_view)>& take) {
  // No size callback: nothing is held here to reserve for.
  readBlocks(path, what, maxReadableFileSize, {}, take);
}

FileRead readFileWithStamp(const std::filesystem::path& path, std::string_view what) {
  return readRegularFile(path, what, maxReadableFileSize);
}

std::string readFileBytes(const std::filesystem::path& path, std::string_view what) {
  return readFileWithStamp(path, what).bytes;
}

}  // namespace platform
