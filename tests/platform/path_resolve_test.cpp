#include "platform/install_folder.h"
#include "platform/path_resolve.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <optional>

using platform::resolveInFolder;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

TEST(ResolveInFolder, MatchesEachComponentWithoutRegardToCase) {
  TempDir dir;
  writeBytes(dir / "Germany" / "Units.DAT", "x");
  writeBytes(dir / "Battle.OOB", "x");
  EXPECT_EQ(resolveInFolder(dir.path(), "battle.oob"), dir / "Battle.OOB");
  EXPECT_EQ(resolveInFolder(dir.path(), "GERMANY\\units.dat"), dir / "Germany" / "Units.DAT");
  EXPECT_EQ(resolveInFolder(dir.path(), "germany/units.dat"), dir / "Germany" / "Units.DAT");
}

TEST(ResolveInFolder, PrefersTheExactNameAndKeepsMissingNamesAsWritten) {
  TempDir dir;
  writeBytes(dir / "a.oob", "x");
  writeBytes(dir / "A.oob", "x");
  EXPECT_EQ(resolveInFolder(dir.path(), "A.oob"), dir / "A.oob");
  EXPECT_EQ(resolveInFolder(dir.path(), "a.OOB"), dir / "A.oob");  // of two matches, the smallest name
  EXPECT_EQ(resolveInFolder(dir.path(), "Missing\\x.oob"), dir / "Missing" / "x.oob");
}

TEST(ResolveInFolder, LeadingSeparatorStartsAtTheDriveRoot) {
  TempDir dir;
  auto root = platform::driveRoot(dir.path());
  EXPECT_EQ(resolveInFolder(dir.path(), "\\zz-not-there\\n.txt"), root / "zz-not-there" / "n.txt");
  EXPECT_EQ(resolveInFolder(dir.path(), "C:\\zz-not-there"), root / "zz-not-there");
}

TEST(DriveRoot, IsTheMountPointHoldingTheFolder) {
  EXPECT_EQ(platform::driveRoot("/"), "/");
  TempDir dir;
  auto root = platform::driveRoot(dir / "not" / "yet");
  EXPECT_EQ(dir.path().string().rfind(root.string(), 0), 0u);  // an ancestor of the folder
  if (std::filesystem::exists("/proc/sys/kernel")) {
    EXPECT_EQ(platform::driveRoot("/proc/sys/kernel").string().rfind("/proc", 0), 0u);
  }
}

TEST(InstallFolder, IsProgramFilesQuarrystoneOnTheDriveResolvedWithoutCase) {
  TempDir dir;
  auto folder = platform::installFolder(dir.path());
  EXPECT_EQ(folder.parent_path().parent_path(), platform::driveRoot(dir.path()));
  EXPECT_TRUE(platform::equalsIgnoringAsciiCase(folder.filename().string(), "Quarrystone"));
}

// The order both programs take: the folder chosen, else the variable, else
// the install folder on the start folder's drive; relative ones from there.
TEST(GameFolder, IsTheChosenFolderElseTheVariableElseTheInstallFolder) {
  TempDir start;
  const std::filesystem::path installed = platform::installFolder(start.path());
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> chosen;
    const char* variable;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"chosen wins over the variable", std::filesystem::path("/chosen"), "/variable", "/chosen"},
      {"chosen, no variable", std::filesystem::path("/chosen"), nullptr, "/chosen"},
      {"the variable without a choice", std::nullopt, "/variable", "/variable"},
      {"an empty choice is none", std::filesystem::path(), "/variable", "/variable"},
      {"neither: the install folder", std::nullopt, nullptr, installed},
      {"an empty variable is unset", std::nullopt, "", installed},
      {"a relative choice from the start folder", std::filesystem::path("game"), "/variable", start / "game"},
      {"a relative variable from the start folder", std::nullopt, "game", start / "game"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::gameFolder(c.chosen, c.variable, start.path()), c.expected) << c.name;
}

}  // namespace
