// Benchmarks over one large generated data set. Every measured operation is
// compared with a baseline that does only the file work it cannot avoid
// (reading the lines, writing the bytes), as a ratio of times taken in the
// same run: a ratio holds up on a busy machine where absolute times do not.
//
// Adding a benchmark over the same data is one function:
//
//   IRONVALE_DATA_BENCHMARK(OpenScenario) {
//     for (auto _ : state) { ... data.scenarioFile ... }
//   }
//
// `data` is the generated set (paths and counts), made once per process and
// scale before the first timed iteration. The scales measured come from the
// environment variable IRONVALE_BENCH_SCALES ("1,5"); the default is 1.

#include "bench/scenario_generator.h"
#include "editor/editor.h"
#include "oob/id_index.h"
#include "oob/oob_line.h"
#include "oob/oob_pass.h"
#include "oob/printable_oob.h"
#include "scenario/nation_list.h"
#include "scenario/scenario_io.h"
#include "platform/atomic_file.h"
#include "platform/line_reader.h"
#include "platform/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The generated sets, one folder per scale under one temporary folder that
// is removed when the process ends.
class DataSets {
public:

  const bench::GeneratedData& at(int scale) {
    auto found = sets_.find(scale);
    if (found == sets_.end()) {
      std::filesystem::path folder = root_.path() / ("scale-" + std::to_string(scale));
      found = sets_.emplace(scale, bench::generateScenario(folder, bench::GeneratorSizes{}.scale(scale))).first;
    }
    return found->second;
  }

private:
  platform::TempFolder root_{"ironvale-bench"};
  std::map<int, bench::GeneratedData> sets_;
};

DataSets& dataSets() {
  static DataSets sets;
  return sets;
}

std::vector<int> scales() {
  std::vector<int> result;
  if (const char* text = std::getenv("IRONVALE_BENCH_SCALES")) {
    std::string_view rest = text;
    while (!rest.empty()) {
      std::string item(rest.substr(0, rest.find(',')));
      rest.remove_prefix(std::min(rest.size(), item.size() + 1));
      long value = std::strtol(item.c_str(), nullptr, 10);
      if (value >= 1 && value <= 100) result.push_back(static_cast<int>(value));
    }
  }
  if (result.empty()) result.push_back(1);
  return result;
}

using DataBenchmark = void (*)(benchmark::State&, const bench::GeneratedData&);

// Wall time, not CPU time: saving waits for the disk, and so must its baseline.
bool registerDataBenchmark(const char* name, DataBenchmark run) {
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
    run(state, dataSets().at(static_cast<int>(state.range(0))));
  });
  b->ArgName("scale")->Unit(benchmark::kMillisecond)->UseRealTime();
  for (int scale : scales()) b->Arg(scale);
  return true;
}

#define IRONVALE_DATA_BENCHMARK(name)                                                 \
  void name(benchmark::State& state, const bench::GeneratedData& data);               \
  [[maybe_unused]] const bool name##Registered = registerDataBenchmark(#name, name);  \
  void name(benchmark::State& state, const bench::GeneratedData& data)

void setFileCounters(benchmark::State& state, std::uintmax_t bytes, std::size_t lines) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
  state.counters["lines"] = static_cast<double>(lines);
}

// Every line of `file` through the project's line reader, the file read included.
void readLines(benchmark::State& state, const std::filesystem::path& file, std::string_view what) {
  std::size_t lines = 0;
  for (auto _ : state) {
    platform::LineReader reader = platform::LineReader::open(file, what);
    std::string_view line;
    lines = 0;
    while (reader.next(line)) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    }
  }
  setFileCounters(state, std::filesystem::file_size(file), lines);
}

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
    if (oob::IdPositions* entry = index.entry(records.units[i].unitId); entry && entry->unit == oob::noRecord)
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
  void addOnMapRow(scenario::UnitRecord&) override { ++rows; }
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

editor::EditorOptions editorOptions(const bench::GeneratedData& data) {
  editor::EditorOptions options;
  options.currentFolder = data.folder;
  options.installFolder = data.folder;
  return options;
}

IRONVALE_DATA_BENCHMARK(OpenScenario) {
  editor::Editor ed(editorOptions(data));
  for (auto _ : state) {
    auto problems = ed.OpenScenario(data.scenarioFile, editor::SortMethod::SortOOB);
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  }
  setFileCounters(state, data.counts.scenarioBytes + std::filesystem::file_size(data.oobFile),
                  data.counts.scenarioLines + data.counts.oobLines);
  state.counters["rows"] = static_cast<double>(ed.grid(editor::GridId::DataForm).rowCount() - 1);
}

IRONVALE_DATA_BENCHMARK(SaveScenario) {
  editor::Editor ed(editorOptions(data));
  ed.OpenScenario(data.scenarioFile, editor::SortMethod::SortOOB);
  const std::filesystem::path target = data.folder / "saved.scn";
  for (auto _ : state) ed.SaveScenario(target, false);
  setFileCounters(state, std::filesystem::file_size(target), data.counts.scenarioLines);
}

}  // namespace
