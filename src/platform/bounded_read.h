#pragma once
// Reading a file whole without trusting what is at the path: only a regular
// file is opened, nothing that could block (a FIFO without a writer) or never
// end (a device), and never more than a stated number of bytes.

#include "platform/file_stamp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// Throws FileError "cannot open <what> '<path>': ..." for a missing file, one
// that is not regular, or one larger than `maxSize`; "cannot read ..." when it
// grows past `maxSize` while being read.
FileRead readRegularFile(const std::filesystem::path& path, std::string_view what, std::uint64_t maxSize);

// The same checks and errors as readFileBytes(), the bytes handed to `take`
// a block of at most 64 KiB at a time instead of held whole (a backup copy).
void readFileInBlocks(const std::filesystem::path& path, std::string_view what,
                      const std::function<void(std::string_view)>& take);

}  // namespace platform
