#include "platform/path_resolve.h"

#include "platform/install_folder.h"
#include "platform/path_text.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

namespace {

bool existsNoFollow(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// The entry of `folder` that matches `component` without regard to case; of
// several, the smallest name, so the choice does not depend on listing order.
// Names are compared as the game's files spell them, in the code page: an
// entry whose name has no spelling there matches nothing.
std::optional<std::string> findIgnoringCase(const std::filesystem::path& folder, const std::string& component) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (const auto& entry : it) {
    std::optional<std::string> name = pathToCodePage(entry.path().filename());
    if (name && equalsIgnoringAsciiCase(*name, component) && (!best || *name < *best)) best = std::move(name);
  }
  return best;
}

std::vector<std::string> splitComponents(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

bool hasDriveLetter(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

bool namesAbsolutePath(std::string_view name) {
  return hasDriveLetter(name) || (!name.empty() && (name[0] == '\\' || name[0] == '/'));
}

bool leavesFolder(std::string_view name) {
  if (namesAbsolutePath(name)) return false;
  int depth = 0;
  for (const std::string& part : splitComponents(name)) {
    if (part == "..") {
      if (--depth < 0) return true;
    } else if (part != ".") {
      ++depth;
    }
  }
  return false;
}

std::filesystem::path resolveInFolder(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path base = folder;
  if (namesAbsolutePath(name)) base = driveRoot(folder);
  if (hasDriveLetter(name)) {
#ifdef _WIN32
    // The drive named; elsewhere there are no drive letters, so the name
    // stands on the drive of the folder.
    base = std::filesystem::path(std::string(name.substr(0, 2)) + "\\");
#endif
    name.remove_prefix(2);
  }

  std::vector<std::string> parts = splitComponents(name);
  std::filesystem::path exact = base;
  for (const auto& part : parts) exact /= pathFromCodePage(part);
  if (existsNoFollow(exact)) return exact;

  std::filesystem::path resolved = base;
  bool matching = true;
  for (const auto& part : parts) {
    if (matching && part != "." && part != ".." && !existsNoFollow(resolved / pathFromCodePage(part))) {
      std::optional<std::string> found = findIgnoringCase(resolved, part);
      if (found) {
        resolved /= pathFromCodePage(*found);
        continue;
      }
      matching = false;  // nothing below a missing folder can be found either
    }
    resolved /= pathFromCodePage(part);
  }
  return resolved;
}

}  // namespace platform
