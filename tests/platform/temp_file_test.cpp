// Temporary files are named after the target, host and process within the
// 255-byte name limit.

#include "platform/atomic_file.h"
#include "platform/temp_file.h"
#include "support/file_facts.h"
#include "support/folder_names.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using platform::hostTag;
using platform::tempNamePrefix;
using testing::Each;
using testing::StartsWith;
using testing_support::namesIn;
using testing_support::TempDir;

namespace {

// Walks the text one character at a time: the lead byte gives the length and each byte after it
// must be of the form 10xxxxxx. A character that runs past the end makes the text invalid, which
// is how a name cut inside a character shows up. Empty text is valid.
bool validUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The tests run from the highest lead byte down, so 0xE2 gives 3 and 0xF0 gives 4. A byte from
    // 0x80 to 0xBF cannot begin a character and gives 0.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(HostTag, KeepsWhatANameMayHoldAndStaysShortButDistinct) {
  // The two names differ only in their last character, far past the cut, so unequal tags show that
  // the part after "~" depends on the whole name.
  const std::string longA = std::string(60, 'h') + "-a", longB = std::string(60, 'h') + "-b";
  struct Case {
    std::string host;
    std::string tag;
  } cases[] = {{"build-7.example.org", "build-7.example.org"},
               {"odd/host name\x1b", "odd_host_name_"},
               {"", "unknown"},
               {std::string(32, 'h'), std::string(32, 'h')}};
  for (const auto& c : cases) EXPECT_EQ(hostTag(c.host), c.tag) << c.host;
  EXPECT_EQ(hostTag(longA).size(), platform::hostTagMax);
  EXPECT_THAT(hostTag(longA), StartsWith(std::string(23, 'h') + "~"));
  EXPECT_NE(hostTag(longA), hostTag(longB));
}

// With the longest host tag and process ID the whole name fits in 255 bytes,
// cut where a character begins; a short name is kept whole.
TEST(TempNames, FitTheNameLimitCutAtACharacterBoundary) {
  const std::string host(platform::hostTagMax, 'h');
  const std::string names[] = {"a.scn", std::string(255, 'n'), repeated("\xc3\xa9", 127), repeated("\xe2\x82\xac", 85),
                               std::string(1, 'x') + repeated("\xf0\x9f\x97\xba", 63)};
  EXPECT_EQ(tempNamePrefix("a.scn", "host"), ".a.scn.tmp-host-");
  for (const auto& name : names) {
    SCOPED_TRACE(name.size());
    const std::string prefix = tempNamePrefix(name, host);
    // 2147483647 is the longest process ID in digits; with the dash and six random characters it
    // adds 17 bytes to the prefix.
    const std::string longest = prefix + "2147483647-XXXXXX";
    EXPECT_LE(longest.size(), 255u);
    // Takes off the leading dot and the ".tmp-host-" ending, leaving the part of the target's name
    // that was kept.
    const std::string kept = prefix.substr(1, prefix.size() - 1 - (".tmp-" + host + "-").size());
    EXPECT_THAT(name, StartsWith(kept));
    EXPECT_TRUE(validUtf8(kept));
    const std::size_t room = 255 - (longest.size() - kept.size());
    if (name.size() <= room) {
      EXPECT_EQ(kept, name);
    } else {
      // A character has at most four bytes, so a cut at a boundary gives up at most three bytes of
      // the room.
      EXPECT_GT(kept.size() + 4, room);  // cut no further than a character needs
    }
  }
}

TEST(TempNames, AStagedFileIsNamedAfterItsTargetHostAndProcess) {
  TempDir dir;
  const std::string name = std::string(250, 'n') + ".scn";
  // Kept in scope while the folder is listed, so the file's real name can be read from disk.
  platform::StagedFile staged(dir / name);
  const std::vector<std::string> names = namesIn(dir.path());
  ASSERT_EQ(names.size(), 1u);
  const std::string prefix = tempNamePrefix(name, platform::thisHostTag());
  EXPECT_LE(names[0].size(), 255u);
  ASSERT_THAT(names[0], StartsWith(prefix + std::to_string(testing_support::thisProcessId()) + "-"));
  // The 7 is the dash after the process ID and six random characters.
  EXPECT_EQ(names[0].size(), prefix.size() + std::to_string(testing_support::thisProcessId()).size() + 7);
}

}  // namespace
