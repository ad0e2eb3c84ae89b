#pragma once
// The Windows implementation's own helpers, shared by its files: what they
// pass each other names Windows types, so nothing outside the Windows
// implementation includes this.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/file_error.h"
#include "platform/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An open handle, closed when the object goes.
class UniqueHandle {
public:
  explicit UniqueHandle(HANDLE handle = INVALID_HANDLE_VALUE)
      : handle_(handle == nullptr ? INVALID_HANDLE_VALUE : handle) {}
  ~UniqueHandle() {
    if (*this) ::CloseHandle(handle_);
  }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&&) = delete;
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE release() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

private:
  HANDLE handle_;
};

// The path as the wide calls take it: an absolute path too long for the
// classic limit gets the "\\?\" prefix (which also turns off the parsing
// that would drop a trailing dot or space); a shorter one is passed as it is.
std::wstring systemPath(const std::filesystem::path& path);
// The absolute form of `path`, as the system resolves it; empty on failure.
std::wstring fullPath(const std::filesystem::path& path);

// The system's text for an error code, in UTF-8, without the final period.
std::string windowsErrorText(DWORD err);
// "cannot <action> '<path>': <text of err>"
[[noreturn]] void throwWindowsError(std::string_view action, const std::filesystem::path& path, DWORD err);
// Whether `err` says another program holds the file open in a way that
// keeps it from being written or replaced.
bool heldByAnotherProgram(DWORD err);
// "cannot <action> '<path>': another program has it open; ..." for those.
[[noreturn]] void throwHeldOpen(std::string_view action, const std::filesystem::path& path);

// What a path names, told from the path alone, before opening it: a device
// ("NUL", "COM1", "\\.\pipe\..."), or nothing known yet.
std::optional<FileKind> deviceKindOfPath(const std::filesystem::path& path);
// What an open handle is: a disk file, a folder, a device or a pipe.
FileKind fileKindOf(HANDLE file);

// The stamp of an open file; false when the system does not say.
bool stampOf(HANDLE file, FileStamp& stamp);

// Opens an existing file, links followed, with every sharing mode: other
// programs may go on reading, writing, renaming and removing it.
HANDLE openExisting(const std::filesystem::path& path, DWORD access, DWORD flags = 0);

// Gives `file` (open with WRITE_DAC, at `fileName`) the access list of
// `from`, and its owner and group where this process may. 0, or the error
// that kept the list from being read or given.
DWORD giveSecurityOf(HANDLE file, const std::filesystem::path& from, const std::filesystem::path& fileName);
// Whether the volume of `file` keeps access lists (FAT does not).
bool keepsAccessLists(HANDLE file);
// Gives `file` (open with FILE_WRITE_ATTRIBUTES) the attributes in
// `attributes` that a save keeps (hidden, system, archive, not indexed) and
// the creation time `created` when that is nonzero.
bool giveAttributes(HANDLE file, DWORD attributes, LARGE_INTEGER created);

struct TempFile {
  UniqueHandle handle;
  std::filesystem::path path;
};
// A new, empty temporary file beside `file`, made with CREATE_NEW (so never
// through a link), after the stale ones of `file` are removed; opened for
// reading, writing, removal and its security. Throws FileError
// "cannot write '<target>': ...".
TempFile makeTempFileBeside(const std::filesystem::path& file, const std::filesystem::path& target);

// Every byte of `from` to `to` from their starts, at explicit offsets; 0 or
// the error. `copied` is the number of bytes copied.
DWORD copyBytes(HANDLE from, HANDLE to, std::uint64_t& copied);
// Sets the end of `file` at `size`.
bool setFileSize(HANDLE file, std::uint64_t size);

// The steps of StagedFile's in-place save, as on POSIX.
// Copies every byte of the open file `file` to `copy` through a temporary
// file given that name only while it is free, with the access list of
// `original` given before the first byte; flushes it. Returns the copy's
// stamp. Throws KeptCopyError when something took the name meanwhile, or
// FileError "cannot write '<target>': ...", and leaves no copy of its own.
FileStamp keepInPlaceCopy(HANDLE file, const std::filesystem::path& original, const std::filesystem::path& copy,
                          const std::filesystem::path& target);
// Writes the kept bytes back over `file`, cuts it to their size and flushes
// it; false when that failed too.
bool restoreFromCopy(HANDLE file, const std::filesystem::path& copy);
// Removes the copy, once the file holds whole bytes again, when it is still
// the one this save made (`made`): never another's.
void removeInPlaceCopy(const std::filesystem::path& copy, const FileStamp& made);

}  // namespace platform
