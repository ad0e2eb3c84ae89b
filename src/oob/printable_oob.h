#pragma once
// The printable order of battle: styled lines, built while the order-of-battle
// pass reads the file. Formation headers are written only for formations that
// hold a matched unit, just before that unit.

#include "oob/oob_sink.h"
#include "scenario/scenario_records.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

enum class LineStyle {
  Normal,  // black
  Header,  // formation header: red, bold, 2 points larger
  Member,  // a reinforcement group member's unit line: maroon
};

struct StyledLine {
  std::string text;
  LineStyle style = LineStyle::Normal;
};

class PrintableOob : public OobSink {
public:
  // Clears the text and writes the title and the two file name lines.
  void start(std::string_view title, std::string_view oobFileName, std::string_view pdtFileName);
  void setDetail(bool detail) { detail_ = detail; }
  bool detail() const { return detail_; }

  const std::vector<StyledLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // One plain line in place of the text (the view before any scenario).
  void showText(std::string_view text) { lines_.assign(1, {std::string(text), LineStyle::Normal}); }

  void listOpenFormations(std::vector<Formation>& open) override;
  void writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) override;

  // The unit line's text, as written by writeUnitLine.
  std::string unitLineText(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) const;

private:
  std::vector<StyledLine> lines_;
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
  void addOnMapRow(scenario::UnitRecord& unit) override { next_.addOnMapRow(unit); }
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
                         scenario::Scenario& scenario, const std::vector<std::string>& nationList);

}  // namespace oob
