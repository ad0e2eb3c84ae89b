// scenario-tool: the editor's own open, tables, printable order of battle and
// save, driven from the command line for checking scenarios in bulk. What it
// prints is what the editor window shows, byte for byte.

#include "window_state/editor.h"
#include "exchange/edit_script.h"
#include "exchange/exports.h"
#include "exchange/scenario_check.h"
#include "exchange/scenario_diff.h"
#include "exchange/table_import.h"
#include "headless_drawing.h"
#include "map/map_geometry.h"
#include "map/map_layers.h"
#include "map/scenario_map.h"
#include "oob/unit_entry.h"
#include "platform/atomic_file.h"
#include "platform/byte_sink.h"
#include "platform/console.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/install_folder.h"
#include "platform/line_reader.h"
#include "platform/path_text.h"
#include "platform/process_signals.h"
#include "platform/shown_text.h"
#include "platform/text_encoding.h"
#include "tables/table_list.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr const char* usageText =
    "usage: scenario-tool [--install-dir DIR] [--sort oob|nation] COMMAND ...\n"
    "\n"
    "commands:\n"
    "  roundtrip IN.scn OUT.scn [--backup]\n"
    "                                   open IN and save it to OUT without an edit; --backup\n"
    "                                   keeps a file OUT replaces as OUT.bak, as the window's\n"
    "                                   backup does. A write-protected OUT, or one that is no\n"
    "                                   plain file, is refused: exit status 2, nothing written\n"
    "  restore FILE                     put back the contents a cut-off save of FILE kept in\n"
    "                                   FILE.saving: written into FILE in place, so that every\n"
    "                                   hard link sees them, synced, then the copy removed;\n"
    "                                   exit status 2 when there is no copy\n"
    "  tables IN.scn                    the five tables, one line per row, cells separated by TAB\n"
    "  oob IN.scn [--no-detail] [--marks]\n"
    "                                   the printable order of battle; --marks starts each line\n"
    "                                   with H| (formation header), R| (reinforcement) or N|\n"
    "  labels IN.scn                    the main window's labels after opening\n"
    "  edit IN.scn OUT.scn [--oob-out FILE] [--csv DIR] [EDITS.tsv | -]\n"
    "                                   apply the edits (one per line, fields separated by TAB;\n"
    "                                   standard input without a file or with -) as the window\n"
    "                                   makes them, and save to OUT; a changed order of battle\n"
    "                                   goes to FILE, else over the file it came from. An edit\n"
    "                                   the window would refuse ends the run with\n"
    "                                   EDITS.tsv:LINE: refused: why, exit status 1, nothing written:\n"
    "                                     cell TABLE UNIT_ID COLUMN TEXT     (TABLE a tab caption,\n"
    "                                                                        COLUMN a heading)\n"
    "                                     rename UNIT_ID NAME   retype UNIT_ID TYPE\n"
    "                                     group N FIELD VALUE   (Chance of Arrival, Protection,\n"
    "                                                            X Coord, Y Coord)\n"
    "                                     air N FIELD VALUE     (Day, Month, Year, Time)\n"
    "                                     air-delete N UNIT_ID\n"
    "                                     replace-all TABLE FIND REPLACE\n"
    "                                     undo   redo   import DIR   scen-oob FILE   scen-pdt FILE\n"
    "                                   --csv DIR writes the tables as CSV after the edits, once\n"
    "                                   the run succeeded\n"
    "  check IN.scn...                  one line per finding, file:line: message, a note (what a\n"
    "                                   save settles by itself) as file:line: note: message;\n"
    "                                   exit status 1 when a problem was found (reads only)\n"
    "  diff A.scn B.scn [--format text|tsv]\n"
    "                                   what changed from A to B, unit by unit (by unit ID and\n"
    "                                   name), then the header lines and the lines the editor\n"
    "                                   does not interpret; exit status 0 when they are equal, 1\n"
    "                                   when they differ. Given the seven arguments git gives a\n"
    "                                   diff driver (nine for a renamed file), it compares the\n"
    "                                   old and new files, reads the order of battle beside\n"
    "                                   the path git names, and exits 0 unless it failed\n"
    "  tables IN.scn --csv DIR          each table as DIR/<table>.csv for a spreadsheet\n"
    "  apply IN.scn DIR OUT.scn [--oob-out FILE] [--dry-run]\n"
    "                                   the tables back from DIR/<table>.csv (UTF-8 or\n"
    "                                   Windows-1252, comma or semicolon, columns in any order):\n"
    "                                   rows matched by unit ID (and Reinf #), every changed\n"
    "                                   cell applied as edit applies it and printed, one line\n"
    "                                   each; then saved as edit saves. --dry-run prints only.\n"
    "                                   A row that matches nothing or a refused change ends\n"
    "                                   the run with FILE:LINE: why, exit status 1, nothing written\n"
    "  map IN.scn [--png FILE] [--svg FILE] [--size PIXELS] [--layout LAYOUT] [--layers LIST]\n"
    "                                   the scenario's map as the window's Map tab draws it,\n"
    "                                   under its title and file name: on-map units coloured\n"
    "                                   by nation, reinforcement arrivals, AI orders as arrows,\n"
    "                                   rings where nations share a position, the legend\n"
    "                                   beside it; PIXELS wide and high (default 1024, 64 to\n"
    "                                   8192; needs no display). LAYOUT: hex-columns (default:\n"
    "                                   flat-topped hexes, odd columns half a hex lower),\n"
    "                                   hex-rows (pointy-topped, odd rows half a hex to the\n"
    "                                   right) or squares. LIST: the layers shown, comma-\n"
    "                                   separated, from units (every nation's), a nation's\n"
    "                                   name (its units), arrivals, orders and findings\n"
    "                                   (default: all)\n"
    "  oob IN.scn --html FILE           the printable order of battle as a web page\n"
    "  oob IN.scn --pdf FILE            the printable order of battle as the window prints it,\n"
    "                                   as a PDF file (needs no display and no printer)\n"
    "\n"
    "options:\n"
    "  --install-dir DIR   the game folder, holding nations.txt (default: $IRONVALE_GAME_DIR, else\n"
    "                      program files/Quarrystone at the root of the drive (mount point) holding\n"
    "                      the folder the tool was started in)\n"
    "  --sort oob|nation   the row order of the on-map units table (default: oob)\n"
    "  --help, --version\n"
    "  --                  ends the options: what follows is a command or a file\n"
    "  -                   as OUT.scn, --oob-out, --html, --pdf, --png or --svg: standard\n"
    "                      output, byte for byte as the file would get it; one of them at\n"
    "                      most, not with apply (it lists there) or --backup. A file named\n"
    "                      - is ./-\n"
    "\n"
    "A save waits up to 5 seconds while another program saves the same file, then gives\n"
    "up. It is refused while a copy kept by a cut-off save (FILE.saving) is beside the file.\n"
    "\n"
    "exit status: 0 fine (check: no problem; diff: equal), 1 problems found, scenarios\n"
    "differ or an edit refused, 2 trouble (a file that cannot be read or written, a save\n"
    "refused, a usage error). As a git diff driver, diff exits 0 unless there was trouble.\n";

// A map picture's side: big enough to see, small enough to allocate.
constexpr int minMapPixels = 64;
constexpr int maxMapPixels = 8192;
constexpr int defaultMapPixels = 1024;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Arguments {
  std::string command;
  std::vector<std::string> files;
  std::optional<std::filesystem::path> installDir;
  window_state::SortMethod sort = window_state::SortMethod::SortOOB;
  bool detail = true;
  bool marks = false;
  bool backup = false;
  std::optional<std::filesystem::path> csvDir;
  std::optional<std::filesystem::path> htmlFile;
  std::optional<std::filesystem::path> pdfFile;
  std::optional<std::filesystem::path> oobOut;
  std::optional<exchange::DiffFormat> diffFormat;
  bool dryRun = false;
  std::optional<std::filesystem::path> pngFile;
  std::optional<std::filesystem::path> svgFile;
  std::optional<int> mapSize;
  std::optional<map::MapLayout> mapLayout;
  std::optional<std::string> mapLayers;  // resolved once the scenario's nations are known
};

// What git gives a diff driver: path old-file old-hex old-mode new-file
// new-hex new-mode, and for a renamed or copied file new-path and git's
// rename lines after them.
constexpr std::size_t gitDiffArguments = 7;
constexpr std::size_t gitRenameArguments = 9;

// git sets this for every call of an external diff; a path it cannot
// compare (unmerged) comes as the only argument.
bool calledByGit() { return std::getenv("GIT_DIFF_PATH_COUNTER") != nullptr; }

// A file named on the command line, whose arguments are UTF-8 on every system.
std::filesystem::path fileNamed(std::string_view name) { return platform::pathFromUtf8(name); }

// "-" as an output file is standard output; a file named "-" is written as
// ./-. One output at most may go there, and none where the command lists
// its own findings there.
bool toStandardOutput(const std::filesystem::path& file) { return file == "-"; }

void checkStandardOutput(const Arguments& args) {
  const std::string& c = args.command;
  std::vector<std::string> outputs;  // those given as "-"
  auto note = [&outputs](const std::optional<std::filesystem::path>& file, const std::string& what) {
    if (file && toStandardOutput(*file)) outputs.push_back(what);
  };
  if (c == "roundtrip" || c == "edit") note(fileNamed(args.files[1]), "OUT.scn");
  if (c == "apply") note(fileNamed(args.files[2]), "OUT.scn");
  note(args.oobOut, "--oob-out");
  note(args.htmlFile, "--html");
  note(args.pdfFile, "--pdf");
  note(args.pngFile, "--png");
  note(args.svgFile, "--svg");
  if (args.csvDir && toStandardOutput(*args.csvDir)) throw UsageError("--csv takes a folder, not - (standard output)");
  if (c == "apply" && !outputs.empty())
    throw UsageError("apply lists its changes on standard output: " + outputs.front() + " cannot be -");
  if (outputs.size() > 1)
    throw UsageError(outputs[0] + " and " + outputs[1] + " cannot both go to standard output (-)");
  if (args.backup && !outputs.empty()) throw UsageError("--backup keeps a file OUT.scn replaces; - (standard output) replaces none");
}

void writeStandardOutput(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
    throw std::runtime_error(std::string("cannot write standard output: ") + std::strerror(errno));
}

// Bytes to an output as they stand: standard output, else the file replaced atomically.
void writeOutput(const std::filesystem::path& file, std::string_view bytes) {
  if (!toStandardOutput(file)) return platform::replaceFileAtomically(file, bytes);
  writeStandardOutput(bytes);
}

// The scenario as a save would write it, to standard output a block at a time.
void writeScenarioToStandardOutput(window_state::Editor& ed) {
  platform::ByteSink sink(writeStandardOutput);
  ed.writeScenarioToSave(sink);
}

Arguments parse(const std::vector<std::string>& argv) {
  const std::size_t argc = argv.size();
  Arguments args;
  bool operandsOnly = false;  // after "--" every argument is a command or a file, "-x.scn" too
  for (std::size_t i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (operandsOnly) {
      (args.command.empty() ? args.command : args.files.emplace_back()) = arg;
      continue;
    }
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--install-dir") {
      args.installDir = fileNamed(value());
    } else if (arg == "--sort") {
      std::string sort = value();
      if (sort == "oob") args.sort = window_state::SortMethod::SortOOB;
      else if (sort == "nation") args.sort = window_state::SortMethod::SortNation;
      else throw UsageError("--sort takes oob or nation");
    } else if (arg == "--no-detail") {
      args.detail = false;
    } else if (arg == "--marks") {
      args.marks = true;
    } else if (arg == "--backup") {
      args.backup = true;
    } else if (arg == "--csv") {
      args.csvDir = fileNamed(value());
    } else if (arg == "--html") {
      args.htmlFile = fileNamed(value());
    } else if (arg == "--pdf") {
      args.pdfFile = fileNamed(value());
    } else if (arg == "--oob-out") {
      args.oobOut = fileNamed(value());
    } else if (arg == "--png") {
      args.pngFile = fileNamed(value());
    } else if (arg == "--svg") {
      args.svgFile = fileNamed(value());
    } else if (arg == "--size") {
      const std::string size = value();
      int pixels = 0;
      auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), pixels);
      if (error != std::errc() || end != size.data() + size.size() || pixels < minMapPixels || pixels > maxMapPixels)
        throw UsageError("--size takes a number of pixels from " + std::to_string(minMapPixels) + " to " +
                         std::to_string(maxMapPixels));
      args.mapSize = pixels;
    } else if (arg == "--layout") {
      args.mapLayout = map::mapLayoutNamed(value());
      if (!args.mapLayout) throw UsageError("--layout takes hex-columns, hex-rows or squares");
    } else if (arg == "--layers") {
      args.mapLayers = value();
    } else if (arg == "--dry-run") {
      args.dryRun = true;
    } else if (arg == "--format") {
      std::string format = value();
      if (format == "text") args.diffFormat = exchange::DiffFormat::Text;
      else if (format == "tsv") args.diffFormat = exchange::DiffFormat::Tsv;
      else throw UsageError("--format takes text or tsv");
    } else if (arg == "--") {
      operandsOnly = true;
    } else if (arg == "-") {  // standard input or output, where the command takes one
      args.files.emplace_back(arg);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option " + std::string(arg));
    } else if (args.command.empty()) {
      args.command = arg;
    } else {
      args.files.emplace_back(arg);
    }
  }
  const std::string& c = args.command;
  if (c != "roundtrip" && c != "tables" && c != "oob" && c != "labels" && c != "check" && c != "edit" && c != "diff" &&
      c != "apply" && c != "map" && c != "restore")
    throw UsageError(c.empty() ? "no command given" : "unknown command " + c);
  if (c == "edit") {
    if (args.files.size() != 2 && args.files.size() != 3) throw UsageError("edit takes IN.scn OUT.scn and the edits");
  } else if (c == "apply") {
    if (args.files.size() != 3) throw UsageError("apply takes IN.scn DIR OUT.scn");
  } else if (c == "diff") {
    const std::size_t n = args.files.size();
    if (n != 2 && n != gitDiffArguments && n != gitRenameArguments && !(n == 1 && calledByGit()))
      throw UsageError("diff takes two files, or the 7 or 9 arguments git gives a diff driver");
  } else if (c == "check" ? args.files.empty() : args.files.size() != (c == "roundtrip" ? 2u : 1u)) {
    throw UsageError(c + (c == "check" ? " takes one or more files" : c == "roundtrip" ? " takes two files" : " takes one file"));
  }
  if (args.oobOut && c != "edit" && c != "apply") throw UsageError("--oob-out goes with edit and apply");
  if (args.dryRun && c != "apply") throw UsageError("--dry-run goes with apply");
  if ((args.pngFile || args.svgFile || args.mapSize || args.mapLayout || args.mapLayers) && c != "map")
    throw UsageError("--png, --svg, --size, --layout and --layers go with map");
  if (c == "map" && !args.pngFile && !args.svgFile) throw UsageError("map takes --png FILE, --svg FILE or both");
  if ((!args.detail || args.marks || args.htmlFile || args.pdfFile) && c != "oob")
    throw UsageError("--no-detail, --marks, --html and --pdf go with oob");
  if (args.csvDir && c != "tables" && c != "edit") throw UsageError("--csv goes with tables and edit");
  if (args.backup && c != "roundtrip") throw UsageError("--backup goes with roundtrip");
  if (args.diffFormat && c != "diff") throw UsageError("--format goes with diff");
  checkStandardOutput(args);
  return args;
}

std::string escaped(std::string_view value) { return exchange::escapedForLine(value); }

// Messages name files and quote their text: neither may drive the terminal.
std::string shown(std::string_view message) { return platform::shownMessage(message); }

void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Whether everything printed reached standard output: a write that failed
// on the way (a full disk) leaves the stream's error set, which a flush of
// what is left does not tell.
bool standardOutputWritten() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0; }

void printTables(const window_state::Editor& ed) {
  std::string out;
  for (const tables::TableDescription& table : tables::tableList()) {
    const tables::TableView& grid = ed.grid(table.id);
    out += "## ";
    out += table.name;
    out += '\n';
    for (int row = 0; row < grid.rowCount(); ++row) {
      for (int col = 0; col < grid.colCount(); ++col) {
        if (col > 0) out += '\t';
        out += escaped(grid.cell(col, row).view());
      }
      out += '\n';
    }
  }
  print(out);
}

void printOob(window_state::Editor& ed, bool marks) {
  std::string out;
  for (const auto& line : ed.printable().lines()) {
    if (marks) {
      out += line.style == oob::LineStyle::Header ? "H|" : line.style == oob::LineStyle::Member ? "R|" : "N|";
    }
    out += escaped(line.text);
    out += '\n';
  }
  print(out);
}

void printLabels(const window_state::Editor& ed) {
  const window_state::WindowState& w = ed.window();
  std::string out;
  auto label = [&out](std::string_view name, std::string_view value) {
    out += name;
    out += '=';
    out += escaped(value);
    out += '\n';
  };
  label("ScenData", w.ScenData);
  label("LastData", w.LastData);
  label("PDTData", w.PDTData);
  label("Count", w.Count);
  label("ReinfCount", ed.reinfBoxes().reinfCount);
  label("ParentHQs", w.ParentHQs);
  label("DeleteAir", ed.airBoxes().deleteAirEnabled ? "enabled" : "disabled");
  label("Memo1", w.Memo1Visible ? "visible" : "hidden");
  print(out);
}

window_state::EditorOptions optionsFor(const Arguments& args, const std::filesystem::path& input) {
  window_state::EditorOptions options;
  options.currentFolder = input.parent_path();
  // The game folder in the window's order, --install-dir in the preference's place.
  options.installFolder = platform::gameFolder(args.installDir, std::filesystem::current_path());
  return options;
}

// Exit statuses, the same for every command.
constexpr int exitFine = 0;      // done; for check and diff: nothing found, equal
constexpr int exitFound = 1;     // problems found, scenarios differ, an edit refused
constexpr int exitTrouble = 2;   // a file that cannot be read or written, a usage error

// A message on standard error, its control bytes escaped.
void printError(std::string_view message) { std::cerr << "scenario-tool: " << shown(message) << "\n"; }

void noteWaiting(const std::filesystem::path& file) {
  printError("waiting for another program to finish saving " + platform::quotedPath(file));
}

// Every file is checked, one that cannot be read included: its reason goes to
// standard error and the run ends in trouble, which outranks problems found.
int check(const Arguments& args) {
  int status = exitFine;
  for (const auto& name : args.files) {
    std::filesystem::path input = std::filesystem::absolute(fileNamed(name));
    std::vector<exchange::Finding> findings;
    try {
      window_state::Editor ed(optionsFor(args, input));
      const std::vector<std::string> problems = ed.OpenScenario(input, window_state::SortMethod::SortOOB);
      findings = exchange::checkOpenedScenario(ed, ed.installFolder(), input, problems);
    } catch (const std::exception& e) {
      printError(e.what());
      status = exitTrouble;
      continue;
    }
    std::string out;
    for (const auto& finding : findings) {
      std::filesystem::path file = finding.file == input ? fileNamed(name) : finding.file;
      out += shown(platform::pathToUtf8(file));
      if (finding.line > 0) out += ":" + std::to_string(finding.line);
      out += finding.note ? ": note: " : ": ";
      out += shown(finding.message) + "\n";
    }
    print(out);
    if (status == exitFine && exchange::anyProblem(findings)) status = exitFound;
  }
  return standardOutputWritten() ? status : exitTrouble;
}

// Which nation list the commands that show rows looked for and why it could
// not be read; the rows it would give are missing, and the exit status stays.
void warnNationList(const window_state::Editor& ed) {
  if (!ed.nationListProblem().empty())
    printError(ed.nationListProblem() + "; AI orders, releases and air units get no rows");
}

// The edit list from standard input, a block at a time: its first block is
// looked at for UTF-16 before any edit is made, and memory never holds more
// than a line of it.
std::optional<exchange::ScriptRefusal> applyEditsFromInput(window_state::Editor& ed) {
  std::string first(std::size_t{1} << 16, '\0');
  first.resize(std::fread(first.data(), 1, first.size(), stdin));
  if (platform::isUtf16(first)) throw std::runtime_error(platform::utf16Message("-"));
  std::size_t firstLeft = first.size();
  return exchange::applyEditScript(
      ed,
      [&](char* into, std::size_t room) -> std::size_t {
        if (firstLeft > 0) {
          const std::size_t length = std::min(room, firstLeft);
          first.copy(into, length, first.size() - firstLeft);
          firstLeft -= length;
          return length;
        }
        const std::size_t got = std::fread(into, 1, room, stdin);
        if (got == 0 && std::ferror(stdin)) throw std::runtime_error("cannot read the edit list from standard input");
        return got;
      },
      std::filesystem::current_path());
}

int saveEdited(const Arguments& args, window_state::Editor& ed, const std::string& outName);

// The edits applied as the window applies them; everything is checked before
// the first file is written, so a refusal writes nothing.
int edit(const Arguments& args, window_state::Editor& ed) {
  const bool fromInput = args.files.size() == 2 || args.files[2] == "-";
  const std::string scriptName = fromInput ? "-" : args.files[2];
  std::optional<exchange::ScriptRefusal> refused;
  if (fromInput) {
    refused = applyEditsFromInput(ed);
  } else {
    const std::string script = platform::readFileBytes(fileNamed(args.files[2]), "edit list");
    if (platform::isUtf16(script)) throw std::runtime_error(platform::utf16Message(scriptName));
    refused = exchange::applyEditScript(ed, script, std::filesystem::current_path());
  }
  if (refused) {
    std::cerr << shown(scriptName) << ":" << refused->line << ": refused: " << shown(refused->why) << "\n";
    return exitFound;
  }
  const int saved = saveEdited(args, ed, args.files[1]);
  // The tables as Export Tables as CSV would write them after these edits.
  if (saved == exitFine && args.csvDir) exchange::writeTableCsvFolder(ed, *args.csvDir);
  return saved;
}

// The scenario to OUT and a changed order of battle to --oob-out, else over
// its own file; every target is checked before the first is written.
int saveEdited(const Arguments& args, window_state::Editor& ed, const std::string& outName) {
  const bool scenarioOut = toStandardOutput(outName);
  const bool oobOut = args.oobOut && toStandardOutput(*args.oobOut);
  const std::filesystem::path out = scenarioOut ? fileNamed(outName) : std::filesystem::absolute(fileNamed(outName));
  if (!scenarioOut) ed.checkSaveTarget(out, false);
  const bool oobChanged = ed.oobTextModified();
  if (oobChanged && args.oobOut && !oobOut) platform::checkReplaceable(*args.oobOut, platform::StagedFile::Links::Follow);
  if (oobChanged && !args.oobOut) {
    if (!ed.oobTextFile()) throw std::runtime_error("the order of battle changed, but it can only be written with --oob-out");
    platform::checkReplaceable(*ed.oobTextFile(), platform::StagedFile::Links::Follow);
    if (ed.oobChangedOnDisk()) throw platform::ChangedOnDiskError(*ed.oobTextFile());
  }
  if (scenarioOut) writeScenarioToStandardOutput(ed);
  else ed.SaveScenario(out, false);
  if (oobChanged && oobOut) writeOutput(*args.oobOut, oob::oobFileBytes(ed.oobText()));
  else if (oobChanged && args.oobOut) ed.saveOobTextAs(*args.oobOut);
  else if (oobChanged) ed.SaveOOBClick();
  return exitFine;
}

// Both scenarios opened as the window opens them; one whose order of battle
// cannot be read is compared without its units' names.
int diff(const Arguments& args) {
  const std::vector<std::string>& f = args.files;
  if (f.size() == 1) {  // git's call for an unmerged path: say so, as git's own diff does
    print("* Unmerged path " + shown(f[0]) + "\n");
    return standardOutputWritten() ? exitFine : exitTrouble;
  }
  const bool git = f.size() != 2;
  const bool renamed = f.size() == gitRenameArguments;
  struct Side {
    std::string file;
    // Where its order of battle is looked for, in turn, as git's driver: the
    // old and new versions come from git's temporary copies, their order of
    // battle from the working tree. A renamed file's old folder may no
    // longer hold it: then the new one serves both.
    std::vector<std::filesystem::path> filesFolders;
  };
  std::vector<Side> sides = {{f[0], {}}, {f[1], {}}};
  if (git) {
    const std::filesystem::path oldFolder = std::filesystem::absolute(fileNamed(f[0])).parent_path();
    const std::filesystem::path newFolder = std::filesystem::absolute(fileNamed(renamed ? f[7] : f[0])).parent_path();
    sides[0] = {f[1], {oldFolder}};
    if (newFolder != oldFolder) sides[0].filesFolders.push_back(newFolder);
    sides[1] = {f[4], {newFolder}};
  }
  std::vector<std::unique_ptr<window_state::Editor>> opened;
  for (const Side& side : sides) {
    const std::filesystem::path input = std::filesystem::absolute(fileNamed(side.file));
    std::vector<std::string> problems;
    for (std::size_t tried = 0; tried == 0 || (!problems.empty() && tried < side.filesFolders.size()); ++tried) {
      window_state::EditorOptions options = optionsFor(args, input);
      if (!side.filesFolders.empty()) options.scenarioFilesFolder = side.filesFolders[tried];
      auto ed = std::make_unique<window_state::Editor>(options);
      // git's side of an added or deleted file is nothing.
      if (!(git && side.file == "/dev/null")) problems = ed->OpenScenario(input, args.sort);
      if (tried == 0) opened.push_back(std::move(ed));
      else opened.back() = std::move(ed);
    }
    for (const std::string& problem : problems)
      printError(side.file + ": " + problem + "; its units are compared without names");
    if (opened.size() == 1) warnNationList(*opened.back());
  }
  if (renamed) print("diff " + shown(f[0]) + " -> " + shown(f[7]) + "\n");
  else if (git) print("diff " + shown(f[0]) + "\n");
  const exchange::DiffFormat format = args.diffFormat.value_or(exchange::DiffFormat::Text);
  print(exchange::differencesHeading(format));
  // Each difference is written as it is found: two scenarios that differ in
  // millions of lines must not be held as millions of differences.
  std::string out;
  bool differ = false;
  exchange::diffScenarios(*opened[0], *opened[1], [&](const exchange::Difference& difference) {
    differ = true;
    exchange::appendDifference(out, difference, format);
    if (out.size() >= (std::size_t{1} << 16)) {
      print(out);
      out.clear();
    }
  });
  print(out);
  if (!standardOutputWritten()) return exitTrouble;
  // git takes any other status of a diff driver for a failure.
  return git || !differ ? exitFine : exitFound;
}

// The tables back from CSV files: each changed cell printed, then applied
// and saved, unless only printing was asked for.
int apply(const Arguments& args, window_state::Editor& ed) {
  const exchange::ImportPlan plan = exchange::planTableImport(ed, exchange::readTableCsvFolder(fileNamed(args.files[1])));
  if (plan.problem) {
    std::cerr << shown(exchange::describeImportProblem(*plan.problem)) << "\n";
    return exitFound;
  }
  std::string listed;
  for (const exchange::ImportedCell& cell : plan.cells) listed += shown(exchange::describeImportedCell(cell)) + "\n";
  print(listed);
  if (args.dryRun) return standardOutputWritten() ? exitFine : exitTrouble;
  if (std::optional<exchange::ImportProblem> refused = exchange::applyTableImport(ed, plan.cells)) {
    std::cerr << shown(exchange::describeImportProblem(*refused)) << "\n";
    return exitFound;
  }
  return saveEdited(args, ed, args.files[2]);
}

// The map as the Map tab draws it, without the window's current row marked.
void writeMap(const window_state::Editor& ed, const Arguments& args, const std::filesystem::path& input) {
  map::ScenarioMap map = map::buildScenarioMap(map::mapSourceOf(ed));
  map.selected.reset();
  MapRequest request;
  if (args.mapLayers) {
    map::MapLayersChoice chosen = map::mapLayersNamed(*args.mapLayers, map);
    if (!chosen.layers) throw UsageError("--layers: " + chosen.error);
    request.layers = *chosen.layers;
  }
  request.layout = args.mapLayout.value_or(map::MapLayout::HexColumns);
  request.title = ed.scenario().title;
  request.file = platform::pathToUtf8(input.filename());
  request.pixels = args.mapSize.value_or(defaultMapPixels);
  request.png = args.pngFile.has_value();
  request.svg = args.svgFile.has_value();
  const MapPictures pictures = mapHeadless(map, request);
  if (args.pngFile) writeOutput(*args.pngFile, pictures.png);
  if (args.svgFile) writeOutput(*args.svgFile, pictures.svg);
}

int run(const Arguments& args) {
  if (args.command == "check") return check(args);
  if (args.command == "diff") return diff(args);
  if (args.command == "restore") {
    const std::filesystem::path file = std::filesystem::absolute(fileNamed(args.files[0]));
    platform::restoreKeptCopy(file, [&file] { noteWaiting(file); });
    return exitFine;
  }
  // Checked before the scenario is read: a build without Qt draws nothing.
  if (!canDrawHeadless() && (args.command == "map" || args.pdfFile))
    throw std::runtime_error(std::string(args.command == "map" ? "map" : "oob --pdf") + " is not available in this build");
  std::filesystem::path input = std::filesystem::absolute(fileNamed(args.files[0]));
  window_state::Editor ed(optionsFor(args, input));
  ed.setSaveWaitNotice(noteWaiting);

  std::vector<std::string> problems = ed.OpenScenario(input, args.sort);
  if (!problems.empty()) throw std::runtime_error(problems.front());
  warnNationList(ed);
  if (!args.detail) ed.DetailClick(false);

  // The tool never overrules a refusal: a changed, write-protected or odd
  // target ends the run with nothing written.
  if (args.command == "edit") return edit(args, ed);
  if (args.command == "apply") return apply(args, ed);
  if (args.command == "roundtrip" && toStandardOutput(args.files[1])) writeScenarioToStandardOutput(ed);
  else if (args.command == "roundtrip") ed.SaveScenario(std::filesystem::absolute(fileNamed(args.files[1])), args.backup);
  else if (args.command == "tables" && args.csvDir) exchange::writeTableCsvFolder(ed, *args.csvDir);
  else if (args.command == "tables") printTables(ed);
  else if (args.command == "oob" && args.htmlFile)
    writeOutput(*args.htmlFile, exchange::printableHtml(ed.printable(), ed.window().ScenData));
  else if (args.command == "map")
    writeMap(ed, args, input);
  else if (args.command == "oob" && args.pdfFile) writeOutput(*args.pdfFile, oobPdfHeadless(ed.printable().lines()));
  else if (args.command == "oob") printOob(ed, args.marks);
  else printLabels(ed);
  return standardOutputWritten() ? exitFine : exitTrouble;
}

int toolMain(const std::vector<std::string>& argv) {
  platform::ignoreFileSizeSignal();
  platform::useBinaryStandardStreams();
  for (std::size_t i = 1; i < argv.size(); ++i) {
    std::string_view arg = argv[i];
    if (arg == "--") break;  // what follows names files, whatever it looks like
    if (arg == "--help" || arg == "-h") {
      print(usageText);
      return standardOutputWritten() ? exitFine : exitTrouble;
    }
    if (arg == "--version") {
      print("scenario-tool " IRONVALE_VERSION "\n");
      return standardOutputWritten() ? exitFine : exitTrouble;
    }
  }
  try {
    return run(parse(argv));
  } catch (const UsageError& e) {
    // One line: the usage text would bury it, and as git's diff driver it
    // would land in the middle of git's output. --help prints it.
    printError(e.what());
    return exitTrouble;
  } catch (const std::exception& e) {
    printError(e.what());
    return exitTrouble;
  }
}

}  // namespace

// Windows gives the command line as UTF-16 only to a wide entry point.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return toolMain(platform::argumentsFromWide(argc, argv)); }
#else
int main(int argc, char** argv) { return toolMain(std::vector<std::string>(argv, argv + argc)); }
#endif
