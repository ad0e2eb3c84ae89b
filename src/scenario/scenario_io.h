#pragma once
// Reading a scenario file into its records and the lines the editor does not
// interpret, and the working files that carry those lines until saving.

#include "scenario/scenario_records.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// fscen1.txt to fscen4.txt: header lines 1 to 13, then the three pass-through
// stretches (after the releases, after the air changes, after the AI orders).
using WorkingLines = std::array<std::vector<std::string>, 4>;
inline constexpr std::array<std::string_view, 4> workingFileNames{"fscen1.txt", "fscen2.txt", "fscen3.txt",
                                                                   "fscen4.txt"};

struct ScenarioFile {
  Scenario scenario;
  WorkingLines workingLines;
};

// Splits the bytes of a scenario file into records and working lines.
ScenarioFile parseScenario(std::string bytes);
// Reads the file; throws platform::FileError naming it when it cannot be read.
ScenarioFile readScenarioFile(const std::filesystem::path& file);

// Reads the file completely, then creates the four working files in
// `workFolder`; nothing is replaced unless both succeed.
Scenario openScenarioFile(const std::filesystem::path& file, const std::filesystem::path& workFolder);

// Writes all four working files or, on a failure, none of them.
void createWorkingFiles(const std::filesystem::path& folder, const WorkingLines& lines);
// The lines of working file `index` (0 to 3); throws when it cannot be read.
std::vector<std::string> readWorkingFile(const std::filesystem::path& folder, std::size_t index);
// Deletes the four working files, passing over missing ones.
void deleteWorkingFiles(const std::filesystem::path& folder) noexcept;

}  // namespace scenario
