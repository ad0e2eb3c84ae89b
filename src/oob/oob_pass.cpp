#include "oob/oob_pass.h"

#include "oob/id_index.h"
#include "oob/look_ahead.h"
#include "oob/oob_line.h"
#include "platform/line_reader.h"
#include "platform/path_resolve.h"
#include "scenario/field_reader.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace oob {

namespace {

using scenario::Scenario;
using scenario::UnitRecord;

constexpr std::size_t chainLimit = 300;  // the widest chain-of-command field

using Nation = scenario::BoundedText<nationLength>;

std::string foldedCopy(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = platform::foldAscii(c);
  return folded;
}

// An air unit by its change and its place in that change. Files are read only
// up to a gigabyte, so neither comes near 32 bits.
using AirHit = std::pair<std::uint32_t, std::uint32_t>;

// Where each unit ID is found first, built once per pass: the same answers
// as searching every list from its first record, in time linear in the file.
struct RecordIndex {
  IdIndex ids;
  // Per ID, the first member with that ID in each air change that has one.
  std::vector<std::vector<AirHit>> airHits;

  explicit RecordIndex(const Scenario& s) : ids(recordCount(s)) {
    auto first = [](std::uint32_t& slot, std::size_t i) {
      if (slot == noRecord) slot = static_cast<std::uint32_t>(i);
    };
    for (std::size_t i = 0; i < s.units.size(); ++i)
      if (auto* e = ids.entry(s.units.unitId(i))) first(e->unit, i);
    for (std::size_t i = 0; i < s.aiOrders.size(); ++i)
      if (auto* e = ids.entry(s.aiOrders[i].unitId)) first(e->aiOrder, i);
    for (std::size_t i = 0; i < s.releases.size(); ++i)
      if (auto* e = ids.entry(s.releases.unitId(i))) first(e->release, i);
    for (std::size_t c = 0; c < s.airChanges.size(); ++c) {
      const auto& members = s.airChanges[c].members;
      for (std::size_t m = 0; m < members.size(); ++m) {
        auto* e = ids.entry(members[m].unitId);
        if (e == nullptr) continue;
        first(e->airUnits, airHits.size());
        if (e->airUnits == airHits.size()) airHits.emplace_back();
        auto& hits = airHits[e->airUnits];
        if (hits.empty() || hits.back().first != c)
          hits.emplace_back(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(m));
      }
    }
  }

  // Air units are left out: most share their IDs with units, and a file may
  // hold millions of them under a handful of IDs. Nor is room made for more
  // IDs than an order of battle of the largest kind names: millions of
  // records may share a few IDs (or have none), and the index grows if need be.
  static std::size_t recordCount(const Scenario& s) {
    constexpr std::size_t mostNamed = std::size_t{1} << 18;
    return std::min(s.units.size() + s.aiOrders.size() + s.releases.size(), mostNamed);
  }
};

class Pass {
  static constexpr std::size_t progressLines = 1024;  // lines between two reports of how far the pass is

public:
  Pass(Scenario& s, const std::vector<std::string>& nationList, const PassOptions& options, OobSink& sink)
      : scenario_(s), options_(options), sink_(sink), index_(s) {
    for (const auto& name : nationList) foldedNations_.push_back(foldedCopy(name));
    nations_.insert(foldedNations_.begin(), foldedNations_.end());
    for (const auto& name : foldedNations_) {
      shortestNation_ = std::min(shortestNation_, name.size());
      longestNation_ = std::max(longestNation_, name.size());
    }
    formations_.push_back({scenario::BoundedText<24>(baseFormationName), false});
    nationStack_.push_back(Nation(baseNation));
    currentNation_ = baseNation;
  }

  void run(std::string_view bytes) {
    platform::LineReader reader = platform::LineReader::over(bytes);
    std::string_view line;
    for (int skipped = 0; skipped < 2 && reader.next(line); ++skipped) ++fileLine_;
    std::size_t count = 0;
    LookAhead<Piece, Pass> pieces(*this);
    while (reader.next(line)) {
      ++fileLine_;
      if (fileLine_ % progressLines == 0) sink_.readSoFar(reader.position(), bytes.size());
      // A long line is read in pieces of 144 characters, each handled as a line.
      for (std::size_t at = 0; at == 0 || at < line.size(); at += oobPieceLength, ++count)
        pieces.add(trimOobPiece(line.substr(at, oobPieceLength)), fileLine_);
    }
    pieces.flush();
    sink_.readSoFar(bytes.size(), bytes.size());
    if (open()) sink_.linesRead(count);
  }

private:
  bool open() const { return options_.mode == PassMode::Open; }
  int depth() const { return static_cast<int>(formations_.size()) - 1; }

  bool isNation(std::string_view token) const {
    if (token.size() < shortestNation_ || token.size() > longestNation_) return false;  // most lines
    std::array<char, oobTokenLength> folded{};
    for (std::size_t i = 0; i < token.size(); ++i) folded[i] = platform::foldAscii(token[i]);
    return nations_.count(std::string_view(folded.data(), token.size())) != 0;
  }

  // A piece of a line, with what can be learnt of it without the nesting
  // state: the nation prefix, the entry code and the records its unit ID names.
  struct Piece {
    Piece(std::string_view text, std::size_t lineNumber) : line(text), fileLine(lineNumber) {}

    OobLine line;
    std::size_t fileLine;
    std::size_t shift = 0;  // 1 when the line starts with a nation's name
    std::string_view code;
    std::string_view id;  // empty on Begin and End lines
    const IdPositions* found = nullptr;
  };
  friend class LookAhead<Piece, Pass>;

  void scan(Piece& piece) const {
    if (isNation(piece.line.token(OobLayout::nation))) piece.shift = 1;
    piece.code = piece.line.token(OobLayout::entryCode + piece.shift);
    if (piece.code != "Begin" && piece.code != "End") piece.id = piece.line.token(OobLayout::unitId + piece.shift);
  }

  void lookUp(Piece& piece) const {
    if (!piece.id.empty()) piece.found = index_.ids.find(piece.id);
  }

  // The unit a piece names is read from its line.
  void warm(const Piece& piece) const {
    if (piece.found != nullptr && piece.found->unit != noRecord) scenario_.units.prefetch(piece.found->unit);
  }

  void handle(const Piece& piece) {
    const OobLine& line = piece.line;
    const std::size_t shift = piece.shift;
    if (shift != 0) currentNation_ = line.token(OobLayout::nation);
    const std::string_view code = piece.code;
    const bool isBegin = code == "Begin", isEnd = code == "End";
    if (!isBegin && !isEnd && code.find('.') == std::string_view::npos) {
      nationStack_.push_back(currentNation_);
      std::size_t below = formations_.size() - 1;
      std::string_view name = line.afterToken(OobLayout::unitId + shift).substr(0, formationNameLength);
      formations_.push_back({scenario::BoundedText<24>(name), false,
                             formations_[below].isBlank() ? formations_[below].outerNamed : below});
      chainValid_ = false;
    }
    if (isEnd) {
      if (formations_.size() > 1) {
        formations_.pop_back();
        nationStack_.pop_back();
        chainValid_ = false;
      }
      currentNation_ = nationStack_.back();
      return;
    }
    if (isBegin) return;

    // A line without a unit ID names no record in any list.
    if (const IdPositions* found = piece.found) {
      const bool namesUnit = found->unit != noRecord;
      if (namesUnit) {
        sink_.lineNamesUnit(piece.id, piece.fileLine);
        nameUnit(found->unit, line, shift);
      }
      if (open()) nameOtherRecords(*found, namesUnit, line, shift);
    }
    currentNation_ = nationStack_.back();
  }

  void nameUnit(std::size_t index, const OobLine& line, std::size_t shift) {
    sink_.listOpenFormations(formations_);
    scenario::UnitList& units = scenario_.units;
    if (open()) {
      scenario::UnitNaming& naming = units.naming(index);
      naming.origStrength = scenario::readNumber(line.token(OobLayout::strength + shift));
      naming.nationality = currentNation_;
      naming.hqName = innermostName();
      naming.commandChain = chain();
      naming.unitName = unitNameOf(line, shift);
      naming.unitType = line.typeAfterToken(OobLayout::nameAfter + shift).substr(0, unitTypeLength);
    }
    const UnitRecord unit = units[index];
    sink_.showChainOfCommand(unit.commandChain);
    if (unit.strength > 0) {
      const scenario::ReinfGroup* group = unit.group ? &scenario_.groups[*unit.group] : nullptr;
      sink_.writeUnitLine(unit, group, depth());
    }
    if (open() && options_.sortByOob && !unit.isGroupMember() && !unit.unitId.empty())
      sink_.addOnMapRow(index, unit);
  }

  void nameOtherRecords(const IdPositions& found, bool namesUnit, const OobLine& line, std::size_t shift) {
    if (found.aiOrder == noRecord && found.release == noRecord && found.airUnits == noRecord) return;
    const scenario::UnitNaming* unit = namesUnit ? scenario_.units.findNaming(found.unit) : nullptr;
    std::string_view orderName =
        unit ? unit->unitName.view() : line.afterToken(OobLayout::unitId + shift).substr(0, unitNameLength);
    if (found.aiOrder != noRecord) {
      auto& order = scenario_.aiOrders[found.aiOrder];
      order.nationality = currentNation_;
      order.unitName = orderName;
      order.commandChain = chain();
    }
    if (found.release != noRecord) {
      scenario::ReleaseNaming& release = scenario_.releases.naming(found.release);
      release.nationality = currentNation_;
      release.unitName = orderName;
      release.commandChain = chain();
    }
    if (found.airUnits != noRecord) {
      scenario::AirUnitNaming& naming = airNaming(index_.airHits[found.airUnits]);
      naming.nationality = currentNation_;
      naming.unitName = unit ? unit->unitName.view() : airUnitNameOf(line, shift);
      naming.unitType = line.typeAfterToken(OobLayout::nameAfter + shift).substr(0, unitTypeLength);
      naming.commandChain = chain();
    }
  }

  // The texts every air unit in `hits` (the first with one ID in each change)
  // shares; made on the first line that names them, kept by a later pass.
  scenario::AirUnitNaming& airNaming(const std::vector<AirHit>& hits) {
    const auto [c, m] = hits.front();
    std::uint32_t naming = scenario_.airChanges[c].members[m].naming;
    if (naming == scenario::unnamedAirUnit) {
      naming = static_cast<std::uint32_t>(scenario_.airNamings.size());
      scenario_.airNamings.emplace_back();
    }
    for (auto [change, member] : hits) scenario_.airChanges[change].members[member].naming = naming;
    return scenario_.airNamings[naming];
  }

  static std::string_view unitNameOf(const OobLine& line, std::size_t shift) {
    return line.nameAfterToken(OobLayout::nameAfter + shift).substr(0, unitNameLength);
  }
  static std::string_view airUnitNameOf(const OobLine& line, std::size_t shift) {
    std::string_view name = line.nameAfterToken(OobLayout::nameAfter + shift);
    if (!name.empty()) name.remove_prefix(1);  // without the blank that leads it
    return name.substr(0, unitNameLength);
  }

  // Blank formations (the base, those opened by empty lines) never appear in
  // a chain of command.
  // Every record holds at most 300 characters of it: no longer chain is built,
  // however deep the nesting.
  const std::string& chain() {
    if (chainValid_) return chain_;
    chain_.clear();
    for (std::size_t i = innermostNamed(formations_); i != 0 && chain_.size() < chainLimit;
         i = formations_[i].outerNamed) {
      if (!chain_.empty()) chain_ += ", ";
      chain_ += formations_[i].name.view();
    }
    if (chain_.empty()) chain_ = baseFormationName;
    chainValid_ = true;
    return chain_;
  }

  std::string_view innermostName() const {
    std::size_t i = innermostNamed(formations_);
    return i == 0 ? std::string_view(baseFormationName) : formations_[i].name.view();
  }

  Scenario& scenario_;
  const PassOptions& options_;
  OobSink& sink_;
  RecordIndex index_;
  std::vector<std::string> foldedNations_;
  std::unordered_set<std::string_view> nations_;  // folded to one case
  std::size_t shortestNation_ = std::string::npos;
  std::size_t longestNation_ = 0;
  std::vector<Formation> formations_;
  std::vector<Nation> nationStack_;
  Nation currentNation_;
  std::string chain_;
  bool chainValid_ = false;
  std::size_t fileLine_ = 0;
};

}  // namespace

void ReadOrderOfBattle(std::string_view bytes, Scenario& scenario, const std::vector<std::string>& nationList,
                       const PassOptions& options, OobSink& sink) {
  Pass(scenario, nationList, options, sink).run(bytes);
}

void ReadOrderOfBattle(const std::filesystem::path& file, Scenario& scenario,
                       const std::vector<std::string>& nationList, const PassOptions& options, OobSink& sink) {
  std::string bytes = platform::readFileBytes(file, "order-of-battle file");
  ReadOrderOfBattle(std::string_view(bytes), scenario, nationList, options, sink);
}

}  // namespace oob
