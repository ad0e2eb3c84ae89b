#pragma once
// What the order-of-battle pass hands to others while it reads: the printable
// order of battle, the on-map units table, the chain-of-command label and the
// hidden line count. Every request has a default that ignores it.

#include "scenario/bounded_text.h"
#include "scenario/scenario_records.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

// One open formation of the pass. Entry 0 is the base.
struct Formation {
  // At most 23 characters (the base's 24 blanks aside); empty or blank-led
  // for the base and empty lines. Held inline: a file opens thousands.
  scenario::BoundedText<24> name;
  bool listed = false;  // its header has been written to the printable order of battle
  // The nearest formation around this one whose name is not blank (0: none).
  // Walks outward skip blank formations in one step, so a file of thousands
  // of empty lines cannot make each unit cost a walk over all of them.
  std::size_t outerNamed = 0;

  bool isBlank() const { return name.empty() || name.view().front() == ' '; }
};

// The innermost open formation whose name is not blank (0: none).
inline std::size_t innermostNamed(const std::vector<Formation>& open) {
  std::size_t top = open.size() - 1;
  return top == 0 ? 0 : open[top].isBlank() ? open[top].outerNamed : top;
}

class OobSink {
public:
  virtual ~OobSink() = default;

  // Before each matched unit: list the open formations not yet listed.
  // `open` runs from the base (index 0) to the innermost formation.
  virtual void listOpenFormations(std::vector<Formation>& open) { (void)open; }
  // A matched unit whose strength is above 0; `group` is a member's group.
  virtual void writeUnitLine(const scenario::UnitRecord& unit, const scenario::ReinfGroup* group, int depth) {
    (void)unit, (void)group, (void)depth;
  }
  // Open mode, Sort by OOB: an on-map unit (its index in Scenario::units)
  // named by the line just read.
  virtual void addOnMapRow(std::size_t index, const scenario::UnitRecord& unit) { (void)index, (void)unit; }
  // The chain-of-command label now shows this text.
  virtual void showChainOfCommand(std::string_view chain) { (void)chain; }
  // A line of the file (numbered from 1) names a unit of the scenario.
  virtual void lineNamesUnit(std::string_view unitId, std::size_t fileLine) { (void)unitId, (void)fileLine; }
  // Open mode, after the pass: the lines read after the two skipped ones.
  virtual void linesRead(std::size_t count) { (void)count; }
  // Every thousand lines or so: `done` of the file's `total` bytes read, for
  // a window to show how far a long open has come.
  virtual void readSoFar(std::size_t done, std::size_t total) { (void)done, (void)total; }
};

}  // namespace oob
