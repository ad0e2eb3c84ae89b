/*
 * Checks the scenario generator by reading its files back and comparing them with the sizes asked
 * for and the counts it reports. The scenario, nation list and unit types go through the program's
 * own readers, while readOob() walks the order of battle with a simple parser of its own, so that
 * its ids, types and nesting can be held against the scenario's records. Further tests cover
 * repeatability by seed, scaling, and the refusal of impossible sizes. Tests that write files do
 * so in a temporary folder of their own.
 */
#include "bench/scenario_generator.h"
#include "platform/line_reader.h"
#include "scenario/nation_list.h"
#include "scenario/scenario_io.h"
#include "scenario/unit_types.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_support::readBytes;
using testing_support::TempDir;

// The 3000 lines must hold entries for the units placed, 300 + 90 = 390 here, besides the headers
// and the Begin and End lines.
const bench::GeneratorSizes small{.onMapUnits = 300,
                                  .groupMembers = 90,
                                  .aiOrders = 75,
                                  .releases = 45,
                                  .airChanges = 10,
                                  .oobLines = 3000,
                                  .nations = 3,
                                  .formationDepth = 4};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also compares lengths, so "Abc" matches "aBC" but not "Ab". The
  // casts are needed because std::tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Cuts at every single blank, so "a  b" gives "a", an empty token and "b". Even an empty line
// gives one token, which is why readOob() may look at tokens[0] without a test.
std::vector<std::string> splitAtBlanks(std::string_view line) {
  std::vector<std::string> tokens;
  for (std::size_t start = 0;;) {
    std::size_t blank = line.find(' ', start);
    // At the last token blank is npos; the length is then still larger than what remains, and
    // substr stops at the end of the line.
    tokens.emplace_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) return tokens;
    start = blank + 1;
  }
}

// What a plain reading of the order of battle finds: the identifiers of the
// entry lines, the unit types each nation uses, and the nesting.
struct OobReading {
  std::set<std::string> entryIds;
  std::map<std::string, std::set<std::string>> typesByNation;
  int lines = 0;
  int depth = 0;
  int deepest = 0;
  // Stays true once set: a stray End followed by a further header would bring depth back to 0 and
  // go unnoticed in the final depth alone.
  bool endBelowBase = false;
  std::size_t longestLine = 0;
  std::size_t longestName = 0;  // with the blank before it
  std::size_t longestType = 0;
  int entriesWithoutType = 0;
};

OobReading readOob(const std::filesystem::path& file, const std::vector<std::string>& nations) {
  OobReading r;
  platform::LineReader reader = platform::LineReader::open(file, "order-of-battle file");
  std::string nation;
  std::string_view raw;
  while (reader.next(raw)) {
    ++r.lines;
    r.longestLine = std::max(r.longestLine, raw.size());
    // The first two lines count towards the number of lines and the longest line, but are not
    // parsed.
    if (r.lines <= 2) continue;
    std::size_t first = raw.find_first_not_of(' ');
    // The indentation goes first, or the leading tokens would be empty and the code would not be
    // in tokens[0].
    std::vector<std::string> tokens = splitAtBlanks(first == std::string_view::npos ? "" : raw.substr(first));
    auto isNation = [&](const std::string& n) { return equalIgnoringCase(n, tokens[0]); };
    if (std::any_of(nations.begin(), nations.end(), isNation)) {
      // The nation holds for all lines up to the next one that names a nation. Whatever follows
      // the name on the same line is parsed as a line of its own.
      nation = tokens[0];
      tokens.erase(tokens.begin());
      if (tokens.empty()) continue;
    }
    const std::string& code = tokens[0];
    if (code == "Begin") continue;
    if (code == "End") {
      // The depth drops before it is compared, so an End at depth 0 gives -1 and sets the flag.
      r.endBelowBase |= --r.depth < 0;
      continue;
    }
    // A code without a dot is a formation header. The depth rises here and not at Begin, which is
    // skipped above, so each header needs one End to balance it.
    if (code.find('.') == std::string::npos) {
      r.deepest = std::max(r.deepest, ++r.depth);
      continue;
    }
    // Tokens 0 to 18 are fixed fields and the name starts at 19, hence at least 20. ADD_FAILURE
    // fails the test but lets the reading go on to the next line.
    if (tokens.size() < 20) {
      ADD_FAILURE() << "entry line with fewer than 20 tokens: " << raw;
      continue;
    }
    r.entryIds.insert(tokens[1]);
    std::string nameAndType;
    // Puts the name and type back together with a blank before each token. Tokens "1st", "Inf,"
    // and "Foot" give " 1st Inf, Foot": the comma is at 8, which is the name's length with its
    // leading blank, and the type starts at 8 + 2 = 10.
    for (std::size_t t = 19; t < tokens.size(); ++t) nameAndType += ' ' + tokens[t];
    std::size_t comma = nameAndType.find(',');
    if (comma == std::string::npos) {
      ++r.entriesWithoutType;
      continue;
    }
    std::string type = nameAndType.substr(comma + 2);
    r.longestName = std::max(r.longestName, comma);
    r.longestType = std::max(r.longestType, type.size());
    r.typesByNation[nation].insert(type);
  }
  return r;
}

TEST(ScenarioGenerator, ScenarioRecordsAreWhatItReportsAndEveryUnitIsInTheOrderOfBattle) {
  TempDir dir;
  bench::GeneratedData data = bench::generateScenario(dir.path(), small, 11);
  const bench::GeneratedCounts& c = data.counts;

  scenario::ScenarioFile read = scenario::readScenarioFile(data.scenarioFile);
  const scenario::Scenario& s = read.scenario;
  EXPECT_EQ(read.workingLines[0].size(), 13u);
  EXPECT_EQ(s.oobFileName, bench::oobFileName);
  EXPECT_EQ(s.pdtFileName, bench::pdtFileName);
  EXPECT_EQ(s.onMapUnitCount, small.onMapUnits);
  EXPECT_EQ(c.onMapUnits, small.onMapUnits);
  // Group members follow the on-map units in the one units list, so their number is what remains
  // from firstGroupMember on.
  EXPECT_EQ(s.units.size() - s.firstGroupMember, static_cast<std::size_t>(small.groupMembers));
  EXPECT_EQ(c.groupMembers, small.groupMembers);
  EXPECT_EQ(s.groups.size(), static_cast<std::size_t>(c.groups));
  for (const scenario::ReinfGroup& g : s.groups) EXPECT_EQ(g.membersRead, static_cast<std::size_t>(g.memberCount));
  EXPECT_EQ(s.releases.size(), static_cast<std::size_t>(small.releases));
  EXPECT_EQ(s.airChanges.size(), static_cast<std::size_t>(small.airChanges));
  std::size_t airUnits = 0;
  for (const scenario::AirChange& a : s.airChanges) {
    EXPECT_EQ(a.members.size(), static_cast<std::size_t>(a.unitCount));
    airUnits += a.members.size();
  }
  EXPECT_EQ(airUnits, static_cast<std::size_t>(c.airChangeUnits));
  EXPECT_EQ(s.aiOrders.size(), static_cast<std::size_t>(small.aiOrders));
  std::size_t passThrough = read.workingLines[1].size() + read.workingLines[2].size() + read.workingLines[3].size();
  EXPECT_EQ(passThrough, static_cast<std::size_t>(c.passThroughLines));

  scenario::NationList nations = scenario::ReadNationList(data.nationListFile);
  // Stops the test here on a mismatch, because readOob() recognises nation lines only by these
  // names.
  ASSERT_EQ(nations.names.size(), static_cast<std::size_t>(small.nations));
  OobReading oob = readOob(data.oobFile, nations.names);
  EXPECT_EQ(oob.lines, small.oobLines);
  EXPECT_EQ(c.oobLines, small.oobLines);
  // A set keeps one copy of each identifier, so a repeated one makes it smaller than the number of
  // entry lines reported.
  EXPECT_EQ(oob.entryIds.size(), static_cast<std::size_t>(c.oobEntryLines)) << "identifiers must be unique";
  // A final depth of 0 shows as many End lines as headers; only together with the next check does
  // it show that no End came too early.
  EXPECT_EQ(oob.depth, 0);
  EXPECT_FALSE(oob.endBelowBase);
  EXPECT_EQ(oob.deepest, small.formationDepth);
  EXPECT_LE(oob.longestLine, 144u) << "longer lines are read in pieces";
  EXPECT_LE(oob.longestName, 58u);
  EXPECT_LE(oob.longestType, 19u);
  EXPECT_EQ(oob.entriesWithoutType, 0);

  // The scenario reader cuts identifiers to 6 characters, so a longer one
  // would miss here as well as in the editor's pass.
  std::vector<std::string> missing;
  // Misses are collected rather than failed one by one, so a broken run gives one message with
  // their number and the first identifier.
  auto check = [&](std::string_view id) {
    if (!oob.entryIds.contains(std::string(id))) missing.emplace_back(id);
  };
  for (const scenario::UnitRecord& u : s.units) check(u.unitId);
  for (const scenario::AiOrder& o : s.aiOrders) check(o.unitId);
  for (const scenario::ReleaseRecord& r : s.releases) check(r.unitId);
  for (const scenario::AirChange& a : s.airChanges)
    for (const scenario::AirChangeUnit& u : a.members) check(u.unitId);
  EXPECT_TRUE(missing.empty()) << missing.size() << " identifiers not in the order of battle, first "
                               << (missing.empty() ? "" : missing.front());

  // Each nation's type list offers every type its units have.
  for (const auto& [nation, types] : oob.typesByNation) {
    std::vector<std::string> offered = scenario::LoadUnitTypes(dir.path(), nation);
    for (const std::string& type : types)
      EXPECT_NE(std::find(offered.begin(), offered.end(), type), offered.end()) << nation << ": " << type;
  }
  // A nation gets its key only from an entry line with a type, so equal numbers mean each nation
  // has such units. Entries ahead of the first nation line would add a key of their own and fail
  // this.
  EXPECT_EQ(oob.typesByNation.size(), static_cast<std::size_t>(small.nations));
}

TEST(ScenarioGenerator, SameSeedGivesSameBytesAndAnotherSeedOtherBytes) {
  TempDir dir;
  // Each run writes to its own folder, as the file names are the same and a later run would
  // otherwise replace the files being compared.
  bench::GeneratedData first = bench::generateScenario(dir / "a", small, 5);
  bench::GeneratedData again = bench::generateScenario(dir / "b", small, 5);
  bench::GeneratedData other = bench::generateScenario(dir / "c", small, 6);
  EXPECT_EQ(readBytes(first.scenarioFile), readBytes(again.scenarioFile));
  EXPECT_EQ(readBytes(first.oobFile), readBytes(again.oobFile));
  EXPECT_EQ(readBytes(first.nationListFile), readBytes(again.nationListFile));
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(first.unitTypeFiles.size(), again.unitTypeFiles.size());
  for (std::size_t n = 0; n < first.unitTypeFiles.size(); ++n)
    EXPECT_EQ(readBytes(first.unitTypeFiles[n]), readBytes(again.unitTypeFiles[n]));
  // Only these two files have to differ with the seed; nothing is asked of the nation list or the
  // type files.
  EXPECT_NE(readBytes(first.scenarioFile), readBytes(other.scenarioFile));
  EXPECT_NE(readBytes(first.oobFile), readBytes(other.oobFile));
}

TEST(ScenarioGenerator, ScaleMultipliesCountsButKeepsTheShape) {
  // The default sizes serve as the base and every expectation is worked out from them, so changing
  // a default does not break this test.
  const bench::GeneratorSizes base;
  bench::GeneratorSizes big = base.scale(5);
  EXPECT_EQ(big.onMapUnits, 5 * base.onMapUnits);
  EXPECT_EQ(big.groupMembers, 5 * base.groupMembers);
  EXPECT_EQ(big.aiOrders, 5 * base.aiOrders);
  EXPECT_EQ(big.releases, 5 * base.releases);
  EXPECT_EQ(big.airChanges, 5 * base.airChanges);
  EXPECT_EQ(big.oobLines, 5 * base.oobLines);
  EXPECT_EQ(big.nations, base.nations);
  EXPECT_EQ(big.formationDepth, base.formationDepth);
  EXPECT_THROW(base.scale(0), std::invalid_argument);
}

TEST(ScenarioGenerator, SizesTheOrderOfBattleCannotHoldAreRefusedBeforeWriting) {
  TempDir dir;
  bench::GeneratorSizes tooShort = small;
  // Going by readOob(), the first two lines hold no entries, so these 300 lines have room for at
  // most 298, too few for 300 on-map units.
  tooShort.oobLines = small.onMapUnits;  // fewer entry lines than units to name
  EXPECT_THROW(bench::generateScenario(dir.path(), tooShort), std::invalid_argument);
  // The exception alone could also come halfway through the writing; the absent files show that
  // the sizes were checked first.
  EXPECT_FALSE(std::filesystem::exists(dir / bench::scenarioFileName));
  EXPECT_FALSE(std::filesystem::exists(dir / bench::oobFileName));
}

}  // namespace
