#pragma once
// A file with a known modification time, stamped as it is read, and the
// changes another program may make to it, each of which the stamp must tell.

#include "platform/file_stamp.h"
#include "support/file_facts.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace stamps_fixture {

struct Change {
  const char* name;
  std::function<void(const std::filesystem::path&)> apply;
  bool sameFile = true;  // the file itself stays; only a new one put in its place differs
};

// Modification times are set outright, so no case depends on the clock
// ticking between two writes.
class Stamps : public testing::Test {
protected:
  static constexpr std::int64_t seconds = 1000000000, nanoseconds = 500;

  void SetUp() override {
    testing_support::writeBytes(file, "old contents");
    testing_support::setModified(file, seconds, nanoseconds);
  }

  // Each change on its own, made to the file as SetUp left it, tells a
  // changed file; only a file put in its place is another file.
  void expectEachTold(const std::vector<Change>& changes) {
    for (const auto& change : changes) {
      SCOPED_TRACE(change.name);
      SetUp();
      platform::FileStamp before = platform::readFileWithStamp(file, "scenario file").stamp;
      change.apply(file);
      ASSERT_TRUE(platform::currentStamp(file).has_value());
      EXPECT_NE(*platform::currentStamp(file), before);
      EXPECT_EQ(platform::currentStamp(file)->sameFile(before), change.sameFile);
    }
  }

  testing_support::TempDir dir;
  std::filesystem::path file = dir / "a.scn";
};

}  // namespace stamps_fixture
