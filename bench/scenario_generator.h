#pragma once
// Large made-up data sets for benchmarks and tests: a scenario file, the order
// of battle it names, the nation list and one unit type list per nation. The
// seed decides every byte, so a figure can be measured again on the same data.
//
// Every unit identifier the scenario uses (on-map units, group members, AI
// orders, releases, air change units) stands on an entry line of the order of
// battle, so a pass over it names every record.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct GeneratorSizes {
  int onMapUnits = 20000;
  int groupMembers = 6000;
  int aiOrders = 5000;    // distinct on-map units and group members
  int releases = 3000;    // distinct on-map units
  int airChanges = 200;   // with no air change the reader takes the AI orders as pass-through text
  int oobLines = 120000;  // every line of the order of battle, its two header lines included
  int nations = 8;
  int formationDepth = 6;  // levels of formations, the nation's top formation counted

  // Every count times `factor`. Nations and nesting depth stay, so a larger
  // set has the same shape and only more of it.
  GeneratorSizes scale(int factor) const;
};

struct GeneratedCounts {
  int onMapUnits = 0;
  int groups = 0;
  int groupMembers = 0;
  int releases = 0;
  int airChanges = 0;
  int airChangeUnits = 0;  // unit identifiers over all air changes
  int aiOrders = 0;
  int passThroughLines = 0;  // lines after line 15 that are no record
  int scenarioLines = 0;
  int oobLines = 0;
  int oobEntryLines = 0;  // lines that name a unit (an entry code with a ".")
  int formations = 0;     // formation headers, each with its Begin and End
  std::uintmax_t scenarioBytes = 0;
  std::uintmax_t oobBytes = 0;
};

struct GeneratedData {
  std::filesystem::path folder;
  std::filesystem::path scenarioFile;    // big.scn
  std::filesystem::path oobFile;         // big.oob, named on line 14 of the scenario
  std::filesystem::path nationListFile;  // nations.txt
  std::vector<std::string> nations;      // in file order
  std::vector<std::filesystem::path> unitTypeFiles;  // <nation>/units.dat, in the order of `nations`
  GeneratedCounts counts;
};

inline constexpr const char* scenarioFileName = "big.scn";
inline constexpr const char* oobFileName = "big.oob";
inline constexpr const char* pdtFileName = "big.pdt";

// Writes the data set into `folder`, creating it when missing and replacing
// files of the same names. Throws std::invalid_argument, before writing
// anything, for sizes the file formats cannot hold (for instance an order of
// battle too short for the units the scenario needs).
GeneratedData generateScenario(const std::filesystem::path& folder, const GeneratorSizes& sizes = {},
                               std::uint64_t seed = 1);

}  // namespace bench
