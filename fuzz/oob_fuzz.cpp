// The order-of-battle pass over arbitrary order-of-battle bytes, against the
// small scenario and nation list of the basic fixture. Both modes run with
// the printable text as the sink; a checking sink watches the requests the
// pass makes, and the records it fills must stay within the lengths it cuts
// to. The row order changes no record, and the printable mode changes none.

#include "fuzz_check.h"
#include "record_checks.h"
#include "oob/oob_pass.h"
#include "oob/printable_oob.h"
#include "platform/line_reader.h"
#include "scenario/nation_list.h"
#include "scenario/scenario_io.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#ifndef IRONVALE_FUZZ_FIXTURES
#error "IRONVALE_FUZZ_FIXTURES names the folder of the fixed scenario"
#endif

namespace {

using oob::PassMode;
using oob::PassOptions;
using scenario::Scenario;

using oob::formationNameLength;
using oob::nationLength;
using oob::unitNameLength;
using oob::unitTypeLength;

struct Fixture {
  Scenario scenario;
  std::vector<std::string> nations;
};

const Fixture& fixture() {
  static const Fixture fixed = [] {
    const std::string folder = IRONVALE_FUZZ_FIXTURES;
    Fixture f;
    f.scenario = scenario::parseScenario(platform::readFileBytes(folder + "/basic.scn", "scenario file")).scenario;
    f.nations = scenario::sortedNationNames(platform::readFileBytes(folder + "/nations.txt", "nation list"));
    return f;
  }();
  return fixed;
}

// Checks each request against what the pass promises, then hands it on to
// the printable text.
class CheckingSink : public oob::ForwardingSink {
public:
  CheckingSink(oob::OobSink& next, const PassOptions& options) : ForwardingSink(next), options_(options) {}

  void listOpenFormations(std::vector<oob::Formation>& open) override {
    FUZZ_CHECK(!open.empty() && open.front().name == oob::baseFormationName, "the base formation stays at the bottom");
    for (std::size_t i = 1; i < open.size(); ++i)
      FUZZ_CHECK(open[i].name.size() <= formationNameLength, "formation name cut");
    innermostDepth_ = static_cast<int>(open.size()) - 1;
    ForwardingSink::listOpenFormations(open);
  }
  void writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) override {
    FUZZ_CHECK(unit.strength > 0, "unit lines only for units with strength");
    FUZZ_CHECK(depth == innermostDepth_, "unit line at the depth of its formations");
    FUZZ_CHECK((group != nullptr) == unit.isGroupMember(), "group given for members only");
    ForwardingSink::writeUnitLine(unit, group, depth);
  }
  void addOnMapRow(std::size_t index, const scenario::UnitRecord& unit) override {
    FUZZ_CHECK(options_.mode == PassMode::Open && options_.sortByOob, "rows only while opening by OOB order");
    FUZZ_CHECK(!unit.isGroupMember() && !unit.unitId.empty(), "rows only for on-map units");
    ForwardingSink::addOnMapRow(index, unit);
  }
  void linesRead(std::size_t count) override {
    FUZZ_CHECK(options_.mode == PassMode::Open, "line count only while opening");
    linesRead_ = count;
    ForwardingSink::linesRead(count);
  }

  std::size_t lines() const { return linesRead_; }

private:
  const PassOptions& options_;
  int innermostDepth_ = -1;
  std::size_t linesRead_ = 0;
};

// A line of the text, kept after the text itself is gone.
struct OwnedLine {
  std::string text;
  oob::LineStyle style;
};

struct PassResult {
  Scenario scenario;
  std::vector<OwnedLine> text;
  std::size_t linesRead = 0;
};

PassResult runPass(std::string_view bytes, Scenario scenario, const PassOptions& options) {
  oob::PrintableOob text;
  text.start(scenario.title, scenario.oobFileName, scenario.pdtFileName);
  CheckingSink sink(text, options);
  oob::ReadOrderOfBattle(bytes, scenario, fixture().nations, options, sink);
  std::vector<OwnedLine> lines;
  for (const oob::StyledLine line : text.lines()) lines.push_back({std::string(line.text), line.style});
  return {std::move(scenario), std::move(lines), sink.lines()};
}

// The lengths the pass cuts each value to, tighter than some capacities.
void checkFilledLengths(const Scenario& s) {
  for (const auto& unit : s.units) {
    FUZZ_CHECK(unit.nationality.size() <= nationLength, "unit nationality");
    FUZZ_CHECK(unit.hqName.size() <= oob::baseFormationName.size(), "unit HQ name");
    FUZZ_CHECK(unit.unitName.size() <= unitNameLength, "unit name");
    FUZZ_CHECK(unit.unitType.size() <= unitTypeLength, "unit type");
  }
  for (const auto& change : s.airChanges)
    for (const auto& unit : change.members) FUZZ_CHECK(s.naming(unit).unitName.size() <= unitNameLength, "air unit name");
}

// Lines after the two skipped ones, each long line counted as its pieces.
std::size_t expectedPieces(std::string_view bytes) {
  const auto lines = fuzz::splitLines(bytes);
  std::size_t pieces = 0;
  for (std::size_t i = 2; i < lines.size(); ++i)
    pieces += lines[i].empty() ? 1 : (lines[i].size() + oob::oobPieceLength - 1) / oob::oobPieceLength;
  return pieces;
}

bool sameText(const std::vector<OwnedLine>& a, const std::vector<OwnedLine>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.text == y.text && x.style == y.style; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asBytes(data, size);

  PassResult byOob = runPass(bytes, fixture().scenario, {PassMode::Open, true});
  fuzz::checkRecordTexts(byOob.scenario);
  checkFilledLengths(byOob.scenario);
  FUZZ_CHECK(byOob.linesRead == expectedPieces(bytes), "every line after the first two is read once");

  PassResult byNation = runPass(bytes, fixture().scenario, {PassMode::Open, false});
  const std::string filled = fuzz::dumpRecords(byOob.scenario);
  FUZZ_CHECK(fuzz::dumpRecords(byNation.scenario) == filled, "the row order changes no record");
  FUZZ_CHECK(sameText(byNation.text, byOob.text), "the row order changes no printable line");

  PassResult printable = runPass(bytes, std::move(byOob.scenario), {PassMode::Printable, true});
  FUZZ_CHECK(fuzz::dumpRecords(printable.scenario) == filled, "the printable mode changes no record");
  return 0;
}
