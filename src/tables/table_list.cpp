#include "tables/table_list.h"

#include "tables/ai_order_grid.h"
#include "tables/air_avail_grid.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/release_grid.h"

namespace tables {

namespace {

bool noEntryColumn(TableView&) { return false; }
bool nothingFramed(const TableView&, int, int) { return false; }

const std::array<TableDescription, 5> list{{
    {TableId::DataForm, 0, "DataForm", "Unit Editor", dataFormColumns, dataFormFixedCols, DataFormCol::unitId,
     DataFormCol::strength,
     [](const TableView& grid, int col, int row, SelectContext& c) {
       return DataFormSelectCell(grid, col, row, c.panel, c.parentHQs, c.currentFolder);
     },
     false, DataFormEnter, dataFormFrame,
     {DataFormCol::commandChain, DataFormCol::unitName}, DataFormCol::unitName, DataFormCol::unitType},
    {TableId::ReinfGrid, 1, "ReinfGrid", "Reinforcement Editor", reinfGridColumns, reinfGridFixedCols,
     ReinfGridCol::unitId, ReinfGridCol::strength,
     [](const TableView& grid, int col, int row, SelectContext& c) {
       return ReinfGridSelectCell(grid, col, row, c.scenario, c.panel, c.parentHQs, c.reinfBoxes);
     },
     true, ReinfGridEnter, reinfGridFrame,
     {ReinfGridCol::commandChain, ReinfGridCol::unitName}, ReinfGridCol::unitName, ReinfGridCol::unitType},
    {TableId::AIOrderGrid, 2, "AIOrderGrid", "AI Orders Editor", aiOrderGridColumns, aiOrderGridFixedCols,
     AIOrderGridCol::unitId, AIOrderGridCol::x,
     [](const TableView& grid, int col, int row, SelectContext& c) {
       return AIOrderGridSelectCell(grid, col, row, c.parentHQs);
     },
     false, AIOrderGridEnter, nothingFramed,
     {AIOrderGridCol::unitName, AIOrderGridCol::commandChain}, std::nullopt, std::nullopt},
    {TableId::ReleaseGrid, 3, "ReleaseGrid", "Releases Editor", releaseGridColumns, releaseGridFixedCols,
     ReleaseGridCol::unitId, ReleaseGridCol::time,
     [](const TableView& grid, int col, int row, SelectContext& c) {
       return ReleaseGridSelectCell(grid, col, row, c.parentHQs);
     },
     false, noEntryColumn, releaseGridFrame,
     {ReleaseGridCol::unitName, ReleaseGridCol::commandChain}, std::nullopt, std::nullopt},
    {TableId::AirAvailGrid, 4, "AirAvailGrid", "Air Avail Editor", airAvailGridColumns, airAvailGridFixedCols,
     AirAvailGridCol::unitId, std::nullopt,
     [](const TableView& grid, int col, int row, SelectContext& c) {
       return AirAvailGridSelectCell(grid, col, row, c.parentHQs);
     },
     true, noEntryColumn, nothingFramed,
     {AirAvailGridCol::unitName, AirAvailGridCol::unitType}, std::nullopt, AirAvailGridCol::unitType},
}};

}  // namespace

const std::array<TableDescription, 5>& tableList() { return list; }

const TableDescription& describe(TableId id) { return list[static_cast<std::size_t>(id)]; }

const TableDescription* tableOnTab(int tab) {
  return tab >= 0 && tab < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(tab)] : nullptr;
}

}  // namespace tables
