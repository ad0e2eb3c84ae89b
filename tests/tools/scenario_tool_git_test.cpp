// scenario-tool diff as git's diff driver, called by the real git in a
// repository of its own: every way git calls it must show the units and let
// git go on, never "external diff died".

#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

using testing::HasSubstr;
using testing::Not;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

const std::filesystem::path basic = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

struct Result {
  int status;
  std::string output;  // standard output and standard error
};

// A repository holding the basic scenario set, with the driver set up as the
// README says; git reads no configuration of the user running the tests.
class GitRepo {
public:
  GitRepo() {
    std::filesystem::copy(basic, dir_ / "repo", std::filesystem::copy_options::recursive);
    writeBytes(dir_ / "repo" / ".gitattributes", "*.scn diff=scenario\n");
    git("init -q .");
    git("config diff.scenario.command \"'" + std::string(SCENARIO_TOOL) + "' --install-dir '" + basic.string() +
        "' diff --\"");
    commit("first");
  }

  std::filesystem::path operator/(std::string_view name) const { return dir_ / "repo" / name; }

  Result git(const std::string& arguments) const {
    const std::string command = "cd '" + (dir_ / "repo").string() + "' && HOME='" + dir_.path().string() +
                                "' GIT_CONFIG_NOSYSTEM=1 git -c user.name=t -c user.email=t@t -c init.defaultBranch=main " +
                                arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    Result result{-1, {}};
    std::array<char, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      result.output.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  void commit(const std::string& message) const {
    const Result r = git("add -A && git -c user.name=t -c user.email=t@t commit -qm " + message);
    ASSERT_EQ(r.status, 0) << r.output;
  }

  // GE1's current strength, the one number the tests change.
  void setStrength(const std::string& file, const std::string& strength) const {
    std::string text = readBytes(*this / file);
    const std::size_t at = text.find("1 10 20 GE1 5 6 ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 16, 2, strength);
    writeBytes(*this / file, text);
  }

private:
  TempDir dir_;
};

// What git shows and whether it went on: exit status 0, the driver's heading
// and a line after it, no usage text and no "external diff died".
void expectShown(const Result& r, const std::string& heading, const std::string& line) {
  EXPECT_EQ(r.status, 0) << r.output;
  const std::size_t at = r.output.find(heading);
  ASSERT_NE(at, std::string::npos) << r.output;
  EXPECT_NE(r.output.find(line, at + heading.size()), std::string::npos) << r.output;
  EXPECT_THAT(r.output, Not(HasSubstr("died")));
  EXPECT_THAT(r.output, Not(HasSubstr("usage")));
  EXPECT_THAT(r.output, Not(HasSubstr("without names")));  // the order of battle was found
}

const std::string strengthChanged = "on-map unit GE1 1st Panzer Rgt: strength 90 -> 80\n";

TEST(ScenarioToolGitDriver, ShowsChangesRenamesAndAddedFiles) {
  GitRepo repo;
  repo.setStrength("basic.scn", "80");
  expectShown(repo.git("diff"), "diff basic.scn\n", strengthChanged);

  // A rename with a change: nine arguments; the names come from the order of battle beside it.
  ASSERT_EQ(repo.git("mv basic.scn renamed.scn").status, 0);
  ASSERT_EQ(repo.git("add -A").status, 0);
  expectShown(repo.git("diff --cached -M"), "diff basic.scn -> renamed.scn\n", strengthChanged);

  // From history both sides are git's temporary copies; git log needs --ext-diff to call a driver.
  repo.commit("renamed");
  expectShown(repo.git("log -p --ext-diff -1"), "diff basic.scn -> renamed.scn\n", strengthChanged);

  // An added file is compared with /dev/null.
  std::filesystem::copy_file(repo / "renamed.scn", repo / "added.scn");
  ASSERT_EQ(repo.git("add added.scn").status, 0);
  expectShown(repo.git("diff --cached"), "diff added.scn\n", "on-map unit GE1 1st Panzer Rgt: added\n");
  repo.commit("added");

  // Moved with its order of battle: the old folder no longer holds it, so
  // the one beside the new path names both sides.
  std::filesystem::create_directory(repo / "moved");
  for (const char* file : {"test.oob", "renamed.scn"})
    ASSERT_EQ(repo.git(std::string("mv ") + file + " moved/").status, 0);
  repo.setStrength("moved/renamed.scn", "70");
  ASSERT_EQ(repo.git("add -A").status, 0);
  expectShown(repo.git("diff --cached -M HEAD -- renamed.scn moved/renamed.scn"), "diff renamed.scn -> moved/renamed.scn\n",
              "on-map unit GE1 1st Panzer Rgt: strength 80 -> 70\n");
}

// In a merge conflict git passes only the path; the driver says what git's own diff says.
TEST(ScenarioToolGitDriver, AnUnmergedPathIsNamed) {
  GitRepo repo;
  ASSERT_EQ(repo.git("checkout -qb other").status, 0);
  repo.setStrength("basic.scn", "70");
  repo.commit("other");
  ASSERT_EQ(repo.git("checkout -q main").status, 0);
  repo.setStrength("basic.scn", "80");
  repo.commit("main");
  ASSERT_NE(repo.git("merge other").status, 0);  // the conflict
  expectShown(repo.git("diff --cached"), "* Unmerged path basic.scn\n", "");
}

}  // namespace
