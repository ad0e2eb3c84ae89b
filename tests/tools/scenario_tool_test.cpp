// The command-line tool through its real binary.

#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

using testing::HasSubstr;
using testing::StartsWith;
using testing_support::readBytes;
using testing_support::TempDir;

namespace {

const std::filesystem::path basic = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

struct Result {
  int status;
  std::string output;  // standard output and standard error
};

Result runTool(const std::string& arguments) {
  std::string command = std::string(SCENARIO_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  Result result{-1, {}};
  std::array<char, 4096> buffer{};
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), got);
  int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string installDir() { return "--install-dir " + basic.string() + " "; }

TEST(ScenarioTool, RoundtripWritesTheSavedScenario) {
  TempDir dir;
  Result r = runTool(installDir() + "roundtrip " + (basic / "basic.scn").string() + " " + (dir / "out.scn").string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(readBytes(dir / "out.scn"), readBytes(basic / "basic.expected.scn"));
  EXPECT_FALSE(std::filesystem::exists(basic / "fscen1.txt"));  // working files went to a private folder
}

TEST(ScenarioTool, TablesAndLabelsShowWhatTheWindowShows) {
  Result tables = runTool(installDir() + "--sort nation tables " + (basic / "basic.scn").string());
  EXPECT_EQ(tables.status, 0);
  EXPECT_THAT(tables.output, StartsWith("## DataForm\nNationality\tUnit ID\tUnit Name\tHQ\tUnit Type\tOrig Strength\t"
                                        "Current Strength\tFatigue\tX Coord\tY Coord\t\t\t\t\n"
                                        "Germany\tGE1\t 1st Panzer Rgt\tXII Corps\tArmor\t100\t90\t0\t10\t20\t"
                                        "XII Corps, 7th Army\t5\t6\ttail one\n"));
  EXPECT_THAT(tables.output, HasSubstr("\n## AirAvailGrid\nUnitID\tNationality\tUnit Name\tUnit Type\t\tAir Unit Status\n"));

  Result labels = runTool(installDir() + "labels " + (basic / "basic.scn").string());
  EXPECT_EQ(labels.output,
            "ScenData=Operation Test\nLastData=test.oob\nPDTData=test.pdt\nCount=3\nReinfCount=2\n"
            "ParentHQs=Italian Army\nDeleteAir=enabled\nMemo1=hidden\n");
}

TEST(ScenarioTool, OobMarksAndDetail) {
  Result r = runTool(installDir() + "oob --marks --no-detail " + (basic / "basic.scn").string());
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.output, HasSubstr("H|  XII Corps\nN|\nN|\nN|     1st Panzer Rgt, Location: 10, 20\n"
                                  "R|     2nd Grenadier Rgt, Entry: 30, 40, at: 0700, 5/6/1944\n"));
}

TEST(ScenarioTool, FailuresAndUsage) {
  TempDir dir;
  std::filesystem::copy_file(basic / "basic.scn", dir / "basic.scn");  // without its order of battle
  Result missingOob = runTool(installDir() + "roundtrip " + (dir / "basic.scn").string() + " " + (dir / "out.scn").string());
  EXPECT_EQ(missingOob.status, 1);
  EXPECT_THAT(missingOob.output, HasSubstr("cannot open order-of-battle file"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.scn"));

  EXPECT_EQ(runTool(installDir() + "labels " + (dir / "none.scn").string()).status, 1);
  EXPECT_EQ(runTool("frobnicate x.scn").status, 2);
  EXPECT_EQ(runTool("roundtrip only-one.scn").status, 2);
  EXPECT_EQ(runTool("--sort sideways labels x.scn").status, 2);
  EXPECT_EQ(runTool("--help").status, 0);
  EXPECT_THAT(runTool("--version").output, StartsWith("scenario-tool "));
}

}  // namespace
