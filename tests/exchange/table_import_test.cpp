// The tables back from a spreadsheet: CSV as spreadsheets write it, matched
// to the open scenario's rows and applied as the window applies edits.

#include "window_state/editor_fixture.h"
#include "exchange/exports.h"
#include "exchange/table_import.h"
#include "platform/csv_reader.h"
#include "tables/table_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using window_state::GridId;
using editor_fixture::OpenedBasic;

namespace {

TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
  struct Case {
    const char* bytes;
    char separator;
    std::vector<std::vector<std::string>> fields;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"\xEF\xBB\xBF" "a;\"b;c\"\nd;", ';', {{"a", "b;c"}, {"d", ""}}, {1, 2}},
      {"\"two\r\nlines\",\"say \"\"hi\"\"\"\rnext", ',', {{"two\r\nlines", "say \"hi\""}, {"next"}}, {1, 3}},
      {"\"x\"tail,a\"b", ',', {{"xtail", "a\"b"}}, {1}},  // stray quotes taken as they stand
      {"", ',', {}, {}},
  };
  for (const Case& c : cases) {
    const platform::CsvRead read = platform::readCsv(c.bytes, c.separator);
    ASSERT_FALSE(read.error) << c.bytes;
    // An assertion that stops the test, since the loop below indexes the records by the expected
    // count.
    ASSERT_EQ(read.records.size(), c.fields.size()) << c.bytes;
    for (std::size_t r = 0; r < c.fields.size(); ++r) {
      EXPECT_EQ(read.records[r].fields, c.fields[r]) << c.bytes;
      EXPECT_EQ(read.records[r].line, c.lines[r]) << c.bytes;
    }
  }
  const platform::CsvRead unclosed = platform::readCsv("a\n\"b,\nc", ',');
  ASSERT_TRUE(unclosed.error);
  EXPECT_EQ(unclosed.error->line, 2);
  // The comma inside the heading "X, Y" must not win over the two semicolons.
  EXPECT_EQ(platform::guessCsvSeparator("Unit ID;Unit Name;X, Y\r\n"), ';');
  EXPECT_EQ(platform::guessCsvSeparator("Unit ID,Unit Name\r\n"), ',');
}

// A cell or a row that no table comes near is refused at the line it starts
// on; the records before it are still handed out.
TEST(CsvReader, RefusesAFieldOver64KiBOrARowOver1MiB) {
  // The cases at and just over a limit are built from the reader's own constants. The fixed
  // lengths 40000 and 60000 and the expected messages still assume 64 KiB and 1 MiB, so a changed
  // limit needs them looked at again.
  const std::size_t field = platform::maxCsvFieldSize;
  const std::size_t row = platform::maxCsvRecordSize;
  const auto repeated = [](const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t longest;  // the longest field read
    int records;          // handed out before the end or the refusal
    int refusedAt;        // 0: read to the end
    const char* why;
  };
  // Field length is counted after decoding: a doubled quote counts as one byte, and a line end
  // inside quotes as its two. So 40000 + 2 + (field - 40002) is exactly the limit. For rows,
  // 1048576 - 1 divides by 3, so 349525 times "ab," and a final "a" fill 1 MiB to the byte. The
  // last case has 20 fields of 60005 raw bytes, 1200100 in all: each field is short enough, and
  // the row is still refused at its first line. In refused cases the longest field counts only
  // records handed out before.
  const Case cases[] = {
      {"a field at the limit", "a\n" + std::string(field, 'x') + "\nb", field, 3, 0, ""},
      {"a field one byte over", "a\n" + std::string(field + 1, 'x') + "\nb", 1, 1, 2, "a field longer than 64 KiB"},
      {"a last field one byte over, without a line end", "a\nb," + std::string(field + 1, 'x'), 1, 1, 2,
       "a field longer than 64 KiB"},
      {"a quoted field ending in a doubled quote at the limit", "\"" + std::string(field - 1, 'x') + "\"\"\"\nb", field,
       2, 0, ""},
      {"a quoted field one doubled quote over", "\"" + std::string(field, 'x') + "\"\"\"\nb", 0, 0, 1,
       "a field longer than 64 KiB"},
      {"a quoted field over lines at the limit", "a\n\"" + std::string(40000, 'x') + "\r\n" +
           std::string(field - 40002, 'y') + "\"\nb", field, 3, 0, ""},
      {"a quoted field over lines, refused at its first", "a\n\"" + std::string(40000, 'x') + "\r\n" +
           std::string(field - 40001, 'y') + "\"\nb", 1, 1, 2, "a field longer than 64 KiB"},
      {"text after a closing quote that takes a field over", "\"" + std::string(field, 'x') + "\"z", 0, 0, 1,
       "a field longer than 64 KiB"},
      {"a row of short fields at the limit", "a\n" + repeated("ab,", (row - 1) / 3) + "a\nb", 2, 3, 0, ""},
      {"a row of short fields one byte over", "a\n" + repeated("ab,", (row - 1) / 3) + "ab\nb", 1, 1, 2,
       "a row longer than 1 MiB"},
      {"a row of empty fields", "a\n" + std::string(2 * row, ','), 1, 1, 2, "a row longer than 1 MiB"},
      {"a row of quoted fields over lines, refused at its first", "a\n" + repeated("\"" + std::string(60000, 'x') + "\r\n\",", 20),
       1, 1, 2, "a row longer than 1 MiB"},
  };
  for (const Case& c : cases) {
    platform::CsvReader reader(c.bytes, ',');
    platform::CsvRecord record;
    int records = 0;
    std::size_t longest = 0;
    // The loop ends both at the end of the text and at a refusal; only error() tells the two
    // apart, so it is asked afterwards.
    while (reader.next(record)) {
      ++records;
      for (const std::string& text : record.fields) longest = std::max(longest, text.size());
    }
    EXPECT_EQ(records, c.records) << c.what;
    EXPECT_EQ(longest, c.longest) << c.what;
    if (c.refusedAt == 0) {
      // The streamed message is evaluated only when the expectation fails, so the error is not
      // dereferenced when there is none.
      EXPECT_FALSE(reader.error()) << c.what << ": " << reader.error()->why;
      continue;
    }
    ASSERT_TRUE(reader.error()) << c.what;
    EXPECT_EQ(reader.error()->line, c.refusedAt) << c.what;
    EXPECT_EQ(reader.error()->why, c.why) << c.what;
  }
  // A first row too long to hold still splits on the separator it has.
  EXPECT_EQ(platform::guessCsvSeparator("a" + std::string(2 * row, ',')), ',');
  EXPECT_EQ(platform::guessCsvSeparator("a" + std::string(2 * row, ';')), ';');
}

// The basic scenario's tables as exported, each changed by `edit`.
std::vector<exchange::TableCsv> exported(const window_state::Editor& ed, GridId grid,
                                       const std::function<std::string(std::string)>& edit) {
  // Changes and problems are reported under this file name, which is why the expected texts below
  // begin with names such as DataForm.csv.
  return {{std::string(tables::describe(grid).name) + ".csv", grid, edit(exchange::tableCsv(ed.grid(grid)))}};
}

// Replaces the first match only. It throws when the text is missing, so a changed fixture fails
// loudly and does not leave a case comparing an unedited export.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
  return text.replace(at, from.size(), to);
}

// Latin text as UTF-16, little end first.
std::string utf16(std::string text) {
  std::string out;
  // Braces make a string of two characters, the letter and a zero byte. With parentheses the
  // letter would be taken as a count. The result is right for ASCII input only: "A" becomes 41 00.
  for (char c : text) out += std::string{c, '\0'};
  return out;
}

// Puts a plan into one comparable string: the problem alone if there is one, else a line for each
// changed cell. An empty string therefore means neither a problem nor a change.
std::string planned(const exchange::ImportPlan& plan) {
  if (plan.problem) return "problem: " + exchange::describeImportProblem(*plan.problem);
  std::string out;
  for (const exchange::ImportedCell& cell : plan.cells) out += exchange::describeImportedCell(cell) + "\n";
  return out;
}

// All cases plan against the same editor, so they also depend on planning leaving it untouched:
// were a change applied, later cases would report other old values.
TEST(TableImport, PlansTheChangedCellsOrSaysWhyNot) {
  OpenedBasic basic;
  struct Case {
    const char* what;
    GridId grid;
    std::function<std::string(std::string)> edit;
    std::string expected;
  };
  const auto same = [](std::string text) { return text; };
  const Case cases[] = {
      {"as exported", GridId::DataForm, same, ""},
      {"a strength, a name, and a time a spreadsheet wrote without its zero",
       GridId::DataForm,
       [](std::string text) {
         // The exported name is in quotes because it begins with a blank. The change is listed
         // without that blank.
         return replaced(replaced(text, "Armor,100,90,", "Armor,100,77,"), "\" 1st Panzer Rgt\"", "1st Panzer Regiment");
       },
       "DataForm.csv:2: GE1 Unit Name: 1st Panzer Rgt -> 1st Panzer Regiment\n"
       "DataForm.csv:2: GE1 Current Strength: 90 -> 77\n"},
      {"semicolons, columns in another order, Windows-1252 and an empty row", GridId::ReleaseGrid,
       [](std::string) {
         // Only the name differs here. The hour 700 equals the 0700 held, the chances and the row
         // of IT1 are as they were, and the row of bare semicolons is passed over. The byte \xe9
         // is read as Windows-1252 and listed as UTF-8.
         return std::string("Chance;UnitID;Time;Unit Name\r\n30;GE1;700;\"Panzer \xe9lite\"\r\n;;;\r\n20;IT1;1400; Bersaglieri Rgt\r\n");
       },
       "ReleaseGrid.csv:2: GE1 Unit Name: 1st Panzer Rgt -> Panzer \xc3\xa9lite\n"},
      {"a member matched by its group", GridId::ReinfGrid,
       [](std::string text) { return replaced(text, "1,Italy,IT2,\" Alpini Rgt\",Italian Army,Mountain,40,40,", "1,Italy,IT2,\" Alpini Rgt\",Italian Army,Mountain,40,35,"); },
       "ReinfGrid.csv:3: IT2 Current Strength: 40 -> 35\n"},
      {"a member in a group that does not hold it", GridId::ReinfGrid,
       [](std::string text) { return replaced(text, "1,Italy,IT2", "2,Italy,IT2"); },
       "problem: ReinfGrid.csv:3: no row of Reinforcement Editor holds unit 'IT2' in group '2'"},
      {"a unit twice", GridId::DataForm, [](std::string text) { return text + "Germany,GE1,x,y,z,1,2,3,4,5\r\n"; },
       "problem: DataForm.csv:4: the file lists unit 'GE1' more often than Unit Editor holds it (1 row)"},
      {"a column no table has", GridId::AIOrderGrid, [](std::string text) { return replaced(text, "X Coord", "Notes"); },
       "problem: AIOrderGrid.csv:1: AI Orders Editor has no column 'Notes'"},
      {"no unit ID column", GridId::AIOrderGrid, [](std::string text) { return replaced(text, "UnitID,", ","); },
       "problem: AIOrderGrid.csv:1: the header row has no unit ID column"},
      {"a character the files cannot hold", GridId::DataForm,
       [](std::string text) { return replaced(text, "XII Corps", "XII \xce\xa9 Corps"); },
       "problem: DataForm.csv:2: the row holds a character the scenario files cannot store (they are Windows-1252 text)"},
      {"a quote never closed", GridId::DataForm, [](std::string text) { return text + "\"GE1,\r\n"; },
       "problem: DataForm.csv:4: a quoted field is not closed"},
      {"a quote never closed after a row no table holds: the file's fault comes first", GridId::DataForm,
       [](std::string text) { return text + "Germany,XX1\r\n\"GE1,\r\n"; },
       "problem: DataForm.csv:5: a quoted field is not closed"},
      {"a quoted field over two lines, the rows after it counted on", GridId::DataForm,
       [](std::string text) {
         // Adds a column without a heading, under which the note of the next step falls; it is
         // passed over and not refused as an unknown column.
         text = replaced(text, "Y Coord\r\n", "Y Coord,\r\n");
         text = replaced(text, "Armor,100,90,0,10,20", "Armor,100,77,0,10,20,\"a note\r\nover two lines\"");
         return replaced(text, "Infantry,60,50,", "Infantry,60,45,");
       },
       "DataForm.csv:2: GE1 Current Strength: 90 -> 77\n"
       "DataForm.csv:4: IT1 Current Strength: 50 -> 45\n"},
      {"empty rows passed over and counted", GridId::DataForm,
       [](std::string text) { return text + "\n\r\n\r,,,\r\nGermany,XX1\r\n"; },
       "problem: DataForm.csv:8: no row of Unit Editor holds unit 'XX1'"},
      {"a field over 64 KiB", GridId::DataForm,
       [](std::string text) { return text + "Germany,GE1,\"" + std::string(platform::maxCsvFieldSize + 1, 'x') + "\"\r\n"; },
       "problem: DataForm.csv:4: a field longer than 64 KiB"},
      {"a row of commas over 1 MiB", GridId::DataForm,
       [](std::string text) { return text + std::string(platform::maxCsvRecordSize + 1, ',') + "\r\n"; },
       "problem: DataForm.csv:4: a row longer than 1 MiB"},
      {"a header of commas over 1 MiB", GridId::DataForm,
       [](std::string) { return "Unit ID" + std::string(platform::maxCsvRecordSize, ',') + "\r\n"; },
       "problem: DataForm.csv:1: a row longer than 1 MiB"},
      {"a name changed to hold a control character", GridId::DataForm,
       [](std::string text) { return replaced(text, "\" 1st Panzer Rgt\"", "\" 1st\x1b]0;x\x07 Rgt\""); },
       "problem: DataForm.csv:2: GE1 Unit Name: A unit name cannot hold a control character"},
      {"a cell changed to hold a control character", GridId::DataForm,
       [](std::string text) { return replaced(text, "Armor,100,90,0,10,20", "Armor,100,90,0,1\x7f,20"); },
       "problem: DataForm.csv:2: GE1 X Coord: A cell cannot hold a control character"},
      {"a formula kept from running", GridId::DataForm,
       [](std::string text) { return replaced(text, "\" 1st Panzer Rgt\"", "'=1+1"); },
       "DataForm.csv:2: GE1 Unit Name: 1st Panzer Rgt -> =1+1\n"},
      {"UTF-16 with its mark", GridId::DataForm, [](std::string text) { return "\xff\xfe" + utf16(text); },
       "problem: DataForm.csv is UTF-16; save it as UTF-8 or Windows-1252"},
      {"UTF-16 without a mark", GridId::DataForm, utf16,
       "problem: DataForm.csv is UTF-16; save it as UTF-8 or Windows-1252"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(planned(exchange::planTableImport(basic.ed, exported(basic.ed, c.grid, c.edit))), c.expected) << c.what;
}

// A spreadsheet drops an hour's leading zeros ("0700" comes back as 700):
// a Time cell takes the number as its four digits where that is an hour it
// takes, and refuses anything else as typed. Other numbers stay as they are.
TEST(TableImport, SpreadsheetHoursGetTheirZerosBack) {
  struct Case {
    const char* csv;       // GE1's release, whose hour is 0700
    std::string planned;   // the changes listed
    std::string outcome;   // its release line once applied, or the refusal
  };
  // The hour stands without its zero in the release line, and the chance with a minus sign: 30 is
  // written -30, and the new chance 5 becomes -5. Padded to four digits, 30 and 7 would be 0030
  // and 0007, which are no full hours, so they stay as typed. The plan still lists them; the
  // refusal comes only when they are applied.
  const Case cases[] = {
      {"UnitID,Time\r\nGE1,700\r\n", "", "3 1944 6 1 7 -30 GE1"},
      {"UnitID,Time\r\nGE1,800\r\n", "ReleaseGrid.csv:2: GE1 Time: 0700 -> 0800\n", "3 1944 6 1 8 -30 GE1"},
      {"UnitID,Time\r\nGE1,0\r\n", "ReleaseGrid.csv:2: GE1 Time: 0700 -> 0000\n", "3 1944 6 1 0 -30 GE1"},
      {"UnitID,Time\r\nGE1,2300\r\n", "ReleaseGrid.csv:2: GE1 Time: 0700 -> 2300\n", "3 1944 6 1 23 -30 GE1"},
      {"UnitID,Time\r\nGE1,30\r\n", "ReleaseGrid.csv:2: GE1 Time: 0700 -> 30\n",
       "ReleaseGrid.csv:2: GE1 Time: Time takes an hour like 0700 or 1400"},
      {"UnitID,Time\r\nGE1,7\r\n", "ReleaseGrid.csv:2: GE1 Time: 0700 -> 7\n",
       "ReleaseGrid.csv:2: GE1 Time: Time takes an hour like 0700 or 1400"},
      {"UnitID,Chance\r\nGE1,5\r\n", "ReleaseGrid.csv:2: GE1 Chance: 30 -> 5\n", "3 1944 6 1 7 -5 GE1"},
  };
  for (const Case& c : cases) {
    // A new editor for each case, because applying a plan changes the scenario the next case would
    // start from.
    OpenedBasic basic;
    const exchange::ImportPlan plan =
        exchange::planTableImport(basic.ed, {{"ReleaseGrid.csv", GridId::ReleaseGrid, c.csv}});
    EXPECT_EQ(planned(plan), c.planned) << c.csv;
    // Also run for the plan without changes, which must be accepted and leave the release line as
    // it was.
    const std::optional<exchange::ImportProblem> refused = exchange::applyTableImport(basic.ed, plan.cells);
    // A case does not state which result it expects: a wrong one fails because the outcome is then
    // compared with the wrong kind of text. The line ends around the search text make it match a
    // whole line.
    if (refused) EXPECT_EQ(exchange::describeImportProblem(*refused), c.outcome) << c.csv;
    else EXPECT_NE(basic.ed.scenarioBytes().find("\r\n" + c.outcome + "\r\n"), std::string::npos) << c.csv;
  }
}

// What the files hold goes out and comes back unchanged, even where a new
// value could not hold it: control characters, and text a spreadsheet would
// take for a formula.
TEST(TableImport, AnUneditedExportChangesNothing) {
  // The order of battle file is changed before the scenario is opened, so these bytes arrive as
  // file contents. Typed in as a new name, the control characters would be refused.
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::string oob = testing_support::readBytes(basic.dir / "test.oob");
  oob = replaced(oob, "1st Panzer Rgt", "1st\x1b]0;x\x07 Rgt");
  oob = replaced(oob, "HQ GEC XII Corps", "HQ GEC =HYPERLINK(\"x\")");
  testing_support::writeBytes(basic.dir / "test.oob", oob);
  ASSERT_TRUE(basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB).empty());
  std::vector<exchange::TableCsv> files;
  for (const tables::TableDescription& table : tables::tableList())
    files.push_back({std::string(table.name) + ".csv", table.id, exchange::tableCsv(basic.ed.grid(table.id))});
  // Shows that the formula reached the export and was guarded; without this, the empty plan below
  // would prove nothing about formulas. It relies on the first listed table being one that shows
  // the changed name.
  EXPECT_NE(files.front().bytes.find(",\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos) << files.front().bytes;
  EXPECT_EQ(planned(exchange::planTableImport(basic.ed, files)), "");
}

// Applied as one undo step; a refusal takes back what went before it.
TEST(TableImport, AppliesAsOneStepOrNotAtAll) {
  OpenedBasic basic;
  const std::string before = basic.ed.scenarioBytes();
  const std::string oobBefore = basic.ed.oobText();
  // Three cells change: the type and strength of GE1, and the last coordinate of IT1, from 21 to
  // 25.
  const auto plan = exchange::planTableImport(basic.ed, exported(basic.ed, GridId::DataForm, [](std::string text) {
    return replaced(replaced(text, "Armor,100,90,", "Tank,100,77,"), "Infantry,60,50,12,11,21", "Infantry,60,50,12,11,25");
  }));
  ASSERT_EQ(plan.cells.size(), 3u) << planned(plan);
  // An empty result means that everything was applied.
  ASSERT_FALSE(exchange::applyTableImport(basic.ed, plan.cells));
  // The type is stored in the order of battle and the strength in the scenario, so one import has
  // to reach both texts.
  EXPECT_NE(basic.ed.oobText().find("1st Panzer Rgt, Tank"), std::string::npos);
  EXPECT_NE(basic.ed.scenarioBytes().find("1 10 20 GE1 5 6 77 0"), std::string::npos);
  // A single undo must bring back all three cells in both texts, which shows that they were
  // recorded as one step.
  EXPECT_TRUE(basic.ed.undo());
  EXPECT_EQ(basic.ed.scenarioBytes(), before);
  EXPECT_EQ(basic.ed.oobText(), oobBefore);

  const auto refused = exchange::planTableImport(basic.ed, exported(basic.ed, GridId::DataForm, [](std::string text) {
    return replaced(replaced(text, "Armor,100,90,", "Armor,100,77,"), "Italy,IT1", "Italia,IT1");
  }));
  ASSERT_EQ(refused.cells.size(), 2u);
  const std::optional<exchange::ImportProblem> problem = exchange::applyTableImport(basic.ed, refused.cells);
  ASSERT_TRUE(problem);
  EXPECT_EQ(exchange::describeImportProblem(*problem), "DataForm.csv:3: IT1 Nationality: Nationality takes no typing");
  EXPECT_EQ(basic.ed.scenarioBytes(), before);
  EXPECT_TRUE(basic.ed.canRedo());  // the undo before it is still there to redo
}

}  // namespace
