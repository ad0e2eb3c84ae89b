#pragma once
// What the readers of an open scenario see of it: its records, what the
// editor does not interpret, and its five tables as they show it (typed
// values included). The map, the exports, diff and check read only this,
// never the window's state.

#include "scenario/scenario_io.h"
#include "scenario/scenario_records.h"
#include "tables/table_list.h"
#include "tables/table_view.h"

namespace tables {

class ScenarioTables {
public:
  virtual const scenario::Scenario& scenario() const = 0;
  virtual const scenario::WorkingLines& workingLines() const = 0;
  virtual const TableView& grid(TableId id) const = 0;

protected:
  ScenarioTables() = default;
  ScenarioTables(const ScenarioTables&) = default;
  ScenarioTables& operator=(const ScenarioTables&) = default;
  ~ScenarioTables() = default;
};

}  // namespace tables
