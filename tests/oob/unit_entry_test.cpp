/*
 * Checks the editing of one unit's name and type inside the text of an order-of-battle file. An
 * edit finds the line that names the unit, replaces only the name and type there, and reports
 * either the change or a refusal worded for the user. The same rules are reached by several
 * routes: a single update, a check that only asks for the refusal, a prebuilt index from ID to
 * line, and a batch of requests. The tests hold these routes to the same answers, and a refused
 * edit must leave the text byte for byte as it was.
 */
#include "oob/unit_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

using oob::oobFileBytes;
using oob::unitEntryRefusal;
using oob::updateOobText;

namespace {

// A line may begin with one of these before its code. The case below writes "italy" in lower case,
// so the match must not depend on case.
const std::vector<std::string> nations{"Germany", "Italy"};

// Lines 1 and 2 are never read; a unit line has its name after token 19.
const std::string head = "Title\nSecond\n";
// Code, ID, a, b, 10 and fourteen zeros make the 19 tokens before the name. nameAndType must bring
// its own leading blank, or the name would run into the last zero. Everything before it takes 39
// characters plus the length of the ID when the code has three, which the length cases below rely
// on.
std::string unitLine(const std::string& id, const std::string& nameAndType, const std::string& code = "U.1") {
  return code + " " + id + " a b 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0" + nameAndType;
}

TEST(UnitEntry, ReplacesTheNameAndTypeOfTheLineTheReaderTakesTheUnitFrom) {
  struct Case {
    const char* why;
    std::string text;
    std::string id, name, type;
    std::string expected;
  } cases[] = {
      {"exactly one blank, whatever the box held", head + unitLine("V104", " Iron Hussars, Cavalry") + "\n", "V104",
       "   Iron Hussars Rgt", "Armor", head + unitLine("V104", " Iron Hussars Rgt, Armor") + "\n"},
      {"a name over 58 characters is replaced whole",
       head + unitLine("V102", " 2nd Rifle Rgt of the Thirty-Third Army Corps von Ironvale na, Infantry") + "\n",
       "V102", "2nd Rifle Rgt", "Infantry", head + unitLine("V102", " 2nd Rifle Rgt, Infantry") + "\n"},
      {"a numeric ID matches its token, not a number field of an earlier line",
       head + unitLine("7", " Seven, Armor") + "\n" + unitLine("5", " Five, Armor") + "\n", "5", "Fifth",
       "Recon", head + unitLine("7", " Seven, Armor") + "\n" + unitLine("5", " Fifth, Recon") + "\n"},
      {"a nation prefix shifts the tokens",
       head + "italy " + unitLine("IT1", " Alpini, Mountain") + "\n", "IT1", "Bersaglieri", "Infantry",
       head + "italy " + unitLine("IT1", " Bersaglieri, Infantry") + "\n"},
      {"the last line naming the unit is the one read",
       head + unitLine("A1", " First, T") + "\n" + unitLine("A1", " Second, T") + "\n", "A1", "New", "T",
       head + unitLine("A1", " First, T") + "\n" + unitLine("A1", " New, T") + "\n"},
      {"indentation and the character after the comma stay",
       head + "    " + unitLine("A1", " Old,xType") + "  \n", "A1", "New", "Armor",
       head + "    " + unitLine("A1", " New,xArmor") + "  \n"},
      {"a line without comma gets one for a new type", head + unitLine("A1", " Nameless") + "\n", "A1", "Named",
       "Armor", head + unitLine("A1", " Named, Armor") + "\n"},
      {"a formation header names a unit too", head + unitLine("HQ1", " Corps HQ, HQ", "Corps") + "\n", "HQ1",
       "Army HQ", "HQ", head + unitLine("HQ1", " Army HQ, HQ", "Corps") + "\n"},
  };
  // Each case compares the whole text, not just the edited line, so a stray change to the title
  // lines, a neighbouring unit or the trailing blanks fails too.
  for (const auto& c : cases) {
    std::string text = c.text;
    oob::UnitEntryChange change = updateOobText(text, c.id, c.name, c.type, nations);
    EXPECT_TRUE(change.changed) << c.why << ": " << change.refusal;
    EXPECT_EQ(text, c.expected) << c.why;
  }
}

TEST(UnitEntry, RefusesWhatWouldNotReadBackAndLeavesTheTextAsItWas) {
  // Each line here serves one kind of refusal. LONG is already 154 characters, over the limit of
  // 144 before any edit. SHORT ends before the name field. WIDE is 84 characters with its 30
  // blanks of indentation, and only a long new name and type push it over.
  const std::string text = head + unitLine("A1", " Name, Type") + "\n" + "Begin A2 x\n" +
                           unitLine("LONG", " Name, Type" + std::string(100, 'x')) + "\n" + "U.1 SHORT a b\n" +
                           std::string(30, ' ') + unitLine("WIDE", " Name, Type") + "\n";
  // The lengths sit on the limits: 58 and 20 characters are refused, while 57 and 19 pass their
  // own checks. For WIDE those two then give 73 + 1 + 57 + 2 + 19 = 152 characters, so the line as
  // a whole is refused. The name with a zero byte needs its explicit length, or the string would
  // end after the N.
  struct Case {
    std::string id, name, type;
    const char* refusal;
  } cases[] = {
      {"ZZ", "New", "Type", "No order-of-battle line names unit 'ZZ': nothing changed"},
      {"", "New", "Type", "No order-of-battle line names unit '': nothing changed"},
      {"A2", "New", "Type", "No order-of-battle line names unit 'A2': nothing changed"},  // a Begin line names none
      {"A1", std::string(58, 'n'), "Type", "A unit name holds at most 57 characters"},
      {"A1", "Rgt, Armor", "Type", "A unit name cannot hold a comma"},
      {"A1", "   ", "Type", "A unit name cannot be empty"},
      {"A1", "New", std::string(20, 't'), "A unit type holds at most 19 characters"},
      {"WIDE", std::string(57, 'n'), std::string(19, 't'),
       "The unit's order-of-battle line would be longer than 144 characters, which the game reads in two pieces"},
      {"LONG", "New", "Type",
       "The order-of-battle line of 'LONG' is longer than 144 characters, so it is read in pieces: nothing changed"},
      {"SHORT", "New", "Type", "The order-of-battle line of 'SHORT' has no name field: nothing changed"},
      {"A1", "New\x1b]0;x\x07", "Type", "A unit name cannot hold a control character"},
      {"A1", "Ne\rw", "Type", "A unit name cannot hold a control character"},
      {"A1", std::string("N\0ew", 4), "Type", "A unit name cannot hold a control character"},
      {"A1", "N\tew", "Type", "A unit name cannot hold a control character"},
      {"A1", "New", "Ty\x7fpe", "A unit type cannot hold a control character"},
      {"A1", "New", "Ty\bpe", "A unit type cannot hold a control character"},
  };
  for (const auto& c : cases) {
    std::string edited = text;
    oob::UnitEntryChange change = updateOobText(edited, c.id, c.name, c.type, nations);
    EXPECT_FALSE(change.changed) << c.refusal;
    EXPECT_EQ(change.refusal, c.refusal);
    // Asking for the refusal alone must give the very words the edit gives, so a caller can check
    // input before changing anything.
    EXPECT_EQ(unitEntryRefusal(text, c.id, c.name, c.type, nations), c.refusal);
    EXPECT_EQ(edited, text) << c.refusal;
    // Through the index from ID to line, the same refusal.
    oob::EntryIndex index;
    // The index describes the text it was built from. It fits edited as well only because the
    // check above found edited equal to text.
    index.build(text, nations);
    EXPECT_EQ(unitEntryRefusal(text, index, c.id, c.name, c.type), c.refusal);
    EXPECT_EQ(oob::updateOobTexts(edited, index, {{c.id, c.name, c.type}}).front().refusal, c.refusal);
    EXPECT_EQ(edited, text) << c.refusal;
  }
}

TEST(UnitEntry, UnchangedTextsAreAcceptedWithoutChangingTheText) {
  std::string text = head + unitLine("A1", " Name, Type") + "\n";
  const std::string before = text;
  oob::UnitEntryChange change = updateOobText(text, "A1", "Name", "Type", nations);
  // Here changed means the request was accepted, not that bytes differ; textChanged tells the two
  // apart. A caller that tests only changed would take this for a real edit.
  EXPECT_TRUE(change.changed);
  EXPECT_FALSE(change.textChanged);
  EXPECT_EQ(text, before);
}

// A control character the file already holds is no new one: the name or type
// left as it was goes back as it stands, and the text changes only where typed.
TEST(UnitEntry, ControlCharactersTheLineHoldsAreWrittenBackUnchanged) {
  const std::string text = head + unitLine("A1", " Bad\x1bName, Ty\x07pe") + "\n";
  struct Case {
    const char* why;
    std::string name, type, expected;
  } cases[] = {
      {"a new type beside the old name", "Bad\x1bName", "Armor", head + unitLine("A1", " Bad\x1bName, Armor") + "\n"},
      {"a new name beside the old type", "Good Name", "Ty\x07pe", head + unitLine("A1", " Good Name, Ty\x07pe") + "\n"},
      {"both as they were", "Bad\x1bName", "Ty\x07pe", text},
  };
  for (const auto& c : cases) {
    std::string edited = text;
    oob::UnitEntryChange change = updateOobText(edited, "A1", c.name, c.type, nations);
    EXPECT_TRUE(change.changed) << c.why << ": " << change.refusal;
    EXPECT_EQ(edited, c.expected) << c.why;
  }
  std::string edited = text;
  // Adding " Rgt" makes this a newly typed name, so the control character it carries over from the
  // old one is refused. Only a field left exactly as it was may keep one.
  EXPECT_EQ(updateOobText(edited, "A1", "Bad\x1bName Rgt", "Ty\x07pe", nations).refusal,
            "A unit name cannot hold a control character");
  EXPECT_EQ(edited, text);
}

TEST(UnitEntry, SavedBytesEndEveryLineWithCrLfAndKeepOtherCarriageReturns) {
  // Each line feed gains a carriage return, even where one stands before it: "b\r\n" becomes
  // "b\r\r\n", and the empty last line becomes "\r\n".
  EXPECT_EQ(oobFileBytes("a\nb\r\n\n"), "a\r\nb\r\r\n\r\n");
  EXPECT_EQ(oobFileBytes(""), "");
}

// Replace All: many changes with one look at the text give what one change
// after the other gives, and say what each line held before.
TEST(UnitEntry, ManyChangesAtOnceEqualOneAfterTheOther) {
  const std::string text = head + unitLine("A1", " Alpha Rgt, T") + "\n" + unitLine("B2", " Bravo Rgt, T") + "\n" +
                           unitLine("C3", " Charlie Rgt, T") + "\n";
  // The requests are out of file order on purpose, with one unknown ID among them. Results come
  // back in request order, so changes[1] belongs to ZZ and changes[3] to B2; these checks must
  // stay ahead of the sort.
  const std::vector<oob::UnitEntryRequest> requests{
      {"C3", "Charlie Regiment", "T"}, {"ZZ", "Nobody", "T"}, {"A1", "Alpha Regiment", "T"}, {"B2", "Bravo Rgt", "T"}};
  std::string together = text;
  std::vector<oob::UnitEntryChange> changes = oob::updateOobTexts(together, requests, nations);
  std::string oneByOne = text;
  for (const auto& request : requests) updateOobText(oneByOne, request.unitId, request.newName, request.newType, nations);
  EXPECT_EQ(together, oneByOne);
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_TRUE(changes[0].textChanged);
  EXPECT_FALSE(changes[1].changed);
  EXPECT_FALSE(changes[3].textChanged);  // it held that name already
  // The lines are changed from the last to the first: putting them back from
  // the first to the last gives the text as it was.
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.lineOffset < b.lineOffset; });
  // Each offset was taken while the lines before it still had their old length. "Alpha Regiment"
  // is 5 characters longer than "Alpha Rgt", so the offset of C3 is right again only once A1 has
  // been put back.
  for (const auto& change : changes)
    if (change.textChanged) together.replace(change.lineOffset, change.lineAfter.size(), change.lineBefore);
  EXPECT_EQ(together, text);
}

}  // namespace
