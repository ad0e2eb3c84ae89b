// The scenario file reader: every line of the input lands in exactly one
// place (header, file names, a record, or pass-through text, in file order),
// every record writes back as one line within its fields' capacities, a file
// saved without edits reads back to the same records, and saving it again
// gives the same bytes.

#include "fuzz_check.h"
#include "record_checks.h"
#include "platform/line_reader.h"
#include "scenario/record_writer.h"
#include "scenario/scenario_io.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using scenario::Scenario;
using scenario::ScenarioFile;
using Lines = std::vector<std::string_view>;

constexpr std::size_t headerLines = 13;
// Ten digits and a sign are the longest text of a 32-bit value. The line bounds below allow this
// much for each number.
constexpr std::size_t numberText = 11;  // "-2147483648"

// Takes a field's type, not an object, so the line bounds can be worked out at compile time from
// the decltype of a member.
template <class Field>
constexpr std::size_t cap() {
  return Field::capacity;
}

// Moves the caller's cursor past the kept lines, so the next section is tested from the line after
// them. The length is checked first because the loop indexes the lines without a bound of its own.
void checkPassThrough(const Lines& lines, std::size_t& at, const scenario::LineList& kept, const char* what) {
  FUZZ_CHECK(at + kept.size() <= lines.size(), what);
  for (std::string_view line : kept) FUZZ_CHECK(line == lines[at++], what);
}

// The sections in their fixed order, each ending at the first line that fails
// its test.
void checkSections(const Lines& lines, const ScenarioFile& file) {
  const Scenario& s = file.scenario;
  const auto& [header, pass2, pass3, pass4] = file.workingLines;
  const std::size_t n = lines.size();
  // The cursor: the index of the first line no section has claimed yet. Each section moves it on
  // by exactly the lines it accounts for, which is what makes the final comparison with n
  // meaningful.
  std::size_t at = 0;
  FUZZ_CHECK(header.size() == std::min(n, headerLines), "header");
  checkPassThrough(lines, at, header, "header");
  // The title is also part of the header, so its line is not counted again. A file with a single
  // line has an empty title.
  FUZZ_CHECK(s.title == (n >= 2 ? lines[1] : ""), "title is line 2");
  FUZZ_CHECK(s.oobFileName == (n >= 14 ? lines[13] : ""), "order-of-battle file is line 14");
  FUZZ_CHECK(s.pdtFileName == (n >= 15 ? lines[14] : ""), "PDT file is line 15");
  FUZZ_CHECK(s.oobPath == s.oobFileName, "order of battle read by its name");
  // Clamped so that the cursor stays within a short file: 14 lines leave it at 14, while 20 lines
  // leave it at 15.
  at = std::min(n, headerLines + 2);

  // On-map units fill the front of the unit list and group members the rest, with firstGroupMember
  // as the boundary between them.
  FUZZ_CHECK(s.firstGroupMember == static_cast<std::size_t>(s.onMapUnitCount), "on-map count");
  FUZZ_CHECK(s.firstGroupMember <= s.units.size(), "on-map count");
  for (std::size_t i = 0; i < s.firstGroupMember; ++i) {
    FUZZ_CHECK(fuzz::startsWith(lines, at++, "1"), "unit line");
    FUZZ_CHECK(!s.units[i].isGroupMember(), "on-map unit");
  }
  // The loop above shows that each claimed line belongs to the section; this shows that the reader
  // did not stop too early. The cursor may stand at the end of the input here.
  FUZZ_CHECK(!fuzz::startsWith(lines, at, "1"), "unit section ends at the first other line");

  // Runs through the unit list across all groups without a reset, so members must lie there
  // without gaps and in group order. With two on-map units and groups of three and two members,
  // the groups start at 2 and 5 and the list ends at 7.
  std::size_t member = s.firstGroupMember;
  FUZZ_CHECK(static_cast<std::size_t>(s.groupCount) == s.groups.size(), "group count");
  for (std::size_t g = 0; g < s.groups.size(); ++g) {
    const auto& group = s.groups[g];
    FUZZ_CHECK(fuzz::startsWith(lines, at++, "2"), "group line");
    FUZZ_CHECK(group.firstMember == member, "members follow their group");
    // A negative count is taken as zero, so a group that states -4 must have read no members.
    FUZZ_CHECK(static_cast<std::int64_t>(group.membersRead) <= std::max(group.memberCount, 0), "member count");
    // The cursor is already past the group line. A group at index 20 that states five members but
    // read two needs n to be 23: 21 plus 2.
    if (static_cast<std::int64_t>(group.membersRead) < group.memberCount)
      FUZZ_CHECK(at + group.membersRead == n, "a group cut short only by the end of the file");
    // Member lines are claimed by the group's count and not by how they begin, so this loop checks
    // the records and the cursor is moved on afterwards. The size test comes first to keep the
    // index in range.
    for (std::size_t k = 0; k < group.membersRead; ++k, ++member) {
      FUZZ_CHECK(member < s.units.size() && s.units[member].group == g, "member of its group");
      FUZZ_CHECK(s.units[member].xCoord == " ", "member marked by a blank X");
    }
    at += group.membersRead;
  }
  // Together with the running index this rules out units left over after the last group.
  FUZZ_CHECK(member == s.units.size(), "every member belongs to a group");
  FUZZ_CHECK(!fuzz::startsWith(lines, at, "2"), "group section ends at the first other line");

  for (std::size_t i = 0; i < s.releases.size(); ++i) FUZZ_CHECK(fuzz::startsWith(lines, at++, "3"), "release");
  FUZZ_CHECK(!fuzz::startsWith(lines, at, "3"), "release section ends at the first other line");

  // These lines may hold any text up to the first air change. The test below looks at all of them,
  // since a line starting with 14 among them would mean that the air section was entered too late.
  checkPassThrough(lines, at, pass2, "pass-through 2");
  FUZZ_CHECK(std::none_of(pass2.begin(), pass2.end(), [](const auto& l) { return l.starts_with("14"); }),
             "pass-through 2 ends at the first air change");
  // An air change holds its identifiers on its own line, so the cursor moves by one for each
  // change, unlike a group. Fewer identifiers than the stated count are accepted, and a negative
  // count allows none.
  for (const auto& change : s.airChanges) {
    FUZZ_CHECK(fuzz::startsWith(lines, at++, "14"), "air change line");
    FUZZ_CHECK(static_cast<std::int64_t>(change.members.size()) <= std::max(change.unitCount, 0),
               "no more air units than the count");
  }
  // Only the line right after the section is tested. A line starting with 14 further down, after
  // other text, stays in the third pass-through part.
  FUZZ_CHECK(!fuzz::startsWith(lines, at, "14"), "air section ends at the first other line");

  checkPassThrough(lines, at, pass3, "pass-through 3");
  FUZZ_CHECK(std::none_of(pass3.begin(), pass3.end(), [](const auto& l) { return l.starts_with("18"); }),
             "pass-through 3 ends at the first AI order");
  for (std::size_t i = 0; i < s.aiOrders.size(); ++i) FUZZ_CHECK(fuzz::startsWith(lines, at++, "18"), "AI order");
  FUZZ_CHECK(s.aiOrdersPresent == !s.aiOrders.empty(), "AI orders present");
  FUZZ_CHECK(!fuzz::startsWith(lines, at, "18"), "AI order section ends at the first other line");

  // The last part takes whatever is left, so unlike the two before it no line is barred: one
  // starting with 18 after other text remains plain text here.
  checkPassThrough(lines, at, pass4, "pass-through 4");
  FUZZ_CHECK(at == n, "every line is accounted for");
}

// Calls `write` and checks that it appended exactly one line, CR LF ended,
// of at most `longest` characters before the line end.
template <class Write>
void writeOneLine(std::string& out, std::size_t longest, const char* what, Write&& write) {
  // Remembers where the new line starts, so that text written earlier does not enter the checks.
  const std::size_t before = out.size();
  write();
  std::string_view line = std::string_view(out).substr(before);
  // Checked before the length, because the subtraction of 2 below would wrap around on a line
  // shorter than its own line end.
  FUZZ_CHECK(line.ends_with("\r\n"), what);
  // The first line feed must also be the last character, so a field that carried one into the
  // output is caught here.
  FUZZ_CHECK(line.find('\n') == line.size() - 1, what);
  FUZZ_CHECK(line.size() - 2 <= longest, what);
}

using UnitRecord = scenario::UnitRecord;
using AiOrder = scenario::AiOrder;
// The part shared by on-map and member lines. The four numbers with a separator each take 4 * 12 =
// 48 characters, and the rest depends on the capacities of the two texts.
constexpr std::size_t unitFields = cap<decltype(UnitRecord::unitId)>() + 4 * (1 + numberText) + 1 +
                                   cap<decltype(UnitRecord::remainder)>();
constexpr std::size_t unitLine =
    2 + cap<decltype(UnitRecord::xCoord)>() + 1 + cap<decltype(UnitRecord::yCoord)>() + 1 + unitFields;
constexpr std::size_t memberLine = 4 + unitFields;
// Eleven numbers, from the year to the member count, each with a separator: 1 + 11 * 12 = 133.
constexpr std::size_t groupLine = 1 + 11 * (1 + numberText);
constexpr std::size_t releaseLine = 2 + 5 * (numberText + 1) + cap<decltype(scenario::ReleaseRecord::unitId)>();
constexpr std::size_t aiOrderLine = 3 + cap<decltype(AiOrder::unitId)>() + 1 + cap<decltype(AiOrder::xCoord)>() +
                                    1 + cap<decltype(AiOrder::yCoord)>();

// A function and not a constant, since the line grows with its identifiers. Three of them give 15
// + 3 * (capacity + 1) + 59, where 59 is five numbers with four separators between them.
std::size_t airChangeLine(const scenario::AirChange& change) {
  return 3 + numberText + 1 + change.members.size() * (cap<decltype(scenario::AirChangeUnit::unitId)>() + 1) +
         5 * numberText + 4;
}

// The file as saving writes it when no table row was edited.
std::string writeBack(const ScenarioFile& file) {
  const Scenario& s = file.scenario;
  const auto& [header, pass2, pass3, pass4] = file.workingLines;
  std::string out;
  auto passThrough = [&out](const scenario::LineList& lines) {
    for (std::string_view line : lines) platform::appendLine(out, line);
  };
  // The names only when there are names to hold, the header then filled to
  // 13 lines, as the editor writes them.
  const bool line14 = s.nameLinesRead >= 1 || !s.oobFileName.empty() || !s.pdtFileName.empty();
  const bool line15 = s.nameLinesRead >= 2 || !s.pdtFileName.empty();
  passThrough(header);
  for (std::size_t n = header.size(); line14 && n < headerLines; ++n) platform::appendLine(out, {});
  if (line14) platform::appendLine(out, s.oobFileName);
  if (line15) platform::appendLine(out, s.pdtFileName);
  for (std::size_t i = 0; i < s.firstGroupMember; ++i)
    writeOneLine(out, unitLine, "unit line", [&] { scenario::writeUnitRecord(out, s.units[i]); });
  // Members go straight after their group because the reader claims them by count. The loop uses
  // membersRead, as memberCount can be larger for a group cut short. Such a group ends the file,
  // so no later line is taken for a missing member when the result is read again.
  for (const auto& group : s.groups) {
    writeOneLine(out, groupLine, "group line", [&] { scenario::writeGroupLine(out, group); });
    for (std::size_t k = group.firstMember; k < group.firstMember + group.membersRead; ++k)
      writeOneLine(out, memberLine, "member line", [&] { scenario::writeMemberRecord(out, s.units[k]); });
  }
  for (const auto& release : s.releases)
    writeOneLine(out, releaseLine, "release line", [&] { scenario::writeReleaseRecord(out, release); });
  passThrough(pass2);
  for (const auto& change : s.airChanges)
    writeOneLine(out, airChangeLine(change), "air change line", [&] { scenario::writeAirChangeLine(out, change); });
  passThrough(pass3);
  if (s.aiOrdersPresent)
    for (const auto& order : s.aiOrders)
      writeOneLine(out, aiOrderLine, "AI order line", [&] { scenario::writeAiOrderRecord(out, order); });
  passThrough(pass4);
  return out;
}

// A release as its table row gives it: the hour as its text, the chance as its
// magnitude with the "Rls All On Spot" mark.
void writeReleaseFromRow(const scenario::ReleaseRecord& r) {
  // Widened before the sign is dropped, since -2147483648 has no positive counterpart in 32 bits.
  const std::int64_t chance = r.chance;
  const std::string texts[] = {std::to_string(r.year), std::to_string(r.month), std::to_string(r.day),
                               std::to_string(r.hour), std::to_string(chance < 0 ? -chance : chance)};
  const std::string hour = scenario::hourForSaving(texts[3]);
  FUZZ_CHECK(hour.size() <= 2, "hour written with at most two characters");
  scenario::ReleaseLineTexts row{texts[0], texts[1], texts[2], texts[3], texts[4], chance < 0, r.unitId};
  // Built from the actual texts and not from capacities, which keeps the bound tight. It counts
  // the hour as shortened for saving, so writing the row's full hour text would exceed it whenever
  // that text is longer by more than the slack.
  std::size_t longest = 2 + texts[0].size() + texts[1].size() + texts[2].size() + hour.size() + 1 +
                        texts[4].size() + r.unitId.size() + 5;
  std::string out;
  writeOneLine(out, longest, "release row line", [&] { scenario::writeReleaseLine(out, row); });
}

// Both 299 and 300 are saved as 299. A negative value is below the limit and keeps its text.
void checkFatigueRule(const UnitRecord& unit) {
  const std::string fatigue = std::to_string(unit.fatigue);
  const std::string saved(scenario::fatigueForSaving(fatigue));
  FUZZ_CHECK(saved == (unit.fatigue >= 300 ? "299" : fatigue), "fatigue of 300 or more saved as 299");
}

// Saving without edits and reading again gives back what was read. Unit and
// AI order fields are left out: a line longer than its reader takes is cut on
// the first save. From then on the file is a fixed point, checked byte for
// byte below.
void checkRoundTrip(const ScenarioFile& first, const ScenarioFile& again, std::size_t lineCount) {
  const Scenario& a = first.scenario;
  const Scenario& b = again.scenario;
  if (lineCount >= headerLines) FUZZ_CHECK(first.workingLines[0] == again.workingLines[0], "header kept");
  if (lineCount >= headerLines + 2) {
    FUZZ_CHECK(a.oobFileName == b.oobFileName, "order-of-battle file kept");
    FUZZ_CHECK(a.pdtFileName == b.pdtFileName, "PDT file kept");
  }
  // Starts at 1 because part 0 is the header, compared above under its own condition.
  for (std::size_t i = 1; i < 4; ++i) FUZZ_CHECK(first.workingLines[i] == again.workingLines[i], "pass-through kept");
  FUZZ_CHECK(a.units.size() == b.units.size() && a.firstGroupMember == b.firstGroupMember, "units kept");
  FUZZ_CHECK(a.groups.size() == b.groups.size(), "groups kept");
  for (std::size_t g = 0; g < a.groups.size(); ++g) {
    const auto &x = a.groups[g], &y = b.groups[g];
    // Both counts are compared: the stated one must survive even where fewer members were read,
    // and the second reading must stop at the same member.
    FUZZ_CHECK(x.year == y.year && x.month == y.month && x.day == y.day && x.hour == y.hour &&
                   x.chance == y.chance && x.protection == y.protection && x.groupValue7 == y.groupValue7 &&
                   x.groupValue8 == y.groupValue8 && x.x == y.x && x.y == y.y && x.memberCount == y.memberCount &&
                   x.membersRead == y.membersRead,
               "group values kept");
  }
  FUZZ_CHECK(a.releases.size() == b.releases.size(), "releases kept");
  for (std::size_t r = 0; r < a.releases.size(); ++r) {
    const auto &x = a.releases[r], &y = b.releases[r];
    FUZZ_CHECK(x.year == y.year && x.month == y.month && x.day == y.day && x.hour == y.hour &&
                   x.chance == y.chance && x.unitId == y.unitId,
               "release values kept");
  }
  FUZZ_CHECK(a.airChanges.size() == b.airChanges.size(), "air changes kept");
  // A line that states six units but lists four is saved with a count of four, so the second count
  // is held against the identifiers first read and not against the first count.
  for (std::size_t c = 0; c < a.airChanges.size(); ++c) {
    // The count written is that of the identifiers read, which then all read back.
    FUZZ_CHECK(static_cast<std::size_t>(b.airChanges[c].unitCount) == a.airChanges[c].members.size(),
               "air unit count is the identifiers written");
    FUZZ_CHECK(b.airChanges[c].members.size() == a.airChanges[c].members.size(), "air units kept");
  }
  FUZZ_CHECK(a.aiOrders.size() == b.aiOrders.size() && a.aiOrdersPresent == b.aiOrdersPresent, "AI orders kept");
}

}  // namespace

// Reads the input, checks the records against its lines, then saves and reads twice over. The
// section checks come before writeBack, which indexes the units through firstGroupMember and the
// group ranges that those checks have bounded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asBytes(data, size);
  const std::vector<std::string_view> lines = fuzz::splitLines(bytes);
  const ScenarioFile file = scenario::parseScenario(std::string(bytes));
  checkSections(lines, file);
  fuzz::checkRecordTexts(file.scenario);
  for (const auto& unit : file.scenario.units) checkFatigueRule(unit);
  for (const auto& release : file.scenario.releases) writeReleaseFromRow(release);

  const std::string saved = writeBack(file);
  const ScenarioFile again = scenario::parseScenario(saved);
  checkRoundTrip(file, again, lines.size());
  // Compared with the first save and not with the input, whose bare line feeds or overlong lines
  // the first save changes.
  FUZZ_CHECK(writeBack(again) == saved, "a saved file saves again to the same bytes");
  return 0;
}
