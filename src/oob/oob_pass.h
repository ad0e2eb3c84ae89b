#pragma once
// The single pass over an order-of-battle file that names the scenario's
// records, lists formations and units for the printable order of battle and,
// when rows follow the order of battle, adds the on-map units table's rows.

#include "oob/oob_sink.h"
#include "scenario/scenario_records.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

enum class PassMode {
  Open,       // at opening: fills the records' order-of-battle fields
  Printable,  // at a rebuild of the printable text: changes no record
};

struct PassOptions {
  PassMode mode = PassMode::Open;
  bool sortByOob = true;  // rows of the on-map units table follow the order of battle
};

inline constexpr std::size_t oobPieceLength = 144;
// What the pass keeps of the texts it takes from a line.
inline constexpr std::size_t formationNameLength = 23;
inline constexpr std::size_t unitNameLength = 58;
inline constexpr std::size_t unitTypeLength = 19;
inline constexpr std::size_t nationLength = 19;
inline const std::string baseFormationName(24, ' ');
inline const std::string baseNation(19, ' ');

// Runs the pass over the bytes of an order-of-battle file.
void ReadOrderOfBattle(std::string_view bytes, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                       const PassOptions& options, OobSink& sink);

inline void ReadOrderOfBattle(const std::string& bytes, scenario::Scenario& scenario,
                              const std::vector<std::string>& nationList, const PassOptions& options, OobSink& sink) {
  ReadOrderOfBattle(std::string_view(bytes), scenario, nationList, options, sink);
}

// Reads `file` and runs the pass; throws platform::FileError naming the file
// when it cannot be read (nothing is changed then).
void ReadOrderOfBattle(const std::filesystem::path& file, scenario::Scenario& scenario,
                       const std::vector<std::string>& nationList, const PassOptions& options, OobSink& sink);

}  // namespace oob
