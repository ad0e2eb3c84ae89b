// Control bytes from a scenario's content or a file's name never reach the
// terminal raw: every output and message of the real binary writes them as
// \xHH, and keeps the printable Windows-1252 letters.

#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Runs the built tool through a shell on a scenario set seeded with control bytes and looks at the
// text it prints. NastyScenario writes the seeded files when it is constructed, so it must exist
// before a command line is made from its paths. The test then goes through a table of command
// lines, runs each with runTool, looks for the escaped form and rules out the raw bytes. The
// commands given an output share one name for it, which works because they are refused.
const std::filesystem::path basic = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

// ESC ] 0 ; ... BEL retitles a terminal; BS and DEL rub out what came before.
const std::string nasty = "\x1b]0;pwn\x07\b\x7f\x81\xe9";
// 0x81 has no character in Windows-1252, so it is escaped along with the control bytes, while 0xE9
// is a letter and stays one byte.
const std::string shown = "\\x1B]0;pwn\\x07\\x08\\x7F\\x81\xe9";          // Windows-1252 as it stands
// The letter 0xE9 is U+00E9, which UTF-8 writes as the two bytes C3 A9; the escapes are the same
// in both forms.
const std::string shownUtf8 = "\\x1B]0;pwn\\x07\\x08\\x7F\\x81\xc3\xa9";  // where the output is UTF-8

struct Result {
  int status;
  std::string output;  // standard output and standard error
};

// The arguments reach the shell as they are, so the caller must quote a path that holds blanks or
// shell characters.
Result runTool(const std::string& arguments) {
  const std::string command =
      std::string(SCENARIO_TOOL) + " --install-dir '" + basic.string() + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  Result result{-1, {}};
  std::array<char, 4096> buffer{};
  // Appending by count keeps zero bytes in the output; a count of 0 ends the loop.
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    result.output.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The semicolon in nasty would otherwise end the shell command. The path must not hold a single
// quote itself.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Changes the first match and throws when there is none, so a changed fixture stops the test
// instead of leaving the bytes out of it.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
  return text.replace(at, from.size(), to);
}

// Meant for ASCII text: after the mark FF FE each byte becomes one little-endian unit, so 'c'
// turns into 63 00.
std::string utf16(const std::string& text) {
  std::string out = "\xff\xfe";
  for (char c : text) out += std::string{c, '\0'};
  return out;
}

// The basic scenario set with the bytes in its file name, title, a unit's
// name and an unknown unit's ID; a second scenario that differs in one strength.
struct NastyScenario {
  // Stays first: members are initialised in the order of declaration, and the two paths below are
  // built from it.
  TempDir dir;
  std::filesystem::path scenario = dir / "in" / ("bad" + nasty + ".scn");
  std::filesystem::path other = dir / "in" / "other.scn";

  NastyScenario() {
    std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
    std::string text = readBytes(dir / "in" / "basic.scn");
    text = replaced(replaced(text, "Operation Test", "Op" + nasty), "1 12 22 ZZ9", "1 12 22 Z\x1b\x07");
    std::filesystem::remove(dir / "in" / "basic.scn");
    writeBytes(scenario, text);
    // Made from the text already altered, so the two scenarios differ in GE1's strength alone, 90
    // against 80.
    writeBytes(other, replaced(text, "1 10 20 GE1 5 6 90 0", "1 10 20 GE1 5 6 80 0"));
    const std::string oob = readBytes(dir / "in" / "test.oob");
    writeBytes(dir / "in" / "test.oob", replaced(oob, "1st Panzer Rgt", "Panzer" + nasty + " Rgt"));
    writeBytes(dir / ("edits" + nasty + ".tsv"), "cell\tUnit Editor\tX" + nasty + "\tX Coord\t1\n");
    writeBytes(dir / "rename.tsv", "rename\tGE1\tNew\x1bName\n");
    writeBytes(dir / "utf16.tsv", utf16("cell\tUnit Editor\tGE1\tX Coord\t1\n"));
    writeBytes(dir / "csv" / "DataForm.csv", "Unit ID,X Coord\r\nX" + nasty + ",1\r\n");
    writeBytes(dir / "csv16" / "DataForm.csv", utf16("Unit ID,X Coord\r\nGE1,1\r\n"));
  }
};

TEST(ScenarioToolEscapes, NoOutputOrMessageCarriesAControlByte) {
  NastyScenario s;
  const std::string in = quoted(s.scenario);
  const std::string out = quoted(s.dir / "out.scn");
  struct Case {
    const char* what;
    std::string arguments;
    std::string expected;
  } cases[] = {
      {"labels", "labels " + in, "ScenData=Op" + shown + "\n"},
      {"tables", "tables " + in, "\t Panzer" + shown + " Rgt\t"},
      {"oob", "oob " + in, "Panzer" + shown + " Rgt"},
      {"check names the file", "check " + in, "bad" + shown + ".scn:"},
      {"check quotes the content", "check " + in, "'Z\\x1B\\x07'"},
      {"diff", "diff " + in + " " + quoted(s.other), "Panzer" + shownUtf8 + " Rgt: strength 90 -> 80\n"},
      {"diff as TSV", "diff --format tsv " + in + " " + quoted(s.other), "\tPanzer" + shownUtf8 + " Rgt\tstrength\t"},
      {"git driver heading", "diff " + in + " " + in + " 1111 100644 " + quoted(s.other) + " 2222 100644",
       "diff " + (s.dir / "in").string() + "/bad" + shown + ".scn\n"},
      {"edit refusal", "edit " + in + " " + out + " " + quoted(s.dir / ("edits" + nasty + ".tsv")),
       "edits" + shown + ".tsv:1: refused: no row of Unit Editor holds unit 'X" + shown + "'\n"},
      {"edit of a name", "edit " + in + " " + out + " " + quoted(s.dir / "rename.tsv"),
       "rename.tsv:1: refused: A unit name cannot hold a control character\n"},
      {"edit list in UTF-16", "edit " + in + " " + out + " " + quoted(s.dir / "utf16.tsv"),
       "utf16.tsv is UTF-16; save it as UTF-8 or Windows-1252\n"},
      {"import refusal", "apply " + in + " " + quoted(s.dir / "csv") + " " + out,
       "DataForm.csv:2: no row of Unit Editor holds unit 'X" + shownUtf8 + "'\n"},
      {"import in UTF-16", "apply " + in + " " + quoted(s.dir / "csv16") + " " + out,
       "DataForm.csv is UTF-16; save it as UTF-8 or Windows-1252\n"},
      {"error message", "labels " + quoted(s.dir / ("none" + nasty + ".scn")), "none" + shown + ".scn"},
      {"usage error", "labels '--frob" + nasty + "' " + in, "unknown option --frob" + shown + "\n"},
  };
  for (const Case& c : cases) {
    const Result r = runTool(c.arguments);
    EXPECT_THAT(r.output, HasSubstr(c.expected)) << c.what;
    // The length 6 takes the zero byte into the set, where a plain C string would end before it.
    EXPECT_EQ(r.output.find_first_of(std::string("\x1b\x07\b\x7f\x81\0", 6)), std::string::npos)
        << c.what << ": " << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(s.dir / "out.scn"));  // every edit and import above was refused
}

}  // namespace
