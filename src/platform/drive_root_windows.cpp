#include "platform/install_folder.h"
#include "platform/windows_files.h"

namespace platform {

namespace {

// The length of "\\server\share" at the start of `unc` (past its two
// leading separators), or of as much of it as there is.
std::size_t shareLength(std::wstring_view unc, std::size_t start) {
  std::size_t server = unc.find(L'\\', start);
  if (server == std::wstring_view::npos) return unc.size();
  std::size_t share = unc.find(L'\\', server + 1);
  return share == std::wstring_view::npos ? unc.size() : share;
}

}  // namespace

// The root of the folder's drive, "C:\", or of its network share,
// "\\server\share\", whether or not the folder exists.
std::filesystem::path driveRoot(const std::filesystem::path& folder) {
  std::wstring full = fullPath(folder.empty() ? std::filesystem::path(L".") : folder);
  if (full.empty()) return folder.root_path();
  std::size_t end = 0;
  if (full.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    end = shareLength(full, 8);
  } else if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0) {
    end = full.find(L'\\', 4);  // "\\?\C:" or "\\?\Volume{...}"
    if (end == std::wstring::npos) end = full.size();
  } else if (full.rfind(L"\\\\", 0) == 0) {
    end = shareLength(full, 2);
  } else {
    end = full.size() >= 2 && full[1] == L':' ? 2 : 0;
  }
  return std::filesystem::path(full.substr(0, end) + L'\\');
}

}  // namespace platform
