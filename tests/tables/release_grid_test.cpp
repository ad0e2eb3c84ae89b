/*
 * Fills the release grid from a scenario's releases and checks its order, its derived cells, its
 * frames and the saved lines. A release has one signed chance, which the grid shows as two cells:
 * the magnitude, and a flag that is Y for a negative chance. The save joins the two again, taking
 * typed texts before the record's values. The helpers below are used in a fixed order: add puts
 * releases into the open table's scenario, then fill shows the headings and assigns the rows.
 */
#include "document/field_values.h"
#include "tables/release_grid.h"

#include "table_fixtures.h"

#include <cstdint>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using document::TableId;
using tables_test::column;
using tables_test::OpenTable;
using testing::ElementsAre;

namespace {

scenario::ReleaseValues release(const std::string& id, const std::string& nation, std::int32_t chance,
                                std::int32_t hour = 7) {
  scenario::ReleaseValues r;
  r.year = 1944;
  r.month = 4;
  r.day = 15;
  r.hour = hour;
  r.chance = chance;
  r.unitId = id;
  r.unitName = " " + id + " Rgt";
  r.nationality = nation;
  r.commandChain = id + " Corps";
  return r;
}

// Releases can be added after the table is built, since its view reads the scenario through a
// pointer. They get rows only from the next fill.
void add(scenario::Scenario& s, const std::vector<scenario::ReleaseValues>& releases) {
  for (const scenario::ReleaseValues& r : releases) s.releases.addRelease(r);
}

void fill(OpenTable& t, const std::vector<std::string>& nationList) {
  t.view.showHeadings();
  fillReleaseGrid(t.view, t.s, nationList);
}

TEST(ReleaseGrid, ReleasesComeGroupedByNationWithTheChanceSplitIntoMagnitudeAndFlag) {
  OpenTable t(TableId::ReleaseGrid);
  // The last chance has no positive counterpart in 32 bits, so its magnitude 2147483648 must be
  // worked out in a wider or unsigned type.
  add(t.s, {release("B1", "Bravo", -30, 14), release("A1", "Alpha", 30), release("B2", "Bravo", 0, 0),
                  release("X1", "Xray", 10), release("B3", "Bravo", INT32_MIN)});
  fill(t, {"Alpha", "Bravo"});
  EXPECT_EQ(t.view.cell(8, 0), "Rls All On Spot");
  EXPECT_THAT(column(t.view, ReleaseGridCol::unitId), ElementsAre("A1", "B1", "B2", "B3"));
  EXPECT_THAT(tables_test::rowCells(t.view, 2, ReleaseGridCol::count),
              ElementsAre("B1", "Bravo", " B1 Rgt", "15", "4", "1944", "1400", "30", "Y", "B1 Corps"));
  // An hour is shown as four digits with zero minutes: 7 becomes 0700, 14 becomes 1400 and 0
  // becomes 0000.
  EXPECT_THAT(column(t.view, ReleaseGridCol::time), ElementsAre("0700", "1400", "0000", "0700"));
  EXPECT_THAT(column(t.view, ReleaseGridCol::chance), ElementsAre("30", "30", "0", "2147483648"));
  EXPECT_THAT(column(t.view, ReleaseGridCol::allOnSpot), ElementsAre("N", "Y", "N", "Y"));
  std::vector<int> rows;
  for (const auto& r : t.s.releases) rows.push_back(r.row);
  // In record order: B1 is in row 2, A1 in row 1, B2 in row 3, X1 has none because Xray is not
  // listed, and B3 is in row 4.
  EXPECT_THAT(rows, ElementsAre(2, 1, 3, 0, 4));

  // Filling again must reset the old row numbers too. A1 had row 1, which now belongs to B1, and a
  // stale number would tie two releases to one row.
  fill(t, {"Bravo"});  // a reopen with fewer rows
  EXPECT_THAT(column(t.view, ReleaseGridCol::unitId), ElementsAre("B1", "B2", "B3"));
  EXPECT_EQ(t.s.releases[1].row, 0) << "a release no longer listed keeps no row";
  EXPECT_THAT(tables_test::rowCells(t.view, 4, ReleaseGridCol::count), testing::Each(""));
}

TEST(ReleaseGrid, ChanceIsFramedUnlessTheRowSaysExactlyY) {
  OpenTable t(TableId::ReleaseGrid);
  add(t.s, {release("A1", "Alpha", -30), release("A2", "Alpha", 30)});
  fill(t, {"Alpha"});
  EXPECT_FALSE(releaseGridFrame(t.view, ReleaseGridCol::chance, 1));
  EXPECT_TRUE(releaseGridFrame(t.view, ReleaseGridCol::chance, 2));
  t.type(ReleaseGridCol::allOnSpot, 2, "Y");
  EXPECT_FALSE(releaseGridFrame(t.view, ReleaseGridCol::chance, 2)) << "the typed flag counts";
  // The flag is compared without trimming or folding case. The empty text counts as typed as well:
  // falling back to the record's -30 would give Y and no frame.
  for (const char* flag : {"N", "y", " Y", ""}) {
    t.type(ReleaseGridCol::allOnSpot, 1, flag);
    EXPECT_TRUE(releaseGridFrame(t.view, ReleaseGridCol::chance, 1)) << flag;
  }
  EXPECT_FALSE(releaseGridFrame(t.view, ReleaseGridCol::allOnSpot, 1));
  EXPECT_TRUE(releaseGridFrame(t.view, ReleaseGridCol::chance, 0)) << "the header row says Rls All On Spot";

  // With no releases the flag cell of the blank row is empty, which is not Y, so the chance cell
  // is framed there too.
  OpenTable empty(TableId::ReleaseGrid);
  fill(empty, {"Alpha"});
  EXPECT_TRUE(releaseGridFrame(empty.view, ReleaseGridCol::chance, 1)) << "the blank row of an empty table";
}

// The save writes each release in file order from its record and typed fields.
TEST(ReleaseGrid, SavingWritesEachReleaseWithItsTypedFields) {
  OpenTable t(TableId::ReleaseGrid);
  scenario::ReleaseValues b2 = release("B2", "Bravo", 5);
  b2.day = 3;  // as read, not typed
  add(t.s, {release("B1", "Bravo", 20), release("A1", "Alpha", -30), b2, release("X1", "Xray", 40)});
  fill(t, {"Alpha", "Bravo"});
  // Rows follow the nations and not the file, so each row is looked up in its record: A1 is in row
  // 1, B1 in row 2 and B2 in row 3.
  const int b1 = t.s.releases[0].row;
  t.type(ReleaseGridCol::allOnSpot, b1, "Y");
  t.type(ReleaseGridCol::time, b1, "0900");
  t.type(ReleaseGridCol::allOnSpot, t.s.releases[1].row, "N");
  t.type(ReleaseGridCol::month, t.s.releases[2].row, "11");
  std::string out;
  for (std::size_t i = 0; i < t.s.releases.size(); ++i) document::writeReleaseLineOf(out, t.s, t.edits, i);
  // A flag typed alone changes the sign of the saved chance: B1 goes from 20 to -20 with Y, A1
  // from -30 to 30 with N. The time 0900 is written as hour 9. X1 has no row and is still written
  // from its record.
  EXPECT_EQ(out,
            "3 1944 4 15 9 -20 B1\r\n"
            "3 1944 4 15 7 30 A1\r\n"
            "3 1944 11 3 7 5 B2\r\n"
            "3 1944 4 15 7 40 X1\r\n");
}

}  // namespace
