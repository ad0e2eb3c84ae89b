#pragma once
// What a scenario designer should know before trusting the editor with a
// scenario: records that get no row (and so cannot be edited), units the
// order of battle names twice, text the format cannot hold (cut on saving),
// missing reference files, air changes the stepper cannot reach, and units
// the map cannot place or that share a position with another nation's.

#include "tables/scenario_tables.h"

#include <filesystem>
#include <string>
#include <vector>

namespace exchange {

struct Finding {
  std::filesystem::path file;
  int line = 0;  // 0: the file as a whole
  std::string message;
  // A note tells what a save settles by itself (a count written as read, AI
  // orders in table order); anything else is a problem the designer must fix.
  bool note = false;
};

// Whether any finding is a problem rather than a note.
bool anyProblem(const std::vector<Finding>& findings);

// Every finding for the scenario just opened from `file` (sorted by the
// order of battle), with the problems its open reported and the game folder
// whose nation list it read: the nation list first when it cannot be read,
// then the scenario's in file order, then the other files'. Reads only.
// What the window lists after an open and what scenario-tool check prints.
std::vector<Finding> checkOpenedScenario(const tables::ScenarioTables& opened,
                                         const std::filesystem::path& installFolder,
                                         const std::filesystem::path& file, const std::vector<std::string>& problems);

}  // namespace exchange
