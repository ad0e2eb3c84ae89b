#include "platform/replace_target.h"

#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/posix_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void throwWriteProtected(const std::filesystem::path& target, std::string_view reason) {
  throw WriteProtectedError(fileErrorMessage("write", target, reason));
}

void checkWritable(const std::filesystem::path& file, const struct stat& info, const std::filesystem::path& target,
                   StagedFile::Links links) {
  // Root may write any file, so for root only the mode bits tell that the
  // user protected it; a file nobody may write is left alone.
  if ((info.st_mode & 0222) == 0) throwWriteProtected(target, "the file is write-protected");
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return;
  int err = errno;
  if (err == EROFS) throwWriteProtected(target, std::strerror(err));
  // A name that is itself replaced is never opened: the folder decides. A
  // backup whose user bits were cleared, because its owner could not be
  // kept, must not stop the next backup of the same file.
  if (links == StagedFile::Links::Replace) return;
  if (err == EACCES || err == EPERM) throwWriteProtected(target, "the file is write-protected");
  throwFileError("write", target, err);
}

// Whatever has the name of the kept copy refuses every save of the file: a
// copy a cut-off save left may hold the file's only whole contents, and
// anything else there is the user's own. Nothing of it is replaced.
void checkCopyName(const std::filesystem::path& copy, const std::filesystem::path& target) {
  struct stat info {};
  if (::lstat(copy.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) throw KeptCopyError(target, copy);
    throwCopyNameTaken(target, copy, fileKindOf(info.st_mode));
  }
  // A missing folder, or a file where a folder should be, is told when the
  // new file is made.
  if (errno != ENOENT && errno != ENOTDIR) throwFileError("write", target, errno);
}

// Without a folder to make the kept copy in, a file with several hard links
// is not written at all.
void checkCopyFolder(const std::filesystem::path& copy, const std::filesystem::path& target) {
  const std::filesystem::path folder = copy.parent_path().empty() ? "." : copy.parent_path();
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
    throwWriteProtected(target,
                        "its folder is write-protected, and a file with several hard links is saved only "
                        "with a copy of it kept beside it");
}

}  // namespace

// Follows symbolic links to the file they finally name, so that replacing the
// target keeps the link itself in place.
std::filesystem::path followLinks(const std::filesystem::path& target) {
  std::filesystem::path current = target;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) return current;
    std::filesystem::path next = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throwFileError("write", target, ELOOP);
}

ReplaceTarget inspectReplaceTarget(const std::filesystem::path& target, StagedFile::Links links) {
  ReplaceTarget result{links == StagedFile::Links::Follow ? followLinks(target) : target, false};
  if (links == StagedFile::Links::Follow) checkCopyName(inPlaceCopyOf(result.finalPath), target);
  struct stat info {};
  if (::lstat(result.finalPath.c_str(), &info) != 0) {
    // A new file; a missing folder is reported when the temporary file is made.
    if (errno == ENOENT) return result;
    throwFileError("write", target, errno);
  }
  // With Links::Replace a link is itself replaced: what it points to is
  // neither looked at nor written.
  if (S_ISLNK(info.st_mode)) return result;
  if (!S_ISREG(info.st_mode)) throwNotRegularFile("write", target, fileKindOf(info.st_mode));
  checkWritable(result.finalPath, info, target, links);
  // A second name the user made on purpose must see the save. With
  // Links::Replace the name alone is ours, so it gets a file of its own.
  result.writeInPlace = links == StagedFile::Links::Follow && info.st_nlink > 1;
  if (result.writeInPlace) checkCopyFolder(inPlaceCopyOf(result.finalPath), target);
  return result;
}

void checkReplaceable(const std::filesystem::path& target, StagedFile::Links links) {
  inspectReplaceTarget(target, links);
}

}  // namespace platform
