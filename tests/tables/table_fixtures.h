#pragma once
// Small records for the table tests, named the way the order-of-battle pass
// would leave them.

#include "document/box_fields.h"
#include "document/field_edits.h"
#include "document/history.h"
#include "scenario/scenario_records.h"
#include "tables/table_list.h"
#include "tables/table_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables_test {

inline scenario::UnitValues unit(const std::string& id, const std::string& nation, const std::string& x = "10") {
  scenario::UnitValues u;
  u.xCoord = x;
  u.yCoord = "20";
  u.unitId = id;
  u.unitName = " " + id + " Rgt";
  u.nationality = nation;
  u.hqName = id + " Div";
  u.commandChain = id + " Div, " + id + " Corps";
  u.remainder = "rest of " + id;
  u.unitType = "Infantry";
  u.value1 = 3;
  u.value2 = 4;
  u.strength = 10;
  u.fatigue = 0;
  u.origStrength = 10;
  return u;
}

// The on-map units, then each group with the given number of members.
inline scenario::Scenario withGroups(const std::vector<scenario::UnitValues>& onMap,
                                     const std::vector<int>& memberCounts) {
  scenario::Scenario s;
  for (const scenario::UnitValues& u : onMap) s.units.addUnit(u);
  s.onMapUnitCount = static_cast<std::int32_t>(s.units.size());
  s.firstGroupMember = s.units.size();
  for (std::size_t g = 0; g < memberCounts.size(); ++g) {
    scenario::ReinfGroup group;
    group.year = 1944;
    group.month = 6;
    group.day = static_cast<std::int32_t>(g) + 1;
    group.hour = 9;
    group.chance = 50;
    group.protection = 5;
    group.x = 100;
    group.y = 200;
    group.memberCount = memberCounts[g];
    group.firstMember = s.units.size();
    s.units.startGroup(0);
    for (int m = 0; m < memberCounts[g]; ++m) {
      s.units.addMember(unit("G" + std::to_string(g + 1) + "M" + std::to_string(m + 1), "Alpha", " "));
      ++group.membersRead;
    }
    s.groups.push_back(group);
  }
  s.groupCount = static_cast<std::int32_t>(s.groups.size());
  return s;
}

// Column `col` of rows 1 to the last row.
// Box values stored into their records, as the document stores them.
inline void storeValues(scenario::Scenario& s, const std::vector<document::BoxChange>& values) {
  for (const document::BoxChange& value : values) *document::boxField(s, value.box, value.record) = value.after;
}

inline std::vector<std::string> column(const tables::TableView& grid, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.rowCount(); ++row) cells.push_back(grid.cell(col, row).str());
  return cells;
}

inline std::vector<std::string> rowCells(const tables::TableView& grid, int row, int count) {
  std::vector<std::string> cells;
  for (int col = 0; col < count; ++col) cells.push_back(grid.cell(col, row).str());
  return cells;
}

// One of the five tables over its own document, wired as the editor wires
// it: the view reads the scenario and the typed fields through `source`.
// Not copyable: the source and the view point into the object.
class OpenTable {
public:
  explicit OpenTable(tables::TableId id, scenario::Scenario opened = {})
      : s(std::move(opened)),
        view(tables::describe(id).columns(), tables::describe(id).fixedCols, &source) {}
  OpenTable(const OpenTable&) = delete;
  OpenTable& operator=(const OpenTable&) = delete;

  // What the editor does with a taken text: the field of the cell's column
  // and row holds it from now on, and the row is redrawn.
  void type(int col, int row, std::string_view text) {
    if (!view.typingCell(col, row)) {
      ADD_FAILURE() << "cell " << col << "," << row << " takes no typing";
      return;
    }
    edits.set(*view.column(col)->field, *view.recordAt(row), text);
    view.rowChanged(row);
  }

  scenario::Scenario s;
  document::FieldEdits edits;
  std::optional<std::size_t> airChange;
  tables::TableSource source{&s, &edits, &airChange};
  tables::TableView view;
};

// A table of texts for what reads any table (search, the CSV exports): column
// k shows the k-th of four text fields of a unit record, row r the r-th record.
class TextTable {
public:
  TextTable(std::vector<std::string> headings, const std::vector<std::vector<std::string>>& rows)
      : headings_(std::move(headings)) {
    using tables::CellText;
    using tables::TableSource;
    static constexpr tables::Column::Read reads[] = {
        [](const TableSource& s, std::size_t i) { return CellText(s.scenario->units[i].unitName.view()); },
        [](const TableSource& s, std::size_t i) { return CellText(s.scenario->units[i].hqName.view()); },
        [](const TableSource& s, std::size_t i) { return CellText(s.scenario->units[i].remainder.view()); },
        [](const TableSource& s, std::size_t i) { return CellText(s.scenario->units[i].commandChain.view()); },
    };
    for (std::size_t k = 0; k < headings_.size() && k < std::size(reads); ++k)
      columns_.emplace_back(headings_[k], 64, reads[k]);
    std::vector<std::uint32_t> shown;
    for (const std::vector<std::string>& texts : rows) {
      scenario::UnitValues u;
      const std::size_t n = texts.size();
      if (n > 0) u.unitName = texts[0];
      if (n > 1) u.hqName = texts[1];
      if (n > 2) u.remainder = texts[2];
      if (n > 3) u.commandChain = texts[3];
      scenario_.units.addUnit(u);
      shown.push_back(static_cast<std::uint32_t>(shown.size()));
    }
    view_ = tables::TableView(columns_, 0, &source_);
    view_.showHeadings();  // as every table shows them once a scenario is open
    view_.setRows(std::move(shown));
  }
  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  tables::TableView& view() { return view_; }
  operator const tables::TableView&() const { return view_; }  // NOLINT

private:
  std::vector<std::string> headings_;
  std::vector<tables::Column> columns_;
  scenario::Scenario scenario_;
  tables::TableSource source_{&scenario_, nullptr, nullptr};
  tables::TableView view_;
};

}  // namespace tables_test
