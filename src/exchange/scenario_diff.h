#pragma once
// What changed between two opened scenarios, unit by unit: the on-map units,
// the reinforcement groups and their members, the AI orders, the releases,
// the air availability changes, the header lines and the lines the editor
// does not interpret. Units are matched by unit ID (the second unit with one
// ID matches the second with it), groups and air changes by their place.

#include "tables/scenario_tables.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct Difference {
  std::string section;  // "on-map unit", "reinforcement group", "AI order", "header line", ...
  std::string key;      // the unit ID, group number, line number ... that names the thing changed
  std::string name;     // the unit's name from the order of battle, where it has one
  std::string field;    // what changed: "strength", "position", "added", "removed", ...
  std::string before;   // the value in the first scenario, empty where it has none
  std::string after;    // the value in the second
};

// Given each difference as it is found, in the order of the report, so that
// a caller can write it out at once rather than hold millions of them.
using DifferenceSink = std::function<void(const Difference&)>;

// Texts are the files' bytes, still in their code page.
void diffScenarios(const tables::ScenarioTables& a, const tables::ScenarioTables& b, const DifferenceSink& sink);
std::vector<Difference> diffScenarios(const tables::ScenarioTables& a, const tables::ScenarioTables& b);

enum class DiffFormat { Text, Tsv };

// One line per difference, in UTF-8. Text: "SECTION KEY NAME: FIELD BEFORE -> AFTER";
// TSV: a header row, then the six fields separated by TAB.
std::string formatDifferences(const std::vector<Difference>& differences, DiffFormat format);

// The same in pieces: what comes before the first difference (TSV's header
// row), then each difference's line appended to `out`.
std::string_view differencesHeading(DiffFormat format);
void appendDifference(std::string& out, const Difference& difference, DiffFormat format);

}  // namespace exchange
