#include "platform/path_text.h"
#include "platform/temp_file.h"
#include "platform/windows_files.h"

#include <random>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view randomPart = "XXXXXX";

std::filesystem::path folderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(L".") : folder;
}

std::string randomLetters() {
  static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 draw{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
  std::string text;
  for (std::size_t i = 0; i < randomPart.size(); ++i) text += letters[pick(draw)];
  return text;
}

// Gone when no process has the ID, or the one that has it has ended (a
// handle kept open elsewhere keeps an ended process's ID taken). One this
// process may not look at is taken to be running.
bool processIsGone(DWORD pid) {
  UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
  if (!process) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  return ::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

// How every temporary name of `file` made on this host begins.
std::filesystem::path tempNamePrefixOf(const std::filesystem::path& file) {
  return pathFromUtf8(tempNamePrefix(pathToUtf8(file.filename()), thisHostTag()));
}

}  // namespace

std::string thisHostTag() {
  wchar_t name[256] = {};
  DWORD size = static_cast<DWORD>(std::size(name));
  if (!::GetComputerNameExW(ComputerNameDnsHostname, name, &size)) {
    size = static_cast<DWORD>(std::size(name));
    if (!::GetComputerNameW(name, &size)) size = 0;
  }
  return hostTag(wideToUtf8(std::wstring_view(name, size)));
}

TempFile makeTempFileBeside(const std::filesystem::path& file, const std::filesystem::path& target) {
  removeStaleTempFiles(file);
  const std::wstring start = (folderOf(file) / tempNamePrefixOf(file)).native() +
                             std::to_wstring(::GetCurrentProcessId()) + L'-';
  for (int tries = 0;; ++tries) {
    std::filesystem::path name = start + pathFromUtf8(randomLetters()).native();
    // Not shared with other programs while it is written; FILE_SHARE_DELETE
    // lets it be moved over the target while still open.
    HANDLE made = ::CreateFileW(
        systemPath(name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | WRITE_DAC | WRITE_OWNER | READ_CONTROL,
        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made != INVALID_HANDLE_VALUE) return TempFile{UniqueHandle(made), std::move(name)};
    const DWORD err = ::GetLastError();
    if ((err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) || tries >= 100)
      throwWindowsError("write", target, err);
  }
}

void removeStaleTempFiles(const std::filesystem::path& file) {
  const std::wstring prefix = tempNamePrefixOf(file).native();
  const std::filesystem::path folder = folderOf(file);
  WIN32_FIND_DATAW found{};
  HANDLE handle = ::FindFirstFileExW(systemPath(folder / (prefix + L'*')).c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
  if (handle == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> stale;
  do {
    std::wstring_view name = found.cFileName;
    // The pattern matches short names too: the name itself is what counts.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
      continue;
    const DWORD pid = processIdOfRest(wideToUtf8(name.substr(prefix.size())));
    if (pid == 0 || pid == ::GetCurrentProcessId()) continue;
    if (processIsGone(pid)) stale.emplace_back(name);
  } while (::FindNextFileW(handle, &found));
  ::FindClose(handle);
  for (const std::wstring& name : stale) ::DeleteFileW(systemPath(folder / name).c_str());
}

}  // namespace platform
