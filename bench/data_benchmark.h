#pragma once
// The harness every benchmark over the generated data set uses.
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
#include "window_state/editor.h"
#include "platform/line_reader.h"
#include "platform/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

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

inline DataSets& dataSets() {
  static DataSets sets;
  return sets;
}

inline std::vector<int> scales() {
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

using DataBenchmark = void (*)(benchmark::State&, const GeneratedData&);

// Wall time, not CPU time: saving waits for the disk, and so must its baseline.
inline bool registerDataBenchmark(const char* name, DataBenchmark run) {
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
    run(state, dataSets().at(static_cast<int>(state.range(0))));
  });
  b->ArgName("scale")->Unit(benchmark::kMillisecond)->UseRealTime();
  for (int scale : scales()) b->Arg(scale);
  return true;
}

#define IRONVALE_DATA_BENCHMARK(name)                                                 \
  void name(benchmark::State& state, const bench::GeneratedData& data);               \
  [[maybe_unused]] const bool name##Registered = bench::registerDataBenchmark(#name, name);  \
  void name(benchmark::State& state, const bench::GeneratedData& data)

inline void setFileCounters(benchmark::State& state, std::uintmax_t bytes, std::size_t lines) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
  state.counters["lines"] = static_cast<double>(lines);
}

// Every line of `file` through the project's line reader, the file read included.
inline void readLines(benchmark::State& state, const std::filesystem::path& file, std::string_view what) {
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

// An editor reading the data set's folder as its game folder.
inline window_state::EditorOptions editorOptions(const GeneratedData& data) {
  window_state::EditorOptions options;
  options.currentFolder = data.folder;
  options.installFolder = data.folder;
  return options;
}

}  // namespace bench
