/*
 * Checks what a table cell accepts when typed into, first rule by rule and then column by column.
 * The first part gives sample texts to the refusal function and compares its message, with an
 * empty message meaning taken; hours are also made from numbers, to try the limits of what a save
 * keeps. The last test ties those same rule constants to the real tables, so a column given
 * another kind or width fails there even though the rule itself still works.
 */
#include "tables/cell_rules.h"

#include "tables/ai_order_grid.h"
#include "tables/air_avail_grid.h"
#include "tables/cell_text.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/release_grid.h"
#include "tables/table_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace tables;
using document::TableId;

namespace {

// Text rather than a number: an empty cell is allowed, and "-1" fits in the three characters.
constexpr CellRule coordinate{CellKind::field, 3};
// The width counts the sign as well, so "-99999999" with its eight digits just fits in 9, while
// ten digits are refused.
constexpr CellRule strength{CellKind::number, 9};
// The width is the limit here, not the size of the value: 350 is taken, and "123456" fails for its
// sixth character.
constexpr CellRule fatigue{CellKind::number, 5};
// At this width the refusal speaks of a range instead of a number of characters: -2147483648 is
// taken and 2147483648 is not.
constexpr CellRule date{CellKind::number, int32Width};
// Ten characters hold both 2147483647 and 2147483648, so width alone cannot part them; the range
// check must. No sign is allowed.
constexpr CellRule chance{CellKind::count, 10};
constexpr CellRule hour{CellKind::hour};
constexpr CellRule flag{CellKind::yesNo};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The text is a string_view because one case holds a NUL, which a plain C string
// would end at.
struct Case {
  const char* name;
  CellRule rule;
  const char* heading;
  std::string_view text;
  const char* refusal;  // "" when taken
};

class CellRuleTest : public testing::TestWithParam<Case> {};

// Control characters are expected to win over the rule's own message: "\t1" and "1\n" fit the
// width of 3, yet the answer names the control character and not the column.
TEST_P(CellRuleTest, TakesOnlyWhatSavingWritesBackAsItStands) {
  const Case& c = GetParam();
  EXPECT_EQ(cellRefusal(c.rule, c.heading, c.text), c.refusal);
}

// Cases around a limit come in pairs, one just inside and one just beyond, so moving a limit by
// one makes a case fail. The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellRuleTest,
    testing::Values(
        Case{"coordinate", coordinate, "Y Coord", "21", ""},
        Case{"holdOrder", coordinate, "X Coord", "-1", ""},
        Case{"emptyCoordinate", coordinate, "X Coord", "", ""},
        Case{"coordinateWithBlank", coordinate, "Y Coord", "1 2", "Y Coord takes at most 3 characters and no blank"},
        Case{"leadingBlank", coordinate, "Y Coord", " 1", "Y Coord takes at most 3 characters and no blank"},
        Case{"longCoordinate", coordinate, "Y Coord", "1234", "Y Coord takes at most 3 characters and no blank"},
        Case{"coordinateLineBreak", coordinate, "X Coord", "1\n", "A cell cannot hold a control character"},
        Case{"escape", coordinate, "X Coord", "\x1b]", "A cell cannot hold a control character"},
        Case{"nul", coordinate, "X Coord", std::string_view("1\0", 2), "A cell cannot hold a control character"},
        Case{"tab", coordinate, "X Coord", "\t1", "A cell cannot hold a control character"},
        Case{"delete", coordinate, "X Coord", "1\x7f", "A cell cannot hold a control character"},
        Case{"undefinedByteIsNoControl", coordinate, "X Coord", "\x81", ""},
        Case{"accentedLetter", coordinate, "X Coord", "\xe9", ""},
        Case{"strength", strength, "Current Strength", "90", ""},
        Case{"negativeStrength", strength, "Current Strength", "-5", ""},
        Case{"leadingZeros", strength, "Current Strength", "007", ""},
        Case{"widestStrength", strength, "Current Strength", "-99999999", ""},
        Case{"emptyStrength", strength, "Current Strength", "", "Current Strength takes a whole number"},
        Case{"signOnly", strength, "Current Strength", "-", "Current Strength takes a whole number"},
        Case{"plusSign", strength, "Current Strength", "+5", "Current Strength takes a whole number"},
        Case{"letters", strength, "Current Strength", "12a", "Current Strength takes a whole number"},
        Case{"blankInNumber", strength, "Current Strength", "1 2", "Current Strength takes a whole number"},
        Case{"tooWideStrength", strength, "Current Strength", "1234567890",
             "Current Strength takes a whole number of at most 9 characters"},
        Case{"fatigueOverTheCap", fatigue, "Fatigue", "350", ""},
        Case{"tooWideFatigue", fatigue, "Fatigue", "123456", "Fatigue takes a whole number of at most 5 characters"},
        Case{"largestYear", date, "Year", "2147483647", ""},
        Case{"smallestYear", date, "Year", "-2147483648", ""},
        Case{"yearBeyond32Bits", date, "Year", "2147483648", "Year takes a whole number from -2147483648 to 2147483647"},
        Case{"chance", chance, "Chance", "30", ""},
        Case{"largestChance", chance, "Chance", "2147483647", ""},
        Case{"signedChance", chance, "Chance", "-30", "Chance takes a whole number from 0 to 2147483647"},
        Case{"chanceBeyond32Bits", chance, "Chance", "2147483648", "Chance takes a whole number from 0 to 2147483647"},
        Case{"emptyChance", chance, "Chance", "", "Chance takes a whole number from 0 to 2147483647"},
        Case{"morningHour", hour, "Time", "0700", ""},
        Case{"afternoonHour", hour, "Time", "1400", ""},
        Case{"negativeHour", hour, "Time", "-300", ""},
        // Saved by its first two characters, hour 123 would read back as 12.
        Case{"hourTheSaveWouldCut", hour, "Time", "12300", "Time takes an hour like 0700 or 1400"},
        Case{"hourWithoutItsZero", hour, "Time", "700", "Time takes an hour like 0700 or 1400"},
        Case{"minutes", hour, "Time", "0730", "Time takes an hour like 0700 or 1400"},
        Case{"hourAsNumber", hour, "Time", "14", "Time takes an hour like 0700 or 1400"},
        Case{"paddedNegativeHour", hour, "Time", "-0300", "Time takes an hour like 0700 or 1400"},
        Case{"negativeZeroHour", hour, "Time", "-000", "Time takes an hour like 0700 or 1400"},
        Case{"yes", flag, "Rls All On Spot", "Y", ""},
        Case{"typedNo", flag, "Rls All On Spot", "n", ""},
        Case{"word", flag, "Rls All On Spot", "yes", "Rls All On Spot takes Y or N"},
        Case{"emptyFlag", flag, "Rls All On Spot", "", "Rls All On Spot takes Y or N"}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The save writes an hour by the first two characters of its text: only the
// hours that come back from the file as they were typed are taken.
TEST(CellRules, EveryHourTheSaveKeepsIsTakenAndNoOther) {
  // Two characters hold these hours whole: 99 uses both for digits, and -9 spends one on the sign.
  for (std::int32_t h : {-9, -1, 0, 1, 9, 10, 23, 99})
    EXPECT_EQ(cellRefusal(hour, "Time", hourText(h)), "") << h;
  // Here two characters lose something: -10 would keep only "-1", and 100 only "10". The extremes
  // also try the text making with hours whose hundredfold does not fit in 32 bits.
  for (std::int32_t h : {INT32_MIN, -1000, -10, 100, 123, INT32_MAX})
    EXPECT_EQ(cellRefusal(hour, "Time", hourText(h)), "Time takes an hour like 0700 or 1400") << h;
}

// The refusal takes "n" as well as "N"; this step brings both to one spelling, while a
// coordinate's "y" stays as typed.
TEST(CellRules, OnlyTheFlagTakesLowerCaseAsUpperCase) {
  EXPECT_EQ(cellText(flag, "y"), "Y");
  EXPECT_EQ(cellText(flag, "n"), "N");
  EXPECT_EQ(cellText(flag, "N"), "N");
  EXPECT_EQ(cellText(coordinate, "y"), "y");
}

// Which columns of each table take typing, and what each takes. Every
// column not named takes none: it has neither a rule nor a field.
TEST(CellRules, EachTablesTypedColumnsHaveTheirRuleAndAField) {
  struct Typed {
    int col;
    CellRule rule;
  };
  struct Table {
    TableId id;
    std::vector<Typed> typed;
  } const tablesList[] = {
      {TableId::DataForm,
       {{DataFormCol::strength, strength}, {DataFormCol::fatigue, fatigue}, {DataFormCol::x, coordinate},
        {DataFormCol::y, coordinate}}},
      {TableId::ReinfGrid, {{ReinfGridCol::strength, strength}, {ReinfGridCol::fatigue, fatigue}}},
      {TableId::AIOrderGrid, {{AIOrderGridCol::x, coordinate}, {AIOrderGridCol::y, coordinate}}},
      {TableId::ReleaseGrid,
       {{ReleaseGridCol::day, date}, {ReleaseGridCol::month, date}, {ReleaseGridCol::year, date},
        {ReleaseGridCol::time, hour}, {ReleaseGridCol::chance, chance}, {ReleaseGridCol::allOnSpot, flag}}},
      {TableId::AirAvailGrid, {}},
  };
  for (const Table& t : tablesList) {
    const std::span<const Column> columns = describe(t.id).columns();
    // Made anew for each table, so a field may appear in two tables but not twice in one.
    std::set<document::FieldId> fields;
    for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
      SCOPED_TRACE(std::string(describe(t.id).name) + " column " + std::to_string(col));
      const Column& column = columns[static_cast<std::size_t>(col)];
      const auto typed = std::find_if(t.typed.begin(), t.typed.end(), [col](const Typed& c) { return c.col == col; });
      // For the air table, whose list is empty, every column ends here.
      if (typed == t.typed.end()) {
        EXPECT_FALSE(column.rule);
        EXPECT_FALSE(column.field);
        continue;
      }
      // An assertion and not an expectation, because the next lines read through the rule; a
      // failure ends the whole test, later tables included.
      ASSERT_TRUE(column.rule);
      EXPECT_EQ(column.rule->kind, typed->rule.kind);
      EXPECT_EQ(column.rule->width, typed->rule.width);
      ASSERT_TRUE(column.field);
      // The insert reports false when an earlier column of this table already has the field.
      EXPECT_TRUE(fields.insert(*column.field).second) << "two columns writing one field";
      EXPECT_GE(col, describe(t.id).fixedCols) << "a fixed column is never current";
      EXPECT_GT(column.width, 0) << "typed into, so shown";
    }
  }
}

}  // namespace
