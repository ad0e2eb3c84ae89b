#include "platform/windows_files.h"

#include <aclapi.h>

namespace platform {

namespace {

std::wstring folderOf(const std::filesystem::path& file) {
  std::wstring full = fullPath(file);
  return full.substr(0, full.find_last_of(L'\\'));
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::wstring first = folderOf(a);
  const std::wstring second = folderOf(b);
  return !first.empty() && ::CompareStringOrdinal(first.c_str(), static_cast<int>(first.size()), second.c_str(),
                                                  static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

DWORD giveSecurityOf(HANDLE file, const std::filesystem::path& from, const std::filesystem::path& fileName) {
  UniqueHandle source(openExisting(from, READ_CONTROL, FILE_FLAG_BACKUP_SEMANTICS));
  if (!source) return ::GetLastError();
  PSID owner = nullptr;
  PSID group = nullptr;
  PACL access = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (DWORD err = ::GetSecurityInfo(source.get(), SE_FILE_OBJECT,
                                    OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                    &owner, &group, &access, nullptr, &descriptor))
    return err;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ::GetSecurityDescriptorControl(descriptor, &control, &revision);
  // A list that takes what its folder passes down keeps doing so only in the
  // same folder: elsewhere the other folder's entries could open it to more
  // people than the original, so there it stands as it is.
  const bool inherits = !(control & SE_DACL_PROTECTED) && sameFolder(from, fileName);
  const SECURITY_INFORMATION what =
      DACL_SECURITY_INFORMATION | (inherits ? UNPROTECTED_DACL_SECURITY_INFORMATION : PROTECTED_DACL_SECURITY_INFORMATION);
  const DWORD err = ::SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, access, nullptr);
  // The owner and group take a privilege most users do not hold; the saver
  // then stays the owner, as of any file they make.
  if (::SetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, owner, nullptr, nullptr, nullptr) !=
      ERROR_SUCCESS) {
    // the saver's
  }
  if (::SetSecurityInfo(file, SE_FILE_OBJECT, GROUP_SECURITY_INFORMATION, nullptr, group, nullptr, nullptr) !=
      ERROR_SUCCESS) {
    // the saver's
  }
  ::LocalFree(descriptor);
  return err;
}

bool keepsAccessLists(HANDLE file) {
  DWORD flags = 0;
  return ::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
         (flags & FILE_PERSISTENT_ACLS) != 0;
}

bool giveAttributes(HANDLE file, DWORD attributes, LARGE_INTEGER created) {
  constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO basic{};  // a time of zero is left as it is
  basic.CreationTime = created;
  basic.FileAttributes = (attributes & kept) != 0 ? (attributes & kept) : FILE_ATTRIBUTE_NORMAL;
  return ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

}  // namespace platform
