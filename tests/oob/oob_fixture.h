#pragma once
// Small scenarios and order-of-battle lines built in the tests.

#include "oob/oob_sink.h"
#include "scenario/scenario_io.h"

#include <string>
#include <string_view>
#include <vector>

namespace oob_fixture {

// A scenario file: 13 header lines, the OOB and PDT names, then `records`.
inline scenario::Scenario scenarioWith(std::string_view records) {
  std::string file;
  for (int n = 1; n <= 13; ++n) file += (n == 2 ? std::string("Title") : "h") + "\r\n";
  file += "test.oob\r\ntest.pdt\r\n";
  file += records;
  return scenario::parseScenario(file).scenario;
}

// An entry line: code, ID, two unread tokens, strength, tokens 6 to 19, then
// the name (after its own blank) up to a comma, and the type.
inline std::string entry(std::string_view id, std::string_view strength, std::string_view name,
                         std::string_view type, std::string_view prefix = "") {
  std::string line = prefix.empty() ? "" : std::string(prefix) + " ";
  line += "U.1 " + std::string(id) + " a b " + std::string(strength);
  for (int token = 6; token <= 19; ++token) line += " " + std::to_string(token);
  line += " " + std::string(name) + ", " + std::string(type);
  return line;
}

// An OOB file: two skipped lines, then `lines`.
inline std::string oobFile(const std::vector<std::string>& lines) {
  std::string file = "skipped one\r\nskipped two\r\n";
  for (const auto& line : lines) file += line + "\r\n";
  return file;
}

// Records what the pass hands over besides the printable text.
struct RecordingSink : oob::OobSink {
  std::vector<std::string> rows;  // unit IDs in the order rows were added
  std::vector<std::string> chains;
  std::size_t lines = 0;
  void addOnMapRow(std::size_t, const scenario::UnitRecord& unit) override { rows.push_back(unit.unitId.str()); }
  void showChainOfCommand(std::string_view chain) override { chains.emplace_back(chain); }
  void linesRead(std::size_t count) override { lines = count; }
};

}  // namespace oob_fixture
