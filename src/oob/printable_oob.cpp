#include "oob/printable_oob.h"

#include "oob/oob_pass.h"
#include "platform/line_reader.h"

#include <algorithm>
#include <charconv>

namespace oob {

void PrintableOob::start(std::string_view title, std::string_view oobFileName, std::string_view pdtFileName) {
  lines_.clear();
  lines_.appendLine(title, LineStyle::Normal);
  lines_.appendLine("OOB File: " + std::string(oobFileName), LineStyle::Normal);
  lines_.appendLine("PDT File: " + std::string(pdtFileName), LineStyle::Normal);
}

namespace {

// Two blanks a level, up to a depth no real order of battle reaches: a file
// nesting thousands of formations must not make the text grow with the
// square of its length.
constexpr std::size_t deepestIndentedLevel = 64;

std::size_t indentWidth(std::size_t levels) { return 2 * std::min(levels, deepestIndentedLevel); }

// Puts a line together in one reused string, so the lines of a whole text
// cost no allocation each.
class LineWriter {
public:
  LineWriter(std::string& line, std::size_t indent) : line_(line) { line_.assign(indent, ' '); }
  LineWriter& operator<<(std::string_view text) {
    line_ += text;
    return *this;
  }
  LineWriter& operator<<(char c) {
    line_ += c;
    return *this;
  }
  LineWriter& operator<<(std::int32_t value) {
    char digits[11];  // every 32-bit value
    line_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
  }

private:
  std::string& line_;
};

}  // namespace

// Every new header goes in at the same line, so the formations come out
// outermost first, each after a one-blank line, followed by as many empty
// lines as headers were written. Blank formations are passed over, and each
// header keeps the indentation of its own level.
void PrintableOob::listOpenFormations(std::vector<Formation>& open) {
  newlyListed_.clear();  // innermost first, as the walk finds them
  for (std::size_t level = innermostNamed(open); level != 0 && !open[level].listed; level = open[level].outerNamed) {
    newlyListed_.push_back(level);
    open[level].listed = true;
  }
  for (auto level = newlyListed_.rbegin(); level != newlyListed_.rend(); ++level) {
    lines_.appendLine(" ", LineStyle::Normal);
    LineWriter(line_, indentWidth(*level - 1)) << open[*level].name.view();
    lines_.appendLine(line_, LineStyle::Header);
  }
  for (std::size_t i = 0; i < newlyListed_.size(); ++i) lines_.appendLine({}, LineStyle::Normal);
}

void PrintableOob::writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) {
  LineWriter line(line_, indentWidth(static_cast<std::size_t>(depth > 0 ? depth : 0)));
  line << unit.unitName.view();
  if (detail_) line << ", Str " << unit.strength << '/' << unit.origStrength << ", Fatigue: " << unit.fatigue;
  if (group == nullptr) {
    line << ", Location: " << unit.xCoord.view() << ", " << unit.yCoord.view();
  } else {
    line << ", Entry: " << group->x << ", " << group->y << ", at: ";
    if (group->hour < 10) line << '0';
    line << group->hour << "00, " << group->day << '/' << group->month << '/' << group->year;
  }
  lines_.appendLine(line_, group ? LineStyle::Member : LineStyle::Normal);
}

void rebuildPrintableOob(PrintableOob& text, OobSink& sink, std::string_view title, const std::filesystem::path& oobFile,
                         const scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  std::string bytes = platform::readFileBytes(oobFile, "order-of-battle file");  // before anything is cleared
  rebuildPrintableOobFromText(text, sink, title, bytes, scenario, nationList);
}

void rebuildPrintableOobFromText(PrintableOob& text, OobSink& sink, std::string_view title, std::string_view oobText,
                         const scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  PassOptions options;
  options.mode = PassMode::Printable;
  text.start(title, scenario.oobFileName, scenario.pdtFileName);
  // The printable mode changes no record: the pass only reads them then.
  ReadOrderOfBattle(oobText, const_cast<scenario::Scenario&>(scenario), nationList, options, sink);
}

}  // namespace oob
