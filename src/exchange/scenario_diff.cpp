#include "exchange/scenario_diff.h"

#include "exchange/exports.h"
#include "platform/code_page.h"
#include "tables/cell_text.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace exchange {

using tables::ScenarioTables;

namespace {

using scenario::Scenario;

std::string number(std::int64_t value) { return std::string(tables::NumberText(value).view()); }

std::string position(std::string_view x, std::string_view y) { return std::string(x) + "," + std::string(y); }

// As the printable order of battle gives an arrival: "0600, 3/5/1942".
std::string dateText(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour) {
  return tables::hourText(hour) + ", " + number(day) + "/" + number(month) + "/" + number(year);
}

// The fields of one thing, compared by name in a fixed order.
using Fields = std::vector<std::pair<std::string_view, std::string>>;

class Collector {
public:
  explicit Collector(const DifferenceSink& out) : out_(out) {}

  void add(std::string_view section, std::string key, std::string_view name, std::string_view field,
           std::string before, std::string after) {
    out_(Difference{std::string(section), std::move(key), std::string(tables::nameForBox(name)), std::string(field),
                    std::move(before), std::move(after)});
  }

  void compare(std::string_view section, const std::string& key, std::string_view name, const Fields& a,
               const Fields& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i].second != b[i].second) add(section, key, name, a[i].first, a[i].second, b[i].second);
  }

private:
  const DifferenceSink& out_;
};

// A stretch of a list read by index: a vector's items, or records that a
// record list makes when asked for.
template <class List>
struct Stretch {
  const List& list;
  std::size_t from = 0;
  std::size_t to = 0;
  std::size_t size() const { return to - from; }
  decltype(auto) operator[](std::size_t i) const { return list[from + i]; }
};

template <class List>
Stretch<List> stretch(const List& list, std::size_t from, std::size_t to) {
  to = std::min(to, list.size());
  return {list, std::min(from, to), to};
}

// The indices of `items` in the order of their keys, items of one key in
// their own order. Each key is read once: a key views where its list keeps it.
template <class Items, class KeyOf>
std::vector<std::size_t> byKey(const Items& items, KeyOf keyOf) {
  std::vector<std::string_view> keys(items.size());
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = std::string_view(keyOf(items[i]));
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const int by = keys[x].compare(keys[y]);
    return by < 0 || (by == 0 && x < y);
  });
  return order;
}

// Items matched by key, the n-th of a key in one list with the n-th in the
// other; `keyOf`, `nameOf` and `fieldsOf` read an item. What one list alone
// holds is "removed" or "added". Both lists are sorted by key and walked
// side by side: a few words an item, whatever the keys.
template <class Items, class KeyOf, class NameOf, class FieldsOf>
void compareByKey(Collector& out, std::string_view section, const Items& a, const Items& b, KeyOf keyOf,
                  NameOf nameOf, FieldsOf fieldsOf) {
  constexpr std::size_t none = static_cast<std::size_t>(-1);
  std::vector<std::size_t> partner(a.size(), none);  // for each item of a, its match in b
  std::vector<bool> matched(b.size(), false);
  {
    const std::vector<std::size_t> sortedA = byKey(a, keyOf), sortedB = byKey(b, keyOf);
    for (std::size_t i = 0, j = 0; i < sortedA.size() && j < sortedB.size();) {
      const int by = std::string_view(keyOf(a[sortedA[i]])).compare(std::string_view(keyOf(b[sortedB[j]])));
      if (by < 0) {
        ++i;
      } else if (by > 0) {
        ++j;
      } else {
        partner[sortedA[i]] = sortedB[j];
        matched[sortedB[j]] = true;
        ++i;
        ++j;
      }
    }
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto& item = a[i];
    const std::string key(keyOf(item));
    if (partner[i] == none) {
      out.add(section, key, nameOf(item), "removed", "", "");
      continue;
    }
    const auto& other = b[partner[i]];
    // A scenario whose order of battle could not be read has no names: only
    // two names are compared.
    const std::string_view before = nameOf(item), after = nameOf(other);
    if (!before.empty() && !after.empty() && before != after)
      out.add(section, key, before, "name", std::string(tables::nameForBox(before)),
              std::string(tables::nameForBox(after)));
    out.compare(section, key, before.empty() ? after : before, fieldsOf(item), fieldsOf(other));
  }
  for (std::size_t i = 0; i < b.size(); ++i)
    if (!matched[i]) out.add(section, std::string(keyOf(b[i])), nameOf(b[i]), "added", "", "");
}

Fields unitFields(const scenario::UnitRecord& unit) {
  // The original strength comes from the order of battle, not the scenario.
  return {{"strength", number(unit.strength)},
          {"fatigue", number(unit.fatigue)},
          {"position", position(unit.xCoord, unit.yCoord)}};
}

std::string_view idOf(const scenario::UnitRecord& unit) { return unit.unitId; }
std::string_view nameOfUnit(const scenario::UnitRecord& unit) { return unit.unitName; }

void compareUnits(Collector& out, const Scenario& a, const Scenario& b) {
  compareByKey(out, "on-map unit", stretch(a.units, 0, a.firstGroupMember), stretch(b.units, 0, b.firstGroupMember),
               idOf, nameOfUnit, unitFields);
}

Fields groupFields(const scenario::ReinfGroup& group) {
  return {{"arrival", dateText(group.year, group.month, group.day, group.hour)},
          {"chance of arrival", number(group.chance)},
          {"protection", number(group.protection)},
          {"position", position(number(group.x), number(group.y))},
          {"members", number(static_cast<std::int64_t>(group.membersRead))}};
}

void compareGroups(Collector& out, const Scenario& a, const Scenario& b) {
  const std::size_t shared = std::min(a.groups.size(), b.groups.size());
  for (std::size_t g = 0; g < shared; ++g) {
    const scenario::ReinfGroup& ga = a.groups[g];
    const scenario::ReinfGroup& gb = b.groups[g];
    const std::string key = number(static_cast<std::int64_t>(g + 1));
    out.compare("reinforcement group", key, "", groupFields(ga), groupFields(gb));
    const auto members = [](const Scenario& s, const scenario::ReinfGroup& group) {
      return stretch(s.units, group.firstMember, group.firstMember + group.membersRead);
    };
    const auto memberFields = [](const scenario::UnitRecord& unit) {
      Fields fields = unitFields(unit);
      fields.pop_back();  // a member arrives where its group does
      return fields;
    };
    compareByKey(out, "reinforcement group " + key + " member", members(a, ga), members(b, gb), idOf, nameOfUnit,
                 memberFields);
  }
  for (std::size_t g = shared; g < a.groups.size(); ++g)
    out.add("reinforcement group", number(static_cast<std::int64_t>(g + 1)), "", "removed", "", "");
  for (std::size_t g = shared; g < b.groups.size(); ++g)
    out.add("reinforcement group", number(static_cast<std::int64_t>(g + 1)), "", "added", "", "");
}

// How many of the orders both files hold stand at another place among them:
// the n-th order of an ID in one file is the n-th of it in the other. A save
// writes the orders in the order of their table, so this shows what it moved.
std::pair<std::size_t, std::size_t> aiOrdersMoved(const Scenario& a, const Scenario& b) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> inB;
  for (std::size_t i = 0; i < b.aiOrders.size(); ++i) inB[b.aiOrders[i].unitId.view()].push_back(i);
  std::unordered_map<std::string_view, std::size_t> taken;
  std::vector<std::size_t> places;  // for each order of a found in b, its index in b, in a's order
  for (const scenario::AiOrder& order : a.aiOrders) {
    const std::size_t nth = taken[order.unitId.view()]++;
    auto found = inB.find(order.unitId.view());
    if (found != inB.end() && nth < found->second.size()) places.push_back(found->second[nth]);
  }
  // Ranks among the shared orders: in a, the position in `places`; in b, the rank of its index.
  std::vector<std::size_t> sorted = places;
  std::sort(sorted.begin(), sorted.end());
  std::size_t moved = 0;
  for (std::size_t rank = 0; rank < places.size(); ++rank)
    if (sorted[rank] != places[rank]) ++moved;
  return {moved, places.size()};
}

void compareAiOrders(Collector& out, const Scenario& a, const Scenario& b) {
  compareByKey(
      out, "AI order", stretch(a.aiOrders, 0, a.aiOrders.size()), stretch(b.aiOrders, 0, b.aiOrders.size()),
      [](const scenario::AiOrder& order) { return std::string_view(order.unitId); },
      [](const scenario::AiOrder& order) { return std::string_view(order.unitName); },
      [](const scenario::AiOrder& order) { return Fields{{"target", position(order.xCoord, order.yCoord)}}; });
  const auto [moved, shared] = aiOrdersMoved(a, b);
  if (moved > 0)
    out.add("AI order", "", "", "order", "",
            number(static_cast<std::int64_t>(moved)) + " of " + number(static_cast<std::int64_t>(shared)) +
                " lines written in another order");
}

void compareReleases(Collector& out, const Scenario& a, const Scenario& b) {
  compareByKey(
      out, "release", stretch(a.releases, 0, a.releases.size()), stretch(b.releases, 0, b.releases.size()),
      [](const scenario::ReleaseRecord& release) { return std::string_view(release.unitId); },
      [](const scenario::ReleaseRecord& release) { return std::string_view(release.unitName); },
      [](const scenario::ReleaseRecord& release) {
        return Fields{{"release", dateText(release.year, release.month, release.day, release.hour)},
                      {"chance", number(release.chance)}};
      });
}

void compareAirChanges(Collector& out, const Scenario& a, const Scenario& b) {
  const std::size_t shared = std::min(a.airChanges.size(), b.airChanges.size());
  const auto fields = [](const scenario::AirChange& change) {
    return Fields{{"date", dateText(change.year, change.month, change.day, change.hour)},
                  {"change", change.changeType == 1 ? "adds" : "removes"},
                  {"units", number(change.unitCount)}};
  };
  for (std::size_t c = 0; c < shared; ++c) {
    const std::string key = number(static_cast<std::int64_t>(c + 1));
    out.compare("air change", key, "", fields(a.airChanges[c]), fields(b.airChanges[c]));
    compareByKey(
        out, "air change " + key + " unit", stretch(a.airChanges[c].members, 0, a.airChanges[c].members.size()),
        stretch(b.airChanges[c].members, 0, b.airChanges[c].members.size()),
        [](const scenario::AirChangeUnit& unit) { return std::string_view(unit.unitId); },
        [](const scenario::AirChangeUnit&) { return std::string_view(); },
        [](const scenario::AirChangeUnit& unit) { return Fields{{"mark", std::string(unit.mark())}}; });
  }
  for (std::size_t c = shared; c < a.airChanges.size(); ++c)
    out.add("air change", number(static_cast<std::int64_t>(c + 1)), "", "removed", "", "");
  for (std::size_t c = shared; c < b.airChanges.size(); ++c)
    out.add("air change", number(static_cast<std::int64_t>(c + 1)), "", "added", "", "");
}

// Header lines by their number; lines 14 and 15 are the two file names.
void compareHeaders(Collector& out, const ScenarioTables& a, const ScenarioTables& b) {
  const scenario::LineList& ha = a.workingLines()[0];
  const scenario::LineList& hb = b.workingLines()[0];
  for (std::size_t i = 0; i < std::max(ha.size(), hb.size()); ++i) {
    const std::string before(i < ha.size() ? ha[i] : std::string_view());
    const std::string after(i < hb.size() ? hb[i] : std::string_view());
    const std::string_view field = i >= ha.size() ? "added" : i >= hb.size() ? "removed" : "text";
    if (i >= ha.size() || i >= hb.size() || before != after)
      out.add("header line", number(static_cast<std::int64_t>(i + 1)), "", field, before, after);
  }
  if (a.scenario().oobFileName != b.scenario().oobFileName)
    out.add("header line", "14", "", "order-of-battle file", a.scenario().oobFileName, b.scenario().oobFileName);
  if (a.scenario().pdtFileName != b.scenario().pdtFileName)
    out.add("header line", "15", "", "unit data file", a.scenario().pdtFileName, b.scenario().pdtFileName);
}

// The lines of one stretch the editor keeps as it read them: what both
// begin and end with is passed over, and what lies between is compared
// line by line with a longest common run of lines, where that stays small;
// a larger middle is given as removed lines, then added ones.
void compareStretch(Collector& out, std::string_view section, const scenario::LineList& a,
                    const scenario::LineList& b) {
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const std::size_t n = a.size() - head - tail, m = b.size() - head - tail;
  const auto removed = [&](std::size_t i) {
    out.add(section, number(static_cast<std::int64_t>(head + i + 1)), "", "removed", std::string(a[head + i]), "");
  };
  const auto added = [&](std::size_t j) {
    out.add(section, number(static_cast<std::int64_t>(head + j + 1)), "", "added", "", std::string(b[head + j]));
  };
  constexpr std::size_t largestTable = std::size_t{1} << 22;  // cells of the common-run table
  if (n == 0 || m == 0 || (n + 1) * (m + 1) > largestTable) {
    for (std::size_t i = 0; i < n; ++i) removed(i);
    for (std::size_t j = 0; j < m; ++j) added(j);
    return;
  }
  // common[i][j]: the longest common run of a's middle from i and b's from j.
  std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return common[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      at(i, j) = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[head + i] == b[head + j]) {
      ++i;
      ++j;
    } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
      removed(i++);
    } else {
      added(j++);
    }
  }
}

void compareStretches(Collector& out, const ScenarioTables& a, const ScenarioTables& b) {
  static constexpr std::string_view names[] = {"", "line after the releases", "line after the air changes",
                                               "line after the AI orders"};
  for (std::size_t s = 1; s < 4; ++s) compareStretch(out, names[s], a.workingLines()[s], b.workingLines()[s]);
}

// In UTF-8, fit for one field of a line. The file's bytes are escaped before
// they are converted, so that an undefined byte is written as it is in the file.
// Printable ASCII without a backslash is the same in both steps: most texts
// are, and they are appended as they are.
void appendEscaped(std::string& out, std::string_view value) {
  const bool plain = std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c < '\x7f' && c != '\\'; });
  if (plain) out += value;
  else out += platform::windows1252ToUtf8(escapedForLine(value));
}

// Quoted only where the bare value would not show where it starts and ends.
void appendShown(std::string& out, std::string_view value) {
  const bool quote = value.empty() || value.front() == ' ' || value.back() == ' ' || value.find('"') != std::string_view::npos;
  if (quote) out += '"';
  appendEscaped(out, value);
  if (quote) out += '"';
}

}  // namespace

void diffScenarios(const ScenarioTables& a, const ScenarioTables& b, const DifferenceSink& sink) {
  Collector out(sink);
  compareHeaders(out, a, b);
  compareUnits(out, a.scenario(), b.scenario());
  compareGroups(out, a.scenario(), b.scenario());
  compareReleases(out, a.scenario(), b.scenario());
  compareAirChanges(out, a.scenario(), b.scenario());
  compareAiOrders(out, a.scenario(), b.scenario());
  compareStretches(out, a, b);
}

std::vector<Difference> diffScenarios(const ScenarioTables& a, const ScenarioTables& b) {
  std::vector<Difference> differences;
  diffScenarios(a, b, [&](const Difference& d) { differences.push_back(d); });
  return differences;
}

std::string_view differencesHeading(DiffFormat format) {
  return format == DiffFormat::Tsv ? "section\tkey\tname\tfield\tbefore\tafter\n" : "";
}

void appendDifference(std::string& out, const Difference& d, DiffFormat format) {
  if (format == DiffFormat::Tsv) {
    for (const std::string* field : {&d.section, &d.key, &d.name, &d.field, &d.before}) {
      appendEscaped(out, *field);
      out += '\t';
    }
    appendEscaped(out, d.after);
    out += '\n';
    return;
  }
  if (d.field == "order") {  // the one difference that belongs to a whole section
    out += "AI orders: ";
    appendEscaped(out, d.after);
    out += '\n';
    return;
  }
  appendEscaped(out, d.section);
  out += ' ';
  appendEscaped(out, d.key);
  if (!d.name.empty()) {
    out += ' ';
    appendEscaped(out, d.name);
  }
  out += ": ";
  appendEscaped(out, d.field);
  // A line added or removed is shown whole, quoted.
  const bool removed = d.field == "removed", added = d.field == "added";
  if ((removed && !d.before.empty()) || (added && !d.after.empty())) {
    out += " \"";
    appendEscaped(out, removed ? d.before : d.after);
    out += '"';
  } else if (!removed && !added) {
    out += ' ';
    appendShown(out, d.before);
    out += " -> ";
    appendShown(out, d.after);
  }
  out += '\n';
}

std::string formatDifferences(const std::vector<Difference>& differences, DiffFormat format) {
  std::string out(differencesHeading(format));
  for (const Difference& d : differences) appendDifference(out, d, format);
  return out;
}

}  // namespace exchange
