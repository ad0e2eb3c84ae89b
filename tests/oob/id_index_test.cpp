#include "oob/id_index.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sized for far fewer IDs than it gets, the index grows and keeps every
// position it was given; what was never added, or no record can hold, is not found.
TEST(IdIndex, GrowsPastItsSizeAndKeepsEveryPosition) {
  oob::IdIndex index(2);
  auto idOf = [](int i) { return "U" + std::to_string(i); };
  for (int i = 0; i < 5000; ++i) {
    oob::IdPositions* entry = index.entry(idOf(i));
    ASSERT_NE(entry, nullptr);
    entry->unit = static_cast<std::uint32_t>(i);
    entry->release = static_cast<std::uint32_t>(2 * i);
  }
  for (int i = 0; i < 5000; ++i) {
    const oob::IdPositions* found = index.find(idOf(i));
    ASSERT_NE(found, nullptr) << idOf(i);
    EXPECT_EQ(found->unit, static_cast<std::uint32_t>(i));
    EXPECT_EQ(found->release, static_cast<std::uint32_t>(2 * i));
    EXPECT_EQ(found->aiOrder, oob::noRecord);
  }
  EXPECT_EQ(index.entry("U7")->unit, 7u);  // an ID added again is the same entry
  for (const char* absent : {"U5000", "u1", "", "TOOLONG"}) EXPECT_EQ(index.find(absent), nullptr) << absent;
  EXPECT_EQ(index.entry(""), nullptr);
  EXPECT_EQ(index.entry("TOOLONG"), nullptr);
}

}  // namespace
