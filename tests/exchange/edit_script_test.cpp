// Scripted edits: every edit kind applied as the window applies it, and each
// edit the window would refuse refused with its line.

#include "window_state/editor_fixture.h"
#include "exchange/edit_script.h"
#include "exchange/exports.h"
#include "platform/file_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using editor_fixture::expectedWith;
using editor_fixture::OpenedBasic;
using testing::HasSubstr;

namespace {

TEST(EditScript, AppliesEveryKindOfEditAsTheWindowDoes) {
  OpenedBasic basic;
  const std::string script =
      "# strengths and orders\n"
      "cell\tUnit Editor\tGE1\tCurrent Strength\t77\r\n"
      "cell\tReleases Editor\tIT1\tRls All On Spot\ty\n"
      "\n"
      "rename\tIT1\tBersaglieri Regiment\n"
      "retype\tGE3\tGuards\n"
      "group\t1\tProtection\t5\n"
      "air\t1\tDay\t9\n"
      "air-delete\t1\tGEB\n"
      "replace-all\tReinforcement Editor\tAlpini\tAlpine\n";
  EXPECT_EQ(exchange::applyEditScript(basic.ed, script), std::nullopt);
  std::string expected = expectedWith("1 10 20 GE1 5 6 90 0", "1 10 20 GE1 5 6 77 0");
  for (auto [from, to] : {std::pair{"2 1944 6 5 7 50 3", "2 1944 6 5 7 50 5"},
                          std::pair{"3 1944 7 2 14 20 IT1", "3 1944 7 2 14 -20 IT1"},
                          std::pair{"14 3 GEA GEB ITA 1944 6 1 6 1", "14 2 GEA ITA 1944 6 9 6 1"}}) {
    ASSERT_NE(expected.find(from), std::string::npos) << from;
    expected.replace(expected.find(from), std::string_view(from).size(), to);
  }
  EXPECT_EQ(basic.saved(), expected);
  for (const char* line : {" Bersaglieri Regiment, Infantry\n", " 3rd Guards Rgt, Guards\n", " Alpine Rgt, Mountain\n"})
    EXPECT_NE(basic.ed.oobText().find(line), std::string::npos) << line;
}

TEST(EditScript, RefusesWhatTheWindowRefusesWithItsLine) {
  struct Case {
    std::string line;
    const char* why;
  } cases[] = {
      {"cell\tUnit Editor\tGE1\tY Coord\t1 2", ""},  // the cell's own reason, whatever its words
      {"cell\tUnit Editor\tGE1\tUnit Name\tX", "Unit Name takes no typing"},
      {"cell\tUnit Editor\tNOBODY\tY Coord\t1", "no row of Unit Editor holds unit 'NOBODY'"},
      {"cell\tUnit Editor\tGE1\tColour\t1", "Unit Editor has no column 'Colour'"},
      {"cell\tPrintable OOB\tGE1\tY Coord\t1", "no table 'Printable OOB'"},
      {"rename\tGE1\t" "Panzer, Lehr", "A unit name cannot hold a comma"},
      {"rename\tZZ9\tNobody", "no row of Reinforcement Editor holds unit 'ZZ9'"},
      {"group\t1\tProtection\t123", "Protection takes 1 to 2 digits"},
      {"group\t7\tProtection\t1", "reinforcement group 7 has no row to select"},
      {"air\t3\tDay\t1", "there is no air availability change 3"},
      {"air\t1\tYear\t", "Year takes a whole number from 1 to 9999"},
      {"air\t1\tDay\t32", "Day takes a whole number from 1 to 31"},
      {"air\t1\tMonth\t0", "Month takes a whole number from 1 to 12"},
      {"air\t1\tTime\t1530", "Time takes an hour like 0700 or 1400"},
      {"group\t1\tChance of Arrival\t", "Chance of Arrival takes 1 to 3 digits"},
      {"air-delete\t2\tITA", "the last unit of an air availability change cannot be deleted"},
      {"replace-all\tUnit Editor\tnobody\tx", "Nothing to replace: no unit name holds 'nobody'"},
      {"frobnicate\tx", "no edit 'frobnicate'"},
      {"rename\tGE1", "rename takes 2 fields after it"},
      {"cell\tUnit Editor\tGE1\tFatigue\t\xe2\x82\xac\xe2\x98\x83", "the line holds a character the scenario files cannot store (they are Windows-1252 text)"},
      {"rename\tGE1\tPanzer\x1b]0;x\x07 Lehr", "A unit name cannot hold a control character"},
      {"rename\tGE1\tPanzer\rLehr", "A unit name cannot hold a control character"},
      {std::string("rename\tGE1\tPanzer\0Lehr", 20), "A unit name cannot hold a control character"},
      {"retype\tGE1\tAr\bmor", "A unit type cannot hold a control character"},
      // At the end too, where the blanks after a name or type are dropped.
      {"rename\tGE1\tEvil\x07", "A unit name cannot hold a control character"},
      {"rename\tGE1\tPanzer \x1b", "A unit name cannot hold a control character"},
      {"retype\tGE1\tInf\x1b", "A unit type cannot hold a control character"},
      {"retype\tGE1\tArmor\x7f", "A unit type cannot hold a control character"},
      {"cell\tUnit Editor\tGE1\tX Coord\t1\x1b", "A cell cannot hold a control character"},
      {"group\t1\tProtection\t1\x07", "A box cannot hold a control character"},
      {"air\t1\tDay\t1\x7f", "A box cannot hold a control character"},
      {"replace-all\tUnit Editor\tPanzer\tPan\x1bzer",
       "Replaced in 0 units; 1 not changed: A unit name cannot hold a control character"},
  };
  const std::string firstLine = "cell\tUnit Editor\tIT1\tFatigue\t5\n";
  OpenedBasic firstLineOnly;
  ASSERT_EQ(exchange::applyEditScript(firstLineOnly.ed, firstLine), std::nullopt);
  for (const auto& c : cases) {
    OpenedBasic basic;
    std::optional<exchange::ScriptRefusal> refused = exchange::applyEditScript(basic.ed, firstLine + c.line + "\n");
    ASSERT_TRUE(refused.has_value()) << c.line;
    EXPECT_EQ(refused->line, 2) << c.line;
    if (*c.why != '\0') EXPECT_EQ(refused->why, c.why) << c.line;
    else EXPECT_FALSE(refused->why.empty());
    // The refused line changed nothing: the scenario and order of battle are as the first line left them.
    EXPECT_EQ(basic.saved(), firstLineOnly.saved()) << c.line;
    EXPECT_EQ(basic.ed.oobText(), firstLineOnly.ed.oobText()) << c.line;
  }
}

// Each kind of edit, then undo: the bytes a save without edits writes, for
// the scenario and the order of battle; then redo: the edited bytes again.
TEST(EditScript, UndoAndRedoLinesTakeEachKindOfEditBackAndForth) {
  OpenedBasic unedited;
  const std::string uneditedScenario = unedited.saved();
  const std::string uneditedOob = unedited.ed.oobText();

  const testing_support::TempDir csv;
  exchange::writeTableCsvFolder(unedited.ed, csv.path());
  std::string units = testing_support::readBytes(csv / "DataForm.csv");
  units.replace(units.find(",90,"), 4, ",66,");
  units.replace(units.find("Bersaglieri Rgt"), 15, "Arditi Rgt");
  testing_support::writeBytes(csv / "DataForm.csv", units);

  const std::string edits[] = {
      "cell\tUnit Editor\tGE1\tCurrent Strength\t77",
      "rename\tIT1\tBersaglieri Regiment",
      "retype\tGE3\tGuards",
      "replace-all\tReinforcement Editor\tAlpini\tAlpine",
      "import\t" + csv.path().string(),
      "group\t1\tProtection\t5",
      "air\t1\tDay\t9",
      "air-delete\t1\tGEB",
      "scen-oob\tother.oob",
      "scen-pdt\tother.pdt",
  };
  // Each run's folder holds the files Scen OOB and Scen PDT choose.
  auto run = [](OpenedBasic& basic, const std::string& script) {
    basic.addOtherFiles();
    return exchange::applyEditScript(basic.ed, script, basic.dir.path());
  };

  for (const std::string& edit : edits) {
    OpenedBasic edited;
    ASSERT_EQ(run(edited, edit + "\n"), std::nullopt) << edit;
    const std::string editedScenario = edited.saved();
    const std::string editedOob = edited.ed.oobText();
    ASSERT_TRUE(editedScenario != uneditedScenario || editedOob != uneditedOob) << edit;

    OpenedBasic undone;
    ASSERT_EQ(run(undone, edit + "\nundo\n"), std::nullopt) << edit;
    EXPECT_EQ(undone.saved(), uneditedScenario) << edit;
    EXPECT_EQ(undone.ed.oobText(), uneditedOob) << edit;

    OpenedBasic redone;
    ASSERT_EQ(run(redone, edit + "\nundo\nredo\n"), std::nullopt) << edit;
    EXPECT_EQ(redone.saved(), editedScenario) << edit;
    EXPECT_EQ(redone.ed.oobText(), editedOob) << edit;
  }

  OpenedBasic nothing;
  for (const char* line : {"undo", "redo"}) {
    const std::optional<exchange::ScriptRefusal> refused = exchange::applyEditScript(nothing.ed, std::string(line) + "\n");
    ASSERT_TRUE(refused) << line;
    EXPECT_EQ(refused->why, std::string("there is nothing to ") + line);
  }
}

// Scen OOB and Scen PDT from a script name files found in the script's folder.
TEST(EditScript, ScenOobAndScenPdtNameOtherFiles) {
  OpenedBasic basic;
  std::filesystem::copy_file(basic.dir / "test.oob", basic.dir / "other.oob");
  testing_support::writeBytes(basic.dir / "other.pdt", "pdt\r\n");
  ASSERT_EQ(exchange::applyEditScript(basic.ed, "scen-oob\tother.oob\nscen-pdt\tother.pdt\n", basic.dir.path()),
            std::nullopt);
  const std::string saved = basic.saved();
  EXPECT_THAT(saved, HasSubstr("\r\nother.oob\r\nother.pdt\r\n"));
  EXPECT_THROW(exchange::applyEditScript(basic.ed, "scen-oob\tnone.oob\n", basic.dir.path()), platform::FileError);
}

// A spreadsheet or editor that saves UTF-8 with a byte order mark puts it
// before the first line; it is no part of the edit.
TEST(EditScript, PassesOverAByteOrderMark) {
  OpenedBasic basic;
  EXPECT_EQ(exchange::applyEditScript(basic.ed, "\xef\xbb\xbf" "cell\tUnit Editor\tGE1\tCurrent Strength\t77\n"),
            std::nullopt);
  EXPECT_EQ(basic.saved(), expectedWith("1 10 20 GE1 5 6 90 0", "1 10 20 GE1 5 6 77 0"));
  const std::optional<exchange::ScriptRefusal> second =
      exchange::applyEditScript(basic.ed, "# a comment\n\xef\xbb\xbf" "cell\tUnit Editor\tGE1\tCurrent Strength\t7\n");
  ASSERT_TRUE(second);  // only the file's start holds a mark
  EXPECT_EQ(second->line, 2);
}

// The list is read a line at a time: a line past 1 MiB, or a list past
// 1 GiB, is refused at the line it reached, after the lines before it were
// made, however the list ends; lines split across the blocks read are whole.
TEST(EditScript, RefusesALineOrAListPastItsLimit) {
  const std::string edit = "cell\tUnit Editor\tGE1\tCurrent Strength\t77\n";
  const struct {
    const char* name;
    std::string start;  // then endless bytes of `fill`
    char fill;
    int line;
    const char* why;
  } cases[] = {
      {"zeros", "", '\0', 1, "the line is longer than 1 MiB"},
      {"aLongLineAfterAnEdit", edit, 'x', 2, "the line is longer than 1 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenedBasic basic;
    std::size_t given = 0;
    const auto endless = [&](char* into, std::size_t room) {
      for (std::size_t i = 0; i < room; ++i, ++given) into[i] = given < c.start.size() ? c.start[given] : c.fill;
      return room;
    };
    const std::optional<exchange::ScriptRefusal> refused = exchange::applyEditScript(basic.ed, endless);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->line, c.line);
    EXPECT_EQ(refused->why, c.why);
    EXPECT_LE(given, exchange::maxEditLineBytes + c.start.size() + (std::size_t{1} << 16));
  }

  // Comment lines of 60,000 bytes up to the list's limit, then one more.
  OpenedBasic basic;
  const std::string comment = "#" + std::string(59998, 'c') + "\n";
  std::uint64_t given = 0;
  const std::optional<exchange::ScriptRefusal> refused =
      exchange::applyEditScript(basic.ed, [&](char* into, std::size_t room) {
        const std::size_t from = static_cast<std::size_t>(given % comment.size());
        const std::size_t length = std::min(room, comment.size() - from);
        comment.copy(into, length, from);
        given += length;
        return length;
      });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->why, "the edit list is longer than 1 GiB");
  EXPECT_EQ(refused->line, static_cast<int>(exchange::maxEditListBytes / comment.size()) + 1);

  // An edit split across two blocks is read whole.
  OpenedBasic split;
  std::size_t at = 0;
  EXPECT_EQ(exchange::applyEditScript(split.ed,
                                      [&](char* into, std::size_t room) {
                                        const std::size_t length = std::min<std::size_t>({room, 7, edit.size() - at});
                                        edit.copy(into, length, at);
                                        at += length;
                                        return length;
                                      }),
            std::nullopt);
  EXPECT_EQ(split.saved(), expectedWith("1 10 20 GE1 5 6 90 0", "1 10 20 GE1 5 6 77 0"));
}

}  // namespace
