#pragma once
// The edits an edit script or a table import makes to an opened scenario:
// each made as the window makes it, refused for the same reasons, and a step
// of the one history. The editor provides them; what drives them needs
// nothing of the window's state.

#include "document/edit_places.h"
#include "tables/scenario_tables.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tables {

class ScenarioEdits : public ScenarioTables {
public:
  // Each returns why the edit was refused, or an empty text when it was made.
  // `text` typed into the cell (col, row) of `table`.
  virtual std::string typeCell(TableId table, int col, int row, std::string_view text) = 0;
  // Update OOB for the unit of `row` with a new name, type or both (a null one stays).
  virtual std::string changeUnitEntry(TableId table, int row, const std::string* name, const std::string* type) = 0;
  // `text` typed into a box of reinforcement group `group`, counted from 0.
  virtual std::string typeGroupBox(std::size_t group, document::BoxId box, std::string_view text) = 0;
  // `text` typed into a box of air availability change `change`, counted from
  // 0, stepped to as the stepper steps.
  virtual std::string typeAirBox(std::size_t change, document::BoxId box, std::string_view text) = 0;
  // Delete Air Unit on the member `unitId` of air availability change `change`.
  virtual std::string deleteAirUnit(std::size_t change, std::string_view unitId) = 0;
  // Replace All on `table`'s names; returns what the status bar says.
  virtual std::string replaceAll(TableId table, std::string_view find, std::string_view with) = 0;
  // False when there is nothing to take back or to make again.
  virtual bool undo() = 0;
  virtual bool redo() = 0;
  // Scen OOB and Scen PDT with the file chosen; Scen OOB returns its warning.
  virtual std::string OOBSelectExecute(const std::filesystem::path& chosen) = 0;
  virtual void PDTSelectExecute(const std::filesystem::path& chosen) = 0;
  // Edits made between these two calls are one step; the end says whether there was any.
  virtual std::size_t beginJoinedEdits() = 0;
  virtual bool endJoinedEdits(std::size_t mark) = 0;
  // The tab shown: an import turns back to it when done.
  virtual int activeTab() const = 0;
  virtual void turnToTab(int tab) = 0;

protected:
  ScenarioEdits() = default;
  ScenarioEdits(const ScenarioEdits&) = default;
  ScenarioEdits& operator=(const ScenarioEdits&) = default;
  ~ScenarioEdits() = default;
};

}  // namespace tables
