#include "platform/file_check.h"
#include "platform/windows_files.h"

namespace platform {

std::optional<std::string> whyUnreadable(const std::filesystem::path& path) {
  if (deviceKindOfPath(path)) return std::string("it is not a regular file");
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (!::GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &attributes)) {
    const DWORD err = ::GetLastError();
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? std::string() : windowsErrorText(err);
  }
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::string("it is not a regular file");
  // Whether the access list lets this process read it is known only by
  // asking; opening a regular file for reading has no effect of its own.
  UniqueHandle file(openExisting(path, GENERIC_READ));
  if (!file) return windowsErrorText(::GetLastError());
  if (fileKindOf(file.get()) != FileKind::Regular) return std::string("it is not a regular file");
  return std::nullopt;
}

}  // namespace platform
