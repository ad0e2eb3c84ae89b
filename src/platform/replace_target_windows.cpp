#include "platform/replace_target.h"

#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/windows_files.h"

namespace platform {

namespace {

[[noreturn]] void throwWriteProtected(const std::filesystem::path& target, std::string_view reason) {
  throw WriteProtectedError(fileErrorMessage("write", target, reason));
}

bool missing(DWORD err) { return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND; }

// The name a final path has without the "\\?\" the system gives it, where
// it is short enough to be used that way.
std::wstring withoutLongPrefix(std::wstring path) {
  if (path.size() >= MAX_PATH) return path;
  if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + path.substr(8);
  if (path.rfind(L"\\\\?\\", 0) == 0 && path.size() >= 6 && path[5] == L':') return path.substr(4);
  return path;
}

// Opens the file for what the save will do to it: write it in place, or
// remove the name for the new file's sake. Refuses it as a POSIX save
// refuses a file it may not write; one that another program holds open is
// refused now, before anything is written.
void checkWritable(const std::filesystem::path& file, const std::filesystem::path& target, StagedFile::Links links,
                   bool inPlace) {
  const DWORD access = inPlace                               ? GENERIC_READ | GENERIC_WRITE
                       : links == StagedFile::Links::Replace ? DELETE
                                                             : GENERIC_WRITE | DELETE;
  UniqueHandle handle(openExisting(file, access));
  if (handle) return;
  const DWORD err = ::GetLastError();
  if (heldByAnotherProgram(err)) throwHeldOpen("write", target);
  if (err == ERROR_WRITE_PROTECT) throwWriteProtected(target, windowsErrorText(err));
  // A name that is itself replaced: the folder decides, as on POSIX.
  if (links == StagedFile::Links::Replace) return;
  if (err == ERROR_ACCESS_DENIED) throwWriteProtected(target, "the file is write-protected");
  throwWindowsError("write", target, err);
}

// Whatever has the name of the kept copy refuses every save of the file: a
// copy a cut-off save left may hold the file's only whole contents, and
// anything else there is the user's own. Nothing of it is replaced. Whether
// the folder lets the copy be made is told when it is made, before the file
// is touched.
void checkCopyName(const std::filesystem::path& copy, const std::filesystem::path& target) {
  if (std::optional<FileKind> device = deviceKindOfPath(copy)) throwCopyNameTaken(target, copy, *device);
  const DWORD attributes = ::GetFileAttributesW(systemPath(copy).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // A missing folder is told when the new file is made.
    if (const DWORD err = ::GetLastError(); !missing(err) && err != ERROR_DIRECTORY)
      throwWindowsError("write", target, err);
    return;
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) throwCopyNameTaken(target, copy, FileKind::SymbolicLink);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) throwCopyNameTaken(target, copy, FileKind::Folder);
  throw KeptCopyError(target, copy);
}

}  // namespace

// Follows symbolic links and junctions to the file they finally name, so that
// replacing the target keeps the link itself in place. A link to nothing is
// itself the file replaced.
std::filesystem::path followLinks(const std::filesystem::path& target) {
  const DWORD attributes = ::GetFileAttributesW(systemPath(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return target;
  UniqueHandle file(openExisting(target, 0, FILE_FLAG_BACKUP_SEMANTICS));
  if (!file) {
    const DWORD err = ::GetLastError();
    if (err == ERROR_CANT_RESOLVE_FILENAME) throwWindowsError("write", target, err);  // a loop of links
    return target;
  }
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return target;
    if (length < final.size()) {
      final.resize(length);
      return std::filesystem::path(withoutLongPrefix(std::move(final)));
    }
    final.resize(length);
  }
}

ReplaceTarget inspectReplaceTarget(const std::filesystem::path& target, StagedFile::Links links) {
  ReplaceTarget result{links == StagedFile::Links::Follow ? followLinks(target) : target, false};
  if (std::optional<FileKind> device = deviceKindOfPath(result.finalPath))
    throwNotRegularFile("write", target, *device);
  if (links == StagedFile::Links::Follow) checkCopyName(inPlaceCopyOf(result.finalPath), target);
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (!::GetFileAttributesExW(systemPath(result.finalPath).c_str(), GetFileExInfoStandard, &attributes)) {
    // A new file; a missing folder is reported when the temporary file is made.
    const DWORD err = ::GetLastError();
    if (missing(err)) return result;
    throwWindowsError("write", target, err);
  }
  const DWORD kind = attributes.dwFileAttributes;
  // With Links::Replace a link is itself replaced: what it points to is
  // neither looked at nor written.
  if ((kind & FILE_ATTRIBUTE_REPARSE_POINT) && links == StagedFile::Links::Replace) return result;
  if (kind & FILE_ATTRIBUTE_DIRECTORY) throwNotRegularFile("write", target, FileKind::Folder);
  // The read-only attribute is how a Windows user protects a file.
  if (kind & FILE_ATTRIBUTE_READONLY) throwWriteProtected(target, "the file is write-protected");

  UniqueHandle file(openExisting(result.finalPath, FILE_READ_ATTRIBUTES));
  if (!file) {
    const DWORD err = ::GetLastError();
    if (missing(err)) return result;  // a link to nothing, which the new file replaces
    if (heldByAnotherProgram(err)) throwHeldOpen("write", target);
    throwWindowsError("write", target, err);
  }
  if (FileKind what = fileKindOf(file.get()); what != FileKind::Regular) throwNotRegularFile("write", target, what);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info)) throwWindowsError("write", target, ::GetLastError());
  // A second name the user made on purpose must see the save. With
  // Links::Replace the name alone is ours, so it gets a file of its own.
  result.writeInPlace = links == StagedFile::Links::Follow && info.nNumberOfLinks > 1;
  checkWritable(result.finalPath, target, links, result.writeInPlace);
  return result;
}

void checkReplaceable(const std::filesystem::path& target, StagedFile::Links links) {
  inspectReplaceTarget(target, links);
}

}  // namespace platform
