/*
 * Checks how unit type names are taken from a nation's units.dat, first from bytes and then
 * through the folder named after the nation.
 */
#include "scenario/unit_types.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace scenario;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The blank at the end separates the sixteenth field from the name that a test appends.
const std::string sixteen = "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 ";

// A line with fewer than seventeen fields gives an empty name, which sorts first. A name is cut to
// 49 characters.
TEST(UnitTypes, SkipsSixteenFieldsAndKeepsTheRestSorted) {
  EXPECT_THAT(unitTypesFromBytes(sixteen + "Panzer Grenadier\r\n" + sixteen + "infantry\r\n1 2 3\r\n"),
              ElementsAre("", "infantry", "Panzer Grenadier"));
  EXPECT_THAT(unitTypesFromBytes(sixteen + std::string(70, 't')), ElementsAre(std::string(49, 't')));
}

TEST(UnitTypes, LoadsTheNationsFileWithoutRegardToCase) {
  testing_support::TempDir dir;
  testing_support::writeBytes(dir / "GERMANY" / "Units.dat", sixteen + "Armor\r\n");
  EXPECT_THAT(LoadUnitTypes(dir.path(), "Germany"), ElementsAre("Armor"));
  EXPECT_THAT(LoadUnitTypes(dir.path(), "France"), IsEmpty());
}

// Both files are bait: "" and "." would lead to the inner one and ".." to the outer one. An empty
// list shows that neither was read.
TEST(UnitTypes, NationNamesNeverSteerThePathElsewhere) {
  testing_support::TempDir dir;
  testing_support::writeBytes(dir / "units.dat", sixteen + "Outside\r\n");
  testing_support::writeBytes(dir / "sub" / "units.dat", sixteen + "Inside\r\n");
  for (const char* nation : {"", ".", "..", "../sub", "sub/.", "a\\b", "/tmp"})
    EXPECT_THAT(LoadUnitTypes(dir / "sub", nation), IsEmpty()) << nation;
  // The explicit length keeps the NUL inside the name; a plain literal would give just "a".
  EXPECT_FALSE(isSafeNationFolder(std::string("a\0b", 3)));
  EXPECT_TRUE(isSafeNationFolder("Soviet Union"));
}

}  // namespace
