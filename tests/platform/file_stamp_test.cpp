// A file's stamp tells the same file from another and a changed file from an
// untouched one: what every system's stamp holds.

#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "stamps_fixture.h"
#include "support/file_facts.h"

#include <gtest/gtest.h>

using platform::currentStamp;
using platform::FileStamp;
using stamps_fixture::Stamps;
using testing_support::setModified;

namespace {

TEST_F(Stamps, AreTakenFromTheFileReadAndEqualWhileItIsUntouched) {
  platform::FileRead read = platform::readFileWithStamp(file, "scenario file");
  EXPECT_EQ(read.bytes, "old contents");
  EXPECT_EQ(read.stamp.size, 12);
  EXPECT_EQ(read.stamp.modifiedSeconds, seconds);
  EXPECT_EQ(read.stamp.modifiedNanoseconds, nanoseconds);
  EXPECT_EQ(currentStamp(file), read.stamp);
  EXPECT_TRUE(currentStamp(file)->sameFile(read.stamp));
}

// Each field on its own tells a changed file: the others are put back.
TEST_F(Stamps, DifferOnceAnotherProgramChangedTheFile) {
  expectEachTold({
      {"modifiedSeconds", [](const auto& p) { setModified(p, seconds + 1, nanoseconds); }},
      {"modifiedNanoseconds",
       [](const auto& p) { setModified(p, seconds, nanoseconds + testing_support::modifiedTimeStepNanoseconds); }},
      {"sizeOnly",
       [](const auto& p) {
         std::filesystem::resize_file(p, 13);
         setModified(p, seconds, nanoseconds);
       }},
      {"replacedBySameBytes",
       [](const auto& p) {
         platform::replaceFileAtomically(p, "old contents");
         setModified(p, seconds, nanoseconds);
       },
       false},
  });
}

TEST_F(Stamps, AreNothingWhereThereIsNoFile) {
  EXPECT_EQ(currentStamp(dir / "missing.scn"), std::nullopt);
  std::filesystem::remove(file);
  EXPECT_EQ(currentStamp(file), std::nullopt);
}

}  // namespace
