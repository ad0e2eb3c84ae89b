#pragma once
// How far an open has come, for a window to show while the user waits: the
// step under way ("reading the order of battle") and the part of the whole
// open done, in percent. The open reports only when the percent or the step
// changes, so a caller is called a few hundred times at most; the percents
// never go down, and the last report is 100.

#include <cstddef>
#include <functional>
#include <string_view>

namespace window_state {

using OpenProgress = std::function<void(std::string_view step, int percent)>;

class ProgressSteps {
public:
  // `report` may be empty: nothing is reported.
  explicit ProgressSteps(const OpenProgress& report) : report_(report) {}

  // `done` of `total` through a step that takes the open from `from` to `to` percent.
  void at(std::string_view step, int from, int to, std::size_t done = 0, std::size_t total = 1);
  void finished(std::string_view step) { at(step, 100, 100); }

private:
  const OpenProgress& report_;
  std::string_view step_;
  int percent_ = -1;
};

}  // namespace window_state
