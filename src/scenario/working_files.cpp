#include "scenario/scenario_io.h"

#include "platform/atomic_file.h"
#include "platform/line_reader.h"

#include <cstdio>
#include <vector>

namespace scenario {

void createWorkingFiles(const std::filesystem::path& folder, const WorkingLines& lines) {
  // Stage all four before renaming any, so a folder that refuses one of them
  // leaves the working files of the open scenario as they were.
  std::vector<platform::StagedFile> staged;
  staged.reserve(workingFileNames.size());
  for (std::size_t i = 0; i < workingFileNames.size(); ++i) {
    std::string bytes;
    for (const auto& line : lines[i]) platform::appendLine(bytes, line);
    staged.emplace_back(folder / workingFileNames[i], platform::StagedFile::Links::Replace);
    staged.back().write(bytes);
  }
  for (auto& file : staged) file.commit();
}

std::vector<std::string> readWorkingFile(const std::filesystem::path& folder, std::size_t index) {
  platform::LineReader reader = platform::LineReader::open(folder / workingFileNames.at(index), "working file");
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

void deleteWorkingFiles(const std::filesystem::path& folder) noexcept {
  for (auto name : workingFileNames) {
    std::error_code ignored;  // a file that is not there is passed over
    std::filesystem::remove(folder / name, ignored);
  }
}

}  // namespace scenario
