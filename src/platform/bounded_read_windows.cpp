#include "platform/read_blocks.h"
#include "platform/windows_files.h"

#include <string>
#include <vector>

namespace platform {

namespace {

void checkReadable(HANDLE file, const std::filesystem::path& path, std::string_view action, std::uint64_t maxSize,
                   FileStamp& stamp) {
  FileKind kind = fileKindOf(file);
  if (kind != FileKind::Regular) throwNotRegularFile(action, path, kind);
  if (!stampOf(file, stamp)) throwWindowsError(action, path, ::GetLastError());
  if (static_cast<std::uint64_t>(stamp.size) > maxSize) throwTooLarge(action, path, maxSize);
}

}  // namespace

FileStamp readBlocks(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize,
                     const std::function<void(std::uint64_t)>& sized,
                     const std::function<void(std::string_view)>& take) {
  std::string action = "open ";
  action += what;
  // Looked at before opening: opening a pipe connects to it, and opening a
  // serial port or the console has effects of its own.
  if (std::optional<FileKind> device = deviceKindOfPath(path)) throwNotRegularFile(action, path, *device);
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (!::GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &attributes))
    throwWindowsError(action, path, ::GetLastError());
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throwNotRegularFile(action, path, FileKind::Folder);
  // Other programs may go on using the file meanwhile, as on POSIX; the
  // path may name something else by now, so the handle is checked again.
  UniqueHandle file(openExisting(path, GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN));
  if (!file) throwWindowsError(action, path, ::GetLastError());
  FileStamp stamp;
  checkReadable(file.get(), path, action, maxSize, stamp);
  if (sized) sized(static_cast<std::uint64_t>(stamp.size));

  std::string readAction = "read ";
  readAction += what;
  std::uint64_t total = 0;
  std::vector<char> buffer(std::size_t{1} << 16);
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
      throwWindowsError(readAction, path, ::GetLastError());
    if (got == 0) break;
    // A file that grows while read is held to the same limit.
    if (total + got > maxSize) throwTooLarge(readAction, path, maxSize);
    total += got;
    take(std::string_view(buffer.data(), got));
  }
  return stamp;
}

}  // namespace platform
