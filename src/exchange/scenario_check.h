#pragma once
// What a scenario designer should know before trusting the editor with a
// scenario: records that get no row (and so cannot be edited), units the
// order of battle names twice, text the format cannot hold (cut on saving),
// missing reference files, air changes the stepper cannot reach, and units
// the map cannot place or that share a position with another nation's.

#include "editor/editor.h"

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

// Opens `file` with `options` and reports every finding: the nation list
// first when it cannot be read, then the scenario's in file order, then the
// other files'. Reads only; throws when the scenario itself cannot be read.
std::vector<Finding> checkScenario(const std::filesystem::path& file, const editor::EditorOptions& options);

// The same findings for the scenario `ed` has just opened from `file`, with
// the problems its open reported; what the window lists after an open.
std::vector<Finding> checkOpenedScenario(const editor::Editor& ed, const std::filesystem::path& file,
                                         const std::vector<std::string>& problems);

}  // namespace exchange
