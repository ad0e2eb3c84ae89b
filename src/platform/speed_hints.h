#pragma once
// The few places where the program asks the processor for more than plain
// C++ gives: a cache hint, and sixteen bytes compared at once. Each has a
// plain fallback that gives the same answers; the fast forms stay only where
// the benchmarks show they pay.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// What one request brings: asking for each of a large record's lines takes this step.
inline constexpr std::size_t cacheLineLength = 64;

// Starts loading the cache line holding `address`, for writing or reading.
// Only a hint: no answer of the program depends on it.
inline void prefetch(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address, 1);
#else
  (void)address;
#endif
}

// How many bytes foldedEquals16 compares.
inline constexpr std::size_t foldedBlockLength = 16;

// Bit k set where bytes[k], its ASCII letters folded to lower case, equals
// `folded`, for k below 16. Reads exactly 16 bytes. The plain form is the
// fallback, and the measure the fast one is tested against.
inline std::uint32_t foldedEquals16Plain(const char* bytes, char folded) {
  std::uint32_t mask = 0;
  for (std::size_t k = 0; k < foldedBlockLength; ++k) {
    const char c = bytes[k];
    const char lowered = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lowered == folded) mask |= std::uint32_t{1} << k;
  }
  return mask;
}

inline std::uint32_t foldedEquals16(const char* bytes, char folded) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  // 'A'..'Z' moved to the bottom of the signed range: one signed compare finds them.
  const __m128i shifted = _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(128 - 'A')));
  const __m128i upper = _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 26)));
  const __m128i lowered = _mm_or_si128(block, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(lowered, _mm_set1_epi8(folded))));
#else
  return foldedEquals16Plain(bytes, folded);
#endif
}

}  // namespace platform
