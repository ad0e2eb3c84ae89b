/*
 * Checks that a list of nation names, one to a line, is split, cut, sorted and freed of repeated
 * names, first from bytes and then from a file.
 */
#include "scenario/nation_list.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace scenario;
using testing::ElementsAre;

namespace {

TEST(NationList, SortsWithoutRegardToCaseKeepingFileOrderForEqualKeys) {
  // Only an exact repeat such as the second Britain is dropped; germany and Germany both stay.
  // "_x" comes first because "_" sorts before the small letters.
  EXPECT_THAT(sortedNationNames("germany\r\nBritain\r\nGermany\r\nfrance\r\nBritain\r\n_x\r\n"),
              ElementsAre("_x", "Britain", "france", "germany", "Germany"));
}

TEST(NationList, KeepsEmptyLinesAndCutsNamesTo99Characters) {
  EXPECT_THAT(sortedNationNames("b\n\na\n"), ElementsAre("", "a", "b"));
  EXPECT_THAT(sortedNationNames(std::string(120, 'n') + "\n"), ElementsAre(std::string(99, 'n')));
  EXPECT_THAT(sortedNationNames("Italy\r\n"), ElementsAre("Italy"));  // a last line end gives no extra name
}

TEST(NationList, MissingFileGivesAnEmptyListAndSaysSo) {
  testing_support::TempDir dir;
  NationList missing = ReadNationList(dir / "nations.txt");
  EXPECT_FALSE(missing.opened);
  EXPECT_TRUE(missing.names.empty());

  // Written in another case than the usual name, so the list is found only if nationListFile looks
  // past case.
  testing_support::writeBytes(dir / "Nations.TXT", "b\r\na\r\n");
  NationList found = ReadNationList(nationListFile(dir.path()));
  EXPECT_TRUE(found.opened);
  EXPECT_THAT(found.names, ElementsAre("a", "b"));
}

}  // namespace
