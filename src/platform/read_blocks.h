#pragma once
// The part of reading a file whole that each system does its own way.

#include "platform/file_stamp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// Opens and checks the file as readRegularFile() promises, then hands the
// size it says it has to `sized` and its bytes to `take` a block at a time;
// the stamp of what was read.
FileStamp readBlocks(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize,
                     const std::function<void(std::uint64_t)>& sized,
                     const std::function<void(std::string_view)>& take);

// "cannot <action> '<path>': it is larger than <size>"
[[noreturn]] void throwTooLarge(std::string_view action, const std::filesystem::path& path, std::uint64_t maxSize);

}  // namespace platform
