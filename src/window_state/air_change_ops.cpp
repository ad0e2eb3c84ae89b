// Going straight to an air availability change: by its number, or to the
// first or last one the stepper reaches.

#include "window_state/editor.h"

#include "window_state/air_boxes.h"

#include <charconv>

namespace window_state {

namespace {

std::string numberRange(std::size_t changes) { return "the changes run from 1 to " + std::to_string(changes); }

}  // namespace

std::string Editor::goToAirChange(std::size_t change) {
  const std::size_t changes = scenario().airChanges.size();
  if (changes == 0) return "The scenario has no air availability change";
  if (change >= changes) return "There is no change " + std::to_string(change + 1) + ": " + numberRange(changes);
  // The stepper's rule: a change that lists no unit stops it, and every change from there on.
  if (const std::size_t reachable = reachableAirChanges(scenario()); change >= reachable)
    return "Change " + std::to_string(change + 1) + " cannot be reached: change " + std::to_string(reachable + 1) +
           " lists no unit, and the stepper stops before it";
  if (airBoxes_.currentAirChange == change) return {};
  storeBoxes();  // before the move leaves the change they show
  showAirChange(airAvailGrid_, scenario(), airBoxes_, change);
  search_.reset();  // Find goes on from the top of the change now shown
  return {};
}

std::string Editor::goToTypedAirChange(std::string_view typed) {
  const std::size_t changes = scenario().airChanges.size();
  if (changes == 0) return "The scenario has no air availability change";
  const std::size_t first = typed.find_first_not_of(' ');
  const std::size_t last = typed.find_last_not_of(' ');
  const std::string_view number =
      first == std::string_view::npos ? std::string_view{} : typed.substr(first, last - first + 1);
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || end != number.data() + number.size() ||
      (error != std::errc{} && error != std::errc::result_out_of_range))
    return "Type a change number: " + numberRange(changes);
  if (error == std::errc::result_out_of_range || value == 0 || value > changes)
    return "There is no change " + std::string(number) + ": " + numberRange(changes);
  return goToAirChange(value - 1);
}

std::string Editor::goToLastAirChange() {
  const std::size_t reachable = reachableAirChanges(scenario());
  return goToAirChange(reachable == 0 ? 0 : reachable - 1);
}

}  // namespace window_state
