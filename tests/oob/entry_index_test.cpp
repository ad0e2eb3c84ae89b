// The index from unit ID to entry line: built, it finds what a look at the
// whole text finds; kept through changes of the text, it still finds what an
// index built anew from the changed text finds.

#include "oob/entry_index.h"
#include "oob/oob_fixture.h"
#include "oob/unit_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace oob {
void PrintTo(const EntryLine& e, std::ostream* out) {
  *out << "line " << e.lineBegin << "-" << e.lineEnd << " piece " << e.pieceBegin << "-" << e.pieceEnd << " shift "
       << e.shift;
}
}  // namespace oob

namespace {

using oob::EntryIndex;
using oob::UnitEntryRequest;
using oob_fixture::entry;

const std::vector<std::string> nations{"Germany", "Italy"};

// A line read in two pieces: P1's entry fills the first 144 characters, P2's follows.
std::string twoPieceLine() {
  std::string first = entry("P1", "10", "Pieced", "T");
  first.insert(first.find(','), oob::oobPieceLength - first.size(), 'x');
  return first + entry("P2", "20", "Second Piece", "T");
}

const std::string text = "skipped one\nskipped two\n" + entry("A1", "10", "Alpha", "Armor") + "\n" +
                         entry("G1", "10", "Gamma Rgt", "Infantry", "germany") + "\n" + twoPieceLine() + "\n" +
                         entry("D1", "10", "First", "T") + "\n" + "Begin B2 x\n" + entry("B2", "10", "Bravo", "T") +
                         "\n" + entry("D1", "10", "Second", "T") + "\n" + entry("C3", "10", "Charlie", "T") + "\n" +
                         // IDs around the length a slot holds, one of them on two lines
                         entry("LONGUNIT99", "10", "Long", "T") + "\n" + entry("SEVEN77", "10", "Seven", "T") + "\n" +
                         entry("EIGHT888", "10", "Eight", "T") + "\n" + entry("LONGUNIT99", "10", "Longer", "T") + "\n" +
                         entry("LONGUNIT98", "10", "Other", "T") + "\n";

const std::vector<std::string> ids{"A1",      "G1",       "P1",         "P2",         "D1",         "B2",
                                   "C3",      "ZZ",       "",           "germany",    "U.1",        "SEVEN77",
                                   "EIGHT888", "EIGHT88", "LONGUNIT99", "LONGUNIT98", "LONGUNIT97", "SEVEN7"};

// Every ID is found where an index built anew from `now` finds it.
void expectFollows(const EntryIndex& index, const std::string& now, const std::string& why) {
  EXPECT_TRUE(index.builtFor(nations)) << why << ": the index was dropped";
  EntryIndex fresh;
  fresh.build(now, nations);
  for (const std::string& id : ids) EXPECT_EQ(index.find(id), fresh.find(id)) << why << ", ID " << id;
}

TEST(EntryIndex, FindsTheLastPieceNamingEachId) {
  EntryIndex index;
  EXPECT_FALSE(index.find("A1"));  // built for no text yet
  index.build(text, nations);
  const auto lineOf = [&](const std::string& id) {
    const auto found = index.find(id);
    return found ? text.substr(found->lineBegin, found->lineEnd - found->lineBegin) : std::string("none");
  };
  EXPECT_EQ(lineOf("D1"), entry("D1", "10", "Second", "T"));  // of two lines, the last
  EXPECT_EQ(index.find("G1")->shift, 1u);                     // after a nation
  EXPECT_EQ(lineOf("P1"), twoPieceLine());
  EXPECT_EQ(index.find("P2")->pieceBegin, text.find("U.1 P2"));
  EXPECT_EQ(lineOf("B2"), entry("B2", "10", "Bravo", "T"));  // a Begin line names no unit
  EXPECT_EQ(lineOf("LONGUNIT99"), entry("LONGUNIT99", "10", "Longer", "T"));
  EXPECT_EQ(lineOf("LONGUNIT98"), entry("LONGUNIT98", "10", "Other", "T"));
  EXPECT_EQ(lineOf("EIGHT888"), entry("EIGHT888", "10", "Eight", "T"));
  EXPECT_FALSE(index.find("LONGUNIT9"));
  EXPECT_FALSE(index.find("ZZ"));
  EXPECT_FALSE(index.find(""));
  EXPECT_FALSE(index.builtFor({"Italy"}));  // other nations read other IDs
}

// More pieces than the index sized its slots for from the lines: it grows.
TEST(EntryIndex, GrowsForLinesOfManyPieces) {
  std::string line;
  std::vector<std::string> pieceIds;
  for (int i = 0; i < 3000; ++i) {
    pieceIds.push_back(i % 2 == 0 ? "U" + std::to_string(i) : "LONGPIECE" + std::to_string(i));
    std::string piece = entry(pieceIds.back(), "1", "N", "T");
    line += piece + std::string(oob::oobPieceLength - piece.size(), ' ');
  }
  const std::string many = "one\ntwo\n" + line + "\n";
  EntryIndex index;
  index.build(many, nations);
  for (std::size_t i = 0; i < pieceIds.size(); ++i) {
    const auto found = index.find(pieceIds[i]);
    ASSERT_TRUE(found) << pieceIds[i];
    EXPECT_EQ(found->pieceBegin, 8 + i * oob::oobPieceLength) << pieceIds[i];
  }
  EXPECT_FALSE(index.find("U1"));
}

// Each step is made through the index and without it: the texts and the
// changes agree, and the index follows without being built again.
TEST(EntryIndex, FollowsUpdateOobAndReplaceAll) {
  struct Step {
    const char* why;
    std::vector<UnitEntryRequest> requests;
  } steps[] = {
      {"a rename that lengthens a line", {{"A1", "Alpha Armoured Regiment", "Armor"}}},
      {"then a rename of a later unit", {{"C3", "Charlie Company", "Recon"}}},
      {"a unit named on two lines", {{"D1", "Delta", "T"}}},
      {"the same unit again", {{"D1", "Delta Force of Ironvale", "Infantry"}}},
      {"a unit after a nation, shorter", {{"G1", "G", ""}}},
      {"a line read in pieces is refused and stays", {{"P2", "New", "T"}}},
      {"IDs too long for a slot", {{"LONGUNIT99", "Longest of all", "T"}, {"EIGHT888", "8", "T"}}},
      {"after them an ID that fits", {{"SEVEN77", "Seventy-seven", "T"}, {"LONGUNIT98", "O", "T"}}},
      {"many at once, longer and shorter",
       {{"C3", "C", "T"}, {"B2", "Bravo Battalion Reinforced", "Armor"}, {"ZZ", "Nobody", "T"}, {"A1", "A", "T"},
        {"G1", "Gamma Group", "Infantry"}, {"B2", "Bravo", "T"}}},
      {"nothing changed", {{"A1", "A", "T"}}},
  };
  std::string indexed = text;
  std::string scanned = text;
  EntryIndex index;
  index.build(indexed, nations);
  for (const Step& step : steps) {
    const auto viaIndex = oob::updateOobTexts(indexed, index, step.requests);
    const auto viaScan = oob::updateOobTexts(scanned, step.requests, nations);
    ASSERT_EQ(indexed, scanned) << step.why;
    ASSERT_EQ(viaIndex.size(), viaScan.size());
    for (std::size_t i = 0; i < viaIndex.size(); ++i) {
      EXPECT_EQ(viaIndex[i].refusal, viaScan[i].refusal) << step.why;
      EXPECT_EQ(viaIndex[i].textChanged, viaScan[i].textChanged) << step.why;
      EXPECT_EQ(viaIndex[i].lineOffset, viaScan[i].lineOffset) << step.why;
      EXPECT_EQ(viaIndex[i].lineAfter, viaScan[i].lineAfter) << step.why;
    }
    expectFollows(index, indexed, step.why);
  }
  EXPECT_NE(indexed, text);
}

// Lines put back as an undo puts them, then a rename of another unit.
TEST(EntryIndex, FollowsLinesPutBack) {
  std::string now = text;
  EntryIndex index;
  index.build(now, nations);
  const auto made = oob::updateOobTexts(now, index, {{"A1", "Alpha Armoured Regiment", "T"}, {"D1", "D", "T"}});
  // Each line's offset is its place before the changes: the lines before it moved it on since.
  ASSERT_LT(made[0].lineOffset, made[1].lineOffset);
  std::vector<oob::TextSplice> back;
  std::size_t grown = 0;
  for (const auto& change : made) {
    back.push_back({change.lineOffset + grown, change.lineAfter.size(), change.lineBefore});
    grown += change.lineAfter.size() - change.lineBefore.size();
  }
  index.follow(now, back);
  oob::spliceText(now, back);
  ASSERT_EQ(now, text);
  expectFollows(index, now, "undone");
  oob::updateOobTexts(now, index, {{"B2", "Bravo Battalion", "T"}});
  expectFollows(index, now, "renamed after the undo");
}

// A change the index cannot follow drops it rather than leave it wrong.
TEST(EntryIndex, DropsWhatItCannotFollow) {
  const std::size_t b2 = text.find(entry("B2", "10", "Bravo", "T"));
  const std::size_t b2Length = entry("B2", "10", "Bravo", "T").size();
  const std::string otherId = entry("B9", "10", "Bravo", "T");
  const std::string otherLongId = entry("LONGUNIT97", "10", "Other", "T");  // a splice views its text
  const std::string twoLines = entry("B2", "10", "Bravo", "T") + "\n" + entry("B3", "10", "B3", "T");
  const std::string pieces = twoPieceLine();
  const std::size_t pieced = text.find(pieces);
  std::string swappedPieces = pieces;
  swappedPieces.replace(swappedPieces.find("P2"), 2, "P3");
  struct Case {
    const char* why;
    oob::TextSplice splice;
  } cases[] = {
      {"the line names another unit", {b2, b2Length, otherId}},
      {"the line names another long ID",
       {text.find(entry("LONGUNIT98", "10", "Other", "T")), entry("LONGUNIT98", "10", "Other", "T").size(),
        otherLongId}},
      {"a line break comes in", {b2, b2Length, twoLines}},
      {"part of a line", {b2 + 4, 2, "B2"}},
      {"a line naming no unit", {text.find("Begin B2"), 10, "Begin B3 x"}},
      {"a piece of a long line names another unit", {pieced, pieces.size(), swappedPieces}},
  };
  for (const Case& c : cases) {
    EntryIndex index;
    index.build(text, nations);
    index.follow(text, {c.splice});
    EXPECT_FALSE(index.builtFor(nations)) << c.why;
    EXPECT_FALSE(index.find("A1")) << c.why;
  }
  // A long line whose pieces name the same units is followed.
  std::string longer = pieces;
  longer.replace(longer.find("Second Piece"), 12, "Second Piece Longer");
  EntryIndex index;
  index.build(text, nations);
  std::string now = text;
  index.follow(now, {{pieced, pieces.size(), longer}});
  oob::spliceText(now, {{pieced, pieces.size(), longer}});
  expectFollows(index, now, "a long line changed");
}

}  // namespace
