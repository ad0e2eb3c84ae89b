/*
 * Creates the temporary file a save writes to, clears out those of ended processes, moves a file
 * to a free name and syncs a folder. makeTempFileBeside runs removeStaleTempFiles first, and both
 * build names from tempNamePrefix and thisHostTag, so that one recognizes what the other made. A
 * failed creation throws, renameNoReplace returns an errno value or 0, and syncFolder returns
 * false.
 */
#include "platform/file_error.h"
#include "platform/posix_files.h"
#include "platform/temp_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view randomPart = "XXXXXX";

std::filesystem::path folderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Signal 0 delivers nothing and only checks the ID. EPERM means a process has it but belongs to
// someone else, so ESRCH alone counts as gone.
bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string thisHostTag() {
  char name[256] = {};
  // The last byte is held back so that a name cut to fit still ends in a null.
  if (::gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
  return hostTag(name);
}

TempFile makeTempFileBeside(const std::filesystem::path& file, const std::filesystem::path& target) {
  removeStaleTempFiles(file);
  std::string pattern = (folderOf(file) / tempNamePrefix(file.filename().string(), thisHostTag())).string();
  pattern += std::to_string(::getpid());
  pattern += '-';
  pattern += randomPart;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemp overwrites the six X's in place, hence the writable, null-terminated copy; the real
  // path is known only after the call.
  TempFile made{UniqueFd(::mkostemp(name.data(), O_CLOEXEC)), {}};
  if (!made.fd) throwFileError("write", target, errno);
  made.path = name.data();
  return made;
}

void removeStaleTempFiles(const std::filesystem::path& file) {
  const std::string prefix = tempNamePrefix(file.filename().string(), thisHostTag());
  int folderFd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* folder = ::fdopendir(folderFd);
  if (folder == nullptr) {
    ::close(folderFd);
    return;
  }
  // Names are gathered first and removed after the loop, so the folder does not change under
  // readdir.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(folder)) {
    std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const pid_t pid = static_cast<pid_t>(processIdOfRest(name.substr(prefix.size())));
    struct stat info {};
    // Zero must not get as far as kill, where it stands for the caller's whole process group.
    if (pid == 0 || pid == ::getpid()) continue;
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (processIsGone(pid)) stale.emplace_back(name);
  }
  for (const std::string& name : stale) ::unlinkat(folderFd, name.c_str(), 0);
  ::closedir(folder);  // closes folderFd too
}

int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These three errors mean the flag is not supported here, so the next way is tried; another
  // error, such as EEXIST, is the answer itself.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // A file system without it: a hard link is never made over a name.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != ENOTSUP) return errno;
  // Nor hard links (FAT, some network shares): the name is looked at first.
  struct stat info {};
  // lstat does not follow links, so even a link that leads nowhere counts as a name already taken.
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Syncing a file does not cover its entry in the folder: a new or renamed name may be lost in a
// crash until the folder itself is synced. An empty path means the current folder.
bool syncFolder(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd && ::fsync(fd.get()) == 0;
}

}  // namespace platform
