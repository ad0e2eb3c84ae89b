// A cell a spreadsheet would run as a formula goes out with an apostrophe
// and comes back without it; every other text goes both ways unchanged.

#include "exchange/exports.h"
#include "exchange/spreadsheet_formulas.h"
#include "platform/code_page.h"
#include "platform/csv_reader.h"
#include "tables/table_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One text with its guarded form. The two differ by at most one leading apostrophe, and the test
// checks the pair in both directions.
struct FormulaCase {
  const char* name;
  std::string text;
  std::string written;  // the cell as the export writes it, before CSV quoting
  // GoogleTest calls this to print a parameter, so a report shows the case name and not raw tabs
  // or carriage returns.
  friend void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }
};

class SpreadsheetFormula : public testing::TestWithParam<FormulaCase> {};

TEST_P(SpreadsheetFormula, IsKeptFromRunningAndComesBackAsItWas) {
  const FormulaCase& c = GetParam();
  EXPECT_EQ(exchange::guardedFromFormula(c.text), c.written);
  EXPECT_EQ(exchange::unguardedFromFormula(c.written), c.text);

  // Through a whole CSV export and read, as the import reads it.
  tables_test::TextTable grid({"Unit ID", "Unit Name"}, {{c.text, "x"}});
  // The second column keeps a separator in the file and, for the empty text, keeps the row from
  // being blank.
  const std::string csv = exchange::tableCsv(grid);
  const platform::CsvRead read = platform::readCsv(csv, platform::guessCsvSeparator(csv));
  ASSERT_FALSE(read.error);
  ASSERT_EQ(read.records.size(), 2u) << csv;
  EXPECT_EQ(read.records[1].fields.front(), platform::windows1252ToUtf8(c.written));
  // The apostrophe comes off the UTF-8 text before the way back to Windows-1252, which works
  // because the guard is plain ASCII.
  EXPECT_EQ(platform::typedTextToWindows1252(exchange::unguardedFromFormula(read.records[1].fields.front())), c.text);
}

// Signed numbers such as -5 go out bare, but a sign that starts no number is guarded. Apostrophes
// already before a formula gain one more, so that taking one off restores the text: '=x goes out
// as ''=x and returns as '=x. In front of harmless text, as in 'plain, nothing is added or
// removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetFormula,
    testing::Values(FormulaCase{"formula", "=1+1", "'=1+1"},
                    FormulaCase{"link", "=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
                    FormulaCase{"negativeNumber", "-5", "-5"}, FormulaCase{"positiveNumber", "+7", "+7"},
                    FormulaCase{"number", "0700", "0700"}, FormulaCase{"minusAlone", "-", "'-"},
                    FormulaCase{"plusBeforeText", "+5a", "'+5a"}, FormulaCase{"twoSigns", "--5", "'--5"},
                    FormulaCase{"apostropheBeforeFormula", "'=x", "''=x"},
                    FormulaCase{"apostrophesBeforeAt", "''@a", "'''@a"}, FormulaCase{"at", "@SUM", "'@SUM"},
                    FormulaCase{"tabLed", "\tcell", "'\tcell"}, FormulaCase{"crLed", "\rcell", "'\rcell"},
                    FormulaCase{"apostropheBeforeText", "'plain", "'plain"},
                    FormulaCase{"apostropheBeforeNumber", "'5", "'5"}, FormulaCase{"apostropheAlone", "'", "'"},
                    FormulaCase{"signInside", "Rgt-=1", "Rgt-=1"}, FormulaCase{"blankFirst", " =1", " =1"},
                    FormulaCase{"name", "1st Panzer Rgt", "1st Panzer Rgt"},
                    FormulaCase{"accented", "\xc9lite", "\xc9lite"}, FormulaCase{"empty", "", ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
