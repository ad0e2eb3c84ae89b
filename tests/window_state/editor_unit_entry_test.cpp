/*
 * Follows a unit's new name from the entry panel to the file on disk. Selecting a row fills the
 * panel, boxTyped changes its texts, SaveUnitClick carries them into the order-of-battle text, the
 * table cells and the records, and SaveOOBClick writes that text out. A row has to be selected
 * first, or SaveUnitClick changes nothing. The text is held with bare line feeds and written with
 * carriage return and line feed. Refused names come back as messages, while file failures are
 * thrown as FileError.
 */
#include "document/oob_text.h"
#include "editor_fixture.h"
#include "exchange/exports.h"
#include "exchange/table_import.h"
#include "platform/file_error.h"

#include <gtest/gtest.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Exactly one carriage return directly before a line feed is dropped; others stay as part of their
// line. A last line without a line feed gets one, and empty input stays empty. So "\r\r\n\r\n\r"
// splits into a line holding one carriage return, an empty line and another holding one carriage
// return, which gives "\r\n\n\r\n".
TEST(OobText, EveryLineEndsInOneLineFeedAndLoneCarriageReturnsStay) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"a", "a\n"},
      {"a\r\nbc\r\n", "a\nbc\n"},
      {"a\nb", "a\nb\n"},
      {"a\rb\r\n", "a\rb\n"},
      {"a\r", "a\r\n"},
      {"\r\r\n\r\n\r", "\r\n\n\r\n"},
      {"x\r\n\r\ny", "x\n\ny\n"},
  };
  // PrintToString escapes the control characters, without which a failing case could not be told
  // from its neighbours.
  for (const auto& [bytes, text] : cases) EXPECT_EQ(document::joinedLines(bytes), text) << testing::PrintToString(bytes);
}

TEST(SaveUnitClick, RenamesInTheTextTheCellsAndTheRecords) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  // Making the row current is what fills the panel; the typed texts below then apply to this unit.
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 2));  // IT1
  EXPECT_EQ(ed.unitPanel().unitNameEdit, "Bersaglieri Rgt");
  ed.boxTyped(window_state::BoxId::UnitNameEdit, "  9th Bersaglieri Rgt");  // blanks typed at the start are not doubled
  ed.boxTyped(window_state::BoxId::UnitTypeLookup, "Motorized");
  EXPECT_EQ(ed.SaveUnitClick(), "");
  EXPECT_TRUE(ed.window().SaveOOBEnabled);
  EXPECT_TRUE(ed.oobTextModified());
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 2), " 9th Bersaglieri Rgt");  // as the order of battle reads it
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(4, 2), "Motorized");
  // Only the name and type of the line are replaced. The 19 in front stays, with a single blank
  // between it and the name.
  EXPECT_NE(ed.oobText().find("19 9th Bersaglieri Rgt, Motorized\n"), std::string::npos);
  // The records follow the line, so that every reader of them sees the new name.
  EXPECT_EQ(ed.scenario().units[1].unitName, " 9th Bersaglieri Rgt");

  ed.SaveOOBClick();
  std::string saved = readBytes(basic.dir / "test.oob");
  // In memory the same line ends in a bare line feed; the carriage return is added on saving. The
  // first 22 bytes checked next are the 20 characters of the title line and its line end, so an
  // unedited line survives as well.
  EXPECT_NE(saved.find("19 9th Bersaglieri Rgt, Motorized\r\n"), std::string::npos);
  EXPECT_EQ(saved.substr(0, 22), "Test order of battle\r\n");
  // Opened again, the unit reads as renamed.
  basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  EXPECT_EQ(ed.scenario().units[1].unitName, " 9th Bersaglieri Rgt");
  EXPECT_EQ(ed.scenario().units[1].unitType, "Motorized");
}

// A rename shows on every tab that lists the unit, in the printable text and
// in the exports; an export imported unedited proposes nothing; undo and redo
// take every one of them back and forth.
TEST(SaveUnitClick, ARenameShowsEverywhereTheUnitIsListed) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  // Lists the places that show the name, in a fixed order, so a failed comparison tells which
  // place was left behind. It holds the editor by reference and reads its present state at each
  // call.
  const auto shown = [&ed](std::string_view name) {
    const std::string cell = " " + std::string(name);
    std::vector<std::string> where;
    if (ed.grid(GridId::DataForm).cell(2, 2) == cell) where.emplace_back("units");
    if (ed.grid(GridId::AIOrderGrid).cell(2, 2) == cell) where.emplace_back("AI orders");
    if (ed.grid(GridId::ReleaseGrid).cell(2, 2) == cell) where.emplace_back("releases");
    // One order or release of IT1 with another name is enough to clear this.
    bool records = true;
    for (const auto& order : ed.scenario().aiOrders)
      if (order.unitId == "IT1") records = records && order.unitName == cell;
    for (const auto& release : ed.scenario().releases)
      if (release.unitId == "IT1") records = records && release.unitName == cell;
    if (records) where.emplace_back("records");
    // Adds an entry for each matching line, so the comparison with everywhere also demands that
    // the printable text lists the unit exactly once.
    for (const auto& line : ed.printable().lines())
      if (line.text.find(std::string(name) + ",") != std::string::npos) where.emplace_back("printable");
    if (exchange::tableCsv(ed.grid(GridId::ReleaseGrid)).find(std::string(name)) != std::string::npos)
      where.emplace_back("export");
    return where;
  };
  const std::vector<std::string> everywhere = {"units", "AI orders", "releases", "records", "printable", "export"};
  // The helper reads fixed cells in row 2 of these tables; these two checks make sure that row is
  // IT1 before anything rests on it.
  ASSERT_EQ(ed.grid(GridId::AIOrderGrid).cell(0, 2), "IT1");
  ASSERT_EQ(ed.grid(GridId::ReleaseGrid).cell(0, 2), "IT1");
  // Run on the old name first, which shows that the helper finds a name in all six places before
  // the rename is judged by it.
  ASSERT_EQ(shown("Bersaglieri Rgt"), everywhere);

  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 2));  // IT1
  ed.boxTyped(window_state::BoxId::UnitNameEdit, "Arditi Rgt");
  ASSERT_EQ(ed.SaveUnitClick(), "");
  EXPECT_EQ(shown("Arditi Rgt"), everywhere);

  // Exported now and imported unedited, nothing would be renamed back.
  const testing_support::TempDir csv;
  exchange::writeTableCsvFolder(ed, csv.path());
  // The plan compares the exported cells with the editor's present ones. A table still holding the
  // old name would show up here as a proposed change.
  const exchange::ImportPlan plan = exchange::planTableImport(ed, exchange::readTableCsvFolder(csv.path()));
  EXPECT_FALSE(plan.problem);
  EXPECT_TRUE(plan.cells.empty());

  // A single undo must restore all six places, so the rename counts as one step however many
  // tables it touched.
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(shown("Bersaglieri Rgt"), everywhere);
  ASSERT_TRUE(ed.redo());
  EXPECT_EQ(shown("Arditi Rgt"), everywhere);
}

TEST(SaveUnitClick, OnTheReinforcementTabWorksOnTheCurrentRow) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::ReinforcementTab);
  // The name stands in column 3 of this table, but in column 2 of the unit table. The same button
  // has to use the column of the table on the active tab.
  ASSERT_TRUE(ed.moveCurrentCell(GridId::ReinfGrid, 7, 3));  // GE3
  EXPECT_EQ(ed.unitPanel().unitNameEdit, "3rd Guards Rgt");
  ed.boxTyped(window_state::BoxId::UnitNameEdit, "3rd Guards Regiment");
  EXPECT_EQ(ed.SaveUnitClick(), "");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).cell(3, 3), " 3rd Guards Regiment");
  EXPECT_NE(ed.oobText().find(" 3rd Guards Regiment, Infantry"), std::string::npos);
}

// What Update OOB refuses changes nothing: no text, no cell, no Save OOB.
TEST(SaveUnitClick, RefusedChangesLeaveEverythingAsItWas) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  const std::string before = ed.oobText();
  // Must come before any row is selected, as it checks the answer for an empty panel.
  EXPECT_EQ(ed.SaveUnitClick(), "Select a unit in the table first: nothing changed");  // nothing selected yet
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 1));
  // One character over the limit of 57. unitNameRefusal gives the reason without pressing the
  // button, and SaveUnitClick must return the same one.
  ed.boxTyped(window_state::BoxId::UnitNameEdit, std::string(58, 'n'));
  EXPECT_EQ(ed.unitNameRefusal(ed.unitPanel().unitNameEdit), "A unit name holds at most 57 characters");
  EXPECT_EQ(ed.SaveUnitClick(), "A unit name holds at most 57 characters");
  // A comma ends the name in an order-of-battle line, so this text would be read back as the name
  // "Rgt" followed by a type.
  ed.boxTyped(window_state::BoxId::UnitNameEdit, "Rgt, Armor");
  EXPECT_EQ(ed.SaveUnitClick(), "A unit name cannot hold a comma");
  EXPECT_EQ(ed.unitNameRefusal("Panzer Lehr"), "");
  EXPECT_EQ(ed.oobText(), before);
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 1), " 1st Panzer Rgt");
  EXPECT_FALSE(ed.window().SaveOOBEnabled);
  EXPECT_FALSE(ed.oobTextModified());
}

// Opening again in another row order clears the panel: the unit it showed
// may now stand in another row.
TEST(SaveUnitClick, APanelOfTheScenarioOpenedBeforeChangesNothing) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 2));  // IT1
  // Sorting by nation may move IT1, so a row number kept from before could point at another unit.
  ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortNation);
  EXPECT_EQ(ed.unitPanel().unitNameEdit, "");
  // The box still takes text with no unit behind it; the refusal comes from SaveUnitClick.
  ed.boxTyped(window_state::BoxId::UnitNameEdit, "Renamed");
  const std::string before = ed.oobText();
  EXPECT_EQ(ed.SaveUnitClick(), "Select a unit in the table first: nothing changed");
  EXPECT_EQ(ed.oobText(), before);
}

// Two states are kept apart: pressing Update OOB enables saving even when the texts are the same,
// while oobTextModified depends on the text having changed.
TEST(SaveUnitClick, UnchangedTextsEnableSaveOobWithoutAChange) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  const std::string before = ed.oobText();
  ed.moveCurrentCell(GridId::DataForm, 6, 1);
  EXPECT_EQ(ed.SaveUnitClick(), "");
  EXPECT_TRUE(ed.window().SaveOOBEnabled);
  EXPECT_EQ(ed.oobText(), before);
  EXPECT_FALSE(ed.oobTextModified());
}

TEST(SaveOOBClick, WritesOnlyToTheFileTheTextCameFrom) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  testing_support::TempDir elsewhere;
  // Written with bare line feeds, so the carriage returns found after saving prove that this very
  // file was rewritten.
  writeBytes(elsewhere / "Other.OOB", "one\ntwo\n");
  EXPECT_EQ(ed.oobSelectInitialName(), "test.oob");
  EXPECT_EQ(ed.OOBSelectExecute(elsewhere / "Other.OOB"),
            "The saved scenario names 'Other.OOB' without its folder: the game looks for it beside the scenario, "
            "so copy it there");
  EXPECT_EQ(ed.window().LastData, "Other.OOB");
  EXPECT_EQ(ed.oobSelectInitialName(), "");  // not in the scenario's folder
  ed.SaveOOBClick();
  EXPECT_EQ(readBytes(elsewhere / "Other.OOB"), "one\r\ntwo\r\n");
  // The order of battle chosen before must not be touched by a save that belongs to the new one.
  EXPECT_EQ(readBytes(basic.dir / "test.oob"), readBytes(editor_fixture::basicData / "test.oob"));
  // The saved scenario names the bare file; the printable text still comes from the file read at opening.
  EXPECT_NE(basic.saved().find("\r\nOther.OOB\r\ntest.pdt\r\n"), std::string::npos);

  // The folder x is never created: choosing this file keeps its bare name and does not need it to
  // exist.
  ed.PDTSelectExecute(elsewhere / "x" / "New.pdt");
  EXPECT_EQ(ed.window().PDTData, "New.pdt");
  EXPECT_THROW(ed.OOBSelectExecute(elsewhere / "missing.oob"), platform::FileError);
  EXPECT_EQ(ed.window().LastData, "Other.OOB");  // a file that cannot be read changes nothing
  // The extra "." makes the path differ in spelling only, and it must still count as the
  // scenario's own folder.
  EXPECT_EQ(ed.OOBSelectExecute(basic.dir / "." / "test.oob"), "");  // beside the scenario: nothing to warn of
}

TEST(SaveOOBClick, ANameWithAFolderFromTheScenarioIsNeverWrittenTo) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::filesystem::create_directory(basic.dir / "sub");
  // With the scenario one folder down, "..\test.oob" leads back to the fixture's order of battle,
  // which can then be read from there.
  std::filesystem::rename(basic.dir / "basic.scn", basic.dir / "sub" / "basic.scn");
  std::string scn = readBytes(basic.dir / "sub" / "basic.scn");
  scn.replace(scn.find("test.oob"), 8, "..\\test.oob");
  writeBytes(basic.dir / "sub" / "basic.scn", scn);
  auto problems = basic.ed.OpenScenario(basic.dir / "sub" / "basic.scn", window_state::SortMethod::SortOOB);
  EXPECT_TRUE(problems.empty());  // reading it is fine
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(1, 1), "GE1");
  // The refusal is thrown, and the byte comparison after it shows that nothing had been written by
  // then.
  EXPECT_THROW(basic.ed.SaveOOBClick(), platform::FileError);
  EXPECT_EQ(readBytes(basic.dir / "test.oob"), readBytes(editor_fixture::basicData / "test.oob"));
}

}  // namespace
