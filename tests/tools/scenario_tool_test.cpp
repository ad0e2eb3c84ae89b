// The command-line tool through its real binary.

#include "pdf_text.h"
#include "support/folder_names.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing_support::readBytes;
using testing_support::TempDir;

namespace {

// Drives the built tool through a shell and judges it by its exit status, the text it prints and
// the files it leaves. runTool builds the command line and collects the result; a test that lets a
// command write gives it paths in a TempDir, often with a copy of the fixtures, and compares the
// bytes afterwards. Status 0 stands for success, 1 for a refused edit, a difference or a problem
// found by check, and 2 for trouble such as a wrong call or an unreadable file. PDF output is read
// back through pdf_text::lines, since its bytes change from run to run.
const std::filesystem::path basic = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

// The status is the exit code, or -1 when the shell did not end with one.
struct Result {
  int status;
  std::string output;  // standard output, and standard error unless sent elsewhere
};

// The environment text goes straight before the binary and must end in a blank or a shell
// operator. Besides NAME=value it can be "cd DIR && ", "env -u NAME " or "flock FILE ". With "cd"
// in front, the path of the binary has to be absolute. The errors text comes last and is any
// redirection, so it can also send standard output elsewhere.
Result runTool(const std::string& arguments, const std::string& environment = "", const std::string& errors = "2>&1") {
  std::string command = environment + std::string(SCENARIO_TOOL) + " " + arguments + " " + errors;
  FILE* pipe = ::popen(command.c_str(), "r");
  Result result{-1, {}};
  std::array<char, 4096> buffer{};
  // The output is read to its end before pclose, so a tool that prints more than a pipe holds can
  // still finish. Appending by count keeps the zero bytes of a PNG.
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), got);
  int status = ::pclose(pipe);
  // Without a normal exit there is no exit code to take, and -1 equals none of the statuses the
  // tests expect.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The blank at the end lets a command or another option follow directly. The path is not quoted,
// so the test data must lie in a folder whose name has no blanks.
std::string installDir() { return "--install-dir " + basic.string() + " "; }

// The result is compared with a fixture of its own, not with the input, so the test fixes the
// exact form that a save gives the file.
TEST(ScenarioTool, RoundtripWritesTheSavedScenario) {
  TempDir dir;
  Result r = runTool(installDir() + "roundtrip " + (basic / "basic.scn").string() + " " + (dir / "out.scn").string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(readBytes(dir / "out.scn"), readBytes(basic / "basic.expected.scn"));
}

// Memo1 tells which folder was used: it is hidden with the basic folder and visible with an empty
// one. The second call names both folders, and "visible" can then come only from the option.
TEST(ScenarioTool, TheGameFolderComesFromTheOptionElseTheEnvironment) {
  TempDir empty;
  const std::string labels = "labels " + (basic / "basic.scn").string();
  EXPECT_THAT(runTool(labels, "IRONVALE_GAME_DIR=" + basic.string() + " ").output, HasSubstr("Memo1=hidden"));
  EXPECT_THAT(runTool("--install-dir " + empty.path().string() + " " + labels, "IRONVALE_GAME_DIR=" + basic.string() + " ")
                  .output,
              HasSubstr("Memo1=visible"));  // the option wins
}

TEST(ScenarioTool, TablesAndLabelsShowWhatTheWindowShows) {
  // The header has ten titles and then four empty ones. GE1's row fills those four with "XII
  // Corps, 7th Army", 5, 6 and "tail one". The blank before "1st Panzer Rgt" belongs to the name
  // and is kept.
  Result tables = runTool(installDir() + "--sort nation tables " + (basic / "basic.scn").string());
  EXPECT_EQ(tables.status, 0);
  EXPECT_THAT(tables.output, StartsWith("## DataForm\nNationality\tUnit ID\tUnit Name\tHQ\tUnit Type\tOrig Strength\t"
                                        "Current Strength\tFatigue\tX Coord\tY Coord\t\t\t\t\n"
                                        "Germany\tGE1\t 1st Panzer Rgt\tXII Corps\tArmor\t100\t90\t0\t10\t20\t"
                                        "XII Corps, 7th Army\t5\t6\ttail one\n"));
  // The line break in front ties the heading to the start of a line.
  EXPECT_THAT(tables.output, HasSubstr("\n## AirAvailGrid\nUnitID\tNationality\tUnit Name\tUnit Type\t\tAir Unit Status\n"));

  Result labels = runTool(installDir() + "labels " + (basic / "basic.scn").string());
  // Compared as a whole, so an added, missing or reordered label fails the test as well.
  EXPECT_EQ(labels.output,
            "ScenData=Operation Test\nLastData=test.oob\nPDTData=test.pdt\nCount=3\nReinfCount=2\n"
            "ParentHQs=Italian Army\nDeleteAir=enabled\nMemo1=hidden\n");
}

TEST(ScenarioTool, OobMarksAndDetail) {
  // With --marks a letter and a bar come before the text: here H for the formation header, N for
  // the on-map unit and the blank lines, R for the reinforcement. Without --no-detail the
  // reinforcement's line goes on with "Str 30/40" after the name, as the HTML and PDF tests below
  // expect.
  Result r = runTool(installDir() + "oob --marks --no-detail " + (basic / "basic.scn").string());
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.output, HasSubstr("H|  XII Corps\nN|\nN|\nN|     1st Panzer Rgt, Location: 10, 20\n"
                                  "R|     2nd Grenadier Rgt, Entry: 30, 40, at: 0700, 5/6/1944\n"));
}

TEST(ScenarioTool, FailuresAndUsage) {
  TempDir dir;
  std::filesystem::copy_file(basic / "basic.scn", dir / "basic.scn");  // without its order of battle
  // The scenario itself can be read, but the order of battle it names is not beside it, so the
  // command must stop before it writes the output.
  Result missingOob = runTool(installDir() + "roundtrip " + (dir / "basic.scn").string() + " " + (dir / "out.scn").string());
  EXPECT_EQ(missingOob.status, 2);
  EXPECT_THAT(missingOob.output, HasSubstr("cannot open order-of-battle file"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.scn"));

  EXPECT_EQ(runTool(installDir() + "labels " + (dir / "none.scn").string()).status, 2);
  // An unknown command, a missing output path and a bad --sort value end in 2, the same status as
  // a scenario that cannot be opened.
  EXPECT_EQ(runTool("frobnicate x.scn").status, 2);
  EXPECT_EQ(runTool("roundtrip only-one.scn").status, 2);
  EXPECT_EQ(runTool("--sort sideways labels x.scn").status, 2);
  EXPECT_EQ(runTool("--help").status, 0);
  // The prefix is enough: a new version number must not fail the test.
  EXPECT_THAT(runTool("--version").output, StartsWith("scenario-tool "));
}


TEST(ScenarioTool, RoundtripBackupKeepsTheReplacedFileAndNeverWritesThroughALink) {
  TempDir dir;
  const std::string in = (basic / "basic.scn").string();
  // There has to be an old file at the output path, or --backup would have nothing to keep.
  testing_support::writeBytes(dir / "out.scn", "old\r\n");
  Result first = runTool(installDir() + "roundtrip --backup " + in + " " + (dir / "out.scn").string());
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(readBytes(dir / "out.scn.bak"), "old\r\n");
  EXPECT_EQ(readBytes(dir / "out.scn"), readBytes(basic / "basic.expected.scn"));

  testing_support::writeBytes(dir / "victim" / "profile", "precious\n");
  // The backup of the first run has to go, because a symbolic link cannot be created under a name
  // that is taken.
  std::filesystem::remove(dir / "out.scn.bak");
  std::filesystem::create_symlink(dir / "victim" / "profile", dir / "out.scn.bak");
  EXPECT_EQ(runTool(installDir() + "roundtrip --backup " + in + " " + (dir / "out.scn").string()).status, 0);
  // Two things are checked here. The file the link points to keeps its bytes, and the link is gone
  // from the backup's name, so the backup was not written through it.
  EXPECT_EQ(readBytes(dir / "victim" / "profile"), "precious\n");
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "out.scn.bak"));
}

// Each refusal is trouble: exit status 2, one line naming the file, nothing written.
TEST(ScenarioTool, RefusesWhatItMustNotReadOrReplace) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::string in = (dir / "in" / "basic.scn").string();
  testing_support::writeBytes(dir / "protected.scn", "old\r\n");
  ::chmod((dir / "protected.scn").c_str(), 0444);
  // Nobody opens the other end of this pipe, and a plain open of one end waits for the other. The
  // tool has to look at the kind of file first, or the test would hang.
  ASSERT_EQ(::mkfifo((dir / "pipe.scn").c_str(), 0600), 0);
  std::string oobPipe = readBytes(dir / "in" / "basic.scn");
  // Both the input and its folder are ordinary here; the device comes in through the name of the
  // order of battle inside the scenario. The 8 is the length of "test.oob".
  oobPipe.replace(oobPipe.find("test.oob"), 8, "/dev/zero");
  testing_support::writeBytes(dir / "in" / "zero.scn", oobPipe);
  struct Case {
    std::string arguments;
    // The path the message must name, which is not always an argument: for zero.scn it is the
    // order of battle named within.
    std::filesystem::path named;
    const char* why;
  } cases[] = {
      {"roundtrip " + in + " " + (dir / "protected.scn").string(), dir / "protected.scn", "write-protected"},
      {"roundtrip " + in + " " + (dir / "pipe.scn").string(), dir / "pipe.scn", "named pipe"},
      {"roundtrip " + (dir / "pipe.scn").string() + " " + (dir / "out.scn").string(), dir / "pipe.scn", "named pipe"},
      {"roundtrip " + (dir / "in" / "zero.scn").string() + " " + (dir / "out.scn").string(), "/dev/zero",
       "character device"},
      {"labels /dev/zero", "/dev/zero", "character device"},
  };
  for (const auto& c : cases) {
    Result r = runTool(installDir() + c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_THAT(r.output, HasSubstr(c.named.string())) << c.arguments;
    EXPECT_THAT(r.output, HasSubstr(c.why)) << c.arguments;
    // One line break means one line of output, so no second message and no usage text follows the
    // refusal.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }
  // Checked after the loop, so this covers what any of the refused commands could have left
  // behind.
  EXPECT_EQ(readBytes(dir / "protected.scn"), "old\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "protected.scn.bak"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.scn"));
}


TEST(ScenarioTool, EditAppliesTheScriptOrWritesNothing) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::string in = (dir / "in" / "basic.scn").string();
  // Fields are separated by tabs. A cell line gives the table, the unit ID, the column and the new
  // value; a rename line gives the unit ID and the new name.
  testing_support::writeBytes(dir / "edits.tsv", "cell\tUnit Editor\tGE1\tCurrent Strength\t77\n"
                                                  "rename\tIT1\tBersaglieri Regiment\n");
  // With --oob-out the rename goes to a file of its own, and the input's order of battle has to
  // stay as it was. The later steps rely on that, as they compare in/test.oob with the fixture
  // again.
  Result done = runTool(installDir() + "edit " + in + " " + (dir / "out.scn").string() + " --oob-out " +
                        (dir / "out.oob").string() + " " + (dir / "edits.tsv").string());
  EXPECT_EQ(done.status, 0) << done.output;
  // The line breaks on both sides tie the match to one complete line. Of GE1's numbers the current
  // strength alone has changed, from 90 to 77.
  EXPECT_THAT(readBytes(dir / "out.scn"), HasSubstr("\r\n1 10 20 GE1 5 6 77 0 tail one\r\n"));
  EXPECT_THAT(readBytes(dir / "out.oob"), HasSubstr(" Bersaglieri Regiment, Infantry\r\n"));
  EXPECT_EQ(readBytes(dir / "in" / "test.oob"), readBytes(basic / "test.oob"));

  // Without --oob-out the order of battle is written over its own file; a refused edit writes nothing.
  testing_support::writeBytes(dir / "bad.tsv", "rename\tIT1\tNew Name\ncell\tUnit Editor\tGE1\tY Coord\t1 2\n");
  // The first line of bad.tsv is a valid rename and the second is refused, since "1 2" is no
  // coordinate. The rename must then not reach test.oob either: the list is applied as a whole or
  // not at all.
  Result refused = runTool(installDir() + "edit " + in + " " + (dir / "bad.scn").string() + " " +
                           (dir / "bad.tsv").string());
  EXPECT_EQ(refused.status, 1);
  // The number after the file name is the line in the edit list, here 2, and not a line of the
  // scenario.
  EXPECT_THAT(refused.output, StartsWith((dir / "bad.tsv").string() + ":2: refused: "));
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.scn"));
  EXPECT_EQ(readBytes(dir / "in" / "test.oob"), readBytes(basic / "test.oob"));

  // --csv: the tables after the edits, a rename shown in every table that lists the unit; nothing when refused.
  Result exported = runTool(installDir() + "edit " + in + " " + (dir / "csv.scn").string() + " --oob-out " +
                            (dir / "csv.oob").string() + " --csv " + (dir / "csv").string() + " " +
                            (dir / "edits.tsv").string());
  EXPECT_EQ(exported.status, 0) << exported.output;
  for (const char* table : {"DataForm.csv", "AIOrderGrid.csv", "ReleaseGrid.csv"})
    EXPECT_THAT(readBytes(dir / "csv" / table), HasSubstr(",\" Bersaglieri Regiment\",")) << table;
  // The same refused list with --csv, to see that the folder for the tables is not even created.
  Result refusedCsv = runTool(installDir() + "edit " + in + " " + (dir / "bad.scn").string() + " --csv " +
                              (dir / "badcsv").string() + " " + (dir / "bad.tsv").string());
  EXPECT_EQ(refusedCsv.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "badcsv"));

  // A "-" in place of the edit list reads it from standard input. This run comes last because it
  // has no --oob-out and so writes the rename over in/test.oob, which the checks above need
  // unchanged.
  Result fromInput = runTool(installDir() + "edit " + in + " " + (dir / "piped.scn").string() + " - < " +
                             (dir / "edits.tsv").string());
  EXPECT_EQ(fromInput.status, 0) << fromInput.output;
  EXPECT_THAT(readBytes(dir / "in" / "test.oob"), HasSubstr(" Bersaglieri Regiment, Infantry\r\n"));
}

}  // namespace

namespace {

// Serves both as the game folder and as the place of the scenarios for the check tests.
const std::filesystem::path checkData = std::filesystem::path(IRONVALE_TEST_DATA) / "check";

TEST(ScenarioToolCheck, ReportsEachProblemWithItsLine) {
  std::string scn = (checkData / "problems.scn").string();
  // clean.scn is checked in the same run and must add nothing to the output, while the status
  // still reports the problems of the first file.
  Result r = runTool("--install-dir " + checkData.string() + " check " + scn + " " + (checkData / "clean.scn").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output,
            scn + ":17: on-map unit 'ZZ9': no order-of-battle line names it, so it gets no row and cannot be edited\n" +
                scn + ":18: record line of 107 characters: only the first 98 are read, the rest is lost on saving\n" +
                scn + ":18: X coordinate '1234' holds more than 3 characters: it is cut on saving\n" + scn +
                ":18: unit ID 'ABCDEFGH' holds more than 6 characters: it is cut on saving\n" + scn +
                ":18: rest of the line '" + std::string(71, 'r') +
                "' holds more than 48 characters: it is cut on saving\n" + scn +
                ":20: reinforcement unit 'MM1': no order-of-battle line names it, so it gets no row and cannot be "
                "edited\n" +
                scn + ":21: release of 'LOST' gets no row: the order of battle gives it no nation\n" + scn +
                ":22: release of 'IT1' gets no row: its nation 'ITALY' is spelled 'Italy' in the nation list\n" + scn +
                ":24: air change with a count of 0: the stepper stops before it, so it and the 1 changes after it "
                "cannot be shown\n" +
                scn + ":25: note: air change count 9 disagrees with the 6 unit IDs read: it is written as 6, so the line "
                "changes at the first save\n" +
                scn + ":26: AI order for 'IT1' gets no row: its nation 'ITALY' is spelled 'Italy' in the nation list\n" +
                (checkData / "problems.oob").string() +
                ":7: unit 'GE1' is named again (first on line 5): its values come from the last line, and with rows "
                "in order-of-battle order it gets a second row\n");
}

TEST(ScenarioToolCheck, IsQuietOnACleanScenarioAndNamesMissingFiles) {
  Result clean = runTool("--install-dir " + checkData.string() + " check " + (checkData / "clean.scn").string());
  EXPECT_EQ(clean.status, 0);
  // No findings means no output at all, not even a line saying so.
  EXPECT_EQ(clean.output, "");

  TempDir dir;
  // The scenario is copied alone and its folder is also given as the game folder, so the order of
  // battle and the nation list are both missing.
  std::filesystem::copy_file(checkData / "clean.scn", dir / "clean.scn");
  Result missing = runTool("--install-dir " + dir.path().string() + " check " + (dir / "clean.scn").string());
  // The scenario can be read, so a missing file that it relies on counts as a problem, status 1,
  // and not as trouble.
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.output, HasSubstr(":14: cannot open order-of-battle file"));
  // The nation list comes first, with the reason, and stands for every row it would give.
  EXPECT_THAT(missing.output, StartsWith((dir / "nations.txt").string() + ": cannot open nation list '" +
                                         (dir / "nations.txt").string() + "': No such file or directory: "));
  // Without the list no nation is known, and a finding for each unit would bury the one cause.
  EXPECT_THAT(missing.output, testing::Not(HasSubstr("gives it no nation")));
}

// Notes say what a save settles by itself and leave the exit status 0; a
// problem makes it 1; a scenario that cannot be read makes it 2, and the
// files after it are still checked.
TEST(ScenarioToolCheck, NotesProblemsAndTroubleHaveTheirOwnStatus) {
  const std::filesystem::path examples = std::filesystem::path(IRONVALE_TEST_DATA) / ".." / ".." / "examples";
  Result sample = runTool("--install-dir " + examples.string() + " check " + (examples / "ironvale-pass.scn").string());
  EXPECT_EQ(sample.status, 0) << sample.output;
  // The output is not empty although the status is 0: a note is printed but does not count as a
  // problem.
  EXPECT_THAT(sample.output, HasSubstr(": note: AI orders are saved in the order of the AI Orders table"));

  TempDir dir;
  const std::string clean = (checkData / "clean.scn").string();
  const std::string problems = (checkData / "problems.scn").string();
  const std::string missing = (dir / "none.scn").string();
  // The missing scenario stands first on purpose: findings for the second one then prove that
  // check went on after it.
  Result both = runTool("--install-dir " + checkData.string() + " check " + missing + " " + problems);
  // Trouble outweighs problems: problems.scn alone would give 1, but the unreadable file makes it
  // 2.
  EXPECT_EQ(both.status, 2);
  EXPECT_THAT(both.output, HasSubstr("cannot open scenario file '" + missing + "'"));
  EXPECT_THAT(both.output, HasSubstr(problems + ":17: on-map unit 'ZZ9'"));
  // The clean file comes first here, and one file with problems is enough to make the status 1 for
  // the run.
  EXPECT_EQ(runTool("--install-dir " + checkData.string() + " check " + clean + " " + problems).status, 1);
}

// A line 14 naming an absolute path, or a relative one that leaves the
// scenario's folder, is read from there; the header shows the full path and
// check notes it, naming the file read.
TEST(ScenarioToolCheck, AnOrderOfBattleOutsideTheScenariosFolderIsANote) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  std::filesystem::create_directory(dir / "outside");
  // The copy inside the scenario's folder stays where it is, so the tool has two files of that
  // name to tell apart.
  std::filesystem::copy_file(dir / "in" / "test.oob", dir / "outside" / "test.oob");
  const std::string oob = (dir / "outside" / "test.oob").string();
  // Both cases lead to the same file. From the folder "in", "../outside/test.oob" climbs out and
  // down into "outside", and the messages must show the resolved path without the "..".
  const struct {
    const char* name;
    std::string line14;
    std::string note;
  } cases[] = {
      {"absolute", oob, "the order of battle is named by an absolute path: it is read from '" + oob + "'"},
      {"climbingOut", "../outside/test.oob",
       "the order of battle is named by a path that leaves the scenario's folder: it is read from '" + oob + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh for each case, because the replacement below takes the name "test.oob" out of
    // the text.
    std::string text = readBytes(dir / "in" / "basic.scn");
    text.replace(text.find("test.oob"), 8, c.line14);
    testing_support::writeBytes(dir / "in" / "out.scn", text);
    const std::string in = (dir / "in" / "out.scn").string();
    // For an order of battle inside the scenario's folder this label holds just the name, as in
    // the labels test: LastData=test.oob.
    EXPECT_THAT(runTool(installDir() + "labels " + in).output, HasSubstr("\nLastData=" + oob + "\n"));
    Result checked = runTool(installDir() + "check " + in);
    EXPECT_THAT(checked.output, HasSubstr(in + ":14: note: " + c.note));
  }
}

// Without the nation list the commands still run and say which file they
// looked for and why; the exit status does not change.
TEST(ScenarioTool, AMissingNationListIsNamedOnStandardError) {
  TempDir empty;
  const std::string in = (basic / "basic.scn").string();
  const std::string nations = (empty / "nations.txt").string();
  // The blank after each command separates it from the path that is appended.
  for (const std::string command : {"tables ", "labels ", "oob "}) {
    Result r = runTool("--install-dir " + empty.path().string() + " " + command + in);
    EXPECT_EQ(r.status, 0) << command;
    // A search within the output, because runTool merges standard error with the listing that the
    // command still prints.
    EXPECT_THAT(r.output, HasSubstr("scenario-tool: cannot open nation list '" + nations +
                                    "': No such file or directory; AI orders, releases and air units get no rows\n"))
        << command;
  }
}

// "--" ends the options: a file whose name starts with '-' can be checked.
TEST(ScenarioTool, DoubleDashEndsTheOptions) {
  TempDir dir;
  std::filesystem::copy_file(checkData / "clean.scn", dir / "-x.scn");
  std::filesystem::copy_file(checkData / "clean.oob", dir / "clean.oob");
  // The tool has to run inside the folder: an absolute path would start with '/' and could not be
  // taken for an option.
  const std::string inDir = "cd " + dir.path().string() + " && ";
  EXPECT_EQ(runTool("--install-dir " + checkData.string() + " check -x.scn", inDir).status, 2);  // an unknown option
  // The same file as in the call before, so the "--" alone makes the difference between status 2
  // and a clean check.
  Result checked = runTool("--install-dir " + checkData.string() + " check -- -x.scn", inDir);
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_EQ(checked.output, "");
  EXPECT_EQ(runTool("-- --help", inDir).status, 2);  // a command named --help, not the option
}

// A copy left by a save cut off while writing in place is named, with what to do.
TEST(ScenarioToolCheck, NamesACopyLeftByACutOffSave) {
  TempDir dir;
  std::filesystem::copy(checkData, dir / "in", std::filesystem::copy_options::recursive);
  // The copy has the same bytes as the scenario, so the finding rests on its name alone and not on
  // a difference between the two.
  std::filesystem::copy_file(dir / "in" / "clean.scn", dir / "in" / "clean.scn.saving");
  Result r = runTool("--install-dir " + (dir / "in").string() + " check " + (dir / "in" / "clean.scn").string());
  // clean.scn has no problems of its own, so this status comes from the copy left beside it.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, (dir / "in" / "clean.scn.saving").string() +
                          ": a copy kept by a save that was cut off: it holds the file as it was before that save; "
                          "compare it with this file, keep the one you want and remove the copy\n");
}

// A torn file with its old contents in the copy a cut-off save kept, and a
// file of the user's own at the copy's name: a save refuses both and leaves
// them, restore puts the copy's bytes back under every name, and says when
// there is nothing to restore.
TEST(ScenarioToolRestore, ASaveLeavesTheKeptCopyAndRestorePutsItBack) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::filesystem::path file = dir / "in" / "t.scn", copy = dir / "in" / "t.scn.saving";
  const std::string old = readBytes(basic / "basic.scn");
  std::filesystem::rename(dir / "in" / "basic.scn", file);
  // A second name for the same file. It later shows whether restore wrote into the file or put a
  // new one in its place, which would leave this name with the torn bytes.
  std::filesystem::create_hard_link(file, dir / "in" / "second.scn");
  // Half of the old bytes, as a write that was cut off would leave them.
  const std::string torn = old.substr(0, old.size() / 2);
  testing_support::writeBytes(file, torn);  // the same file under both names
  testing_support::writeBytes(copy, old);

  const std::string in = "--install-dir " + (dir / "in").string() + " ";
  // Input and output are the same file, as when a user saves over it. The copy beside it must
  // block that save, since it may be the last complete version.
  Result refused = runTool(in + "roundtrip " + file.string() + " " + file.string());
  EXPECT_EQ(refused.status, 2);
  EXPECT_THAT(refused.output, HasSubstr("kept the file as it was in '" + copy.string() + "'"));
  // The refusal must leave both as they are: the copy with the old contents and the file with the
  // torn ones.
  EXPECT_EQ(readBytes(copy), old);
  EXPECT_EQ(readBytes(file), torn);

  // Needs no game folder, since the command is given the file alone.
  Result restored = runTool("restore " + file.string());
  EXPECT_EQ(restored.status, 0) << restored.output;
  EXPECT_EQ(readBytes(file), old);
  EXPECT_EQ(readBytes(dir / "in" / "second.scn"), old);
  // Once its bytes are back the copy has to go, or it would go on blocking saves of this file.
  EXPECT_FALSE(std::filesystem::exists(copy));
  // Still two names for one file, so the link to second.scn has survived the restore.
  EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);

  // A second restore finds no copy and reports trouble instead of quietly succeeding.
  Result nothing = runTool("restore " + file.string());
  EXPECT_EQ(nothing.status, 2);
  EXPECT_THAT(nothing.output, HasSubstr("there is no copy '" + copy.string() + "'"));

  // Now the file is whole and the name of the copy holds something unrelated. The save must refuse
  // this too, because its own copy would overwrite the user's notes.
  testing_support::writeBytes(copy, "notes\n");
  EXPECT_EQ(runTool(in + "roundtrip " + file.string() + " " + file.string()).status, 2);
  EXPECT_EQ(readBytes(copy), "notes\n");
  EXPECT_EQ(readBytes(file), old);
}

// A save waits for another program's save of the same file, saying so, and
// after five seconds gives up with exit status 2 and nothing written. The
// other program is flock(1), which holds the same kind of lock on the file
// while the tool runs.
TEST(ScenarioToolRestore, ASaveGivesUpOnAFileAnotherProgramIsSaving) {
  // The shell's "command -v" returns a status other than 0 when it finds no such program.
  if (std::system("command -v flock >/dev/null 2>&1") != 0) GTEST_SKIP() << "no flock(1) on this machine";
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::filesystem::path file = dir / "in" / "basic.scn";
  const std::string old = readBytes(file);
  // flock takes the lock on the file and then runs the command after it, here the tool, holding
  // the lock until that ends. The lock thus cannot come free while the tool waits, and the tool
  // has to give up by itself.
  Result r = runTool("--install-dir " + (dir / "in").string() + " roundtrip " + file.string() + " " + file.string(),
                     "flock " + file.string() + " ");
  EXPECT_EQ(r.status, 2);
  // Both messages are expected, the one at the start of the wait and the one on giving up, and
  // nothing besides.
  EXPECT_EQ(r.output, "scenario-tool: waiting for another program to finish saving '" + file.string() +
                          "'\nscenario-tool: cannot write '" + file.string() +
                          "': another program is saving it; try again once that save is done\n");
  EXPECT_EQ(readBytes(file), old);
  // The folder holds the same names as the fixture, so the abandoned save left no copy, backup or
  // temporary file.
  EXPECT_EQ(testing_support::namesIn(dir / "in"), testing_support::namesIn(basic));
}

// Standard output that cannot be written (a full disk) is trouble for every
// command that writes there, the help and the version included.
TEST(ScenarioToolStandardOutput, AFailedWriteEndsInTrouble) {
  // Each write to this device fails as if the disk were full.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  const std::string scn = (basic / "basic.scn").string();
  const std::string problems = (checkData / "problems.scn").string();
  // The check and the diff in this list would end in 1 if their output could be written, so the 2
  // expected below also shows that a failed write outweighs a finding.
  const std::string commands[] = {
      "--help",
      "--version",
      installDir() + "tables " + scn,
      installDir() + "labels " + scn,
      installDir() + "oob " + scn,
      installDir() + "roundtrip " + scn + " -",
      "--install-dir " + checkData.string() + " check " + problems,
      installDir() + "diff " + scn + " " + problems,
  };
  // The redirection takes the place of the usual "2>&1" and sends both streams away from the pipe.
  // The captured output is therefore empty and the status is what counts.
  for (const std::string& command : commands)
    EXPECT_EQ(runTool(command, "", ">/dev/full 2>/dev/null").status, 2) << command;
}

// An endless edit list on standard input is refused at its first line, as
// soon as the line passes 1 MiB, with nothing written.
TEST(ScenarioTool, AnEndlessEditListIsRefusedAtItsLine) {
  TempDir dir;
  // /dev/zero gives zero bytes without end and no line break, so the first line would never
  // finish. The tool must stop by its limit, not at the end of the input.
  Result r = runTool(installDir() + "edit " + (basic / "basic.scn").string() + " " + (dir / "out.scn").string() +
                     " - </dev/zero");
  // Status 1, as for any other refused edit, and the message names the list as "-" because it came
  // from standard input.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "-:1: refused: the line is longer than 1 MiB\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.scn"));
}

TEST(ScenarioToolExports, CsvPerTableAndHtmlOfTheOrderOfBattle) {
  TempDir dir;
  Result csv = runTool(installDir() + "tables " + (basic / "basic.scn").string() + " --csv " + (dir / "csv").string());
  EXPECT_EQ(csv.status, 0) << csv.output;
  // The name is in quotes because it starts with a blank, which a reader of the file might
  // otherwise drop. The header ends at "Y Coord" and the row at 20: the four untitled columns of
  // the tab-separated listing are left out here.
  EXPECT_THAT(readBytes(dir / "csv" / "DataForm.csv"),
              StartsWith("Nationality,Unit ID,Unit Name,HQ,Unit Type,Orig Strength,Current Strength,Fatigue,X Coord,"
                         "Y Coord\r\nGermany,GE1,\" 1st Panzer Rgt\",XII Corps,Armor,100,90,0,10,20\r\n"));
  for (const char* table : {"ReinfGrid", "AIOrderGrid", "ReleaseGrid", "AirAvailGrid"})
    EXPECT_TRUE(std::filesystem::exists(dir / "csv" / (std::string(table) + ".csv"))) << table;

  Result html = runTool(installDir() + "oob " + (basic / "basic.scn").string() + " --html " + (dir / "oob.html").string());
  EXPECT_EQ(html.status, 0) << html.output;
  std::string page = readBytes(dir / "oob.html");
  EXPECT_THAT(page, HasSubstr("<title>Operation Test</title>"));
  // The blanks that indent the line are kept inside the span, so the page can show the same layout
  // as the text listing.
  EXPECT_THAT(page, HasSubstr("<span class=\"header\">  XII Corps</span>\n"));
  EXPECT_THAT(page, HasSubstr("<span class=\"member\">     2nd Grenadier Rgt, Str 30/40"));
}

TEST(ScenarioToolExports, PdfOfTheOrderOfBattleWithNoDisplay) {
  TempDir dir;
  const std::filesystem::path pdf = dir / "oob.pdf";
  // The variables are removed so that the tool has neither a display nor a platform chosen for Qt,
  // even when the tests run in a desktop session.
  Result r = runTool("--install-dir " + basic.string() + " oob " + (basic / "basic.scn").string() + " --pdf " +
                     pdf.string(), "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ");
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string bytes = readBytes(pdf);
  // An assertion, because parsing makes no sense if this is not a PDF.
  ASSERT_THAT(bytes, StartsWith("%PDF-"));
  std::vector<pdf_text::Line> lines = pdf_text::lines(bytes);
  // Gives the first drawn line that contains the text, or lines.end(). It searches within the
  // line, so the indentation does not matter, and it refers to lines, which must not change while
  // the iterators are in use.
  auto drawn = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(), [&](const pdf_text::Line& l) { return l.text.find(text) != std::string::npos; });
  };
  ASSERT_NE(drawn("Operation Test"), lines.end());
  auto header = drawn("XII Corps");
  // Must come before the colour is read, since the end iterator points to no line.
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(header->colour, "1 0 0");  // formation headers are red
  auto member = drawn("2nd Grenadier Rgt, Str 30/40");
  ASSERT_NE(member, lines.end());
  // A prefix is compared because the fraction goes on: a component of 128 out of 255, for example,
  // is 0.50196.
  EXPECT_THAT(member->colour, StartsWith("0.50"));  // reinforcement lines are maroon
}

// Run from cron, ssh or a container there is no display and no runtime
// folder: drawing prints nothing it was not asked for.
TEST(ScenarioToolExports, DrawingPrintsNothingOutsideADesktopSession) {
  TempDir dir;
  // Unlike the PDF test above, this also removes the runtime folder, whose absence Qt can report
  // in a warning.
  const std::string bare = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR ";
  const std::string in = (basic / "basic.scn").string();
  for (const std::string& drawing : {"map " + in + " --size 64 --png " + (dir / "map.png").string(),
                                     "oob " + in + " --pdf " + (dir / "oob.pdf").string()}) {
    // Standard error is merged into the output here, so a warning from a library would fail the
    // comparison with the empty string.
    const Result r = runTool(installDir() + drawing, bare);
    EXPECT_EQ(r.status, 0) << drawing;
    EXPECT_EQ(r.output, "") << drawing;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "oob.pdf"));
}

}  // namespace

namespace {

// diff: 0 when equal, 1 when not; as git's diff driver (seven arguments) it
// reads the order of battle beside the path git names, takes /dev/null for
// a file added or deleted, and exits 0.
TEST(ScenarioToolDiff, ExitStatusAndTheGitDriverForm) {
  TempDir dir;
  const std::string a = (basic / "basic.scn").string();
  std::string text = readBytes(basic / "basic.scn");
  // Gives GE1's AI order the target 3,4 in place of -1,-1. The 12 is the length of the text
  // searched for.
  text.replace(text.find("18 GE1 -1 -1"), 12, "18 GE1 3 4");
  testing_support::writeBytes(dir / "elsewhere" / "old.scn", text);  // no order of battle beside it
  const std::string old = (dir / "elsewhere" / "old.scn").string();

  EXPECT_EQ(runTool(installDir() + "diff " + a + " " + a).status, 0);
  Result changed = runTool(installDir() + "diff " + a + " " + old);
  EXPECT_EQ(changed.status, 1);
  EXPECT_THAT(changed.output, HasSubstr("AI order GE1 1st Panzer Rgt: target -1,-1 -> 3,4\n"));
  // old.scn has no order of battle beside it, and in this form the tool says so instead of
  // borrowing the other file's names in silence.
  EXPECT_THAT(changed.output, HasSubstr("compared without names"));

  // Git's arguments are the path, then file, hash and mode of the old side, then the same of the
  // new side. Here old.scn is the old side, so the change reads 3,4 -> -1,-1, the reverse of the
  // call above.
  Result git = runTool(installDir() + "diff " + a + " " + old + " 1111 100644 " + a + " 2222 100644");
  EXPECT_EQ(git.status, 0) << git.output;
  // The complete output, so the remark about missing names must be absent: the order of battle
  // comes from beside the path in the first argument.
  EXPECT_EQ(git.output, "diff " + a + "\nAI order GE1 1st Panzer Rgt: target 3,4 -> -1,-1\n");
  Result added = runTool(installDir() + "diff " + a + " /dev/null 0000 100644 " + a + " 2222 100644");
  EXPECT_EQ(added.status, 0) << added.output;
  EXPECT_THAT(added.output, HasSubstr("on-map unit GE1 1st Panzer Rgt: added\n"));

  EXPECT_THAT(runTool(installDir() + "diff --format tsv " + a + " " + old).output,
              HasSubstr("section\tkey\tname\tfield\tbefore\tafter\nAI order\tGE1\t"));
  // A save without edits writes the AI orders in table order: diff says so, and counts it as a difference.
  const std::filesystem::path examples = std::filesystem::path(IRONVALE_TEST_DATA) / ".." / ".." / "examples";
  const std::string sample = (examples / "ironvale-pass.scn").string();
  const std::string saved = (dir / "saved.scn").string();
  // Put beside the file to be saved, so that the comparison finds an order of battle for both
  // sides.
  std::filesystem::copy_file(examples / "ironvale-pass.oob", dir / "ironvale-pass.oob");
  ASSERT_EQ(runTool("--install-dir " + examples.string() + " roundtrip " + sample + " " + saved).status, 0);
  Result moved = runTool("--install-dir " + examples.string() + " diff " + sample + " " + saved);
  EXPECT_EQ(moved.status, 1);
  // The pattern has to match the complete output, so the changed order is the one difference
  // found. The counts are left open, as they depend on the example.
  EXPECT_THAT(moved.output, testing::MatchesRegex("AI orders: [0-9]+ of [0-9]+ lines written in another order\n"));

  // A wrong call is one line on standard error, never the usage text in git's output.
  for (const std::string& wrong : {"diff --format html " + a + " " + old, "diff " + a, "diff " + a + " " + a + " " + a,
                                  "diff " + a + " " + old + " 1111 100644 " + a + " 2222 100644 " + a}) {
    // The number of operands decides the form: two files, or git's own longer lists. One, three
    // and eight operands are wrong calls, as is a format the tool does not know.
    Result r = runTool(installDir() + wrong);
    EXPECT_EQ(r.status, 2) << wrong;
    EXPECT_THAT(r.output, StartsWith("scenario-tool: ")) << wrong;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }
  // Here 1 would mean that the files differ, so a file that cannot be read needs the other status.
  EXPECT_EQ(runTool(installDir() + "diff " + a + " " + (dir / "none.scn").string()).status, 2);
  EXPECT_EQ(runTool(installDir() + "diff " + a + " /dev/zero").status, 2);
  // As git's driver too: trouble is not "different".
  EXPECT_EQ(runTool(installDir() + "diff " + a + " " + (dir / "none.scn").string() + " 1111 100644 " + a +
                    " 2222 100644")
                .status,
            2);
}

}  // namespace

namespace {

// apply: the tables written by tables --csv, edited, come back as edits; a
// dry run prints them and writes nothing; a refused one writes nothing.
TEST(ScenarioToolApply, AppliesEditedTablesOrWritesNothing) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::string in = (dir / "in" / "basic.scn").string();
  // The tables have to come from the tool itself: the test is about the way there and back, and
  // the edits below are made in its own output.
  ASSERT_EQ(runTool(installDir() + "tables " + in + " --csv " + (dir / "csv").string()).status, 0);
  std::string units = readBytes(dir / "csv" / "DataForm.csv");
  // Changes GE1's current strength from 90 to 77 and leaves the original strength of 100 alone.
  units.replace(units.find("Armor,100,90,"), 13, "Armor,100,77,");
  testing_support::writeBytes(dir / "csv" / "DataForm.csv", units);

  // The output path is appended in each call, hence the blank at the end.
  const std::string apply = installDir() + "apply " + in + " " + (dir / "csv").string() + " ";
  Result dry = runTool(apply + (dir / "dry.scn").string() + " --dry-run");
  EXPECT_EQ(dry.status, 0) << dry.output;
  EXPECT_EQ(dry.output, "DataForm.csv:2: GE1 Current Strength: 90 -> 77\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "dry.scn"));

  Result done = runTool(apply + (dir / "out.scn").string());
  EXPECT_EQ(done.status, 0) << done.output;
  EXPECT_THAT(readBytes(dir / "out.scn"), HasSubstr("\r\n1 10 20 GE1 5 6 77 0 tail one\r\n"));

  units.replace(units.find("Italy,IT1"), 9, "Italy,XX1");
  testing_support::writeBytes(dir / "csv" / "DataForm.csv", units);
  Result unmatched = runTool(apply + (dir / "bad.scn").string());
  EXPECT_EQ(unmatched.status, 1);
  EXPECT_EQ(unmatched.output, "DataForm.csv:3: no row of Unit Editor holds unit 'XX1'\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.scn"));

  // Puts the ID back and changes the nation instead, so the row is found this time and the refusal
  // comes from the column, which takes no typing.
  units.replace(units.find("Italy,XX1"), 9, "Italia,IT1");
  testing_support::writeBytes(dir / "csv" / "DataForm.csv", units);
  Result refused = runTool(apply + (dir / "bad.scn").string());
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.output, HasSubstr("DataForm.csv:3: IT1 Nationality: Nationality takes no typing\n"));
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.scn"));

  // The command without an output path, which is a wrong call and not a refused table.
  EXPECT_EQ(runTool(apply).status, 2);
  // A folder without the tables cannot be read: trouble, not a refusal.
  EXPECT_EQ(runTool(installDir() + "apply " + in + " " + (dir / "empty").string() + " " + (dir / "x.scn").string()).status, 2);
}

}  // namespace

namespace {

// map draws the picture without a display; check reports what the map finds.
TEST(ScenarioToolMap, DrawsPngAndSvgAndCheckReportsTheMapsFindings) {
  TempDir dir;
  const std::string in = (basic / "basic.scn").string();
  // One run draws both files. The size of 300 is what the bytes of the PNG are checked against
  // below.
  Result drawn = runTool(installDir() + "map " + in + " --png " + (dir / "map.png").string() + " --svg " +
                         (dir / "map.svg").string() + " --size 300");
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  const std::string png = readBytes(dir / "map.png");
  // The fixed eight bytes at the start of a PNG file.
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // After the signature come 4 bytes of length and 4 of chunk type, so width and height start at
  // byte 16, high byte first: 0x012C is 256 + 44 = 300. The explicit length is needed because the
  // text starts with zero bytes.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x2c\0\0\x01\x2c", 8));  // 300 by 300
  EXPECT_THAT(readBytes(dir / "map.svg"), HasSubstr("<svg"));
  EXPECT_THAT(readBytes(dir / "map.svg"), HasSubstr("Germany"));

  EXPECT_EQ(runTool(installDir() + "map " + in).status, 2);  // no picture asked for
  EXPECT_EQ(runTool(installDir() + "map " + in + " --png x.png --size 10").status, 2);
  // The folder "none" does not exist, and failing to write the picture is trouble.
  EXPECT_EQ(runTool(installDir() + "map " + in + " --png " + (dir / "none" / "map.png").string()).status, 2);

  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  std::string text = readBytes(dir / "in" / "basic.scn");
  // Moves IT1 from 11,21 to 10,20, where GE1 already stands, so that units of two nations share
  // one position.
  text.replace(text.find("1 11 21 IT1"), 11, "1 10 20 IT1");
  testing_support::writeBytes(dir / "in" / "basic.scn", text);
  Result checked = runTool(installDir() + "check " + (dir / "in" / "basic.scn").string());
  EXPECT_EQ(checked.status, 1);
  EXPECT_THAT(checked.output, HasSubstr("basic.scn:16: units of different nations share position 10,20: GE1 (Germany), IT1 (Italy)\n"));
}

// --layout lays the map out as hexes either way or as squares; --layers
// shows the layers it names and nothing else; the picture is titled.
TEST(ScenarioToolMap, LayoutAndLayersChooseWhatIsDrawn) {
  TempDir dir;
  const std::string in = (basic / "basic.scn").string();
  const std::filesystem::path file = dir / "map.svg";
  const auto svg = [&](const std::string& options) {
    // Without this a run that wrote nothing would hand back the picture of the call before, and
    // the comparisons below would mean little.
    std::filesystem::remove(file);
    const Result drawn = runTool(installDir() + "map " + in + " --size 600 --svg " + file.string() + " " + options);
    EXPECT_EQ(drawn.status, 0) << options << ": " << drawn.output;
    EXPECT_EQ(drawn.output, "") << options;
    return readBytes(file);
  };
  const std::string germanBlue = "#1f77b4";  // Germany's points and its legend mark
  // Drawn without options, this is the picture that the others are measured against.
  const std::string whole = svg("");
  for (const std::string& shown : {std::string("Operation Test"), std::string("basic.scn"), std::string("Germany"),
                                   std::string("Italy"), std::string("reinforcement arrival"), std::string("AI order"),
                                   std::string("0700, 5/6/1944"), germanBlue})
    EXPECT_THAT(whole, HasSubstr(shown));
  EXPECT_EQ(svg("--layout hex-columns"), whole);  // the default
  // The three layouts are compared in pairs, so an option that was accepted but ignored would be
  // noticed.
  const std::string rows = svg("--layout hex-rows"), squares = svg("--layout squares");
  EXPECT_NE(rows, whole);
  EXPECT_NE(squares, whole);
  EXPECT_NE(rows, squares);

  // A layer can be a nation's name. Naming Italy alone hides Germany down to its legend mark, and
  // the arrivals and AI orders too.
  const std::string italy = svg("--layers Italy");
  EXPECT_THAT(italy, HasSubstr("Italy"));
  for (const std::string& hidden : {std::string("Germany"), germanBlue, std::string("reinforcement arrival"),
                                    std::string("0700, 5/6/1944"), std::string("AI order")})
    EXPECT_THAT(italy, Not(HasSubstr(hidden)));
  const std::string units = svg("--layers units,arrivals --layout squares");
  // No nation is named here, so the units of both nations stay visible.
  EXPECT_THAT(units, HasSubstr(germanBlue));
  EXPECT_THAT(units, HasSubstr("0700, 5/6/1944"));
  EXPECT_THAT(units, Not(HasSubstr("AI order")));
  // The four kinds together give the same bytes as no option at all, which shows that the default
  // is every layer.
  EXPECT_EQ(svg("--layers units,arrivals,orders,findings"), whole);

  // A bad value is one line and exit status 2, with nothing written.
  struct Bad {
    std::string options;
    std::string message;
  };
  // The expected lists of layers end with this scenario's nations and "(no nation)", so the
  // message depends on the scenario as well as on the option.
  const Bad bad[] = {
      {"--layout hexes", "scenario-tool: --layout takes hex-columns, hex-rows or squares\n"},
      {"--layout", "scenario-tool: --layout needs a value\n"},
      {"--layers tanks",
       "scenario-tool: --layers: no layer named 'tanks'; the layers are units, arrivals, orders, findings, Germany, "
       "Italy, (no nation)\n"},
      {"--layers units,,orders",
       "scenario-tool: --layers: an empty layer name; the layers are units, arrivals, orders, findings, Germany, "
       "Italy, (no nation)\n"},
  };
  for (const Bad& b : bad) {
    // The calls before have left a picture at this path, and the check that none exists needs a
    // clean start.
    std::filesystem::remove(file);
    const Result refused = runTool(installDir() + "map " + in + " --svg " + file.string() + " " + b.options);
    EXPECT_EQ(refused.status, 2) << b.options;
    EXPECT_EQ(refused.output, b.message) << b.options;
    EXPECT_FALSE(std::filesystem::exists(file)) << b.options;
  }
  // The option is valid but belongs to another command, so it is refused instead of being ignored.
  const Result elsewhere = runTool(installDir() + "tables " + in + " --layout squares");
  EXPECT_EQ(elsewhere.status, 2);
  EXPECT_EQ(elsewhere.output, "scenario-tool: --png, --svg, --size, --layout and --layers go with map\n");
}

}  // namespace

namespace {

// "-" as the one output file: standard output gets the bytes the file gets,
// control bytes and line ends included, and nothing else.
TEST(ScenarioToolStandardOutput, OneOutputGoesThereByteForByte) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  std::string text = readBytes(dir / "in" / "basic.scn");
  text.replace(text.find("Operation Test"), 14, "Op\x1b\x1a\x81\xe9");  // bytes a terminal or text mode would touch
  testing_support::writeBytes(dir / "in" / "basic.scn", text);
  testing_support::writeBytes(dir / "edits.tsv", "cell\tUnit Editor\tGE1\tCurrent Strength\t77\n"
                                                  "rename\tIT1\tBersaglieri Regiment\n");
  const std::string in = (dir / "in" / "basic.scn").string();
  const std::string edits = (dir / "edits.tsv").string();
  // The cases take turns with this one path; the loop removes the file before each run.
  const std::string file = (dir / "out").string();
  // In each pair the tested output goes to the file in one command and to "-" in the other. Where
  // a command has a second output, it is called x in the first and y in the second, so the two can
  // be compared after the loop.
  struct Case {
    std::string toFile;    // the command writing `file`
    std::string toOutput;  // the same command with "-" for it
  } cases[] = {
      {"roundtrip " + in + " " + file, "roundtrip " + in + " -"},
      {"edit " + in + " " + file + " --oob-out " + (dir / "x.oob").string() + " " + edits,
       "edit " + in + " - --oob-out " + (dir / "y.oob").string() + " " + edits},
      {"edit " + in + " " + (dir / "x.scn").string() + " --oob-out " + file + " " + edits,
       "edit " + in + " " + (dir / "y.scn").string() + " --oob-out - " + edits},
      {"oob " + in + " --html " + file, "oob " + in + " --html -"},
      {"map " + in + " --size 64 --png " + file + " --svg " + (dir / "x.svg").string(),
       "map " + in + " --size 64 --png - --svg " + (dir / "y.svg").string()},
      {"map " + in + " --size 64 --svg " + file, "map " + in + " --size 64 --svg -"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(file);
    ASSERT_EQ(runTool(installDir() + c.toFile).status, 0) << c.toFile;
    // Standard error is dropped, so the captured bytes are those of standard output alone and can
    // be compared with the file.
    const Result out = runTool(installDir() + c.toOutput, "", "2>/dev/null");
    EXPECT_EQ(out.status, 0) << c.toOutput;
    // Two empty results would be equal too, so the comparison below needs this.
    EXPECT_FALSE(out.output.empty()) << c.toOutput;
    EXPECT_TRUE(out.output == readBytes(file)) << c.toOutput;  // not EXPECT_EQ: a PNG's bytes print badly
  }
  EXPECT_EQ(readBytes(dir / "x.svg"), readBytes(dir / "y.svg"));  // the other output still goes to its file
  EXPECT_THAT(readBytes(dir / "y.oob"), HasSubstr(" Bersaglieri Regiment, Infantry\r\n"));

  // A PDF carries the time it was made: the same document, not the same bytes.
  const Result pdf = runTool(installDir() + "oob " + in + " --pdf -", "env -u DISPLAY -u WAYLAND_DISPLAY ", "2>/dev/null");
  EXPECT_EQ(pdf.status, 0);
  ASSERT_THAT(pdf.output, StartsWith("%PDF-"));
  // The mark is 5 characters long; the sixth leaves room for the line break after it. Finding it
  // at the end shows that the document is complete.
  EXPECT_THAT(pdf.output.substr(pdf.output.size() - 6), HasSubstr("%%EOF"));
  std::vector<pdf_text::Line> lines = pdf_text::lines(pdf.output);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const pdf_text::Line& l) { return l.text.find("XII Corps") != std::string::npos; }));

  // A file named "-" is still written, as ./-.
  ASSERT_EQ(runTool(installDir() + "roundtrip " + in + " ./-", "cd " + dir.path().string() + " && ").status, 0);
  // The same command with an ordinary output name, to have something to compare the file named "-"
  // with.
  ASSERT_EQ(runTool(installDir() + "roundtrip " + in + " " + file).status, 0);
  EXPECT_EQ(readBytes(dir / "-"), readBytes(file));
}

// Two outputs cannot share standard output, nor can one share it with a
// command's own listing: each is a usage error, one line, nothing written.
TEST(ScenarioToolStandardOutput, RefusesWhatWouldMixThere) {
  TempDir dir;
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::string in = (dir / "in" / "basic.scn").string();
  const std::string csv = (dir / "csv").string();
  // The apply commands below need tables they could really use, so that their refusal comes from
  // the "-" and not from a missing folder.
  ASSERT_EQ(runTool(installDir() + "tables " + in + " --csv " + csv).status, 0);
  testing_support::writeBytes(dir / "rename.tsv", "rename\tIT1\tBersaglieri Regiment\n");
  const std::string rename = (dir / "rename.tsv").string();
  for (const std::string& wrong : {
           "edit " + in + " - --oob-out - " + rename,
           "roundtrip " + in + " - --backup",
           "map " + in + " --png - --svg -",
           "oob " + in + " --html - --pdf -",
           "tables " + in + " --csv -",
           "edit " + in + " " + (dir / "out.scn").string() + " --csv - " + rename,
           "apply " + in + " " + csv + " -",
           "apply " + in + " " + csv + " " + (dir / "out.scn").string() + " --oob-out -",
           "apply " + in + " " + csv + " - --dry-run",
       }) {
    // Run inside the temporary folder, so that a "-" wrongly taken for a file name would create
    // the file where the check below looks for it.
    const Result r = runTool(installDir() + wrong, "cd " + dir.path().string() + " && ");
    EXPECT_EQ(r.status, 2) << wrong;
    EXPECT_THAT(r.output, StartsWith("scenario-tool: ")) << wrong;
    // One line also means that no part of a listing or picture came out before the refusal.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "-")) << wrong;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.scn")) << wrong;
  }
  // The rename in some of these commands would change the order of battle, so this shows that they
  // stopped before writing that too.
  EXPECT_EQ(readBytes(dir / "in" / "test.oob"), readBytes(basic / "test.oob"));
}

}  // namespace
