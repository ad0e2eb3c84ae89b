#include "oob/printable_oob.h"

#include "oob/oob_pass.h"

#include <charconv>
#include "platform/line_reader.h"

namespace oob {

void PrintableOob::start(std::string_view title, std::string_view oobFileName, std::string_view pdtFileName) {
  lines_.clear();
  lines_.push_back({std::string(title), LineStyle::Normal});
  lines_.push_back({"OOB File: " + std::string(oobFileName), LineStyle::Normal});
  lines_.push_back({"PDT File: " + std::string(pdtFileName), LineStyle::Normal});
}

// Every new header goes in at the same line, so the formations come out
// outermost first, each after a one-blank line, followed by as many empty
// lines as headers were written. Blank formations are passed over, and each
// header keeps the indentation of its own level.
void PrintableOob::listOpenFormations(std::vector<Formation>& open) {
  auto at = static_cast<std::ptrdiff_t>(lines_.size());
  for (std::size_t level = open.size(); level-- > 1;) {
    Formation& formation = open[level];
    if (formation.listed) break;
    if (formation.isBlank()) continue;
    lines_.insert(lines_.begin() + at, {std::string(2 * (level - 1), ' ') + formation.name, LineStyle::Header});
    lines_.insert(lines_.begin() + at, {" ", LineStyle::Normal});
    formation.listed = true;
    lines_.push_back({"", LineStyle::Normal});
  }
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
  std::string text;
  text.reserve(128);
  text.append(2 * static_cast<std::size_t>(depth > 0 ? depth : 0), ' ');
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
