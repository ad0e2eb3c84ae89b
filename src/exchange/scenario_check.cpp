/*
 * Lists what a user should know about an opened scenario: values the next save would cut, drop or
 * reorder, records that get no row, and units named twice. The file is read again as raw lines,
 * and the parsed records lead back to them through fileLine, so the original text can be measured
 * against the limits. Checks that lean on the order of battle run only when opening it raised no
 * problems. The findings are gathered in separate lists and joined at the end, so that the causes
 * stand before their effects.
 */
#include "exchange/scenario_check.h"

#include "map/scenario_map.h"
#include "oob/oob_pass.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/line_reader.h"
#include "platform/path_resolve.h"
#include "scenario/field_reader.h"
#include "scenario/nation_list.h"
#include "scenario/record_reader.h"
#include "tables/ai_order_grid.h"

#include <algorithm>
#include <map>

namespace exchange {

using tables::TableId;
using map::buildScenarioMap;
using map::MapFinding;

namespace {

using scenario::Scenario;

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

// Why a record of `nation` gets no row in a table grouped by nation.
std::string whyNoRow(std::string_view nation, const std::vector<std::string>& nationList) {
  // The order of the tests matters: an empty nation would also pass the test for blanks below and
  // get the wrong reason. A nation that differs from the list only in case, such as "german" for
  // "German", gets its own message, because nations are matched exactly.
  if (nation.empty()) return "no order-of-battle line names it";
  if (nation.find_first_not_of(' ') == std::string_view::npos) return "the order of battle gives it no nation";
  for (const auto& listed : nationList)
    if (platform::equalsIgnoringAsciiCase(listed, nation))
      return "its nation " + inQuotes(nation) + " is spelled " + inQuotes(listed) + " in the nation list";
  return "its nation " + inQuotes(nation) + " is not in the nation list";
}

// Finds the lines of the order of battle that name a scenario unit again.
struct RepeatSink : oob::OobSink {
  std::map<std::string, std::size_t, std::less<>> firstLine;
  std::vector<std::pair<std::size_t, std::string>> repeats;  // line, message
  void lineNamesUnit(std::string_view id, std::size_t line) override {
    auto [it, first] = firstLine.try_emplace(std::string(id), line);
    if (!first)
      repeats.emplace_back(line, "unit " + inQuotes(id) + " is named again (first on line " +
                                     std::to_string(it->second) + "): its values come from the last line, "
                                     "and with rows in order-of-battle order it gets a second row");
  }
};

// lines_ holds views into bytes_, so the text must not change while the checker lives, and a
// copied checker would still point into the old one's text. The findings list is held by reference
// and has to outlive the checker.
class Checker {
public:
  Checker(const std::filesystem::path& file, std::string bytes, std::vector<Finding>& out)
      : file_(file), bytes_(std::move(bytes)), out_(out) {
    // Reads the member, not the parameter, which has been moved from by now.
    platform::LineReader reader = platform::LineReader::over(bytes_);
    for (std::string_view line; reader.next(line);) lines_.push_back(line);
  }

  void add(int line, std::string message) { out_.push_back({file_, line, std::move(message)}); }
  // A note is a remark that anyProblem does not count; add reports a problem that it does.
  void note(int line, std::string message) { out_.push_back({file_, line, std::move(message), true}); }

  // Numbers start at 1. Any number outside the file gives an empty line, in which the length
  // checks find nothing.
  std::string_view line(int number) const {
    return number >= 1 && static_cast<std::size_t>(number) <= lines_.size() ? lines_[number - 1] : std::string_view{};
  }

  // The record line as the editor reads it: overlong lines and fields are cut on saving.
  void lineLength(int number, std::size_t limit) {
    if (line(number).size() > limit)
      add(number, "record line of " + std::to_string(line(number).size()) + " characters: only the first " +
                      std::to_string(limit) + " are read, the rest is lost on saving");
  }
  // `name` is read through data(), so it has to be text that ends in a zero byte, such as a
  // literal.
  void field(int number, std::string_view name, std::string_view text, std::size_t limit) {
    if (text.size() > limit)
      add(number, name.data() + std::string(" ") + inQuotes(text) + " holds more than " + std::to_string(limit) +
                      " characters: it is cut on saving");
  }

  // What stands after a record's last field is not kept.
  void restDropped(int number, const scenario::FieldCursor& fields) {
    if (!fields.atEnd())
      add(number, "text after the last field " + inQuotes(fields.rest()) + " is dropped on saving");
  }

  // The cursor must already stand at the unit ID. Both kinds of unit record share this tail: the
  // ID, four numbers and a remainder that may hold 48 characters.
  void unitFields(int number, scenario::FieldCursor& fields) {
    field(number, "unit ID", fields.nextField(), 6);
    for (std::size_t limit : {9, 9, 9, 5}) field(number, "number", fields.nextField(), limit);
    field(number, "rest of the line", fields.rest(), 48);
  }

private:
  std::filesystem::path file_;
  std::string bytes_;
  std::vector<std::string_view> lines_;
  std::vector<Finding>& out_;
};

// Each block steps its cursor through the fields in the order they stand in the record, so a field
// that is not checked must still be read to reach the next.
void checkFormat(Checker& c, const Scenario& s) {
  for (const auto& unit : s.units) {
    c.lineLength(unit.fileLine, scenario::recordLineLimit);
    if (unit.isGroupMember()) {
      scenario::FieldCursor fields(scenario::trimmedMemberLine(c.line(unit.fileLine)));
      c.unitFields(unit.fileLine, fields);
    } else {
      // The line is cut first, so text past the limit is reported once, by lineLength, and not
      // again as an overlong field.
      scenario::FieldCursor fields(platform::cutLine(c.line(unit.fileLine), scenario::recordLineLimit), 2);
      c.field(unit.fileLine, "X coordinate", fields.nextField(), 3);
      c.field(unit.fileLine, "Y coordinate", fields.nextField(), 3);
      c.unitFields(unit.fileLine, fields);
    }
  }
  for (const auto& group : s.groups) {
    c.lineLength(group.fileLine, scenario::recordLineLimit);
    scenario::FieldCursor fields(platform::cutLine(c.line(group.fileLine), scenario::recordLineLimit), 2);
    // The first of the eleven numbers may hold 9 characters, the others 8.
    for (int i = 0; i < 11; ++i) c.field(group.fileLine, "number", fields.nextField(), i == 0 ? 9 : 8);
    c.restDropped(group.fileLine, fields);
  }
  for (const auto& release : s.releases) {
    c.lineLength(release.fileLine, scenario::recordLineLimit);
    scenario::FieldCursor fields(platform::cutLine(c.line(release.fileLine), scenario::recordLineLimit), 2);
    for (int i = 0; i < 5; ++i) fields.nextField();
    // The ID is whatever remains of the line, so text after it counts towards its 6 characters and
    // no check for dropped text follows.
    c.field(release.fileLine, "unit ID", fields.rest(), 6);
  }
  for (const auto& change : s.airChanges) {
    c.lineLength(change.fileLine, scenario::airChangeLineLimit);
    // The reader takes as many fields as the count says for unit IDs, so the
    // count is written as the number of IDs it read.
    if (static_cast<std::size_t>(change.unitCount) != change.members.size() || change.unitCount < 0)
      c.note(change.fileLine, "air change count " + std::to_string(change.unitCount) + " disagrees with the " +
                                  std::to_string(change.members.size()) + " unit IDs read: it is written as " +
                                  std::to_string(change.members.size()) + ", so the line changes at the first save");
    scenario::FieldCursor fields(platform::cutLine(c.line(change.fileLine), scenario::airChangeLineLimit), 3);
    fields.nextField();
    // Counts the IDs that were read, not the stored count, so the cursor reaches the fields after
    // them even when the two disagree.
    for (std::size_t i = 0; i < change.members.size(); ++i) c.field(change.fileLine, "unit ID", fields.nextField(), 6);
    for (int i = 0; i < 5; ++i) fields.nextField();  // the date, hour and type of change
    c.restDropped(change.fileLine, fields);
  }
  for (const auto& order : s.aiOrders) {
    c.lineLength(order.fileLine, scenario::recordLineLimit);
    scenario::FieldCursor fields(platform::cutLine(c.line(order.fileLine), scenario::recordLineLimit), 3);
    c.field(order.fileLine, "unit ID", fields.nextField(), 6);
    c.field(order.fileLine, "X coordinate", fields.nextField(), 3);
    c.field(order.fileLine, "Y coordinate", fields.nextField(), 3);
    c.restDropped(order.fileLine, fields);
  }
}

// The AI order section is written in the order of its table, nation by
// nation, then the orders without a row.
void checkAiOrderOrder(Checker& c, const tables::ScenarioTables& ed) {
  // Builds the sequence of unit IDs as it would be saved and compares it with the one in the file.
  // With A, B, C in the file, a table showing C, A and no row for B, the saved order is C, A, B,
  // and one note is made at the first order. Since only IDs are compared, two swapped orders of
  // the same unit go unnoticed.
  const Scenario& s = ed.scenario();
  if (!s.aiOrdersPresent || s.aiOrders.empty()) return;
  std::vector<std::string_view> saved;
  // The table's rows are indexes into aiOrders.
  for (std::uint32_t order : ed.grid(TableId::AIOrderGrid).rows()) saved.push_back(s.aiOrders[order].unitId.view());
  for (const auto& order : s.aiOrders)
    if (order.row == 0) saved.push_back(order.unitId.view());
  std::vector<std::string_view> read;
  for (const auto& order : s.aiOrders) read.push_back(order.unitId.view());
  if (saved != read)
    c.note(s.aiOrders.front().fileLine, "AI orders are saved in the order of the AI Orders table, nation by nation, "
                                        "not in the order of the file");
}

void checkRows(Checker& c, const Scenario& s, const scenario::NationList& nationList) {
  for (const auto& unit : s.units) {
    if (!unit.commandChain.empty()) continue;  // the order of battle named it
    c.add(unit.fileLine, std::string(unit.isGroupMember() ? "reinforcement unit " : "on-map unit ") +
                             inQuotes(unit.unitId) + ": no order-of-battle line names it, so it gets no row and "
                             "cannot be edited");
  }
  // Without the nation list no order of battle line names a nation: the one
  // finding about the list says so instead of one finding per record.
  if (!nationList.opened) return;
  const std::vector<std::string>& nations = nationList.names;
  for (const auto& order : s.aiOrders)
    if (order.row == 0)
      c.add(order.fileLine, "AI order for " + inQuotes(order.unitId) + " gets no row: " + whyNoRow(order.nationality, nations));
  for (const auto& release : s.releases)
    if (release.row == 0)
      c.add(release.fileLine, "release of " + inQuotes(release.unitId) + " gets no row: " + whyNoRow(release.nationality, nations));
  if (!s.airChanges.empty()) {
    // Only the first air change is looked at, as the message speaks of what is listed before the
    // stepper is used.
    for (const auto& member : s.airChanges.front().members)
      if (std::find(nations.begin(), nations.end(), s.naming(member).nationality.view()) == nations.end())
        c.add(s.airChanges.front().fileLine, "air unit " + inQuotes(member.unitId) +
                                                 " is not listed until the stepper is used: " +
                                                 whyNoRow(s.naming(member).nationality, nations));
  }
  // Starts at the second change, since the first is not reached by stepping. The search ends at
  // the first count of 0, because its message covers the rest: with five changes and the zero at
  // index 2, it speaks of 5 - 2 - 1 = 2 after it.
  for (std::size_t i = 1; i < s.airChanges.size(); ++i) {
    if (s.airChanges[i].unitCount != 0) continue;
    c.add(s.airChanges[i].fileLine, "air change with a count of 0: the stepper stops before it, so it and the " +
                                        std::to_string(s.airChanges.size() - i - 1) +
                                        " changes after it cannot be shown");
    break;
  }
}

}  // namespace

// `ed` must have been opened from `file`, and the file must be unchanged since, because the
// records' line numbers are looked up in the text read here. `problems` is what opening reported.
std::vector<Finding> checkOpenedScenario(const tables::ScenarioTables& ed, const std::filesystem::path& installFolder,
                                         const std::filesystem::path& file, const std::vector<std::string>& problems) {
  std::vector<Finding> findings;  // the scenario's own, in line order
  std::vector<Finding> others;    // the reference files'
  const Scenario& s = ed.scenario();
  Checker checker(file, platform::readFileBytes(file, "scenario file"), findings);

  std::vector<Finding> first;     // what every other finding depends on
  std::filesystem::path nationFile = scenario::nationListFile(installFolder);
  scenario::NationList nations = scenario::ReadNationList(nationFile);
  if (!nations.opened)
    first.push_back({nationFile, 0, nations.problem + ": no AI order, release or air unit gets a row, and "
                                                      "the printable order of battle names no nation"});
  for (const auto& problem : problems) checker.add(s.nameLinesRead >= 1 ? 14 : 0, problem);
  if (platform::namesAbsolutePath(s.oobFileName))
    checker.note(14, "the order of battle is named by an absolute path: it is read from " +
                         platform::quotedPath(platform::resolveInFolder(file.parent_path(), s.oobPath)) +
                         ", not from the scenario's folder");
  else if (platform::leavesFolder(s.oobFileName))
    checker.note(14, "the order of battle is named by a path that leaves the scenario's folder: it is read from " +
                         platform::quotedPath(
                             platform::resolveInFolder(file.parent_path(), s.oobPath).lexically_normal()));

  checkFormat(checker, s);
  // The map checks run even when opening had problems.
  const map::MapSource mapSource = map::mapSourceOf(ed);
  for (const MapFinding& finding : mapFindings(mapSource, buildScenarioMap(mapSource)))
    checker.add(finding.line, finding.message);
  // With the order of battle in doubt, the row checks would blame single records for what may be
  // one common cause.
  if (problems.empty()) {
    checkRows(checker, s, nations);
    checkAiOrderOrder(checker, ed);
    // A second pass that changes nothing, to see which lines name a unit again.
    Scenario copy = s;
    // Only lineNamesUnit is overridden, so anything else the pass reports goes to the base class.
    RepeatSink repeats;
    oob::PassOptions printable;
    printable.mode = oob::PassMode::Printable;
    std::filesystem::path oobFile = platform::resolveInFolder(file.parent_path(), s.oobPath);
    oob::ReadOrderOfBattle(oobFile, copy, nations.names, printable, repeats);
    for (const auto& [line, message] : repeats.repeats)
      others.push_back({oobFile, static_cast<int>(line), message});
  }
  // A stable sort keeps findings on the same line in the order the checks made them.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
  first.insert(first.end(), findings.begin(), findings.end());
  first.insert(first.end(), others.begin(), others.end());
  // Inserted last but at the front, so a leftover copy is listed even before a missing nation
  // list.
  if (auto copy = platform::leftoverInPlaceCopy(file))
    first.insert(first.begin(), {*copy, 0, "a copy kept by a save that was cut off: it holds the file as it "
                                           "was before that save; compare it with this file, keep the one "
                                           "you want and remove the copy"});
  return first;
}

// An empty list, or one with notes alone, gives false.
bool anyProblem(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.note; });
}

}  // namespace exchange
