/*
 * Checks the files fscen1.txt to fscen4.txt, which hold the scenario lines that are not
 * interpreted. Opening a scenario parses it and writes one file for each stretch of such lines;
 * reading takes an index from 0, so index 1 is fscen2.txt. Each test works in its own temporary
 * folder.
 */
#include "platform/file_error.h"
#include "scenario/scenario_io.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace scenario;
using testing::ElementsAre;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Gives 15 leading lines ending in LF alone, so a CR LF in a working file comes from the writer.
std::string scenarioBytes(std::string_view afterHeader) {
  std::string s;
  for (int n = 1; n <= 15; ++n) s += "line" + std::to_string(n) + "\n";
  return s + std::string(afterHeader);
}

// Only the CR next to the LF belongs to the line end, so "pass\r\r\n" is the line "pass\r" and
// must keep its own CR. A stretch without lines still gets a file, an empty one.
TEST(WorkingFiles, OpeningWritesTheUninterpretedLinesWithCrLf) {
  TempDir dir;
  writeBytes(dir / "a.scn", scenarioBytes("3 1 1 1 1 1 R\npass\r\r\n14 0 1 1 1 1 1\n18 U 1 1\ntail"));
  Scenario s = openScenarioFile(dir / "a.scn", dir.path());
  EXPECT_EQ(s.releases.size(), 1u);
  EXPECT_EQ(readBytes(dir / "fscen2.txt"), "pass\r\r\n");
  EXPECT_EQ(readBytes(dir / "fscen3.txt"), "");
  EXPECT_EQ(readBytes(dir / "fscen4.txt"), "tail\r\n");
  EXPECT_THAT(readWorkingFile(dir.path(), 1), ElementsAre("pass\r"));
  EXPECT_EQ(readWorkingFile(dir.path(), 0).size(), 13u);
}

TEST(WorkingFiles, AFailedOpenLeavesThePreviousWorkingFiles) {
  TempDir dir;
  writeBytes(dir / "a.scn", scenarioBytes("first\n"));
  openScenarioFile(dir / "a.scn", dir.path());
  std::string before = readBytes(dir / "fscen2.txt");

  EXPECT_THROW(openScenarioFile(dir / "missing.scn", dir.path()), platform::FileError);
  // A folder that refuses the second working file: nothing of the new open lands.
  std::filesystem::create_directory(dir / "blocked");
  writeBytes(dir / "blocked" / "b.scn", scenarioBytes("second\n"));
  EXPECT_THROW(createWorkingFiles(dir / "blocked" / "b.scn", {}), platform::FileError);
  EXPECT_EQ(readBytes(dir / "fscen2.txt"), before);
}

// The second and fourth files are never made, and their absence must not stop the third from being
// deleted.
TEST(WorkingFiles, DeletePassesOverMissingFiles) {
  TempDir dir;
  writeBytes(dir / "fscen1.txt", "x");
  writeBytes(dir / "fscen3.txt", "x");
  writeBytes(dir / "other.txt", "x");
  deleteWorkingFiles(dir.path());
  EXPECT_FALSE(std::filesystem::exists(dir / "fscen1.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "fscen3.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir / "other.txt"));
  EXPECT_THROW(readWorkingFile(dir.path(), 0), platform::FileError);
}

}  // namespace
