/*
 * Holds one constant description for each table and finds it by table id or by tab number. Both
 * lookups index the same array, so an entry's place must equal the value of its TableId as well as
 * its tab. Callers get a reference or pointer into that array, which lasts as long as the program,
 * and reach a table's columns and frame rule through the functions stored in its entry.
 */
#include "tables/table_list.h"

#include "tables/ai_order_grid.h"
#include "tables/air_avail_grid.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/release_grid.h"

namespace tables {

namespace {

// For tables without red frames: their entries still hold a function that can be called.
bool nothingFramed(const TableView&, int, int) { return false; }

// The last value of an entry is a count made from a column index: a unit name in column 2 would
// give 2 + 1 = 3 columns kept in view.
const std::array<TableDescription, 5> list{{
    {TableId::DataForm, 0, "DataForm", "Unit Editor", dataFormColumns, dataFormFixedCols, DataFormCol::unitId,
     DataFormCol::strength, dataFormFrame,
     {DataFormCol::commandChain, DataFormCol::unitName}, DataFormCol::unitName, DataFormCol::unitType,
     DataFormCol::unitName + 1},
    {TableId::ReinfGrid, 1, "ReinfGrid", "Reinforcement Editor", reinfGridColumns, reinfGridFixedCols,
     ReinfGridCol::unitId, ReinfGridCol::strength, reinfGridFrame,
     {ReinfGridCol::commandChain, ReinfGridCol::unitName}, ReinfGridCol::unitName, ReinfGridCol::unitType,
     ReinfGridCol::unitName + 1},
    {TableId::AIOrderGrid, 2, "AIOrderGrid", "AI Orders Editor", aiOrderGridColumns, aiOrderGridFixedCols,
     AIOrderGridCol::unitId, AIOrderGridCol::x, nothingFramed,
     {AIOrderGridCol::unitName, AIOrderGridCol::commandChain}, std::nullopt, std::nullopt, AIOrderGridCol::unitName + 1},
    {TableId::ReleaseGrid, 3, "ReleaseGrid", "Releases Editor", releaseGridColumns, releaseGridFixedCols,
     ReleaseGridCol::unitId, ReleaseGridCol::time, releaseGridFrame,
     {ReleaseGridCol::unitName, ReleaseGridCol::commandChain}, std::nullopt, std::nullopt, ReleaseGridCol::unitName + 1},
    {TableId::AirAvailGrid, 4, "AirAvailGrid", "Air Avail Editor", airAvailGridColumns, airAvailGridFixedCols,
     AirAvailGridCol::unitId, std::nullopt, nothingFramed,
     {AirAvailGridCol::unitName, AirAvailGridCol::unitType}, std::nullopt, AirAvailGridCol::unitType,
     AirAvailGridCol::unitName + 1},
}};

}  // namespace

const std::array<TableDescription, 5>& tableList() { return list; }

const TableDescription& describe(TableId id) { return list[static_cast<std::size_t>(id)]; }

// Tabs 0 to 4 give a table, while -1 and 5 give nullptr.
const TableDescription* tableOnTab(int tab) {
  return tab >= 0 && tab < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(tab)] : nullptr;
}

}  // namespace tables
