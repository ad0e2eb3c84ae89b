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

// A drive letter names that drive on Windows; elsewhere, where there are
// none, the name stands on the drive of the folder, as a leading separator does.
TEST(ResolveInFolder, LeadingSeparatorStartsAtTheDriveRoot) {
  TempDir dir;
  auto root = platform::driveRoot(dir.path());
  EXPECT_EQ(resolveInFolder(dir.path(), "\\zz-not-there\\n.txt"), root / "zz-not-there" / "n.txt");
#ifdef _WIN32
  EXPECT_EQ(resolveInFolder(dir.path(), "Q:\\zz-not-there"), std::filesystem::path("Q:\\zz-not-there"));
#else
  EXPECT_EQ(resolveInFolder(dir.path(), "C:\\zz-not-there"), root / "zz-not-there");
#endif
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

// Without a nation list in the install folder, the game a Wine prefix holds:
// the prefix named, else ~/.wine; "Program Files" before "Program Files (x86)";
// a folder without a nation list is passed over. The caller's own prefix and
// home never count: both are given here.
TEST(GameFolder, IsTheGameInTheWinePrefixWhenTheInstallFolderHoldsNone) {
  TempDir start;
  const std::filesystem::path installed = platform::installFolder(start.path());
  if (std::filesystem::exists(installed / "nations.txt")) GTEST_SKIP() << "this machine has the game installed";
  TempDir prefix, home, bare;
  writeBytes(prefix / "drive_c" / "Program Files (x86)" / "Quarrystone" / "nations.txt", "Germany\r\n");
  writeBytes(home / ".wine" / "drive_c" / "program files" / "QUARRYSTONE" / "nations.txt", "Germany\r\n");
  writeBytes(home / ".wine" / "drive_c" / "Program Files (x86)" / "Quarrystone" / "nations.txt", "Germany\r\n");
  writeBytes(bare / "drive_c" / "Program Files" / "Quarrystone" / "units.dat", "x");
  const std::string prefixText = prefix.path().string(), homeText = home.path().string(),
                    bareText = bare.path().string();
  struct Case {
    const char* name;
    platform::WineSetting wine;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"the prefix named", {prefixText.c_str(), homeText.c_str()}, prefix / "drive_c" / "Program Files (x86)" / "Quarrystone"},
      {"else the home's, Program Files first, names matched without case",
       {nullptr, homeText.c_str()},
       home / ".wine" / "drive_c" / "program files" / "QUARRYSTONE"},
      {"an empty prefix is unset", {"", homeText.c_str()}, home / ".wine" / "drive_c" / "program files" / "QUARRYSTONE"},
      {"a prefix without the game", {bareText.c_str(), homeText.c_str()}, installed},
      {"no prefix and no home", {nullptr, nullptr}, installed},
  };
#ifdef _WIN32
  for (const Case& c : cases) EXPECT_EQ(platform::gameFolder(std::nullopt, nullptr, start.path(), c.wine), installed);
#else
  for (const Case& c : cases)
    EXPECT_EQ(platform::gameFolder(std::nullopt, nullptr, start.path(), c.wine), c.expected) << c.name;
#endif
  // The folder chosen and the variable still come first.
  const platform::WineSetting wine{prefixText.c_str(), nullptr};
  EXPECT_EQ(platform::gameFolder(std::filesystem::path("/chosen"), nullptr, start.path(), wine), "/chosen");
  EXPECT_EQ(platform::gameFolder(std::nullopt, "/variable", start.path(), wine), "/variable");
}

}  // namespace
