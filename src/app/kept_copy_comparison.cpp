/*
 * Reads the copy and the file into two separate editors, so the one behind the window is not
 * involved, and returns the differences as text, with the problems met in reading put first.
 */
#include "app/kept_copy_comparison.h"

#include "exchange/scenario_diff.h"
#include "platform/path_text.h"

#include <memory>

namespace app {

namespace {

// Opened as the window opens a scenario; a torn file may read with problems,
// and what it holds is still compared.
std::unique_ptr<window_state::Editor> opened(const window_state::EditorOptions& options,
                                             const std::filesystem::path& file, std::string& problems) {
  auto ed = std::make_unique<window_state::Editor>(options);
  // Both reads add to the same string, so each problem carries its file's name.
  for (const std::string& problem : ed->OpenScenario(file, window_state::SortMethod::SortOOB))
    problems += platform::pathToUtf8(file.filename()) + ": " + problem + "\n";
  return ed;
}

}  // namespace

std::string keptCopyComparison(const window_state::EditorOptions& options, const std::filesystem::path& file,
                               const std::filesystem::path& copy, std::size_t maxLines) {
  std::string problems;
  const auto before = opened(options, copy, problems);
  const auto now = opened(options, file, problems);
  std::string lines;
  std::size_t count = 0;
  exchange::diffScenarios(*before, *now, [&](const exchange::Difference& difference) {
    // Counting goes on past the limit so that the last line can tell the rest: 250 differences
    // with maxLines 200 give 200 entries and "... and 50 more differences".
    if (++count <= maxLines) exchange::appendDifference(lines, difference, exchange::DiffFormat::Text);
  });
  if (count == 0) return problems + "The copy and the file hold the same scenario.\n";
  std::string text = problems + "From the copy to the file:\n" + lines;
  if (count > maxLines) text += "... and " + std::to_string(count - maxLines) + " more differences\n";
  return text;
}

}  // namespace app
