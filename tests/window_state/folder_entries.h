#pragma once
// Every name under a folder, for tests that a save made or removed nothing
// beside the files it wrote.

#include <filesystem>
#include <set>
#include <string>

namespace editor_fixture {

inline std::set<std::string> folderEntries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}

}  // namespace editor_fixture
