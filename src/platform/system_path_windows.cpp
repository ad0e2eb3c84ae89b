/*
 * Turns paths into a form the wide Windows file calls accept beyond the classic length limit,
 * spots names that lead to a device, and turns system error codes into text and FileError
 * exceptions. openExisting sends its path through systemPath, which measures the absolute form
 * from fullPath; deviceKindOfPath examines that same form and opens nothing. No state is kept
 * between calls.
 */
#include "platform/windows_files.h"

#include "platform/path_text.h"

#include <cwctype>

namespace platform {

namespace {

bool startsWith(std::wstring_view text, std::wstring_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::towlower(text[i]) != std::towlower(start[i])) return false;
  return true;
}

bool equalsFolded(std::wstring_view a, std::wstring_view b) { return a.size() == b.size() && startsWith(a, b); }

// CON, NUL, COM1 and the like name a device in every folder, with any
// extension, unless the path is taken literally ("\\?\").
bool reservedDeviceName(std::wstring_view name) {
  // Cutting at the first dot and then stripping spaces and colons brings both "nul .txt" and
  // "CON:" down to the bare device name.
  name = name.substr(0, name.find(L'.'));
  while (!name.empty() && (name.back() == L' ' || name.back() == L':')) name.remove_suffix(1);
  for (std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
    if (equalsFolded(name, device)) return true;
  // The superscript digits one, two and three count as port numbers besides 1 to 9; COM0 and COM10
  // do not match.
  if (name.size() == 4 && (startsWith(name, L"COM") || startsWith(name, L"LPT")))
    return (name[3] >= L'1' && name[3] <= L'9') || name[3] == L'\u00b9' || name[3] == L'\u00b2' || name[3] == L'\u00b3';
  return false;
}

}  // namespace

std::wstring fullPath(const std::filesystem::path& path) {
  const std::wstring& name = path.native();
  if (name.empty()) return {};
  // Without a buffer the call returns the size needed, terminating null included; when the text
  // fits it returns the length without the null. So got < size below means success, and a larger
  // value is the new size to try.
  DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  for (int tries = 0; tries < 3 && size > 0; ++tries) {
    std::wstring full(size, L'\0');
    DWORD got = ::GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    if (got == 0) break;
    if (got < size) {
      full.resize(got);
      return full;
    }
    size = got;  // the current folder changed meanwhile
  }
  return {};
}

std::wstring systemPath(const std::filesystem::path& path) {
  const std::wstring& name = path.native();
  if (startsWith(name, L"\\\\?\\") || startsWith(name, L"\\\\.\\")) return name;
  // When the full path cannot be had this is empty, passes the length test below, and the path
  // goes back as given.
  std::wstring full = fullPath(path);
  // Below the classic limit, less room for an 8.3 name, the path is taken as
  // given, devices and all.
  if (full.size() < MAX_PATH - 12) return name;
  if (startsWith(full, L"\\\\?\\") || startsWith(full, L"\\\\.\\")) return full;
  // \\server\share\a becomes \\?\UNC\server\share\a: the two leading backslashes are dropped
  // before the prefix goes on.
  if (startsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string windowsErrorText(DWORD err) {
  wchar_t* text = nullptr;
  // The system allocates the buffer, which is why the address of the pointer is passed in place of
  // a buffer and LocalFree must release it. Inserts are ignored because no arguments are supplied
  // for them.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length > 0 && text != nullptr ? std::wstring(text, length) : std::wstring();
  if (text != nullptr) ::LocalFree(text);
  while (!message.empty() &&
         (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  if (message.empty()) return "system error " + std::to_string(err);
  return wideToUtf8(message);
}

void throwWindowsError(std::string_view action, const std::filesystem::path& path, DWORD err) {
  throw FileError(fileErrorMessage(action, path, windowsErrorText(err)));
}

bool heldByAnotherProgram(DWORD err) {
  return err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION || err == ERROR_USER_MAPPED_FILE ||
         err == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// The message tells the user the file is unchanged, so throw this only while that still holds.
void throwHeldOpen(std::string_view action, const std::filesystem::path& path) {
  throw FileError(fileErrorMessage(action, path,
                                   "another program has it open and does not let it be changed; close it there "
                                   "and try again (the file is unchanged)"));
}

std::optional<FileKind> deviceKindOfPath(const std::filesystem::path& path) {
  const std::wstring& name = path.native();
  if (startsWith(name, L"\\\\?\\")) return std::nullopt;  // every name taken literally
  const std::wstring full = fullPath(path);
  // The system may expand a plain name such as NUL to \\.\NUL, which is caught here; the test of
  // the file name at the end covers device names it leaves as ordinary paths.
  if (startsWith(full, L"\\\\.\\")) {
    std::wstring_view rest = std::wstring_view(full).substr(4);
    if (startsWith(rest, L"pipe\\")) return FileKind::NamedPipe;
    // "\\.\C:\folder\file" is a file on a drive, named the long way.
    if (rest.size() >= 3 && rest[1] == L':' && (rest[2] == L'\\' || rest[2] == L'/')) return std::nullopt;
    return FileKind::CharacterDevice;
  }
  if (reservedDeviceName(path.filename().native())) return FileKind::CharacterDevice;
  return std::nullopt;
}

HANDLE openExisting(const std::filesystem::path& path, DWORD access, DWORD flags) {
  // Sharing all three ways keeps this handle from blocking others that read, write, rename or
  // delete the file. A failed open comes back as INVALID_HANDLE_VALUE, with the reason in
  // GetLastError.
  return ::CreateFileW(systemPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

}  // namespace platform
