#pragma once
// The basic scenario grown to several blocks of a save, with edits spread
// over it, for the tests of a streamed save.

#include "editor_fixture.h"

#include <filesystem>
#include <string>

namespace large_scenario {

using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using testing_support::writeBytes;
using window_state::GridId;

inline constexpr int extraUnits = 12000;  // about 360 KB: several 64 KiB blocks

// The basic scenario with thousands more units on the map, each with its own
// line in the order of battle so that it has a row.
struct OpenedLarge : OpenedBasic {
  OpenedLarge() : OpenedBasic(window_state::SortMethod::SortOOB, false) {
    std::string scenario = readBytes(scenarioFile), oob = readBytes(dir / "test.oob");
    std::string units, entries;
    for (int i = 0; i < extraUnits; ++i) {
      const std::string id = "Q" + std::to_string(i);
      units += "1 " + std::to_string(1 + i % 90) + " 20 " + id + " 5 6 " + std::to_string(i % 100) + " 0 tail\r\n";
      entries += "U.9 " + id + " a b 100 6 7 8 9 10 11 12 13 14 15 16 17 18 19 Unit " + id + ", Armor\r\n";
    }
    scenario.insert(scenario.find("\n2 1944") + 1, units);
    oob.insert(oob.find("U.2 GE2"), entries);
    writeBytes(scenarioFile, scenario);
    writeBytes(dir / "test.oob", oob);
    problems = ed.OpenScenario(scenarioFile, window_state::SortMethod::SortOOB);
    // Edits spread over the file, so that some lines holding one straddle a
    // block's end: their new texts are longer than the old ones.
    const int rows = static_cast<int>(ed.grid(GridId::DataForm).rows().size());
    for (int row = 1; row <= rows; row += 37) ed.editCell(GridId::DataForm, 6, row, "123");
  }
};

inline std::size_t entriesIn(const std::filesystem::path& folder) {
  std::size_t entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  return entries;
}

}  // namespace large_scenario
