#pragma once
// Temporary files beside the file they are to replace, named after it, this
// host and this process: ".NAME.tmp-HOST-PID-XXXXXX". A save that was cut off
// leaves one behind; the next save of the same file removes it once the
// process that made it is known to be gone.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t hostTagMax = 32;

// A host name as it stands in a temporary name: only letters, digits, '.',
// '_' and '-', at most hostTagMax bytes. A longer name is cut and ends in
// '~' and a hash of the whole, so two long names that share a start differ.
std::string hostTag(std::string_view hostName);

// "." + NAME + ".tmp-" + HOST + "-": how every temporary name of a file NAME
// made on HOST begins. NAME is cut at a UTF-8 character boundary so that the
// whole name, with the longest process ID, stays within 255 bytes.
std::string tempNamePrefix(std::string_view name, std::string_view hostTag);

// This host's tag, as temporary names made by this process carry it.
std::string thisHostTag();

// The process ID that "PID-XXXXXX", the rest of a temporary name after its
// prefix, carries as this program writes it; 0 for any other text.
std::uint32_t processIdOfRest(std::string_view rest);

// Removes the temporary files of `file` made on this host by a process that
// no longer runs. Leaves alone another host's, a running process's, a link,
// and any name that only looks like one. Best effort.
void removeStaleTempFiles(const std::filesystem::path& file);

}  // namespace platform
