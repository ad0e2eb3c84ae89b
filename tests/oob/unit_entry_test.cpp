#include "oob/unit_entry.h"

#include <gtest/gtest.h>

using oob::oobFileBytes;
using oob::updateOobText;

namespace {

TEST(UnitEntry, TheKeyIsTheIdWithABlankOnEachSide) {
  std::string text =
      "U.1 112 a b 10 x, T\n"
      "U.2 12a a b 10 y, T\n"
      "HQ 12 Corps\n"
      "U.3 12 a b 10 Old Name, Old Type\n";
  // The first blank-delimited 12 is the corps header: the name is looked for from there.
  auto change = updateOobText(text, "12", " Old Name", "Old Type", " New Name", "New Type");
  EXPECT_TRUE(change.keyFound);
  EXPECT_TRUE(change.nameReplaced);
  EXPECT_TRUE(change.typeReplaced);
  EXPECT_EQ(text.substr(text.find("U.3")), "U.3 12 a b 10 New Name, New Type\n");
  EXPECT_EQ(text.substr(0, 20), "U.1 112 a b 10 x, T\n");
}

TEST(UnitEntry, SearchRangesRunFromTheFindToTwiceItPlus100) {
  // Key at p = 0: the name must end before position 100.
  std::string far = " ID " + std::string(100, 'x') + " Name, Type\n";
  auto change = updateOobText(far, "ID", " Name", "Type", " New", "T2");
  EXPECT_TRUE(change.keyFound);
  EXPECT_FALSE(change.nameReplaced);
  EXPECT_FALSE(change.typeReplaced);  // no name, no anchor for the type
  EXPECT_EQ(far, " ID " + std::string(100, 'x') + " Name, Type\n");

  std::string near = " ID Name, Type\n";
  EXPECT_TRUE(updateOobText(near, "ID", " Name", "Type", "Joined", "T2").nameReplaced);
  EXPECT_EQ(near, " IDJoined, T2\n");  // a new name without its blank joins the token before it
}

TEST(UnitEntry, NothingChangesWhereNothingIsFound) {
  const std::string original = "U.1 A1 a b 10 Name, Type\n";
  struct Case {
    const char *id, *oldName, *oldType;
  } cases[] = {{"ZZ", " Name", "Type"}, {"A1", "", "Type"}, {"A1", " Other", "Type"}};
  for (const auto& c : cases) {
    std::string text = original;
    updateOobText(text, c.id, c.oldName, c.oldType, " New", "New");
    EXPECT_EQ(text, original) << c.id << "|" << c.oldName;
  }
  std::string text = original;
  auto change = updateOobText(text, "A1", " Name", "", " New", "Inserted");
  EXPECT_TRUE(change.nameReplaced);
  EXPECT_FALSE(change.typeReplaced);  // an empty type matches nothing: nothing is inserted
  EXPECT_EQ(text, "U.1 A1 a b 10 New, Type\n");
}

TEST(UnitEntry, SavedBytesEndEveryLineWithCrLfAndKeepOtherCarriageReturns) {
  EXPECT_EQ(oobFileBytes("a\nb\r\n\n"), "a\r\nb\r\r\n\r\n");
  EXPECT_EQ(oobFileBytes(""), "");
}

}  // namespace
