#pragma once
// Eight hex digits of a hash of some bytes: what a name cut to fit a limit
// ends in, so that two long names that share their start still differ.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline std::string shortHash(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  static constexpr char digits[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = digits[hash & 0xF];
  return text;
}

}  // namespace platform
