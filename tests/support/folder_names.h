#pragma once
// What a folder holds, for tests of what the file layer leaves behind.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The names in `folder`, sorted, hidden ones included.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
