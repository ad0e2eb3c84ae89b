#include "scenario/scenario_io.h"

#include "platform/line_reader.h"
#include "scenario/record_reader.h"

#include <string_view>

namespace scenario {

namespace {

// Lines with one line of look-ahead: the line that ends a section is the
// first line the next section examines.
class SectionLines {
public:
  explicit SectionLines(std::string bytes) : reader_(std::move(bytes)) { advance(); }
  bool more() const { return hasLine_; }
  std::string_view current() const { return line_; }
  bool startsWith(std::string_view code) const { return hasLine_ && line_.substr(0, code.size()) == code; }
  void advance() {
    hasLine_ = reader_.next(line_);
    if (hasLine_) ++number_;
  }
  std::int32_t number() const { return number_; }
  // The reader holds the whole file, so the line stays valid after the advance.
  std::string_view take() {
    std::string_view line = line_;
    advance();
    return line;
  }

private:
  platform::LineReader reader_;
  std::string_view line_;
  bool hasLine_ = false;
  std::int32_t number_ = 0;  // of the current line, from 1
};


constexpr std::size_t headerLineCount = 13;

}  // namespace

ScenarioFile parseScenario(std::string bytes) {
  ScenarioFile result;
  Scenario& s = result.scenario;
  auto& [header, pass2, pass3, pass4] = result.workingLines;
  SectionLines lines(std::move(bytes));

  // Header lines and the two file names are kept whole: they are not
  // interpreted, and cutting them would lose text on every save.
  for (std::size_t n = 1; n <= headerLineCount && lines.more(); ++n) {
    if (n == 2) s.title = std::string(lines.current());
    header.push_back(lines.take());
  }
  if (lines.more()) {
    s.oobFileName = std::string(lines.take());
    ++s.nameLinesRead;
  }
  s.oobPath = s.oobFileName;
  if (lines.more()) {
    s.pdtFileName = std::string(lines.take());
    ++s.nameLinesRead;
  }

  while (lines.startsWith("1")) {
    s.units.addUnitLine(lines.current(), lines.number());
    ++s.onMapUnitCount;
    lines.advance();
  }
  s.firstGroupMember = s.units.size();

  while (lines.startsWith("2")) {
    ReinfGroup group = parseGroupLine(lines.current());
    group.fileLine = lines.number();
    lines.advance();
    group.firstMember = s.units.size();
    s.units.startGroup(lines.number());
    // Exactly memberCount lines follow, whatever they hold; a file that ends
    // early keeps the members that are there.
    for (std::int32_t m = 0; m < group.memberCount && lines.more(); ++m) {
      s.units.addMemberLine(lines.current());
      ++group.membersRead;
      lines.advance();
    }
    s.groups.push_back(group);
    ++s.groupCount;
  }

  while (lines.startsWith("3")) {
    s.releases.addLine(lines.current(), lines.number());
    lines.advance();
  }
  while (lines.more() && !lines.startsWith("14")) pass2.push_back(lines.take());
  while (lines.startsWith("14")) {
    s.airChanges.push_back(parseAirChangeLine(lines.current()));
    s.airChanges.back().fileLine = lines.number();
    lines.advance();
  }
  while (lines.more() && !lines.startsWith("18")) pass3.push_back(lines.take());
  while (lines.startsWith("18")) {
    s.aiOrders.push_back(parseAiOrderLine(lines.current()));
    s.aiOrders.back().fileLine = lines.number();
    s.aiOrdersPresent = true;
    lines.advance();
  }
  while (lines.more()) pass4.push_back(lines.take());
  return result;
}

ScenarioFile readScenarioFile(const std::filesystem::path& file) {
  return parseScenario(platform::readFileBytes(file, "scenario file"));
}

}  // namespace scenario
