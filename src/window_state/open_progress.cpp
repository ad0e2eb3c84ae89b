/*
 * Turns progress within one step into a percent of the whole open, raises it to the last percent
 * reported if lower, and calls the report only when percent or step text differs.
 */
#include "window_state/open_progress.h"

#include <algorithm>

namespace window_state {

// For example, 50 of 200 in a step from 20 to 60 gives 20 + 40 * 0.25 = 30. A done beyond total
// counts as total.
void ProgressSteps::at(std::string_view step, int from, int to, std::size_t done, std::size_t total) {
  if (!report_) return;
  int percent = from;
  if (total > 0 && done > 0)
    percent += static_cast<int>(static_cast<double>(to - from) * static_cast<double>(std::min(done, total)) /
                                static_cast<double>(total));
  percent = std::clamp(std::max(percent, percent_), 0, 100);
  if (percent == percent_ && step == step_) return;
  percent_ = percent;
  step_ = step;
  report_(step, percent);
}

}  // namespace window_state
