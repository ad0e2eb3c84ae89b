#include "platform/temp_file.h"

#include "platform/file_error.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t nameMax = 255;
constexpr std::string_view marker = ".tmp-";
constexpr std::size_t pidDigitsMax = 10;  // a pid_t of 32 bits
constexpr std::string_view randomPart = "XXXXXX";

bool tagByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

bool alphanumeric(char c) { return tagByte(c) && c != '.' && c != '_' && c != '-'; }

std::uint32_t fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// The process ID of "PID-XXXXXX", as this program writes it; 0 for any other text.
pid_t pidOfRest(std::string_view rest) {
  std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > pidDigitsMax || rest[0] == '0') return 0;
  std::string_view random = rest.substr(dash + 1);
  if (random.size() != randomPart.size()) return 0;
  for (char c : random)
    if (!alphanumeric(c)) return 0;
  long long pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || end != rest.data() + dash || pid < 1 || pid > INT_MAX) return 0;
  return static_cast<pid_t>(pid);
}

bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string hostTag(std::string_view hostName) {
  std::string tag;
  for (char c : hostName) tag += tagByte(c) ? c : '_';
  if (tag.empty()) tag = "unknown";
  if (tag.size() <= hostTagMax) return tag;
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(fnv1a(hostName)));
  tag.resize(hostTagMax - 9);
  return tag + '~' + hash;
}

std::string thisHostTag() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
  return hostTag(name);
}

std::string tempNamePrefix(std::string_view name, std::string_view hostTag) {
  const std::size_t fixed = 1 + marker.size() + hostTag.size() + 1 + pidDigitsMax + 1 + randomPart.size();
  const std::size_t room = nameMax - fixed;
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut);
  }
  std::string prefix = ".";
  prefix += name;
  prefix += marker;
  prefix += hostTag;
  prefix += '-';
  return prefix;
}

TempFile makeTempFileBeside(const std::filesystem::path& file, const std::filesystem::path& target) {
  removeStaleTempFiles(file);
  std::string pattern = (folderOf(file) / tempNamePrefix(file.filename().string(), thisHostTag())).string();
  pattern += std::to_string(::getpid());
  pattern += '-';
  pattern += randomPart;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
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
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(folder)) {
    std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    pid_t pid = pidOfRest(name.substr(prefix.size()));
    struct stat info {};
    if (pid == 0 || pid == ::getpid()) continue;
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (processIsGone(pid)) stale.emplace_back(name);
  }
  for (const std::string& name : stale) ::unlinkat(folderFd, name.c_str(), 0);
  ::closedir(folder);  // closes folderFd too
}

bool syncFolder(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd && ::fsync(fd.get()) == 0;
}

}  // namespace platform
