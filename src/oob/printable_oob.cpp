#include "oob/printable_oob.h"

#include "oob/oob_pass.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include "platform/line_reader.h"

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

// Writes a line's parts into room reserved for it in the text.
class LineWriter {
public:
  explicit LineWriter(char* at) : begin_(at), at_(at) {}
  void blanks(std::size_t count) {
    std::memset(at_, ' ', count);
    at_ += count;
  }
  LineWriter& operator<<(std::string_view text) {
    if (!text.empty()) std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
    return *this;
  }
  LineWriter& operator<<(char c) {
    *at_++ = c;
    return *this;
  }
  LineWriter& operator<<(std::int32_t value) {
    at_ = std::to_chars(at_, at_ + maxNumberLength, value).ptr;  // eleven characters hold every 32-bit value
    return *this;
  }
  std::size_t written() const { return static_cast<std::size_t>(at_ - begin_); }

  static constexpr std::size_t maxNumberLength = 11;

private:
  char* begin_;
  char* at_;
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
    std::string_view name = open[*level].name.view();
    std::size_t indent = indentWidth(*level - 1);
    lines_.appendLine(" ", LineStyle::Normal);
    LineWriter line(lines_.appendLine(indent + name.size(), LineStyle::Header));
    line.blanks(indent);
    line << name;
  }
  for (std::size_t i = 0; i < newlyListed_.size(); ++i) lines_.appendLine(0, LineStyle::Normal);
}

void PrintableOob::writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) {
  constexpr std::size_t number = LineWriter::maxNumberLength;
  std::size_t indent = indentWidth(static_cast<std::size_t>(depth > 0 ? depth : 0));
  // Room for the longest line of either kind; what is left unused is given back.
  std::size_t room = indent + unit.unitName.size() + 6 + 3 * number + 12 + 12 + unit.xCoord.size() + 2 +
                     unit.yCoord.size() + 9 + 5 * number + 20 + 1;
  LineWriter line(lines_.appendLine(room, group ? LineStyle::Member : LineStyle::Normal));
  line.blanks(indent);
  line << unit.unitName.view();
  if (detail_) line << ", Str " << unit.strength << '/' << unit.origStrength << ", Fatigue: " << unit.fatigue;
  if (group == nullptr) {
    line << ", Location: " << unit.xCoord.view() << ", " << unit.yCoord.view();
  } else {
    line << ", Entry: " << group->x << ", " << group->y << ", at: ";
    if (group->hour < 10) line << '0';
    line << group->hour << "00, " << group->day << '/' << group->month << '/' << group->year;
  }
  lines_.shortenLastLine(line.written());
}

void rebuildPrintableOob(PrintableOob& text, OobSink& sink, std::string_view title, const std::filesystem::path& oobFile,
                         scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  PassOptions options;
  options.mode = PassMode::Printable;
  std::string bytes = platform::readFileBytes(oobFile, "order-of-battle file");  // before anything is cleared
  text.start(title, scenario.oobFileName, scenario.pdtFileName);
  ReadOrderOfBattle(std::string_view(bytes), scenario, nationList, options, sink);
}

}  // namespace oob
