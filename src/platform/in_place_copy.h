#pragma once
// A file with several hard links is rewritten in place, which no rename can
// make atomic. Its old bytes are first kept beside it as "NAME.saving", on
// disk; the copy is removed once the new bytes are on disk too. A save cut
// off on the way leaves the old bytes whole in the file or in the copy, or
// the new bytes whole in the file.

#include <filesystem>
#include <optional>

namespace platform {

// "NAME.saving" beside `file`; a NAME too long for the whole to fit in 255
// bytes is cut at a UTF-8 character boundary.
std::filesystem::path inPlaceCopyOf(const std::filesystem::path& file);

// The copy a cut-off save of `file` left, when there is one: a regular file
// at the copy's name beside the file that `file` names, links followed as a
// save follows them.
std::optional<std::filesystem::path> leftoverInPlaceCopy(const std::filesystem::path& file);

}  // namespace platform
