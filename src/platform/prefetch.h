#pragma once
// A cache hint for code that knows its next scattered reads before it needs
// them: the waits for memory then overlap instead of following each other.
// Only a hint: where the compiler offers no way to give it, nothing happens,
// and no answer of the program depends on it.

#include <cstddef>

namespace platform {

// What one request brings: asking for each of a large record's lines takes this step.
inline constexpr std::size_t cacheLineLength = 64;

// Starts loading the cache line holding `address`, for writing or reading.
inline void prefetch(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address, 1);
#else
  (void)address;
#endif
}

}  // namespace platform
