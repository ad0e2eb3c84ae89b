#pragma once
// What every fuzz target shares. A failed check aborts with its message, which
// libFuzzer reports as a crash (saving the input) and the corpus replay as a
// failed test. The lines of a text file are split here on their own, without
// the project's line reader, so that the targets can account for every line.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition, what) \
  ((condition) ? (void)0 : ::fuzz::fail(#condition, what, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] inline void fail(const char* condition, std::string_view what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s: %.*s\n", file, line, condition, static_cast<int>(what.size()),
               what.data());
  std::abort();
}

inline std::string_view asBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A line ends at LF, a CR right before the LF is part of the line end, and a
// last line without a line end is still a line.
inline std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  return lines;
}

inline bool startsWith(const std::vector<std::string_view>& lines, std::size_t at, std::string_view code) {
  return at < lines.size() && lines[at].starts_with(code);
}

}  // namespace fuzz
