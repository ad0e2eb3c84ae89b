#include "oob/oob_line.h"
#include "oob/oob_pass.h"
#include "oob/printable_oob.h"
#include "oob_fixture.h"
#include "platform/file_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace oob_fixture;
using oob::baseFormationName;
using oob::baseNation;
using oob::PassMode;
using oob::ReadOrderOfBattle;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::vector<std::string> nations = {"Germany", "Italy"};

void runOpen(scenario::Scenario& s, const std::vector<std::string>& lines, RecordingSink& sink, bool sortByOob = true) {
  oob::PassOptions options;
  options.sortByOob = sortByOob;
  ReadOrderOfBattle(oobFile(lines), s, nations, options, sink);
}

TEST(OobLine, TokensAreRunsBetweenSingleBlanks) {
  std::string text = "a  b " + std::string(70, 'x');
  oob::OobLine line(text);
  EXPECT_EQ(line.token(1), "a");
  EXPECT_EQ(line.token(2), "");
  EXPECT_EQ(line.token(3), "b");
  EXPECT_EQ(line.token(4), std::string(58, 'x'));
  EXPECT_EQ(line.token(5), "");
  EXPECT_EQ(oob::trimOobPiece(std::string("\t\x01 x y \r\x1f", 9)), "x y");
}

TEST(OobPass, FillsUnitFieldsFromNestedFormations) {
  auto s = scenarioWith("1 10 20 G1 0 0 90 0 r\r\n1 11 21 G2 0 0 50 0 r\r\n1 12 22 NOPE 0 0 5 0 r\r\n");
  RecordingSink sink;
  runOpen(s, {"GERMANY HQ X1 Seventh Army", "Begin", "HQ X2 XII Corps", "Begin",
              entry("G1", "120abc", "1st Panzer Grenadier Regiment", "Panzer Grenadier Motorized"), "End",
              entry("G2", "80", "2nd Rgt", "Infantry"), "End"},
          sink);
  const auto& g1 = s.units[0];
  EXPECT_EQ(g1.nationality, "GERMANY");  // the prefix as written
  EXPECT_EQ(g1.origStrength, 120);
  EXPECT_EQ(g1.unitName, " 1st Panzer Grenadier Regiment");
  EXPECT_EQ(g1.unitType, "Panzer Grenadier Mo");  // cut to 19
  EXPECT_EQ(g1.hqName, "XII Corps");
  EXPECT_EQ(g1.commandChain, "XII Corps, Seventh Army");
  EXPECT_EQ(s.units[1].commandChain, "Seventh Army");
  EXPECT_EQ(s.units[1].nationality, "GERMANY");
  EXPECT_EQ(s.units[2].unitName, "");  // named by no line
  EXPECT_THAT(sink.rows, ElementsAre("G1", "G2"));
  EXPECT_THAT(sink.chains, ElementsAre("XII Corps, Seventh Army", "Seventh Army"));
  EXPECT_EQ(sink.lines, 8u);
}

TEST(OobPass, UnitsOutsideFormationsAndNationPrefixes) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n1 1 1 B 0 0 1 0 r\r\n1 1 1 C 0 0 1 0 r\r\n");
  RecordingSink sink;
  runOpen(s, {entry("A", "1", "a", "t", "italy"), entry("B", "1", "b", "t"), "Begin", "End",
              "Germany End", entry("C", "1", "c", "t")},
          sink);
  EXPECT_EQ(s.units[0].nationality, "italy");  // a prefix on a unit line holds for that line
  EXPECT_EQ(s.units[0].hqName, baseFormationName);
  EXPECT_EQ(s.units[0].commandChain, baseFormationName);
  EXPECT_EQ(s.units[1].nationality, baseNation);
  EXPECT_EQ(s.units[2].nationality, baseNation);  // an End at the base restores the base nation
}

TEST(OobPass, PrefixOnAFormationHeaderHoldsUntilItsEnd) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n1 1 1 B 0 0 1 0 r\r\n1 1 1 C 0 0 1 0 r\r\n");
  RecordingSink sink;
  runOpen(s, {"Italy HQ - Army", "Begin", "HQ - Corps", entry("A", "1", "a", "t"), "End",
              entry("B", "1", "b", "t"), "End", entry("C", "1", "c", "t")},
          sink);
  EXPECT_EQ(s.units[0].nationality, "Italy");
  EXPECT_EQ(s.units[1].nationality, "Italy");
  EXPECT_EQ(s.units[2].nationality, baseNation);
}

TEST(OobPass, TwoBlanksShiftEveryLaterField) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n");
  RecordingSink sink;
  std::string line = entry("A", "7", "name", "type");
  line.insert(line.find(" a b"), " ");  // token 3 becomes empty, strength moves to token 6
  runOpen(s, {line}, sink);
  EXPECT_EQ(s.units[0].origStrength, 0);  // token 5 is now "b"
  EXPECT_EQ(s.units[0].unitName, " 19 name");
}

TEST(OobPass, LowerCaseBeginEndAndEmptyLinesOpenFormations) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n1 1 1 B 0 0 1 0 r\r\n1 1 1 C 0 0 1 0 r\r\n");
  RecordingSink sink;
  // "begin" and "end" hold no '.', so each opens a (blank-named) formation that the next End closes.
  runOpen(s, {"HQ - Army", "begin", "End", entry("A", "1", "a", "t"), "end", "End", entry("B", "1", "b", "t"), "",
              "HQ - Inner", entry("C", "1", "c", "t")},
          sink);
  EXPECT_EQ(s.units[0].commandChain, "Army");
  EXPECT_EQ(s.units[1].commandChain, "Army");
  // The empty line opened a blank formation inside Army: never part of a chain.
  EXPECT_EQ(s.units[2].commandChain, "Inner, Army");
  EXPECT_EQ(s.units[2].hqName, "Inner");
}

TEST(OobPass, FormationHeaderNamingAUnitGivesItThatFormation) {
  auto s = scenarioWith("1 1 1 HQ1 0 0 1 0 r\r\n");
  RecordingSink sink;
  runOpen(s, {"HQ - Army", "Begin", "HQ HQ1 Corps Headquarters Long Name Here", "Begin", "End", "End"}, sink);
  EXPECT_EQ(s.units[0].hqName, "Corps Headquarters Long");  // the formation name, cut to 23
  EXPECT_EQ(s.units[0].commandChain, "Corps Headquarters Long, Army");
  EXPECT_THAT(sink.rows, ElementsAre("HQ1"));
}

TEST(OobPass, GroupMembersAreNamedButGetNoRowAndEmptyIdsMatchNothing) {
  auto s = scenarioWith("1 1 1  0 0 1 0 r\r\n2 1944 6 1 7 50 0 0 0 5 5 1\r\n    M 0 0 3 0 r\r\n");  // an empty ID first
  RecordingSink sink;
  runOpen(s, {"HQ", entry("M", "9", "member", "t"), "HQ  Named"}, sink);
  EXPECT_EQ(s.units[1].unitName, " member");
  EXPECT_EQ(s.units[1].origStrength, 9);
  EXPECT_EQ(s.units[0].unitName, "");
  EXPECT_TRUE(sink.rows.empty());
}

TEST(OobPass, SortByNationAddsNoRowsDuringThePass) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n");
  RecordingSink sink;
  runOpen(s, {entry("A", "1", "a", "t")}, sink, false);
  EXPECT_TRUE(sink.rows.empty());
  EXPECT_EQ(s.units[0].unitName, " a");
}

TEST(OobPass, LongLinesAreReadInPiecesOf144Characters) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n");
  RecordingSink sink;
  std::string exact = "HQ - Outer" + std::string(134, 'o');  // one piece, no empty extra one
  std::string longer = "HQ - Inner" + std::string(134, 'i') + entry("A", "3", "a", "t");
  runOpen(s, {exact, longer}, sink);
  EXPECT_EQ(sink.lines, 3u);
  EXPECT_EQ(s.units[0].origStrength, 3);  // the second piece is a line of its own
  EXPECT_EQ(s.units[0].commandChain, "Inner" + std::string(18, 'i') + ", Outer" + std::string(18, 'o'));
}

TEST(OobPass, OtherListsTakeTheirNamesByTheirOwnRules) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n3 1944 6 1 7 20 A\r\n3 1944 6 1 7 20 R\r\n"
                        "14 2 A Z 1944 6 1 8 1\r\n14 1 Z 1944 6 1 8 1\r\n18 A -1 -1\r\n18 R 1 1\r\n18 R 2 2\r\n");
  RecordingSink sink;
  runOpen(s, {"Italy HQ - Army", entry("A", "1", "unit a", "type a"), entry("R", "1", "unit r", "type r"),
              entry("Z", "1", "air z", "fighter")},
          sink);
  // With a unit record: the unit's name; without: the text after the ID.
  EXPECT_EQ(s.aiOrders[0].unitName, " unit a");
  EXPECT_EQ(s.aiOrders[1].unitName, entry("R", "1", "unit r", "type r").substr(6));
  EXPECT_EQ(s.aiOrders[2].unitName, "");  // only the first order with an ID is named
  EXPECT_EQ(s.aiOrders[1].nationality, "Italy");
  EXPECT_EQ(s.aiOrders[1].commandChain, "Army");
  EXPECT_EQ(s.releases[0].unitName, " unit a");
  EXPECT_EQ(s.releases[1].nationality, "Italy");
  // Air units: without a unit record, the name after token 19 without its blank; the type always.
  EXPECT_EQ(s.naming(s.airChanges[0].members[0]).unitName, " unit a");
  EXPECT_EQ(s.naming(s.airChanges[0].members[1]).unitName, "air z");
  EXPECT_EQ(s.naming(s.airChanges[0].members[1]).unitType, "fighter");
  EXPECT_EQ(s.naming(s.airChanges[1].members[0]).unitName, "air z");  // every change is searched
  EXPECT_EQ(s.naming(s.airChanges[1].members[0]).commandChain, "Army");
}

// The index must give exactly the answers of searching each list from its
// first record: the first record with an ID matches, on every line naming it.
TEST(OobPass, DuplicateIdsMatchTheFirstRecordOnEveryLine) {
  auto s = scenarioWith("1 1 1 D 0 0 1 0 r\r\n1 2 2 D 0 0 1 0 r\r\n3 1 1 1 1 1 D\r\n3 1 1 1 1 1 D\r\n"
                        "14 3 D D X 1 1 1 1 1\r\n");
  RecordingSink sink;
  runOpen(s, {"HQ - First", entry("D", "1", "first", "t"), "End", "HQ - Second", entry("D", "2", "second", "t")},
          sink);
  EXPECT_EQ(s.units[0].unitName, " second");  // the later line overwrites
  EXPECT_EQ(s.units[0].commandChain, "Second");
  EXPECT_EQ(s.units[1].unitName, "");
  EXPECT_THAT(sink.rows, ElementsAre("D", "D"));  // each line adds a row
  EXPECT_EQ(s.releases[0].commandChain, "Second");
  EXPECT_EQ(s.releases[1].commandChain, "");
  EXPECT_EQ(s.naming(s.airChanges[0].members[0]).commandChain, "Second");
  EXPECT_EQ(s.naming(s.airChanges[0].members[1]).commandChain, "");
}

TEST(OobPass, PrintableModeChangesNoRecord) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n3 1 1 1 1 1 X\r\n14 0 1 1 1 1 1\r\n18 A 1 1\r\n");
  ASSERT_EQ(s.aiOrders.size(), 1u);
  RecordingSink sink;
  oob::PassOptions options;
  options.mode = PassMode::Printable;
  ReadOrderOfBattle(oobFile({"HQ - Army", entry("A", "1", "a", "t")}), s, nations, options, sink);
  EXPECT_EQ(s.units[0].unitName, "");
  EXPECT_EQ(s.aiOrders[0].unitName, "");
  EXPECT_TRUE(sink.rows.empty());
  EXPECT_EQ(sink.lines, 0u);
  EXPECT_THAT(sink.chains, ElementsAre(""));  // the record's chain, as opening left it
}

// Hostile nesting must stay linear: each unit walks only the named formations
// it needs, and a chain is never built past what a record holds.
TEST(OobPass, DeepNestingAndRunsOfEmptyLinesStayLinear) {
  constexpr int depth = 40000;
  std::string scenarioText;
  for (int i = 0; i < depth; ++i) scenarioText += "1 1 1 U" + std::to_string(i) + " 0 0 1 0 r\r\n";
  auto s = scenarioWith(scenarioText);
  std::vector<std::string> lines;
  for (int i = 0; i < depth; ++i) {
    lines.push_back("HQ - Formation " + std::to_string(i));  // nested ever deeper
    lines.push_back("");                                      // and a blank one inside each
    lines.push_back(entry("U" + std::to_string(i), "1", "u", "t"));
  }
  RecordingSink sink;
  oob::PrintableOob text;
  oob::ForwardingSink forward(text);
  struct Both : oob::ForwardingSink {
    using ForwardingSink::ForwardingSink;
    RecordingSink* rows;
    void addOnMapRow(std::size_t i, const scenario::UnitRecord& u) override { rows->addOnMapRow(i, u); }
  } both(text);
  both.rows = &sink;
  ReadOrderOfBattle(oobFile(lines), s, nations, {}, both);
  EXPECT_EQ(sink.rows.size(), static_cast<std::size_t>(depth));
  const auto& last = s.units[s.units.size() - 1];
  EXPECT_EQ(last.commandChain.size(), 299u);
  EXPECT_EQ(last.commandChain.view().substr(0, 28), "Formation 39999, Formation 3");
  EXPECT_EQ(last.hqName, "Formation 39999");
  // Each formation is listed once, right before its unit, indented no deeper than 64 levels.
  EXPECT_EQ(text.lines().size(), static_cast<std::size_t>(depth) * 4);
  EXPECT_EQ(text.lines().back().text, std::string(128, ' ') + " u, Str 1/1, Fatigue: 0, Location: 1, 1");
}

TEST(OobPass, UnreadableFileNamesItself) {
  auto s = scenarioWith("");
  RecordingSink sink;
  try {
    ReadOrderOfBattle(std::filesystem::path("/nonexistent/x.oob"), s, nations, {}, sink);
    FAIL();
  } catch (const platform::FileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("cannot open order-of-battle file '/nonexistent/x.oob'"));
  }
}

}  // namespace
