#include "app/table_tabs.h"

#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/widgets.h"

namespace app {

namespace {

constexpr int pageBottom = 569;
constexpr int countX = 80;
constexpr int gridWidth = 1001;

QWidget* page(const QString& name) {
  auto* sheet = new QWidget;
  sheet->setObjectName(name);
  return sheet;
}

}  // namespace

void placeGrid(QWidget* grid, int top) { grid->setGeometry(0, top, gridWidth, pageBottom - top); }

UnitTab buildUnitTab(editor::Editor& ed) {
  UnitTab t;
  t.TabSheet1 = page(QStringLiteral("TabSheet1"));
  t.Label1 = placeLabel(t.TabSheet1, QStringLiteral("Label1"), QStringLiteral("On Map Units:"), 8, 8);
  t.Count = placeLabel(t.TabSheet1, QStringLiteral("Count"), QStringLiteral("0"), countX, 8);
  t.DataForm = new GridView(ed, editor::GridId::DataForm, QStringLiteral("DataForm"), t.TabSheet1);
  placeGrid(t.DataForm, 32);
  return t;
}

void UnitTab::showState(const editor::Editor& ed) const {
  setLabelText(Count, fromCodePage(ed.window().Count));
  placeAfter(Count, Label1, countX);
}

AiOrdersTab buildAiOrdersTab(editor::Editor& ed) {
  AiOrdersTab t;
  t.TabSheet3 = page(QStringLiteral("TabSheet3"));
  t.Label6 = placeLabel(t.TabSheet3, QStringLiteral("Label6"),
                        QStringLiteral("Set X to -1, Y to -1 for orders to hold the current position."), 408, 8);
  t.AIOrderGrid = new GridView(ed, editor::GridId::AIOrderGrid, QStringLiteral("AIOrderGrid"), t.TabSheet3);
  t.AIOrderGrid->setGeometry(0, 32, 1001, 537);
  return t;
}

ReleasesTab buildReleasesTab(editor::Editor& ed) {
  ReleasesTab t;
  t.TabSheet4 = page(QStringLiteral("TabSheet4"));
  t.ReleaseGrid = new GridView(ed, editor::GridId::ReleaseGrid, QStringLiteral("ReleaseGrid"), t.TabSheet4);
  placeGrid(t.ReleaseGrid, 32);
  return t;
}

}  // namespace app
