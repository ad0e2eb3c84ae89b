#include "editor_fixture.h"
#include "platform/file_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using window_state::GridId;
using window_state::SortMethod;
using editor_fixture::OpenedBasic;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

std::vector<std::string> column(const window_state::Editor& ed, GridId id, int col) {
  std::vector<std::string> cells;
  const auto& grid = ed.grid(id);
  for (int row = 1; row < grid.rowCount(); ++row) cells.emplace_back(grid.cell(col, row));
  return cells;
}

TEST(OpenScenario, FillsLabelsAndTables) {
  OpenedBasic basic;
  const auto& ed = basic.ed;
  EXPECT_TRUE(basic.problems.empty());
  EXPECT_EQ(ed.window().ScenData, "Operation Test");
  EXPECT_EQ(ed.window().LastData, "test.oob");
  EXPECT_EQ(ed.window().PDTData, "test.pdt");
  EXPECT_EQ(ed.window().Count, "3");
  EXPECT_EQ(ed.window().Count2, "17");
  EXPECT_EQ(ed.window().ParentHQs, "Italian Army");  // the last unit the pass matched
  EXPECT_TRUE(ed.window().DetailEnabled);
  EXPECT_TRUE(ed.window().SaveUnitEnabled);
  EXPECT_FALSE(ed.window().Memo1Visible);
  EXPECT_EQ(ed.reinfBoxes().reinfCount, "2");
  EXPECT_TRUE(ed.airBoxes().deleteAirEnabled);
  // ZZ9 is named by no order-of-battle line: no row.
  EXPECT_THAT(column(ed, GridId::DataForm, 1), ElementsAre("GE1", "IT1"));
  EXPECT_THAT(column(ed, GridId::ReinfGrid, 2), ElementsAre("GE2", "IT2", "GE3"));
  EXPECT_THAT(column(ed, GridId::AIOrderGrid, 0), ElementsAre("GE1", "IT1"));
  EXPECT_THAT(column(ed, GridId::ReleaseGrid, 0), ElementsAre("GE1", "IT1"));
  EXPECT_EQ(basic.ed.printable().lines().front().text, "Operation Test");
  EXPECT_EQ(ed.oobText().substr(0, 21), "Test order of battle\n");
}

TEST(OpenScenario, RowOrderFollowsTheSortMethod) {
  for (auto [sort, expected] : {std::pair{SortMethod::SortOOB, std::vector<std::string>{"IT1", "GE1"}},
                                std::pair{SortMethod::SortNation, std::vector<std::string>{"GE1", "IT1"}}}) {
    OpenedBasic basic(sort, false);
    // Italy's block first in the order of battle; the nation list sorts Germany first.
    std::string oob = readBytes(basic.dir / "test.oob");
    auto italy = oob.find("Italy HQ");
    writeBytes(basic.dir / "test.oob", oob.substr(0, oob.find("Germany HQ")) + oob.substr(italy) +
                                           oob.substr(oob.find("Germany HQ"), italy - oob.find("Germany HQ")));
    basic.ed.OpenScenario(basic.scenarioFile, sort);
    EXPECT_EQ(column(basic.ed, GridId::DataForm, 1), expected);
  }
}

// Both rows of a unit the order of battle names twice show its one record:
// its last line's name, and what is typed into either row, which the save
// writes (typed into the earlier row, it used to be lost).
TEST(OpenScenario, AUnitNamedTwiceShowsItsOneRecordInBothRows) {
  OpenedBasic basic(SortMethod::SortOOB, false);
  std::string oob = readBytes(basic.dir / "test.oob");
  oob.insert(oob.find("U.3 GE3"), "U.9 GE1 a b 100 6 7 8 9 10 11 12 13 14 15 16 17 18 19 Panzer Lehr Rgt, Armor\n");
  writeBytes(basic.dir / "test.oob", oob);
  basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB);
  auto& ed = basic.ed;
  ASSERT_THAT(column(ed, GridId::DataForm, 1), ElementsAre("GE1", "GE1", "IT1"));
  EXPECT_THAT(column(ed, GridId::DataForm, 2), ElementsAre(" Panzer Lehr Rgt", " Panzer Lehr Rgt", " Bersaglieri Rgt"));
  ed.takeGridChanges(GridId::DataForm);
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 2, "76"));
  const tables::TableView::Changes redrawn = ed.takeGridChanges(GridId::DataForm);
  EXPECT_TRUE(redrawn.firstRow <= 1 && redrawn.lastRow >= 2) << "both rows show the value";
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "77"));
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(6, 2), "77");
  EXPECT_EQ(basic.saved(), editor_fixture::expectedWith("GE1 5 6 90", "GE1 5 6 77"));
}

TEST(OpenScenario, UnreadableOrderOfBattleIsReportedAndRecordsSaveUnchanged) {
  OpenedBasic basic(SortMethod::SortOOB, false);
  std::filesystem::remove(basic.dir / "test.oob");
  auto problems = basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("cannot open order-of-battle file '" + (basic.dir / "test.oob").string()));
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(1, 1), "");
  // No order has a row, so every AI order is written back in file order.
  EXPECT_EQ(basic.saved(), editor_fixture::expectedWith("18 GE1 -1 -1\r\n18 IT1 5 5\r\n", "18 IT1 5 5\r\n18 GE1 -1 -1\r\n"));
}

TEST(OpenScenario, AFailedOpenLeavesTheOpenScenarioAsItWas) {
  OpenedBasic basic;
  basic.ed.editCell(GridId::DataForm, 6, 1, "55");
  const std::string before = basic.ed.scenarioBytes();
  EXPECT_THROW(basic.ed.OpenScenario(basic.dir / "missing.scn", SortMethod::SortOOB), platform::FileError);
  EXPECT_THROW(basic.ed.OpenScenario(basic.dir.path(), SortMethod::SortOOB), platform::FileError);  // a folder

  EXPECT_EQ(basic.ed.scenarioFileName(), basic.scenarioFile);
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(1, 1), "GE1");
  EXPECT_EQ(basic.ed.scenarioBytes(), before);
  EXPECT_TRUE(basic.ed.modified());
}

TEST(OpenScenario, MissingNationListShowsTheNoticeAndGivesNoNationRows) {
  OpenedBasic basic(SortMethod::SortOOB, false);
  std::filesystem::remove(basic.dir / "nations.txt");
  basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB);
  EXPECT_TRUE(basic.ed.window().Memo1Visible);
  EXPECT_EQ(basic.ed.grid(GridId::AIOrderGrid).rowCount(), 2);
  EXPECT_EQ(basic.ed.grid(GridId::AIOrderGrid).cell(0, 1), "");
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(1, 1), "GE1");  // Sort by OOB needs no nation list
}

// An open tells how far it has come: from 0 to 100, never going back, once
// per step and percent. A long order of battle is reported on its way
// through; an order of battle that cannot be read still ends the open at 100.
TEST(OpenScenario, ReportsItsProgressUpTo100) {
  struct Case {
    const char* name;
    int blankLines;      // added to the order of battle
    bool removeOob;
    int leastPassReports;  // distinct percents while reading the order of battle
  } cases[] = {
      {"the basic files", 0, false, 1},
      {"a long order of battle", 20000, false, 10},
      {"no order of battle", 0, true, 1},
  };
  for (const Case& c : cases) {
    OpenedBasic basic(SortMethod::SortOOB, false);
    if (c.removeOob) std::filesystem::remove(basic.dir / "test.oob");
    std::string oob = c.removeOob ? std::string() : readBytes(basic.dir / "test.oob");
    for (int i = 0; i < c.blankLines; ++i) oob += "\r\n";
    if (c.blankLines > 0) writeBytes(basic.dir / "test.oob", oob);

    std::vector<std::pair<std::string, int>> reports;
    basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB,
                          [&reports](std::string_view step, int percent) { reports.emplace_back(step, percent); });
    ASSERT_FALSE(reports.empty()) << c.name;
    EXPECT_EQ(reports.front(), std::pair(std::string("reading the scenario"), 0)) << c.name;
    EXPECT_EQ(reports.back(), std::pair(std::string("filling the tables"), 100)) << c.name;
    int passReports = 0;
    for (std::size_t i = 1; i < reports.size(); ++i) {
      EXPECT_LE(reports[i - 1].second, reports[i].second) << c.name << ": report " << i;
      EXPECT_NE(reports[i - 1], reports[i]) << c.name << ": report " << i << " says nothing new";
      if (reports[i].first == "reading the order of battle") ++passReports;
    }
    EXPECT_GE(passReports, c.leastPassReports) << c.name;
    // One report per percent and step at most, whatever the size of the files.
    EXPECT_LE(reports.size(), 103u) << c.name;
    if (!c.removeOob) {
      EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(1, 1), "GE1") << c.name;
    }
  }
}

}  // namespace
