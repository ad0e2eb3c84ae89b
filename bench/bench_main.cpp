// The file-level benchmarks over one large generated data set. Every measured
// operation is compared with a baseline that does only the file work it
// cannot avoid (reading the lines, writing the bytes), as a ratio of times
// taken in the same run: a ratio holds up on a busy machine where absolute
// times do not. The harness is in data_benchmark.h.

#include "bench/data_benchmark.h"
#include "oob/id_index.h"
#include "oob/oob_line.h"
#include "oob/oob_pass.h"
#include "oob/printable_oob.h"
#include "platform/atomic_file.h"
#include "platform/line_reader.h"
#include "scenario/nation_list.h"
#include "scenario/scenario_io.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::readLines;
using bench::setFileCounters;

// ---------------------------------------------------------------------------
// Baselines.

IRONVALE_DATA_BENCHMARK(ReadScenarioLines) { readLines(state, data.scenarioFile, "scenario file"); }

IRONVALE_DATA_BENCHMARK(ReadOobLines) { readLines(state, data.oobFile, "order-of-battle file"); }

// The scenario's own lines written back the way saving writes: built line by
// line with CR LF ends, then replaced atomically.
IRONVALE_DATA_BENCHMARK(WriteScenarioBytes) {
  std::vector<std::string> lines;
  platform::LineReader reader = platform::LineReader::open(data.scenarioFile, "scenario file");
  for (std::string_view line; reader.next(line);) lines.emplace_back(line);
  const std::filesystem::path target = data.folder / "written.scn";
  for (auto _ : state) {
    std::string bytes;
    for (const std::string& line : lines) platform::appendLine(bytes, line);
    platform::replaceFileAtomically(target, bytes);
  }
  setFileCounters(state, data.counts.scenarioBytes, lines.size());
}

// The least any order-of-battle pass does: every line read, its piece cut,
// its first two tokens found and its unit ID looked up once; no record
// written, no text made. What the pass costs beyond this is its real work.
IRONVALE_DATA_BENCHMARK(ScanOobLines) {
  const scenario::Scenario records = scenario::readScenarioFile(data.scenarioFile).scenario;
  oob::IdIndex index(records.units.size());
  for (std::size_t i = 0; i < records.units.size(); ++i)
    if (oob::IdPositions* entry = index.entry(records.units.unitId(i)); entry && entry->unit == oob::noRecord)
      entry->unit = static_cast<std::uint32_t>(i);
  std::size_t named = 0;
  for (auto _ : state) {
    platform::LineReader reader = platform::LineReader::open(data.oobFile, "order-of-battle file");
    named = 0;
    for (std::string_view line; reader.next(line);) {
      oob::OobLine piece(oob::trimOobPiece(line.substr(0, oob::oobPieceLength)));
      benchmark::DoNotOptimize(piece.token(1).data());
      const oob::IdPositions* found = index.find(piece.token(2));
      named += found != nullptr && found->unit != oob::noRecord;
    }
  }
  setFileCounters(state, std::filesystem::file_size(data.oobFile), data.counts.oobLines);
  state.counters["named"] = static_cast<double>(named);
}

// ---------------------------------------------------------------------------
// The order-of-battle pass as opening runs it: every record named, the
// printable text built and the on-map rows requested. Compare with ReadOobLines.

struct OpenPassSink : oob::ForwardingSink {
  using oob::ForwardingSink::ForwardingSink;
  std::size_t rows = 0;
  void addOnMapRow(std::size_t, const scenario::UnitRecord&) override { ++rows; }
};

IRONVALE_DATA_BENCHMARK(OobPass) {
  const scenario::Scenario read = scenario::readScenarioFile(data.scenarioFile).scenario;
  const std::vector<std::string> nations = scenario::ReadNationList(data.nationListFile).names;
  std::size_t rows = 0;
  scenario::Scenario records;
  oob::PrintableOob text;
  for (auto _ : state) {
    state.PauseTiming();  // a fresh copy of the records, and the last text freed, outside the timing
    records = read;
    text.clear();
    state.ResumeTiming();
    text.start(records.title, records.oobFileName, records.pdtFileName);
    OpenPassSink sink(text);
    oob::ReadOrderOfBattle(data.oobFile, records, nations, {}, sink);
    rows = sink.rows;
    benchmark::DoNotOptimize(text.lines().size());
  }
  setFileCounters(state, std::filesystem::file_size(data.oobFile), data.counts.oobLines);
  state.counters["rows"] = static_cast<double>(rows);
}

// ---------------------------------------------------------------------------
// The whole open and save as the window runs them. Compare OpenScenario with
// ReadScenarioLines + ReadOobLines, and SaveScenario with WriteScenarioBytes.

using bench::editorOptions;

IRONVALE_DATA_BENCHMARK(OpenScenario) {
  window_state::Editor ed(editorOptions(data));
  for (auto _ : state) {
    auto problems = ed.OpenScenario(data.scenarioFile, window_state::SortMethod::SortOOB);
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  }
  setFileCounters(state, data.counts.scenarioBytes + std::filesystem::file_size(data.oobFile),
                  data.counts.scenarioLines + data.counts.oobLines);
  state.counters["rows"] = static_cast<double>(ed.grid(window_state::GridId::DataForm).rowCount() - 1);
}

IRONVALE_DATA_BENCHMARK(SaveScenario) {
  window_state::Editor ed(editorOptions(data));
  ed.OpenScenario(data.scenarioFile, window_state::SortMethod::SortOOB);
  const std::filesystem::path target = data.folder / "saved.scn";
  for (auto _ : state) ed.SaveScenario(target, false);
  setFileCounters(state, std::filesystem::file_size(target), data.counts.scenarioLines);
}

}  // namespace
