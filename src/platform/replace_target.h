#pragma once
// What a save would replace, looked at before anything is written, so that a
// refused save leaves no trace.

#include "platform/atomic_file.h"

#include <filesystem>

namespace platform {

struct ReplaceTarget {
  std::filesystem::path finalPath;  // the file actually replaced (links followed with Links::Follow)
  bool writeInPlace = false;        // it has other hard links, which must see the saved bytes too
};

// Throws WriteProtectedError or FileError "cannot write '<target>': ...". A
// file to be written in place is refused too when the name of its kept copy
// holds something a rename cannot replace (a folder, say).
ReplaceTarget inspectReplaceTarget(const std::filesystem::path& target, StagedFile::Links links);

// The file that `target` finally names, symbolic links followed; throws
// FileError on a loop of links.
std::filesystem::path followLinks(const std::filesystem::path& target);

}  // namespace platform
