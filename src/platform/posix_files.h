#pragma once
// The POSIX implementation's own helpers, shared by its files and its tests:
// what they pass each other names POSIX types, so nothing outside the POSIX
// implementation includes this.

#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/unique_fd.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

FileStamp stampOf(const struct stat& info);
FileKind fileKindOf(mode_t mode);

// Whether the bits of an owner or a group that could not be given are kept:
// right for the file a save replaces, whose readers the user chose; wrong for
// a copy, which must never be open to more people than the file it keeps.
enum class LostOwner { KeepBits, ClearBits };

// Gives the open file `fd` the owner and group of `from` where this process
// may, else the group alone (any user may give a file a group of their own),
// else leaves the saver's, as for any file the saver makes. Returns the
// permission bits to give it after that: those of `from`, less set-user-ID
// when the owner was not given and set-group-ID when the group was not, and
// with ClearBits less the user or group bits as well.
mode_t takeOwner(int fd, const struct stat& from, LostOwner lost);
// What a file made anew by this process gets: 0666 less the umask.
mode_t permissionsForNewFile();

struct TempFile {
  UniqueFd fd;
  std::filesystem::path path;
};
// A new, empty temporary file beside `file`, made with O_EXCL (so never
// through a link) and mode 0600, after the stale ones of `file` are removed.
// Throws FileError "cannot write '<target>': ...".
TempFile makeTempFileBeside(const std::filesystem::path& file, const std::filesystem::path& target);
// Renames `from` to `to` only while no file has the name `to`: 0, EEXIST
// when one has, or the error.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
// Flushes the folder's entries (a rename, a removal) to disk; false with
// errno set when that fails.
bool syncFolder(const std::filesystem::path& folder);

// The steps of StagedFile's in-place save.
// Copies every byte of the open file `fd`, described by `info`, to `copy`
// through a temporary file given that name only while it is free, with the
// owner and permission bits of `info` given before the first byte
// (LostOwner::ClearBits); syncs the copy and its folder. Returns the copy's
// stamp. Throws KeptCopyError when something took the name meanwhile, or
// FileError "cannot write '<target>': ...", and leaves no copy of its own.
FileStamp keepInPlaceCopy(int fd, const struct stat& info, const std::filesystem::path& copy,
                          const std::filesystem::path& target);
// Writes the kept bytes back over `fd`, cuts it to their size and syncs it;
// false when that failed too.
bool restoreFromCopy(int fd, const std::filesystem::path& copy);
// Removes the copy, once the file holds whole bytes again, when it is still
// the one this save made (`made`): never another's.
void removeInPlaceCopy(const std::filesystem::path& copy, const FileStamp& made);

}  // namespace platform
