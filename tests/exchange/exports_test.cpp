/*
 * Compares exported text with exact expected bytes, and checks what writing the table folder
 * leaves on disk. The CSV and printable page tests build their input in memory. The folder test
 * opens a scenario fixture, writes into its directory and compares the result with tableCsv of the
 * same grid, so it relies on the CSV format that the first test pins down.
 */
#include "window_state/editor_fixture.h"
#include "exchange/exports.h"
#include "tables/table_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(TableCsv, QuotesWhatNeedsItDecodesTheCodePageAndLeavesHiddenColumnsOut) {
  // The bytes \x80 and \xe9 are Windows-1252 for the euro sign and é; they must come out as the
  // UTF-8 sequences E2 82 AC and C3 A9.
  tables_test::TextTable grid({"Name", "Note", "Chain", "Price"}, {{"Rgt \"A\", 1st", " lead", "hidden, chain", "\x80 5"},
                                                                 {"plain", "two\nlines", "", "\xe9t\xe9"}});
  // Columns count from zero, so this hides Chain: both its heading and its cells must vanish.
  grid.view().setColWidth(2, 0);  // hidden
  EXPECT_EQ(exchange::tableCsv(grid),
            "Name,Note,Price\r\n"
            "\"Rgt \"\"A\"\", 1st\",\" lead\",\xe2\x82\xac 5\r\n"
            "plain,\"two\nlines\",\xc3\xa9t\xc3\xa9\r\n");

  tables_test::TextTable empty({"A", "B"}, {});
  EXPECT_EQ(exchange::tableCsv(empty), "A,B\r\n");  // the blank row of an empty table is no data
}

TEST(PrintableHtml, EscapesTextAndStylesHeadersAndMembers) {
  oob::PrintableOob text;
  text.start("A & B <c>", "x.oob", "y.pdt");
  std::string page = exchange::printableHtml(text, "A & B <c>");
  EXPECT_NE(page.find("<title>A &amp; B &lt;c&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<pre>\nA &amp; B &lt;c&gt;\nOOB File: x.oob\nPDT File: y.pdt\n</pre>"), std::string::npos);
}

// The table files' names are the program's own: a link planted at one is
// replaced by the file, and what it pointed to is never written.
TEST(TableCsvFolder, ReplacesALinkPlantedAtATableName) {
  editor_fixture::OpenedBasic basic;
  const std::filesystem::path folder = basic.dir / "tables", victim = basic.dir / "victim";
  testing_support::writeBytes(victim, "precious\n");
  std::filesystem::create_directory(folder);
  std::error_code linkError;
  std::filesystem::create_symlink(victim, folder / "DataForm.csv", linkError);
  if (linkError) GTEST_SKIP() << "no symbolic link can be made here: " << linkError.message();
  exchange::writeTableCsvFolder(basic.ed, folder);
  EXPECT_EQ(testing_support::readBytes(victim), "precious\n");
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "DataForm.csv"));
  EXPECT_EQ(testing_support::readBytes(folder / "DataForm.csv"), exchange::tableCsv(basic.ed.grid(window_state::GridId::DataForm)));
}

}  // namespace
