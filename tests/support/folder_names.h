#pragma once
// What a folder holds, for tests of what the file layer leaves behind, and
// names given and told as UTF-8: a std::string path is in the ANSI code
// page on Windows, so names go through char8_t text, which every system
// takes as UTF-8.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::filesystem::path pathOfUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The names in `folder`, sorted, hidden ones included, in UTF-8.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(utf8Of(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
