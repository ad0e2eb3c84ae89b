#pragma once
// Reading a scenario file into its records and the lines the editor does not
// interpret. Those lines stay in memory until saving: files beside the
// scenario would be shared by every editor working in that folder.

#include "scenario/line_list.h"
#include "scenario/scenario_records.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// Header lines 1 to 13, then the three pass-through stretches (after the
// releases, after the air changes, after the AI orders).
using WorkingLines = std::array<LineList, 4>;

struct ScenarioFile {
  Scenario scenario;
  WorkingLines workingLines;
};

// Splits the bytes of a scenario file into records and working lines.
ScenarioFile parseScenario(std::string bytes);
// Reads the file; throws platform::FileError naming it when it cannot be read.
ScenarioFile readScenarioFile(const std::filesystem::path& file);

}  // namespace scenario
