#include "oob/printable_oob.h"

#include "oob/oob_pass.h"

#include <algorithm>
#include <charconv>
#include "platform/line_reader.h"

namespace oob {

void PrintableOob::start(std::string_view title, std::string_view oobFileName, std::string_view pdtFileName) {
  lines_.clear();
  lines_.push_back({std::string(title), LineStyle::Normal});
  lines_.push_back({"OOB File: " + std::string(oobFileName), LineStyle::Normal});
  lines_.push_back({"PDT File: " + std::string(pdtFileName), LineStyle::Normal});
}

namespace {

// Two blanks a level, up to a depth no real order of battle reaches: a file
// nesting thousands of formations must not make the text grow with the
// square of its length.
constexpr std::size_t deepestIndentedLevel = 64;

std::string indentation(std::size_t levels) { return std::string(2 * std::min(levels, deepestIndentedLevel), ' '); }

}  // namespace

// Every new header goes in at the same line, so the formations come out
// outermost first, each after a one-blank line, followed by as many empty
// lines as headers were written. Blank formations are passed over, and each
// header keeps the indentation of its own level.
void PrintableOob::listOpenFormations(std::vector<Formation>& open) {
  // Innermost first as the walk finds them; written outermost first in one
  // block, so a deep nesting costs no repeated insertion in the middle.
  std::vector<StyledLine> block;
  std::size_t listed = 0;
  for (std::size_t level = innermostNamed(open); level != 0 && !open[level].listed; level = open[level].outerNamed) {
    Formation& formation = open[level];
    block.push_back({indentation(level - 1) + formation.name, LineStyle::Header});
    block.push_back({" ", LineStyle::Normal});
    formation.listed = true;
    ++listed;
  }
  lines_.insert(lines_.end(), std::make_move_iterator(block.rbegin()), std::make_move_iterator(block.rend()));
  lines_.resize(lines_.size() + listed, {"", LineStyle::Normal});
}

namespace {

void appendNumber(std::string& text, std::int32_t value) {
  char digits[12];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  (void)ec;  // twelve characters hold every 32-bit value
  text.append(digits, end);
}

}  // namespace

std::string PrintableOob::unitLineText(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group,
                                       int depth) const {
  std::string text = indentation(static_cast<std::size_t>(depth > 0 ? depth : 0));
  text.reserve(128);
  text += unit.unitName.view();
  if (detail_) {
    text += ", Str ";
    appendNumber(text, unit.strength);
    text += '/';
    appendNumber(text, unit.origStrength);
    text += ", Fatigue: ";
    appendNumber(text, unit.fatigue);
  }
  if (group == nullptr) {
    text += ", Location: ";
    text += unit.xCoord.view();
    text += ", ";
    text += unit.yCoord.view();
  } else {
    text += ", Entry: ";
    appendNumber(text, group->x);
    text += ", ";
    appendNumber(text, group->y);
    text += ", at: ";
    if (group->hour < 10) text += '0';
    appendNumber(text, group->hour);
    text += "00, ";
    appendNumber(text, group->day);
    text += '/';
    appendNumber(text, group->month);
    text += '/';
    appendNumber(text, group->year);
  }
  return text;
}

void PrintableOob::writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) {
  lines_.push_back({unitLineText(unit, group, depth), group ? LineStyle::Member : LineStyle::Normal});
}

void rebuildPrintableOob(PrintableOob& text, OobSink& sink, std::string_view title, const std::filesystem::path& oobFile,
                         scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  PassOptions options;
  options.mode = PassMode::Printable;
  std::string bytes = platform::readFileBytes(oobFile, "order-of-battle file");  // before anything is cleared
  text.start(title, scenario.oobFileName, scenario.pdtFileName);
  ReadOrderOfBattle(std::move(bytes), scenario, nationList, options, sink);
}

}  // namespace oob
