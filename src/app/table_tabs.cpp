/*
 * Builds the pages for on-map units, AI orders and releases, each a TabPage with a GridView placed
 * below y 32. The GridId passed to a view ties it to its table in the editor. Each builder returns
 * the widget pointers by value; of the three pages, the units page alone has a showState here, to
 * refresh its count.
 */
#include "app/table_tabs.h"

#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/widgets.h"

namespace app {

namespace {

// Serves both the first placing of the count and each later placeAfter call, so the two agree.
constexpr int countX = 80;

}  // namespace

UnitTab buildUnitTab(window_state::Editor& ed) {
  UnitTab t;
  auto* sheet = new TabPage(QStringLiteral("TabSheet1"));
  t.TabSheet1 = sheet;
  t.Label1 = placeLabel(t.TabSheet1, QStringLiteral("Label1"), QStringLiteral("On Map Units:"), 8, 8);
  t.Count = placeLabel(t.TabSheet1, QStringLiteral("Count"), QStringLiteral("0"), countX, 8);
  t.DataForm = new GridView(ed, window_state::GridId::DataForm, QStringLiteral("DataForm"), t.TabSheet1);
  sheet->fillBelow(t.DataForm, 32);
  return t;
}

// Call it on a UnitTab from buildUnitTab, since Count and Label1 are used directly.
void UnitTab::showState(const window_state::Editor& ed) const {
  setLabelText(Count, fromCodePage(ed.window().Count));
  placeAfter(Count, Label1, countX);
}

AiOrdersTab buildAiOrdersTab(window_state::Editor& ed) {
  AiOrdersTab t;
  auto* sheet = new TabPage(QStringLiteral("TabSheet3"));
  t.TabSheet3 = sheet;
  t.Label6 = placeLabel(t.TabSheet3, QStringLiteral("Label6"),
                        QStringLiteral("Set X to -1, Y to -1 for orders to hold the current position."), 408, 8);
  t.AIOrderGrid = new GridView(ed, window_state::GridId::AIOrderGrid, QStringLiteral("AIOrderGrid"), t.TabSheet3);
  sheet->fillBelow(t.AIOrderGrid, 32);
  return t;
}

ReleasesTab buildReleasesTab(window_state::Editor& ed) {
  ReleasesTab t;
  auto* sheet = new TabPage(QStringLiteral("TabSheet4"));
  t.TabSheet4 = sheet;
  t.ReleaseGrid = new GridView(ed, window_state::GridId::ReleaseGrid, QStringLiteral("ReleaseGrid"), t.TabSheet4);
  sheet->fillBelow(t.ReleaseGrid, 32);
  return t;
}

}  // namespace app
