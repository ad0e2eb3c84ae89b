/*
 * Builds a made-up data set from sizes and a seed: an order of battle, a scenario that refers to
 * its units, a nation list and one unit type file per nation. The formation tree is planned first,
 * then each unit the scenario needs gets a role number and a random entry line. The order of
 * battle must be written before the scenario, because writing it creates the identifiers and
 * strengths the scenario copies. One random generator is passed through all the steps, so adding,
 * removing or moving a draw changes what is generated after it. Both main texts are finished in
 * memory before the folder is created, so sizes that cannot be met throw without touching the
 * disk.
 */
#include "bench/scenario_generator.h"

#include "platform/atomic_file.h"
#include "platform/line_reader.h"
#include "scenario/record_reader.h"
#include "scenario/unit_types.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace bench {

namespace {

// splitmix64: small, fast, and the same sequence on every platform and
// standard library, which the standard distributions do not promise.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // In [0, n); the modulo bias is far below anything a benchmark could notice.
  std::size_t index(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // In [lo, hi].
  int between(int lo, int hi) {
    // The span is worked out in 64 bits, since hi - lo + 1 over the full int range would overflow
    // an int. It needs lo <= hi: with hi == lo - 1 the span would be 0 and the modulo undefined.
    // For 40 to 1200 it is 1161.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
  }
  // The draw is 1 to 100, so percent(4) is true for 1 to 4, percent(0) is never true and
  // percent(100) always is.
  bool percent(int chance) { return between(1, 100) <= chance; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[index(N)];
  }

private:
  std::uint64_t state_;
};

// The first `count` elements become a uniform random choice from all of them.
template <typename T>
void shuffleFront(std::vector<T>& items, std::size_t count, Random& random) {
  // Each step swaps in a partner from position i or later, so places already filled stay settled
  // and no element is chosen twice. The last element has nothing left to swap with, and a count
  // above the size simply stops there.
  for (std::size_t i = 0; i < count && i + 1 < items.size(); ++i)
    std::swap(items[i], items[i + random.index(items.size() - i)]);
}

// Limits of the readers the data is made for; a line over them would be cut
// or split, and the benchmark would measure something else than intended.
constexpr std::size_t oobLineLimit = 144;
constexpr std::size_t formationNameLimit = 23;
constexpr std::size_t unitNameLimit = 57;  // 58 with the blank before it, which the reader keeps
// Deeper formations share the indent of level 8, 16 blanks, so that depth does not eat into the
// line limit.
constexpr std::size_t maxIndentLevels = 8;
// 1,679,616 serials per nation, shared by its formations and its unit entries.
constexpr int idSerialLimit = 36 * 36 * 36 * 36;  // four base-36 characters after the nation code
constexpr int subFormationsPerFormation = 3;
// Only an estimate for choosing the number of armies; the real counts come from the random spread
// of entries.
constexpr int entriesPerLowestFormation = 10;  // on average
constexpr int maxDepth = 10;
constexpr int mapSize = 240;

// The codes must differ between nations, because each nation counts its serials from 0 and the
// code alone keeps the identifiers apart.
struct NationName {
  std::string_view name;
  std::string_view code;  // the first two characters of every unit identifier of the nation
};
constexpr std::array<NationName, 12> nationNames{{{"Aurelon", "AU"},
                                                  {"Brevania", "BR"},
                                                  {"Carthmoor", "CA"},
                                                  {"Dravosk", "DR"},
                                                  {"Elmhaven", "EL"},
                                                  {"Ferrumark", "FE"},
                                                  {"Galdria", "GA"},
                                                  {"Hesperine", "HE"},
                                                  {"Istrava", "IS"},
                                                  {"Jorvane", "JO"},
                                                  {"Korrith", "KO"},
                                                  {"Lunesse", "LU"}}};
// Beyond the named nations come numbered ones with codes "Z0" to "ZZ".
constexpr int maxNations = static_cast<int>(nationNames.size()) + 36;

// An entry line ends in a name made from the noun, a comma and the type; the same types are listed
// in each nation's units.dat.
struct UnitKind {
  std::string_view type;  // at most 19 characters, as the reader keeps
  std::string_view noun;  // for unit names
};
constexpr std::array<UnitKind, 13> groundKinds{{{"Light Infantry", "Rifles"},
                                                {"Line Infantry", "Foot"},
                                                {"Grenadiers", "Grenadier Battalion"},
                                                {"Mountain Rifles", "Mountain Rifles"},
                                                {"Cavalry Scouts", "Scout Squadron"},
                                                {"Armoured Cars", "Armoured Car Troop"},
                                                {"Heavy Tanks", "Tank Battalion"},
                                                {"Field Artillery", "Field Battery"},
                                                {"Siege Mortars", "Mortar Battery"},
                                                {"Anti-Tank Guns", "Anti-Tank Company"},
                                                {"Combat Engineers", "Pioneer Company"},
                                                {"Supply Column", "Supply Train"},
                                                {"Signals Company", "Signals Detachment"}}};
constexpr std::array<UnitKind, 3> airKinds{
    {{"Fighter Wing", "Fighter Wing"}, {"Bomber Wing", "Bomber Wing"}, {"Recon Flight", "Recon Flight"}}};

constexpr std::array<std::string_view, 12> nameWords{"Ashfall",   "Greywater", "Thornvale",  "Emberline",
                                                     "Frostmere", "Stonebrook", "Duskhollow", "Redmantle",
                                                     "Saltmere",  "Highfen",   "Briarwatch", "Cindermoor"};
// Indexed by formation level minus 2: level 2 is an Army and level 9 a Platoon. Level 10 is a
// Platoon too, as the index is clamped.
constexpr std::array<std::string_view, 8> echelons{"Army",     "Corps",     "Division", "Brigade",
                                                   "Regiment", "Battalion", "Company",  "Platoon"};

struct Nation {
  std::string name;
  std::string code;
};

// Takes 0 to 35: 9 gives '9', 10 gives 'A' and 35 gives 'Z'.
char base36Digit(int value) {
  return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

// Past the twelve base names the list starts over with a number added, so names stay distinct, as
// the nation folders need. Index 12 becomes "Aurelon2" with code "Z0", and index 47, the last
// allowed, "Lunesse4" with "ZZ".
std::vector<Nation> makeNations(int count) {
  std::vector<Nation> nations;
  for (int i = 0; i < count; ++i) {
    const NationName& base = nationNames[static_cast<std::size_t>(i) % nationNames.size()];
    if (i < static_cast<int>(nationNames.size())) {
      nations.push_back({std::string(base.name), std::string(base.code)});
    } else {
      int extra = i - static_cast<int>(nationNames.size());
      nations.push_back({std::string(base.name) + std::to_string(i / static_cast<int>(nationNames.size()) + 1),
                         std::string("Z") + base36Digit(extra)});
    }
  }
  return nations;
}

std::string ordinal(int n) {
  // The last two digits decide first, because 11, 12 and 13 take "th" although they end in 1, 2
  // and 3: 21 gives "21st", but 111 gives "111th".
  int lastTwo = n % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

// "<ordinal> <word> <noun>", or without the word when that would not fit.
std::string numberedName(int n, std::string_view word, std::string_view noun, std::size_t limit) {
  // With limit 23, "1st Thornvale Brigade" (21 characters) stays whole, while "1st Briarwatch
  // Battalion" (24) becomes "1st Battalion". The final cut holds the limit even if the short form
  // is too long.
  std::string name = ordinal(n) + ' ' + std::string(word) + ' ' + std::string(noun);
  if (name.size() > limit) name = ordinal(n) + ' ' + std::string(noun);
  return name.substr(0, limit);
}

// Puts a blank before each number, so it can follow a field directly; a line that starts with
// these numbers has to drop the first blank.
void appendNumbers(std::string& line, Random& random, int count, int lo, int hi) {
  for (int i = 0; i < count; ++i) {
    line += ' ';
    line += std::to_string(random.between(lo, hi));
  }
}

// A line of exactly the limit passes. Going over it is a mistake in the generator's own limits,
// hence logic_error, where sizes the caller chose badly give invalid_argument.
void checkLine(std::string_view line, std::size_t limit, std::string_view what) {
  if (line.size() > limit)
    throw std::logic_error("generated " + std::string(what) + " of " + std::to_string(line.size()) +
                           " characters exceeds " + std::to_string(limit) + ": " + std::string(line));
}

// Runs before anything is drawn or written. The later steps index by these sizes without checking
// them again.
void validate(const GeneratorSizes& s) {
  auto require = [](bool ok, const char* message) {
    if (!ok) throw std::invalid_argument(message);
  };
  require(s.onMapUnits >= 0 && s.groupMembers >= 0 && s.aiOrders >= 0 && s.releases >= 0 && s.airChanges >= 0,
          "generator sizes must not be negative");
  require(s.nations >= 1 && s.nations <= maxNations, "generator needs between 1 and 48 nations");
  require(s.formationDepth >= 1 && s.formationDepth <= maxDepth, "formation depth must be between 1 and 10");
  // Releases and AI orders each take their units from the front of a shuffled list without
  // repeats, so asking for more than the list holds would read past its end.
  require(s.releases <= s.onMapUnits, "releases need as many distinct on-map units");
  require(s.aiOrders <= s.onMapUnits + s.groupMembers, "AI orders need as many distinct units");
  require(s.oobLines >= 2, "the order of battle needs its two header lines");
}

// ---------------------------------------------------------------------------
// The shape of the order of battle.

struct Formation {
  int level = 1;   // 1 for a nation's top formation
  int nation = 0;
  int number = 1;  // position among its sibling formations
  int entries = 0; // entry lines it holds directly
};

// Adds a formation before its children, and each child's whole subtree before the next child. The
// writer depends on this order, since it finds where formations close from the levels alone.
void addSubtree(std::vector<Formation>& out, int nation, int level, int number, int depth) {
  out.push_back({level, nation, number, 0});
  if (level == depth) return;
  for (int child = 1; child <= subFormationsPerFormation; ++child) addSubtree(out, nation, level + 1, child, depth);
}

// Per nation a top formation holding `armies` trees of sub-formations that
// branch evenly down to the lowest level. Every formation above the lowest
// holds one unit of its own (its support unit); the other entry lines are
// spread at random over the lowest formations. The number of armies follows
// the line count, so a larger order of battle keeps its proportions.
std::vector<Formation> planFormations(const GeneratorSizes& s, std::int64_t requiredEntries, Random& random) {
  const int depth = s.formationDepth;
  std::int64_t treeFormations = 0;
  std::int64_t treeLowest = 0;
  // Counts one army's tree: one formation at level 2 and three times as many at each level below.
  // Depth 3 gives treeFormations 4 and treeLowest 3; depth 1 skips the loop and leaves both at 0.
  for (int level = 2, width = 1; level <= depth; ++level, width *= subFormationsPerFormation) {
    treeFormations += width;
    treeLowest = width;
  }
  // Each formation costs three lines (header, Begin, End), each one above the lowest level one
  // support unit, and each lowest one about ten entries. For depth 3 that is 12 + 1 + 30 = 43
  // lines.
  const std::int64_t treeLines =
      3 * treeFormations + (treeFormations - treeLowest) + entriesPerLowestFormation * treeLowest;

  auto formationsFor = [&](std::int64_t armies) { return s.nations * (1 + armies * treeFormations); };
  // With depth 1 there are no armies, and the nation's top formation is itself the lowest level.
  auto lowestFor = [&](std::int64_t armies) { return depth == 1 ? s.nations : s.nations * armies * treeLowest; };
  // What is left for entries after the two heading lines and three lines per formation. It can be
  // negative when the formations alone need too many lines; fits then refuses.
  auto entriesFor = [&](std::int64_t armies) { return s.oobLines - 2 - 3 * formationsFor(armies); };
  auto fits = [&](std::int64_t armies) {
    // Support units are reserved on top of the required entries, so the spread below cannot go
    // negative and there are at least as many entry lines as roles.
    return entriesFor(armies) >= requiredEntries + formationsFor(armies) - lowestFor(armies);
  };

  std::int64_t armies = 0;
  if (depth > 1) {
    // The 4 stands for the top formation's header, Begin, End and support unit. With 1002 lines, 2
    // nations and depth 3 this gives 500 - 4 = 496, and 496 / 43 makes 11 armies each.
    std::int64_t linesPerNation = (s.oobLines - 2) / s.nations - 4;
    armies = std::max<std::int64_t>(1, linesPerNation / treeLines);
    while (armies > 1 && !fits(armies)) --armies;
  }
  // Also catches depth 1, where the number of armies cannot be lowered, and the case where even
  // one army per nation is too many.
  if (!fits(armies))
    throw std::invalid_argument("an order of battle of " + std::to_string(s.oobLines) +
                                " lines cannot hold the formations and the " + std::to_string(requiredEntries) +
                                " units the scenario needs");

  std::vector<Formation> formations;
  for (int nation = 0; nation < s.nations; ++nation) {
    formations.push_back({1, nation, 1, 0});
    for (std::int64_t army = 1; army <= armies; ++army)
      addSubtree(formations, nation, 2, static_cast<int>(army), depth);
  }
  std::vector<std::size_t> lowest;
  std::int64_t spread = entriesFor(armies);
  for (std::size_t f = 0; f < formations.size(); ++f) {
    // There is at least one lowest formation: the top ones at depth 1, otherwise those of the one
    // or more armies. The random pick below therefore has something to choose from.
    if (formations[f].level == depth) {
      lowest.push_back(f);
    } else {
      formations[f].entries = 1;
      --spread;
    }
  }
  // Places the remaining entries one at a time, so the lowest formations differ in size and some
  // may stay empty, while the total comes out exactly as planned.
  for (std::int64_t e = 0; e < spread; ++e) ++formations[lowest[random.index(lowest.size())]].entries;
  return formations;
}

// ---------------------------------------------------------------------------
// The order-of-battle text.

// A unit of the order of battle that the scenario refers to.
struct ScenarioUnit {
  std::string id;
  // Copied from the entry line, so that the scenario's current strength can be a share of it.
  int origStrength = 0;
};

struct OobText {
  std::string bytes;
  std::vector<ScenarioUnit> units;  // indexed by role
  int lines = 0;
  int entryLines = 0;
};

// roles[e] is the scenario unit that entry line e stands for, or -1 for a unit
// the scenario does not use; roles from `firstAirRole` on are air units.
OobText writeOrderOfBattle(const std::vector<Formation>& formations, const std::vector<Nation>& nations,
                           const std::vector<int>& roles, int roleCount, int firstAirRole, std::string_view title,
                           Random& random) {
  OobText oob;
  // Sized in advance because entries come in file order while roles are scattered over them; each
  // role fills its own slot when its line is written.
  oob.units.resize(static_cast<std::size_t>(roleCount));
  std::vector<int> serial(nations.size(), 0);
  // One counter per nation serves formations and units alike, so no identifier repeats. The limit
  // is checked first, since a fifth base-36 digit would be lost without notice and an old
  // identifier would return.
  auto newId = [&](int nation) {
    int& next = serial[static_cast<std::size_t>(nation)];
    if (next >= idSerialLimit) throw std::invalid_argument("too many units for one nation's identifiers");
    std::string id = nations[static_cast<std::size_t>(nation)].code;
    // Writes the digits from the 36^3 place (46656) down to the units, so there are always four:
    // serial 0 gives "AU0000" and serial 36 gives "AU0010".
    for (int place = idSerialLimit / 36; place >= 1; place /= 36) id += base36Digit(next / place % 36);
    ++next;
    return id;
  };
  auto emit = [&](std::size_t level, std::string_view text) {
    std::string line(std::min(level, maxIndentLevels) * 2, ' ');
    line += text;
    checkLine(line, oobLineLimit, "order-of-battle line");
    platform::appendLine(oob.bytes, line);
    ++oob.lines;
  };

  emit(0, "Order of battle: " + std::string(title).substr(0, 100));
  emit(0, "Formations and units of every nation, outermost first");
  std::vector<int> open;  // levels of the formations not yet closed
  std::size_t entry = 0;
  for (const Formation& f : formations) {
    // Closes every open formation at the same or a deeper level before the new one starts: a level
    // 2 formation after a level 3 one writes two End lines. Popping before emitting gives each End
    // the indent of its own header.
    while (!open.empty() && open.back() >= f.level) {
      open.pop_back();
      emit(open.size(), "End");
    }
    const Nation& nation = nations[static_cast<std::size_t>(f.nation)];
    // Only a top formation's header starts with the nation name; the lower ones start directly
    // with HQ.
    std::string header = f.level == 1 ? nation.name + ' ' : std::string();
    header += "HQ " + newId(f.nation) + ' ';
    if (f.level == 1) {
      header += (nation.name + " High Command").substr(0, formationNameLimit);
    } else {
      auto rank = std::min<std::size_t>(static_cast<std::size_t>(f.level - 2), echelons.size() - 1);
      std::string_view echelon = echelons[rank];
      header += numberedName(f.number, random.pick(nameWords), echelon, formationNameLimit);
    }
    emit(open.size(), header);
    emit(open.size(), "Begin");
    // Pushed only after the header and Begin, so those two stand one indent further out than the
    // entries that follow.
    open.push_back(f.level);

    // k restarts in each formation, but entry runs on through the whole file as the index into
    // roles. The planned entry counts must therefore add up to exactly the size of roles.
    for (int k = 1; k <= f.entries; ++k, ++entry) {
      int role = roles[entry];
      // A unit with an air role must be an air unit, as the air changes name it. About 4 in 100 of
      // the unused entries are air units too; an on-map unit or group member is always a ground
      // kind and costs no draw here.
      bool air = role >= firstAirRole || (role < 0 && random.percent(4));
      const UnitKind& kind = air ? random.pick(airKinds) : random.pick(groundKinds);
      std::string id = newId(f.nation);
      int strength = random.between(40, 1200);
      // Token 1 is level and position, such as "3.2", and token 2 the identifier. The strength has
      // to come out as token 5, so the number counts around it are fixed.
      std::string line = std::to_string(f.level) + '.' + std::to_string(k) + ' ' + id;
      appendNumbers(line, random, 2, 0, 9);  // tokens 3 and 4
      line += ' ' + std::to_string(strength);
      appendNumbers(line, random, 14, 0, 9);  // tokens 6 to 19
      line += ' ' + numberedName(k, random.pick(nameWords), kind.noun, unitNameLimit) + ", " + std::string(kind.type);
      emit(open.size(), line);
      ++oob.entryLines;
      // The identifier can be moved out now because the line already holds its copy.
      if (role >= 0) oob.units[static_cast<std::size_t>(role)] = {std::move(id), strength};
    }
  }
  // No formation follows the last one to close it, so what is still open is ended here, innermost
  // first.
  while (!open.empty()) {
    open.pop_back();
    emit(open.size(), "End");
  }
  return oob;
}

// ---------------------------------------------------------------------------
// The scenario text.

class ScenarioText {
public:
  explicit ScenarioText(GeneratedCounts& counts) : counts_(counts) {}

  void record(std::string_view line, std::size_t limit = scenario::recordLineLimit) {
    checkLine(line, limit, "scenario line");
    add(line);
  }
  // Skips the length check that record makes, since these lines may be of any length.
  void passThrough(std::string_view line) {
    add(line);
    ++counts_.passThroughLines;
  }
  // Moves the text out, so it must be the last call.
  std::string take() { return std::move(bytes_); }

private:
  void add(std::string_view line) {
    platform::appendLine(bytes_, line);
    ++counts_.scenarioLines;
  }
  std::string bytes_;
  GeneratedCounts& counts_;
};

std::string coordinates(Random& random) {
  return std::to_string(random.between(1, mapSize)) + ' ' + std::to_string(random.between(1, mapSize));
}

std::string dateAndHour(Random& random) {
  // Days stop at 28, so each date exists in every month.
  return std::to_string(random.between(1921, 1923)) + ' ' + std::to_string(random.between(1, 12)) + ' ' +
         std::to_string(random.between(1, 28)) + ' ' + std::to_string(random.between(0, 23));
}

// Identifier, the two carried numbers, current strength, fatigue and remainder:
// the fields an on-map unit and a group member share. Fatigue stays below 300,
// which saving would rewrite, so the file survives a round trip byte for byte.
std::string unitFields(const ScenarioUnit& unit, Random& random) {
  // Multiplies before dividing to keep the whole-number percentage: 55 at 50 gives 2750 / 100 =
  // 27. The smallest share, 40 of 40, is still 16, so a strength of 0 comes only from the 2 in 100
  // case.
  int strength = random.percent(2) ? 0 : unit.origStrength * random.between(40, 100) / 100;
  std::string fields = unit.id + ' ' + std::to_string(random.between(0, 99999)) + ' ' +
                       std::to_string(random.between(-1, 20)) + ' ' + std::to_string(strength) + ' ' +
                       std::to_string(random.between(0, 250)) + ' ' + std::to_string(random.between(0, 3));
  appendNumbers(fields, random, 5, 0, 99);
  return fields;
}

// Pass-through lines begin with codes no record section takes at that point.
void addPassThrough(ScenarioText& text, Random& random, int count, int firstCode, int lastCode) {
  for (int i = 0; i < count; ++i) {
    std::string line = std::to_string(random.between(firstCode, lastCode));
    appendNumbers(line, random, random.between(3, 12), 0, 999);
    text.passThrough(line);
  }
}

std::string writeScenario(const GeneratorSizes& s, const std::vector<ScenarioUnit>& units, int firstAirRole,
                          std::string_view title, Random& random, GeneratedCounts& counts) {
  ScenarioText text(counts);
  text.record("Ironvale scenario");
  text.record(title);
  for (int n = 3; n <= 13; ++n) {
    std::string line = std::to_string(n);
    appendNumbers(line, random, 6, 0, 500);
    text.record(line);
  }
  text.record(oobFileName);
  text.record(pdtFileName);

  const auto onMap = static_cast<std::size_t>(s.onMapUnits);
  // Unit u is role u: the on-map units hold the first roles, so they are written in role order.
  for (std::size_t u = 0; u < onMap; ++u) text.record("1 " + coordinates(random) + ' ' + unitFields(units[u], random));
  counts.onMapUnits = s.onMapUnits;

  // Members continue in the role list where the on-map units stop, so no unit is both on the map
  // and in a group.
  std::size_t member = onMap;
  const std::size_t membersEnd = onMap + static_cast<std::size_t>(s.groupMembers);
  while (member < membersEnd) {
    // The last group is cut to what is left, so the member total is exact: with 5 left and a draw
    // of 9 it holds 5. The size goes into the group's line and must match the member lines below
    // it.
    int size = std::min(static_cast<int>(membersEnd - member), random.between(1, 12));
    std::string line = "2 " + dateAndHour(random);
    line += ' ' + std::to_string(random.between(10, 100)) + ' ' + std::to_string(random.between(0, 3));
    appendNumbers(line, random, 2, 0, 99);
    line += ' ' + coordinates(random) + ' ' + std::to_string(size);
    text.record(line);
    for (int m = 0; m < size; ++m) text.record("    " + unitFields(units[member++], random));
    ++counts.groups;
  }
  counts.groupMembers = s.groupMembers;

  std::vector<std::size_t> held(onMap);
  std::iota(held.begin(), held.end(), std::size_t{0});
  // The front of the shuffled list gives each release a different on-map unit.
  shuffleFront(held, static_cast<std::size_t>(s.releases), random);
  for (int r = 0; r < s.releases; ++r) {
    int chance = random.between(10, 100);
    if (random.percent(15)) chance = -chance;  // "Rls All On Spot"
    text.record("3 " + dateAndHour(random) + ' ' + std::to_string(chance) + ' ' +
                units[held[static_cast<std::size_t>(r)]].id);
  }
  counts.releases = s.releases;
  addPassThrough(text, random, 40, 5, 9);

  // Twice the number of air changes, or 0 without any; the loop below then does not run, and no
  // draw is made from an empty pool.
  const std::size_t airPool = units.size() - static_cast<std::size_t>(firstAirRole);
  for (int a = 0; a < s.airChanges; ++a) {
    // Capped by the pool, because the units of one change must differ: a single change has a pool
    // of 2, so asking for 6 would keep the loop below searching forever.
    int count = random.between(1, static_cast<int>(std::min<std::size_t>(6, airPool)));
    std::vector<std::size_t> chosen;
    // Draws again when a unit is already in this change. Separate changes may name the same unit.
    while (chosen.size() < static_cast<std::size_t>(count)) {
      std::size_t pick = static_cast<std::size_t>(firstAirRole) + random.index(airPool);
      if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
    }
    std::string line = "14 " + std::to_string(count);
    for (std::size_t pick : chosen) line += ' ' + units[pick].id;
    line += ' ' + dateAndHour(random) + ' ' + std::to_string(random.between(0, 1));
    // Up to six identifiers can stand on this line, so it is checked against the air change limit
    // instead of the ordinary record limit.
    text.record(line, scenario::airChangeLineLimit);
    counts.airChangeUnits += count;
  }
  counts.airChanges = s.airChanges;
  addPassThrough(text, random, 25, 15, 17);

  // Orders go to on-map units and group members, each at most once; the air units lie beyond
  // membersEnd and get none.
  std::vector<std::size_t> ordered(membersEnd);
  std::iota(ordered.begin(), ordered.end(), std::size_t{0});
  shuffleFront(ordered, static_cast<std::size_t>(s.aiOrders), random);
  for (int o = 0; o < s.aiOrders; ++o) {
    std::string target = random.percent(10) ? "-1 -1" : coordinates(random);  // -1 -1: hold the position
    text.record("18 " + units[ordered[static_cast<std::size_t>(o)]].id + ' ' + target);
  }
  counts.aiOrders = s.aiOrders;
  addPassThrough(text, random, 14, 20, 29);
  std::string longLine = "30";  // pass-through lines may be of any length
  appendNumbers(longLine, random, 80, 0, 999);
  text.passThrough(longLine);
  return text.take();
}

std::string unitTypeList(Random& random) {
  std::string bytes;
  // Writes 16 numbers and then the type name. The first blank from appendNumbers is dropped so the
  // line starts with a digit.
  auto addKind = [&](const UnitKind& kind) {
    std::string line;
    appendNumbers(line, random, 16, 0, 20);
    line = line.substr(1) + ' ' + std::string(kind.type);
    checkLine(line, scenario::unitTypeLineLimit, "unit type line");
    platform::appendLine(bytes, line);
  };
  // Listing every ground and air kind covers each type that an entry line can carry. The numbers
  // are drawn anew on each call, so nations differ.
  for (const UnitKind& kind : groundKinds) addKind(kind);
  for (const UnitKind& kind : airKinds) addKind(kind);
  return bytes;
}

}  // namespace

// Returns a multiplied copy and leaves this object alone. The number of nations and the formation
// depth stay as they are, so a larger set grows through more armies and entries.
GeneratorSizes GeneratorSizes::scale(int factor) const {
  if (factor < 1) throw std::invalid_argument("scale factor must be at least 1");
  auto times = [factor](int count) {
    // Multiplied in 64 bits so that a result above INT_MAX is seen and refused instead of
    // overflowing.
    std::int64_t scaled = static_cast<std::int64_t>(count) * factor;
    if (scaled > INT_MAX) throw std::invalid_argument("scaled generator size too large");
    return static_cast<int>(scaled);
  };
  GeneratorSizes s = *this;
  s.onMapUnits = times(onMapUnits);
  s.groupMembers = times(groupMembers);
  s.aiOrders = times(aiOrders);
  s.releases = times(releases);
  s.airChanges = times(airChanges);
  s.oobLines = times(oobLines);
  return s;
}

GeneratedData generateScenario(const std::filesystem::path& folder, const GeneratorSizes& sizes, std::uint64_t seed) {
  validate(sizes);
  Random random(seed);
  const std::vector<Nation> nations = makeNations(sizes.nations);
  const std::string title = "The Ashfall Marches (seed " + std::to_string(seed) + ")";

  // Roles: on-map units, then group members, then the air units the air
  // changes draw from (twice as many as changes, so units recur).
  const int firstAirRole = sizes.onMapUnits + sizes.groupMembers;
  const int airPool = sizes.airChanges > 0 ? 2 * sizes.airChanges : 0;
  const int roleCount = firstAirRole + airPool;

  GeneratedData data;
  GeneratedCounts& counts = data.counts;
  // Every role needs an entry line of its own, so roleCount is passed as the least number of
  // entries; the plan throws if the order of battle is too short for it.
  std::vector<Formation> formations = planFormations(sizes, roleCount, random);
  std::size_t entryCount = 0;
  for (const Formation& f : formations) entryCount += static_cast<std::size_t>(f.entries);

  // Scenario units sit at random entry lines, so the scenario's order is not
  // the order of battle's.
  std::vector<std::size_t> positions(entryCount);
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  shuffleFront(positions, static_cast<std::size_t>(roleCount), random);
  std::vector<int> roles(entryCount, -1);
  // Turns the choice around: positions gives the entry line of role r, and roles gives the role at
  // an entry line, which is what the writer needs. If positions[0] is 7, roles[7] becomes 0; lines
  // not chosen keep -1.
  for (int r = 0; r < roleCount; ++r) roles[positions[static_cast<std::size_t>(r)]] = r;

  OobText oob = writeOrderOfBattle(formations, nations, roles, roleCount, firstAirRole, title, random);
  // Uses the identifiers and strengths just filled in, and sets the scenario counts in data
  // through the reference.
  std::string scenarioBytes = writeScenario(sizes, oob.units, firstAirRole, title, random, counts);
  counts.oobLines = oob.lines;
  counts.oobEntryLines = oob.entryLines;
  counts.formations = static_cast<int>(formations.size());
  counts.scenarioBytes = scenarioBytes.size();
  counts.oobBytes = oob.bytes.size();

  std::string nationBytes;
  for (const Nation& nation : nations) platform::appendLine(nationBytes, nation.name);

  data.folder = folder;
  data.scenarioFile = folder / scenarioFileName;
  data.oobFile = folder / oobFileName;
  data.nationListFile = folder / "nations.txt";
  // The folder must exist before the files are put into it; parent folders are made as well.
  std::filesystem::create_directories(folder);
  platform::replaceFileAtomically(data.scenarioFile, scenarioBytes);
  platform::replaceFileAtomically(data.oobFile, oob.bytes);
  platform::replaceFileAtomically(data.nationListFile, nationBytes);
  for (const Nation& nation : nations) {
    data.nations.push_back(nation.name);
    // The folder bears the nation's name exactly as it stands in nations.txt.
    std::filesystem::path typeFile = folder / nation.name / "units.dat";
    std::filesystem::create_directories(typeFile.parent_path());
    // These lists are the last to draw random numbers, so changing them leaves the order of battle
    // and the scenario of a given seed as they were.
    platform::replaceFileAtomically(typeFile, unitTypeList(random));
    data.unitTypeFiles.push_back(std::move(typeFile));
  }
  return data;
}

}  // namespace bench
