/*
 * Builds and parses the names of temporary files without touching the disk. tempNamePrefix writes
 * everything before the process ID, with a host part made by hostTag, and processIdOfRest reads
 * back what follows. Writer and reader must keep to one format, since the ID read decides whether
 * a leftover file may be deleted.
 */
#include "platform/temp_file.h"

#include "platform/short_hash.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

constexpr std::size_t nameMax = 255;
constexpr std::string_view marker = ".tmp-";
constexpr std::size_t pidDigitsMax = 10;  // a process ID of 32 bits
constexpr std::string_view randomPart = "XXXXXX";

bool tagByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

bool alphanumeric(char c) { return tagByte(c) && c != '.' && c != '_' && c != '-'; }

}  // namespace

std::uint32_t processIdOfRest(std::string_view rest) {
  std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > pidDigitsMax || rest[0] == '0') return 0;
  std::string_view random = rest.substr(dash + 1);
  if (random.size() != randomPart.size()) return 0;
  for (char c : random)
    if (!alphanumeric(c)) return 0;
  // Wide enough for ten digits: 9999999999 parses without overflow and is then refused by the
  // range test.
  long long pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || end != rest.data() + dash || pid < 1 || pid > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::uint32_t>(pid);
}

std::string hostTag(std::string_view hostName) {
  std::string tag;
  for (char c : hostName) tag += tagByte(c) ? c : '_';
  if (tag.empty()) tag = "unknown";
  if (tag.size() <= hostTagMax) return tag;
  // Nine bytes are kept for '~' and the eight hash digits: 23 + 1 + 8 = 32.
  tag.resize(hostTagMax - 9);
  return tag + '~' + shortHash(hostName);
}

std::string tempNamePrefix(std::string_view name, std::string_view hostTag) {
  // With a 32-byte tag this is 1 + 5 + 32 + 1 + 10 + 1 + 6 = 56, leaving 199 bytes for the name.
  // The tag must be short, as hostTag makes it, because the unsigned subtraction below would wrap.
  const std::size_t fixed = 1 + marker.size() + hostTag.size() + 1 + pidDigitsMax + 1 + randomPart.size();
  const std::size_t room = nameMax - fixed;
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut);
  }
  std::string prefix = ".";
  prefix += name;
  prefix += marker;
  prefix += hostTag;
  prefix += '-';
  return prefix;
}

}  // namespace platform
