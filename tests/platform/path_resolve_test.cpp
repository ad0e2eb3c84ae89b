#include "platform/install_folder.h"
#include "platform/path_resolve.h"
#include "platform/path_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <optional>

using platform::resolveInFolder;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Whether the folder's file system tells names apart by case (POSIX ones do;
// Windows' do not, and there the name as written already names the file).
bool caseSensitive(const TempDir& dir) {
  writeBytes(dir / "case.probe", "x");
  const bool sensitive = !std::filesystem::exists(dir / "CASE.PROBE");
  std::filesystem::remove(dir / "case.probe");
  return sensitive;
}

// The name found: on a case-sensitive file system the very spelling of the
// file, elsewhere a name of the same file.
void expectResolvedTo(const TempDir& dir, std::string_view name, const std::filesystem::path& file) {
  const std::filesystem::path resolved = resolveInFolder(dir.path(), name);
  if (caseSensitive(dir)) EXPECT_EQ(resolved, file) << name;
  else EXPECT_TRUE(std::filesystem::equivalent(resolved, file)) << name << " gave " << resolved;
}

TEST(ResolveInFolder, MatchesEachComponentWithoutRegardToCase) {
  TempDir dir;
  writeBytes(dir / "Germany" / "Units.DAT", "x");
  writeBytes(dir / "Battle.OOB", "x");
  expectResolvedTo(dir, "battle.oob", dir / "Battle.OOB");
  expectResolvedTo(dir, "GERMANY\\units.dat", dir / "Germany" / "Units.DAT");
  expectResolvedTo(dir, "germany/units.dat", dir / "Germany" / "Units.DAT");
}

// The game's names are Windows-1252; a name outside ASCII is found under its
// own characters on every system (on POSIX, as the bytes it is written in).
TEST(ResolveInFolder, FindsANameInTheCodePage) {
  TempDir dir;
  writeBytes(dir.path() / platform::pathFromCodePage("Cr\xe8ve") / platform::pathFromCodePage("UNITS.dat"), "x");
  expectResolvedTo(dir, "Cr\xe8ve\\units.DAT", dir.path() / platform::pathFromCodePage("Cr\xe8ve") / "UNITS.dat");
}

TEST(ResolveInFolder, PrefersTheExactNameAndKeepsMissingNamesAsWritten) {
  TempDir dir;
  if (!caseSensitive(dir)) GTEST_SKIP() << "a file system that ignores case holds no two names that differ only in case";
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

// A relative name that climbs above its folder at any point leaves it; one
// that comes back down, or starts at a drive root, does not.
TEST(LeavesFolder, TellsARelativeNameThatClimbsOut) {
  const struct {
    const char* name;
    bool leaves;
  } cases[] = {
      {"x.oob", false},        {"sub/x.oob", false},          {"./x.oob", false},
      {"sub/../x.oob", false}, {"../x.oob", true},            {"..\\outside\\x.oob", true},
      {"a/../../x.oob", true}, {"./../x.oob", true},          {"/abs/../../x.oob", false},
      {"C:..\\x.oob", false}, {"sub//..//..//x.oob", true}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::leavesFolder(c.name), c.leaves) << c.name;
}

TEST(DriveRoot, IsTheMountPointHoldingTheFolder) {
  TempDir dir;
  auto root = platform::driveRoot(dir / "not" / "yet");
  EXPECT_EQ(dir.path().native().rfind(root.native(), 0), 0u);  // an ancestor of the folder
#ifdef _WIN32
  EXPECT_EQ(platform::driveRoot("C:\\Windows\\System32"), "C:\\");  // the drive
#else
  EXPECT_EQ(platform::driveRoot("/"), "/");
  if (std::filesystem::exists("/proc/sys/kernel")) {
    EXPECT_EQ(platform::driveRoot("/proc/sys/kernel").string().rfind("/proc", 0), 0u);
  }
#endif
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
  // Absolute on every system: "/chosen", or on Windows "C:\chosen".
  const std::filesystem::path root = start.path().root_path(), chosen = root / "chosen";
  const std::string variableText = (root / "variable").string();
  const char* variable = variableText.c_str();
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> chosen;
    const char* variable;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"chosen wins over the variable", chosen, variable, chosen},
      {"chosen, no variable", chosen, nullptr, chosen},
      {"the variable without a choice", std::nullopt, variable, root / "variable"},
      {"an empty choice is none", std::filesystem::path(), variable, root / "variable"},
      {"neither: the install folder", std::nullopt, nullptr, installed},
      {"an empty variable is unset", std::nullopt, "", installed},
      {"a relative choice from the start folder", std::filesystem::path("game"), variable, start / "game"},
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
  const std::filesystem::path chosen = start.path().root_path() / "chosen";
  const std::string variable = (start.path().root_path() / "variable").string();
  EXPECT_EQ(platform::gameFolder(chosen, nullptr, start.path(), wine), chosen);
  EXPECT_EQ(platform::gameFolder(std::nullopt, variable.c_str(), start.path(), wine), variable);
}

}  // namespace
