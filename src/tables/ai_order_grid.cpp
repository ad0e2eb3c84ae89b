/*
 * Describes the AI order table's columns and fills its rows. The column functions read an order by
 * its index in Scenario::aiOrders, while fillAIOrderGrid has rowsByNation arrange those indexes by
 * nation and writes each order's row number back into the order. The fill therefore changes the
 * scenario's orders as well as the grid.
 */
#include "tables/ai_order_grid.h"

#include "tables/cell_text.h"
#include "tables/nation_order.h"

#include <algorithm>
#include <array>

namespace tables {

namespace {

using document::FieldId;
using scenario::AiOrder;

const AiOrder& orderOf(const TableSource& s, std::size_t i) { return s.scenario->aiOrders[i]; }

CellText xOf(const TableSource& s, std::size_t i) { return s.field(FieldId::aiOrderX, i); }
CellText yOf(const TableSource& s, std::size_t i) { return s.field(FieldId::aiOrderY, i); }

// The width is the capacity of the record's own field, so cellRefusal turns away a coordinate the
// record could not hold whole.
constexpr CellRule coordRule{CellKind::field, decltype(AiOrder::xCoord)::capacity};

const Column columns[] = {
    {"UnitID", 61, [](const TableSource& s, std::size_t i) { return CellText(orderOf(s, i).unitId.view()); }},
    {"Nationality", 108, [](const TableSource& s, std::size_t i) { return CellText(orderOf(s, i).nationality.view()); }},
    {"Unit Name", 230, [](const TableSource& s, std::size_t i) { return CellText(orderOf(s, i).unitName.view()); }},
    {"X Coord", 108, xOf, coordRule, FieldId::aiOrderX},
    {"Y Coord", 109, yOf, coordRule, FieldId::aiOrderY},
    {"", 0, [](const TableSource& s, std::size_t i) { return CellText(orderOf(s, i).commandChain.view()); }},
};
// Only the number of columns is checked here; their order must be kept in step with AIOrderGridCol
// by hand.
static_assert(std::size(columns) == AIOrderGridCol::count);

}  // namespace

std::span<const Column> aiOrderGridColumns() { return columns; }

void fillAIOrderGrid(TableView& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  // An order without a nation matches not even an empty line of the nation list.
  std::vector<AiOrder>& orders = scenario.aiOrders;
  grid.setRows(rowsByNation(
      orders.size(), [&orders](std::size_t i) { return orders[i].nationality.view(); }, nationList,
      [&orders](std::size_t i) { return !orders[i].nationality.empty(); },
      [&orders](std::size_t i, std::int32_t row) { orders[i].row = row; }));
}

}  // namespace tables
