#pragma once
// The printable order of battle: styled lines, built while the order-of-battle
// pass reads the file. Formation headers are written only for formations that
// hold a matched unit, just before that unit.

#include "oob/oob_sink.h"
#include "platform/index_iterator.h"
#include "scenario/scenario_records.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

enum class LineStyle {
  Normal,  // black
  Header,  // formation header: red, bold, 2 points larger
  Member,  // a reinforcement group member's unit line: maroon
};

// One line of the text, viewing the text's own storage: valid until the text
// next changes.
struct StyledLine {
  std::string_view text;
  LineStyle style = LineStyle::Normal;
};

// The lines of a text, in order. All lines share one buffer, so a text of a
// hundred thousand lines costs two allocations, not one per line.
class StyledLines {
public:
  struct Span {
    std::size_t begin = 0;
    std::uint32_t length = 0;
    LineStyle style = LineStyle::Normal;
  };

  using const_iterator = platform::IndexIterator<StyledLines, StyledLine>;

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  StyledLine operator[](std::size_t i) const {
    const Span& span = spans_[i];
    return {std::string_view(text_).substr(span.begin, span.length), span.style};
  }
  StyledLine front() const { return (*this)[0]; }
  StyledLine back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void clear() {
    text_.clear();
    spans_.clear();
  }
  void appendLine(std::string_view text, LineStyle style) {
    spans_.push_back({text_.size(), static_cast<std::uint32_t>(text.size()), style});
    text_ += text;
  }

private:
  std::string text_;
  std::vector<Span> spans_;
};
static_assert(std::forward_iterator<StyledLines::const_iterator>);

class PrintableOob : public OobSink {
public:
  // Clears the text and writes the title and the two file name lines.
  void start(std::string_view title, std::string_view oobFileName, std::string_view pdtFileName);
  void setDetail(bool detail) { detail_ = detail; }
  bool detail() const { return detail_; }

  const StyledLines& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // One plain line in place of the text (the view before any scenario).
  void showText(std::string_view text) {
    lines_.clear();
    lines_.appendLine(text, LineStyle::Normal);
  }

  void listOpenFormations(std::vector<Formation>& open) override;
  void writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) override;

private:
  StyledLines lines_;
  std::vector<std::size_t> newlyListed_;  // scratch of listOpenFormations
  std::string line_;                      // the line being put together
  bool detail_ = true;
};

// Passes one sink's requests on to another, so that the editor can add its
// own handling (table rows, labels) around the printable text.
class ForwardingSink : public OobSink {
public:
  explicit ForwardingSink(OobSink& next) : next_(next) {}
  void listOpenFormations(std::vector<Formation>& open) override { next_.listOpenFormations(open); }
  void writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) override {
    next_.writeUnitLine(unit, group, depth);
  }
  void addOnMapRow(std::size_t index, const scenario::UnitRecord& unit) override { next_.addOnMapRow(index, unit); }
  void showChainOfCommand(std::string_view chain) override { next_.showChainOfCommand(chain); }
  void lineNamesUnit(std::string_view unitId, std::size_t fileLine) override { next_.lineNamesUnit(unitId, fileLine); }
  void linesRead(std::size_t count) override { next_.linesRead(count); }

private:
  OobSink& next_;
};

// Rebuilds the text after the detail switch changed: the three first lines,
// then the pass in the printable mode over `oobFile` with `nationList` read
// anew by the caller. No record changes. `sink` receives the pass's other
// requests (the chain-of-command label) and should forward the printable ones
// to `text`. Throws platform::FileError when the file cannot be read.
void rebuildPrintableOob(PrintableOob& text, OobSink& sink, std::string_view title, const std::filesystem::path& oobFile,
                         const scenario::Scenario& scenario, const std::vector<std::string>& nationList);
// The same from the order-of-battle text as it stands in memory.
void rebuildPrintableOobFromText(PrintableOob& text, OobSink& sink, std::string_view title, std::string_view oobText,
                         const scenario::Scenario& scenario, const std::vector<std::string>& nationList);

}  // namespace oob
