// What a designer does after the open, each beside what it cannot cost less
// than, at every scale: an edit or a click must cost the same at five times
// the scenario, a paste the same per cell, and a search, a rename or a
// rebuild no more than a few plain passes over what it reads or writes.
// bench/run prints the ratios and their targets.

#include "bench/data_benchmark.h"
#include "platform/atomic_file.h"
#include "tables/data_form.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::editorOptions;
using window_state::GridId;
using tables::DataFormCol;

// An editor with the data set open, sorted by the order of battle.
struct Opened {
  window_state::Editor ed;
  explicit Opened(const bench::GeneratedData& data) : ed(editorOptions(data)) {
    ed.OpenScenario(data.scenarioFile, window_state::SortMethod::SortOOB);
  }
  const tables::TableView& units() const { return ed.grid(GridId::DataForm); }
  int lastRow() const { return units().rowCount() - 1; }
};

// Each of these takes microseconds: a thousand of them make one iteration.
constexpr int repeats = 1000;

// A typed cell in the middle of the table, taken back and done again (a thousand times).
IRONVALE_DATA_BENCHMARK(CellEditUndoRedo) {
  Opened o(data);
  const int row = o.lastRow() / 2;
  const std::string before(o.units().cell(DataFormCol::strength, row));
  const std::string typed = before == "7" ? "8" : "7";
  for (auto _ : state) {
    for (int k = 0; k < repeats; ++k) {
      if (!o.ed.editCell(GridId::DataForm, DataFormCol::strength, row, typed)) state.SkipWithError("edit refused");
      o.ed.undo();
      o.ed.redo();
      o.ed.undo();
    }
  }
}

// A value typed into a cell as the window sees it: the edit, then what the
// window redraws, the title's modified mark included; taken back and shown
// again (a thousand times). Neither may cost a pass over the scenario.
IRONVALE_DATA_BENCHMARK(TypedCellWithTitle) {
  Opened o(data);
  const int row = o.lastRow() / 2;
  const std::string before(o.units().cell(DataFormCol::strength, row));
  const std::string typed = before == "7" ? "8" : "7";
  o.ed.takeShownChanges();
  for (auto _ : state) {
    for (int k = 0; k < repeats; ++k) {
      if (!o.ed.editCell(GridId::DataForm, DataFormCol::strength, row, typed)) state.SkipWithError("edit refused");
      if (!o.ed.takeShownChanges().title || !o.ed.modified()) state.SkipWithError("the title missed the change");
      o.ed.undo();
      if (!o.ed.takeShownChanges().title || o.ed.modified()) state.SkipWithError("the title missed the undo");
    }
  }
}

// A press of the air change stepper, up and down in turn (a thousand presses).
IRONVALE_DATA_BENCHMARK(AirStepperClick) {
  Opened o(data);
  o.ed.EditorPagsChange(window_state::AirAvailTab);
  bool up = true;
  for (auto _ : state) {
    for (int k = 0; k < repeats; ++k) {
      o.ed.UpDown1Click(up ? window_state::UpDownButton::next : window_state::UpDownButton::previous);
      up = !up;
    }
  }
}

// 1,000 cells from a spreadsheet (500 rows of strength and fatigue) and their undo.
IRONVALE_DATA_BENCHMARK(Paste1000CellsAndUndo) {
  Opened o(data);
  std::string text;
  for (int r = 0; r < 500; ++r) text += "50\t5\n";
  const int row = o.lastRow() / 2 - 250;
  const std::string refusal = o.ed.pasteRefusal(GridId::DataForm, DataFormCol::strength, row, text);
  if (!refusal.empty()) state.SkipWithError(refusal.c_str());
  for (auto _ : state) {
    o.ed.pasteCells(GridId::DataForm, DataFormCol::strength, row, text);
    o.ed.undo();
  }
}

// The last row's unit renamed to a name no other row holds.
constexpr std::string_view lastRowName = "Last Row Only";
void renameLastRow(Opened& o) {
  o.ed.moveCurrentCell(GridId::DataForm, DataFormCol::strength, o.lastRow());
  o.ed.boxTyped(window_state::BoxId::UnitNameEdit, std::string(lastRowName));
  o.ed.SaveUnitClick();
}

// Find Next from the first row to the last row's unit name.
IRONVALE_DATA_BENCHMARK(FindNextToLastRow) {
  Opened o(data);
  renameLastRow(o);
  for (auto _ : state) {
    state.PauseTiming();
    o.ed.EditorPagsChange(window_state::UnitEditorTab);  // the search starts again at the first row
    state.ResumeTiming();
    o.ed.FindDialog1Find(lastRowName);
  }
  if (o.ed.searchRow() < o.lastRow()) state.SkipWithError("the last row was not reached");
}

// Its baseline: a plain substring scan over the texts of the columns Find searches.
IRONVALE_DATA_BENCHMARK(ScanNameColumn) {
  Opened o(data);
  renameLastRow(o);
  for (auto _ : state) {
    int found = 0;
    for (int row = 1; row <= o.lastRow() && found == 0; ++row)
      for (int col : {DataFormCol::commandChain, DataFormCol::unitName})
        if (o.units().cell(col, row).view().find(lastRowName) != std::string_view::npos) found = row;
    benchmark::DoNotOptimize(found);
  }
}

// One Update OOB (a renamed unit in the middle of the table) and one Save OOB.
IRONVALE_DATA_BENCHMARK(UpdateAndSaveOob) {
  Opened o(data);
  const int row = o.lastRow() / 2;
  const std::filesystem::path target = data.folder / "renamed.oob";
  bool second = false;
  for (auto _ : state) {
    o.ed.moveCurrentCell(GridId::DataForm, DataFormCol::strength, row);
    o.ed.boxTyped(window_state::BoxId::UnitNameEdit, second ? "Second Name" : "First Name");
    if (!o.ed.SaveUnitClick().empty()) state.SkipWithError("Update OOB refused");
    o.ed.saveOobTextAs(target);
    second = !second;
  }
}

// Its baseline: the order-of-battle text copied and written once.
IRONVALE_DATA_BENCHMARK(CopyAndWriteOobText) {
  Opened o(data);
  const std::filesystem::path target = data.folder / "copied.oob";
  for (auto _ : state) {
    std::string copy = o.ed.oobText();
    platform::replaceFileAtomically(target, copy);
  }
}

// Replace All of a text every unit name holds (the blank between its words), then its undo outside the timing.
IRONVALE_DATA_BENCHMARK(ReplaceAllInEveryName) {
  Opened o(data);
  for (auto _ : state) {
    const std::string note = o.ed.ReplaceDialog1ReplaceAll(" ", "_");
    state.PauseTiming();
    if (note.rfind("Replaced in", 0) != 0) state.SkipWithError(note.c_str());
    o.ed.undo();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(o.lastRow());
}

// Its baseline: one pass over the order-of-battle text and one over the table's names.
IRONVALE_DATA_BENCHMARK(PassOverOobTextAndNames) {
  Opened o(data);
  for (auto _ : state) {
    std::string copy = o.ed.oobText();
    std::size_t blanks = 0;
    for (int row = 1; row <= o.lastRow(); ++row)
      blanks += o.units().cell(DataFormCol::unitName, row).view().find(' ') != std::string_view::npos;
    benchmark::DoNotOptimize(copy.data());
    benchmark::DoNotOptimize(blanks);
  }
}

// "OOB Detail" clicked off and on: two rebuilds of the printable text.
IRONVALE_DATA_BENCHMARK(DetailToggle) {
  Opened o(data);
  bool checked = true;
  for (auto _ : state) {
    checked = !checked;
    o.ed.DetailClick(checked);
  }
}

// Opening sorted by nation, against OpenScenario (sorted by the order of battle).
IRONVALE_DATA_BENCHMARK(OpenSortedByNation) {
  window_state::Editor ed(editorOptions(data));
  for (auto _ : state) {
    auto problems = ed.OpenScenario(data.scenarioFile, window_state::SortMethod::SortNation);
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  }
}

}  // namespace
