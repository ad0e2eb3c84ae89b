// generate-scenario DIR [--scale N] [--seed S]: writes the large made-up data
// set into DIR, for trying the editor or the benchmarks on a big scenario.

#include "bench/scenario_generator.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Printed after a specific message for a bad option, and alone when no folder was given; both
// cases exit with 2.
constexpr const char* usage = "usage: generate-scenario DIR [--scale N] [--seed S]\n";

// The whole text must be a number: "5x" is a typing error, not 5.
std::optional<std::uint64_t> parseNumber(std::string_view text) {
  // Nineteen digits stay below 2^64 (9999999999999999999 against 18446744073709551615), so the sum
  // below cannot wrap. Longer text is refused even if leading zeros would make it a small number.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

}  // namespace

// Exits with 0 on success, 1 when generating throws and 2 for bad arguments. Options and the
// folder may come in any order, and a repeated option keeps its last value.
int main(int argc, char** argv) {
  std::optional<std::string> folder;
  std::uint64_t scale = 1;
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // An option as the last word has no value, so it fails this test, starts with a dash and is
    // reported as unexpected.
    if ((arg == "--scale" || arg == "--seed") && i + 1 < argc) {
      // Moves on to the value so the loop does not take it for a folder; argv[i] in the message
      // below is then the value.
      std::optional<std::uint64_t> value = parseNumber(argv[++i]);
      if (!value || (arg == "--scale" && (*value < 1 || *value > 1000))) {
        std::cerr << "generate-scenario: " << arg << " needs a number" << (arg == "--scale" ? " from 1 to 1000" : "")
                  << ", not '" << argv[i] << "'\n"
                  << usage;
        return 2;
      }
      (arg == "--scale" ? scale : seed) = *value;
    } else if (!arg.starts_with("-") && !folder) {
      folder = std::string(arg);
    } else {
      std::cerr << "generate-scenario: unexpected argument '" << arg << "'\n" << usage;
      return 2;
    }
  }
  if (!folder) {
    std::cerr << usage;
    return 2;
  }

  try {
    // The range check above keeps scale within 1 to 1000, so the cast to int loses nothing.
    bench::GeneratorSizes sizes = bench::GeneratorSizes{}.scale(static_cast<int>(scale));
    bench::GeneratedData data = bench::generateScenario(*folder, sizes, seed);
    const bench::GeneratedCounts& c = data.counts;
    std::cout << data.scenarioFile.string() << ": " << c.scenarioLines << " lines, " << c.scenarioBytes << " bytes\n"
              << "  " << c.onMapUnits << " on-map units, " << c.groups << " groups with " << c.groupMembers
              << " members, " << c.releases << " releases, " << c.airChanges << " air changes naming "
              << c.airChangeUnits << " units, " << c.aiOrders << " AI orders, " << c.passThroughLines
              << " pass-through lines\n"
              << data.oobFile.string() << ": " << c.oobLines << " lines, " << c.oobBytes << " bytes, "
              << c.formations << " formations, " << c.oobEntryLines << " unit entries\n"
              << data.nationListFile.string() << ": " << data.nations.size() << " nations, each with units.dat\n";
  } catch (const std::exception& e) {
    std::cerr << "generate-scenario: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
