#pragma once
// What the copy a cut-off save kept holds against the file as it is on disk,
// for the user who must choose between them.

#include "window_state/editor.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace app {

// The differences from `copy` (the file as it was before the save that was
// cut off) to `file` (as it is now), one line each as scenario-tool diff
// prints them, at most `maxLines` of them and then how many more; both read
// with the game folder and the order of battle of `options`.
std::string keptCopyComparison(const window_state::EditorOptions& options, const std::filesystem::path& file,
                               const std::filesystem::path& copy, std::size_t maxLines = 200);

}  // namespace app
