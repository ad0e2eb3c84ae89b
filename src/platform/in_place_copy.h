#pragma once
// A file with several hard links is rewritten in place, which no rename can
// make atomic. Its old bytes are first kept beside it as "NAME.saving", on
// disk; the copy is removed once the new bytes are on disk too. A save cut
// off on the way leaves the old bytes whole in the file or in the copy, or
// the new bytes whole in the file. No save writes over a copy left so, nor
// removes it: the user compares it with the file, then restores or removes it.

#include "platform/file_error.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// "NAME.saving" beside `file`; a NAME too long for the whole to fit in 255
// bytes is cut at a UTF-8 character boundary and ends in '~' and a hash of
// the whole name.
std::filesystem::path inPlaceCopyOf(const std::filesystem::path& file);

// The copy a cut-off save of `file` left, when there is one: a regular file
// at the copy's name beside the file that `file` names, links followed as a
// save follows them.
std::optional<std::filesystem::path> leftoverInPlaceCopy(const std::filesystem::path& file);

// Refuses a save of `target` because `copy`, its kept copy's name, holds
// something of `kind` that is no copy: "cannot write '<target>': ...".
[[noreturn]] void throwCopyNameTaken(const std::filesystem::path& target, const std::filesystem::path& copy,
                                     FileKind kind);

// Writes the bytes of the copy a cut-off save of `file` left back into the
// file in place (so every hard link of it sees them), syncs it, then removes
// the copy; under the lock of a save (`waiting` as for SaveLock). Throws
// FileError when there is no copy, or the copy is no regular file.
void restoreKeptCopy(const std::filesystem::path& file, const std::function<void()>& waiting = {});

}  // namespace platform
