// The document's operations, undone and redone: each gives back exactly the
// bytes the save writes and the order-of-battle text it found, says what it
// changed, and a refused one leaves no step behind.

#include "document/document.h"
#include "oob/oob_fixture.h"
#include "oob/oob_pass.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using document::BoxId;
using document::ChangeSet;
using document::Document;
using document::FieldId;
using testing::HasSubstr;
using testing::Not;

// Both the order-of-battle pass and the document's text get this same list. Its order, Italy
// first, differs from the order of battle, where Germany comes first.
const std::vector<std::string> nations{"Italy", "Germany"};

// Two units on the map, a group of one, a release and two AI orders of GE1,
// and two air changes, the second with a single unit left.
std::string tinyScenario(std::string_view firstUnitX = "10") {
  std::string file;
  for (int n = 1; n <= 13; ++n) file += (n == 2 ? std::string("Tiny Test") : "h" + std::to_string(n)) + "\r\n";
  file += "tiny.oob\r\ntiny.pdt\r\n";
  file += "1 " + std::string(firstUnitX) + " 20 GE1 5 6 90 0 r\r\n";
  file +=
      "1 11 21 IT1 0 0 50 12 r\r\n"
      "2 1944 6 5 7 50 3 0 0 30 40 1\r\n"
      "    GE2 1 2 30 0 r\r\n"
      "3 1944 6 1 7 -30 GE1\r\n"
      "14 2 GEA ITA 1944 6 1 6 1\r\n"
      "14 1 GEA 1944 7 1 15 2\r\n"
      "18 GE1 5 5\r\n"
      "18 IT1 7 7\r\n";
  return file;
}

// Only GE1's name varies. The IDs match those in tinyScenario, so each record there finds its name
// and type here.
std::string tinyOob(std::string_view firstName = "1st Panzer Rgt") {
  using oob_fixture::entry;
  return oob_fixture::oobFile({"Germany HQ GEH 7th Army", "Begin", entry("GE1", "100", firstName, "Armor"),
                               entry("GE2", "40", "2nd Grenadier Rgt", "Infantry"),
                               entry("GEA", "10", "1st Fighter Sq", "Fighter"), "End", "Italy HQ ITH Italian Army",
                               "Begin", entry("IT1", "60", "Bersaglieri Rgt", "Infantry"),
                               entry("ITA", "8", "Stormo Caccia", "Fighter"), "End"});
}

// On-map units take rows in order-of-battle order, as the units table gives them.
struct RowSink : oob::OobSink {
  // Keeps a reference, so the scenario must outlive the sink.
  explicit RowSink(scenario::Scenario& s) : scenario(s) {}
  scenario::Scenario& scenario;
  // Rows count from 1 while unit indexes count from 0: GE1, index 0, takes row 1 and IT1, index 1,
  // takes row 2.
  int next = 1;
  void addOnMapRow(std::size_t unit, const scenario::UnitRecord&) override { scenario.units.setRow(unit, next++); }
};

// Opened as the editor opens a scenario: the pass names the records and the
// tables give every record a row.
void openTiny(Document& doc, std::string scenarioBytes = tinyScenario()) {
  doc.open(scenario::parseScenario(std::move(scenarioBytes)), "x.scn", std::nullopt);
  scenario::Scenario& s = doc.recordsToComplete();
  // The pass and the document's text below are fed the same bytes, so the names in the records
  // agree with the lines that later renames look up.
  const std::string oobBytes = tinyOob();
  RowSink rows(s);
  oob::ReadOrderOfBattle(oobBytes, s, nations, {}, rows);
  // Holds AI order indexes in row order. Rows are given in file order here, so it is simply 0, 1,
  // and an unedited save writes the orders where they were.
  std::vector<std::uint32_t> orderRows;
  for (std::size_t i = 0; i < s.releases.size(); ++i) s.releases.setRow(i, static_cast<std::int32_t>(i + 1));
  for (std::size_t i = 0; i < s.aiOrders.size(); ++i) {
    s.aiOrders[i].row = static_cast<std::int32_t>(i + 1);
    orderRows.push_back(static_cast<std::uint32_t>(i));
  }
  doc.setOob(document::OobText(oobBytes, std::nullopt, std::nullopt), nations);
  doc.setAiOrderSaveOrder(std::move(orderRows));
}

// What a step may change: the saved bytes, the order-of-battle text, and the
// unit names every table shows (which the scenario's bytes do not hold).
struct Snapshot {
  // Kept apart because a rename changes the last two and leaves the scenario bytes alone.
  // Comparing only the bytes would miss a record left with an old name.
  std::string scenario, oob, names;
  bool operator==(const Snapshot&) const = default;
};

// Copies everything into strings, so a snapshot taken before a step stays as it was while the
// document changes.
Snapshot snapshot(const Document& doc) {
  const scenario::Scenario& s = doc.scenario();
  std::string names;
  // The separators keep neighbouring names apart, so text moving from one record to the next
  // cannot give an equal string.
  for (const auto& unit : s.units) names += unit.unitName.str() + "/" + unit.unitType.str() + ";";
  for (const auto& release : s.releases) names += release.unitName.str() + ";";
  for (const auto& order : s.aiOrders) names += order.unitName.str() + ";";
  return {doc.scenarioBytes(), doc.oobText(), names};
}

// CRs shown, so a failure tells a lost CR from a lost line.
std::ostream& operator<<(std::ostream& out, const Snapshot& shot) {
  std::string scenario;
  for (char c : shot.scenario) {
    if (c == '\r') scenario += "\\r";
    else
      scenario += c;
  }
  return out << "\n" << scenario << "--- oob\n" << shot.oob << "--- names\n" << shot.names;
}

// Indexed by the integer value of FieldId, so the order must match that enum. A value inserted
// there without one here would mislabel the fields after it.
constexpr const char* fieldNames[] = {"unitStrength",  "unitFatigue",      "unitX",       "unitY",
                                      "releaseDay",    "releaseMonth",     "releaseYear", "releaseTime",
                                      "releaseChance", "releaseAllOnSpot", "aiOrderX",    "aiOrderY"};
// Indexed by BoxId in the same way, with the same need to keep the order.
constexpr const char* boxNames[] = {"ChanceEdit",   "ProtectEdit", "XEdit",       "YEdit",        "AirDayEdit",
                                    "AirMonthEdit", "AirYearEdit", "AirTimeEdit", "UnitNameEdit", "UnitTypeLookup"};

// A change set in one line, so a table can spell out what it expects.
std::string describe(const ChangeSet& changes) {
  std::ostringstream out;
  for (const auto& place : changes.fields)
    out << fieldNames[static_cast<int>(place.field)] << '#' << place.record << ' ';
  for (const auto& box : changes.boxes)
    out << boxNames[static_cast<int>(box.box)] << '#' << box.record << ' ' << box.before << "->" << box.after << ' ';
  for (const auto& mark : changes.airMarks)
    out << "air " << mark.change << '/' << mark.member << (mark.deleted ? " deleted " : " kept ");
  // The unit index is optional, so a change of names that points at no single unit reads
  // "names@none".
  if (changes.names) out << "names@" << (changes.renamedUnit ? std::to_string(*changes.renamedUnit) : "none") << ' ';
  if (changes.oobText) out << "oobText ";
  if (changes.oobChoice) out << "oobChoice ";
  if (changes.pdtName) out << "pdtName ";
  std::string text = out.str();
  // Each part ends in a blank, and the last one is dropped. The check comes first because pop_back
  // on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

// Update OOB for `edits`, each of which the order of battle takes.
ChangeSet updateOob(Document& doc, const std::vector<Document::UnitEntryEdit>& edits) {
  std::vector<std::string> refusals;
  ChangeSet changes = doc.changeUnitEntries(edits, refusals);
  // There is one refusal text per edit, and an empty one means the edit was taken. A refused edit
  // fails the test here with its reason, instead of later as a puzzling difference in text.
  for (const std::string& refusal : refusals) EXPECT_EQ(refusal, "");
  return changes;
}

class DocumentTest : public testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so no edits or history carry over between
  // tests.
  void SetUp() override { openTiny(doc); }
  Snapshot now() const { return snapshot(doc); }
  Document doc;
};

struct StepCase {
  const char* name;
  std::function<ChangeSet(Document&)> make;
  // Must be missing before the operation and present after it, so it has to be text that only the
  // new value produces.
  std::string shows;   // in the saved bytes or the order-of-battle text once made
  std::string made;    // the operation's change set, and redo's
  std::string undone;  // undo's
  // The two modified flags are expected after the operation and again after redo; both must be
  // false after undo. The map flag is expected of all three change sets.
  bool scenarioModified, oobModified, movesMap;
};

TEST_F(DocumentTest, EveryKindOfStepUndoesAndRedoesExactly) {
  // Differs from the opened text in GE1's name, so the snapshot notices an undo that brings back
  // the file name but not the text.
  const std::string otherOob = tinyOob("Panzer Lehr");
  const StepCase cases[] = {
      {"typing a unit's X", [](Document& d) { return d.typeField(FieldId::unitX, 0, "15"); }, "1 15 20 GE1", "unitX#0",
       "unitX#0", true, false, true},
      {"typing a strength", [](Document& d) { return d.typeField(FieldId::unitStrength, 1, "45"); }, "IT1 0 0 45 12",
       "unitStrength#1", "unitStrength#1", true, false, false},
      {"a paste, leaving out the value already held",
       [](Document& d) {
         // The fatigue of unit 1 is already 12, so that edit drops out, and the change set lists
         // the other two in the order given.
         return d.setFields({{FieldId::aiOrderY, 1, "", "9"},
                             {FieldId::unitFatigue, 1, "", "12"},
                             {FieldId::releaseChance, 0, "", "40"}});
       },
       "18 IT1 7 9", "aiOrderY#1 releaseChance#0", "aiOrderY#1 releaseChance#0", true, false, true},
      {"a paste setting one field twice",
       [](Document& d) {
         // Both edits stay in the step, 20 to 25 and then 25 to 26. Undo has to run them
         // backwards: taken in forward order it would set 20 and then 25, and leave 25.
         return d.setFields({{FieldId::unitY, 0, "", "25"}, {FieldId::unitY, 0, "", "26"}});
       },
       "1 10 26 GE1", "unitY#0 unitY#0", "unitY#0 unitY#0", true, false, true},
      {"a group's X and chance, the chance already held",
       [](Document& d) {
         // The group already has chance 50, so only X appears. Undo's change set is the same box
         // with before and after swapped.
         return d.storeBoxValues({{BoxId::XEdit, 0, 0, 35}, {BoxId::ChanceEdit, 0, 0, 50}});
       },
       "2 1944 6 5 7 50 3 0 0 35 40 1", "XEdit#0 30->35", "XEdit#0 35->30", true, false, true},
      {"an air change's day",
       [](Document& d) {
         return d.storeBoxValues({{BoxId::AirDayEdit, 0, 0, 9}});
       },
       "14 2 GEA ITA 1944 6 9 6 1", "AirDayEdit#0 1->9", "AirDayEdit#0 9->1", true, false, false},
      {"an air member marked deleted", [](Document& d) { return d.markAirMember(0, 1, true); }, "14 1 GEA 1944 6 1 6 1",
       "air 0/1 deleted", "air 0/1 kept", true, false, false},
      {"a rename",
       [](Document& d) {
         // A rename alters only the order-of-battle text, since the scenario refers to units by
         // ID. So the scenario stays unmodified while the other file does not.
         return updateOob(d, {{1, "Fanti Rgt", "Infantry"}});
       },
       " Fanti Rgt, Infantry\n", "names@1 oobText", "names@1 oobText", false, true, true},
      {"two renames, the first line growing",
       [](Document& d) {
         // GE1's name grows from 14 to 24 characters, which shifts the later IT1 line. Undo and
         // redo must still find both lines at their right places. The change set points at unit 0
         // although two units were renamed.
         return updateOob(d, {{0, "1st Panzer Regiment Lehr", "Tank"}, {1, "Fanti", "Foot"}});
       },
       " Fanti, Foot\n", "names@0 oobText", "names@0 oobText", false, true, true},
      {"another order of battle chosen",
       [&](Document& d) { return d.chooseOob("other.oob", document::OobText(otherOob, std::nullopt, std::nullopt)); },
       "\r\nother.oob\r\ntiny.pdt\r\n", "oobChoice", "oobChoice", true, false, false},
      {"another unit type file chosen", [](Document& d) { return d.choosePdt("other.pdt"); },
       "\r\ntiny.oob\r\nother.pdt\r\n", "pdtName", "pdtName", true, false, false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopening clears the previous case's edits and history, so the checks on canUndo below see
    // this case's step alone.
    openTiny(doc);
    const Snapshot opened = now();
    // If the text were already there, finding it after the operation would prove nothing.
    ASSERT_THAT(opened.scenario + opened.oob, Not(HasSubstr(c.shows)));

    const ChangeSet made = c.make(doc);
    const Snapshot after = now();
    EXPECT_THAT(after.scenario + after.oob, HasSubstr(c.shows));
    EXPECT_EQ(describe(made), c.made);
    EXPECT_EQ(made.movesMap(), c.movesMap);
    EXPECT_EQ(doc.scenarioModified(), c.scenarioModified);
    EXPECT_EQ(doc.oobModified(), c.oobModified);

    const std::optional<ChangeSet> undone = doc.undo();
    // Ends the test when there was nothing to undo, so the dereferences below never touch an empty
    // optional.
    ASSERT_TRUE(undone);
    EXPECT_EQ(now(), opened);
    EXPECT_EQ(describe(*undone), c.undone);
    EXPECT_EQ(undone->movesMap(), c.movesMap);
    EXPECT_FALSE(doc.scenarioModified());
    EXPECT_FALSE(doc.oobModified());
    // One undo must use up the whole history, which shows that the operation, however many edits
    // it held, was recorded as a single step.
    EXPECT_FALSE(doc.canUndo());

    const std::optional<ChangeSet> redone = doc.redo();
    ASSERT_TRUE(redone);
    EXPECT_EQ(now(), after);
    // Redo must report the same places as the operation did, so views can refresh from either in
    // the same way.
    EXPECT_EQ(describe(*redone), c.made);
    EXPECT_EQ(doc.scenarioModified(), c.scenarioModified);
    EXPECT_EQ(doc.oobModified(), c.oobModified);
    EXPECT_FALSE(doc.canRedo());
  }
}

TEST_F(DocumentTest, ARefusedOperationChangesNothingAndLeavesNoStep) {
  struct Case {
    const char* name;
    std::function<ChangeSet(Document&)> attempt;
  } cases[] = {
      {"the last unit of an air change marked deleted", [](Document& d) { return d.markAirMember(1, 0, true); }},
      {"an unmarked air member unmarked", [](Document& d) { return d.markAirMember(0, 0, false); }},
      {"box values the records hold",
       [](Document& d) {
         // The group's X is 30 and the second air change's time is 15 in the scenario, so neither
         // value is new.
         return d.storeBoxValues({{BoxId::XEdit, 0, 0, 30}, {BoxId::AirTimeEdit, 1, 0, 15}});
       }},
      {"a box of a group that is not there",
       [](Document& d) {
         // The scenario has one group, index 0, so index 5 must be turned down without touching
         // any record.
         return d.storeBoxValues({{BoxId::XEdit, 5, 0, 1}});
       }},
      {"the text a field holds typed", [](Document& d) { return d.typeField(FieldId::unitX, 0, "10"); }},
      {"a paste of the values held",
       [](Document& d) {
         // The file line holds -30, but the chance field holds 30, so the comparison is made with
         // the field's text and not the file's number.
         return d.setFields({{FieldId::releaseChance, 0, "", "30"}});
       }},
      {"a name with a comma",
       [](Document& d) {
         std::vector<std::string> refusals;
         // In the text a comma separates the name from the type, so one inside the name would move
         // that boundary.
         ChangeSet changes = d.changeUnitEntries({{0, "Panzer, Lehr", "Armor"}}, refusals);
         EXPECT_THAT(refusals, testing::ElementsAre("A unit name cannot hold a comma"));
         return changes;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openTiny(doc);
    const Snapshot opened = now();
    // Read after opening, so the comparison covers the attempt alone.
    const std::uint64_t count = doc.changeCount();
    EXPECT_EQ(describe(c.attempt(doc)), "");
    EXPECT_EQ(now(), opened);
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.scenarioModified());
    EXPECT_FALSE(doc.oobModified());
    EXPECT_EQ(doc.changeCount(), count);  // nothing for the views to draw again
  }
}

TEST_F(DocumentTest, KeystrokesIntoOneFieldAreOneStep) {
  const Snapshot opened = now();
  // The strength goes from 90 to 7 to 77, and undo must return to 90, not to the 7 in between.
  doc.typeField(FieldId::unitStrength, 0, "7");
  doc.typeField(FieldId::unitStrength, 0, "77");
  const Snapshot typed = now();
  EXPECT_THAT(typed.scenario, HasSubstr("1 10 20 GE1 5 6 77 0 r"));

  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(now(), opened);
  EXPECT_FALSE(doc.canUndo());
  ASSERT_TRUE(doc.redo());
  EXPECT_EQ(now(), typed);

  // A redo, the cell left, or another field typed into starts a step of its own.
  doc.typeField(FieldId::unitStrength, 0, "775");
  doc.endTyping();
  doc.typeField(FieldId::unitStrength, 0, "7750");
  doc.typeField(FieldId::unitFatigue, 0, "3");
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(doc.field(FieldId::unitStrength, 0), "7750");
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(doc.field(FieldId::unitStrength, 0), "775");
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(now(), typed);
}

TEST_F(DocumentTest, CancelledTypingLeavesNoStepAndNoRedo) {
  const Snapshot opened = now();
  doc.setFields({{FieldId::unitX, 0, "", "15"}});
  const Snapshot pasted = now();

  doc.typeField(FieldId::unitStrength, 0, "7");
  doc.typeField(FieldId::unitStrength, 0, "77");
  // Puts back the 90 held before the first keystroke, not the 7 before the last one, and reports
  // the field so its cell can be drawn again.
  EXPECT_EQ(describe(doc.cancelTyping(FieldId::unitStrength, 0)), "unitStrength#0");
  EXPECT_EQ(now(), pasted);
  EXPECT_EQ(doc.field(FieldId::unitStrength, 0), "90");
  // A cancel differs from an undo here: the abandoned text cannot be brought back.
  EXPECT_FALSE(doc.canRedo());
  EXPECT_EQ(describe(doc.cancelTyping(FieldId::unitStrength, 0)), "");  // no typing open now

  // Only the paste is left to take back.
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(now(), opened);
  EXPECT_FALSE(doc.canUndo());

  // Cancelling a field other than the one typed into takes nothing back.
  doc.typeField(FieldId::unitStrength, 0, "7");
  EXPECT_EQ(describe(doc.cancelTyping(FieldId::unitFatigue, 0)), "");
  EXPECT_EQ(doc.field(FieldId::unitStrength, 0), "7");
  EXPECT_TRUE(doc.canUndo());
}

TEST_F(DocumentTest, ARenameReachesEveryRecordOfTheUnitAndItsUndoPutsTheOldNameBack) {
  const scenario::Scenario& s = doc.scenario();
  // Reads the records afresh at each call, so the same lambda serves before the rename, after it
  // and after the undo.
  const auto namesOfGe1 = [&] {
    return std::vector<std::string>{s.units[0].unitName.str(), s.units[0].unitType.str(), s.releases[0].unitName.str(),
                                    s.aiOrders[0].unitName.str()};
  };
  // The blank in front belongs to the stored name, while the type has none.
  ASSERT_EQ(namesOfGe1(), (std::vector<std::string>{" 1st Panzer Rgt", "Armor", " 1st Panzer Rgt", " 1st Panzer Rgt"}));

  std::vector<std::string> refusals;
  // Two blanks before and one after, to show that the name is tidied before it is stored.
  doc.changeUnitEntries({{0, "  Panzer Lehr ", "Tank"}}, refusals);
  EXPECT_THAT(refusals, testing::ElementsAre(""));
  // One blank before the name, none after: as the order of battle reads it back.
  EXPECT_EQ(namesOfGe1(), (std::vector<std::string>{" Panzer Lehr", "Tank", " Panzer Lehr", " Panzer Lehr"}));
  EXPECT_THAT(doc.oobText(), HasSubstr(" 19 Panzer Lehr, Tank\n"));
  // The second order belongs to IT1, so a rename of GE1 must pass it by.
  EXPECT_EQ(s.aiOrders[1].unitName.view(), " Bersaglieri Rgt");

  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(namesOfGe1(), (std::vector<std::string>{" 1st Panzer Rgt", "Armor", " 1st Panzer Rgt", " 1st Panzer Rgt"}));
  // The document keeps its text in the form joinedLines gives, so the file bytes go through it
  // before they are compared.
  EXPECT_EQ(doc.oobText(), document::joinedLines(tinyOob()));
}

// Two edits of one unit in one step: the text takes one of the names, every
// record shows that same name, and the other edit says it was not made.
TEST_F(DocumentTest, TwoEditsOfOneUnitLeaveTheRecordsShowingTheNameTheTextHolds) {
  std::vector<std::string> refusals;
  doc.changeUnitEntries({{0, "Alpha", "Armor"}, {0, "Beta", "Armor"}}, refusals);
  ASSERT_EQ(refusals.size(), 2u);
  EXPECT_EQ(refusals[0], "");
  EXPECT_THAT(refusals[1], HasSubstr("an earlier change of it came first"));
  const bool textHoldsAlpha = doc.oobText().find(" Alpha, Armor\n") != std::string::npos;
  const bool textHoldsBeta = doc.oobText().find(" Beta, Armor\n") != std::string::npos;
  // Exactly one of the two names may be in the text. The test accepts either and then holds the
  // records to that one.
  ASSERT_NE(textHoldsAlpha, textHoldsBeta);
  const std::string_view held = textHoldsAlpha ? " Alpha" : " Beta";
  EXPECT_EQ(doc.scenario().units[0].unitName.view(), held);
  EXPECT_EQ(doc.scenario().aiOrders[0].unitName.view(), held);
}

// Update OOB with the name and type the unit has changes nothing: like
// typing the text a field holds, it is no step to undo.
TEST_F(DocumentTest, UpdateWithTheNamesHeldIsNoStep) {
  const Snapshot opened = now();
  std::vector<std::string> refusals;
  // The name is given without its leading blank, though the record holds " 1st Panzer Rgt", so the
  // two have to be compared in their tidied form. The empty refusal shows the edit was accepted
  // and merely changed nothing.
  const ChangeSet changes = doc.changeUnitEntries({{0, "1st Panzer Rgt", "Armor"}}, refusals);
  EXPECT_THAT(refusals, testing::ElementsAre(""));
  EXPECT_EQ(now(), opened);
  EXPECT_FALSE(doc.canUndo());
  EXPECT_EQ(describe(changes), "");
}

TEST_F(DocumentTest, OpeningAnotherScenarioDropsTheEditsAndTheHistory) {
  // Leaves edits of several kinds behind, a typed field, a box and two chosen files, so that each
  // has something to carry over if opening fails to clear it.
  doc.typeField(FieldId::unitX, 0, "99");
  doc.endTyping();
  doc.storeBoxValues({{BoxId::XEdit, 0, 0, 35}});
  doc.chooseOob("other.oob", document::OobText(tinyOob("Panzer Lehr"), std::nullopt, std::nullopt));
  doc.choosePdt("other.pdt");
  doc.undo();  // a step left to redo as well
  ASSERT_TRUE(doc.canUndo());
  ASSERT_TRUE(doc.canRedo());

  // Another X for the first unit tells the newly opened scenario from the old one, whose X was 10
  // and then typed as 99.
  const std::string other = tinyScenario("44");
  openTiny(doc, other);
  EXPECT_FALSE(doc.canUndo());
  EXPECT_FALSE(doc.canRedo());
  // With no history, undo and redo give an empty optional instead of failing.
  EXPECT_FALSE(doc.undo());
  EXPECT_FALSE(doc.redo());
  EXPECT_FALSE(doc.scenarioModified());
  EXPECT_FALSE(doc.oobModified());
  EXPECT_FALSE(doc.oobChosen());
  EXPECT_EQ(doc.field(FieldId::unitX, 0), "44");
  // With no edits made, the save gives back the opened bytes exactly, so nothing of the earlier
  // scenario is left in them.
  EXPECT_EQ(doc.scenarioBytes(), other);
}

}  // namespace
