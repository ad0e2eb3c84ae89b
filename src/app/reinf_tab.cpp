#include "app/reinf_tab.h"

#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/masked_box.h"
#include "app/widgets.h"
#include "tables/reinf_grid.h"

namespace app {

namespace {

constexpr int reinfCountX = 120;

MaskedBox* box(QWidget* parent, const QString& name, std::size_t digits, int x, int width,
               tables::EditBox& state) {
  auto* edit = new MaskedBox(name, digits, parent);
  edit->setGeometry(x, 40, width, 21);
  QObject::connect(edit, &MaskedBox::typed, edit, [&state](const std::string& text) { state.userEdit(text); });
  return edit;
}

}  // namespace

ReinfTab buildReinfTab(editor::Editor& ed) {
  ReinfTab t;
  tables::ReinfBoxes& boxes = ed.reinfBoxes();
  auto* sheet = new TabPage(QStringLiteral("TabSheet2"));
  t.TabSheet2 = sheet;

  t.ReinfLabel = placeLabel(sheet, QStringLiteral("ReinfLabel"), QStringLiteral("Reinforcement Groups"), 8, 8);
  t.ReinfCount = placeLabel(sheet, QStringLiteral("ReinfCount"), QStringLiteral("0"), reinfCountX, 8);
  placeLabel(sheet, QStringLiteral("Label3"), QStringLiteral("Reinforcement Data:"), 8, 44);

  placeLabel(sheet, QStringLiteral("DayLabel"), QStringLiteral("Day"), 120, 24);
  placeLabel(sheet, QStringLiteral("MonthLabel"), QStringLiteral("Month"), 152, 24);
  placeLabel(sheet, QStringLiteral("YearLabel"), QStringLiteral("Year"), 224, 24);
  placeLabel(sheet, QStringLiteral("TimeLabel"), QStringLiteral("Time"), 264, 24);
  t.DayEdit = placeLabel(sheet, QStringLiteral("DayEdit"), QString(), 120, 44);
  t.MonthEdit = placeLabel(sheet, QStringLiteral("MonthEdit"), QString(), 152, 44);
  t.YearEdit = placeLabel(sheet, QStringLiteral("YearEdit"), QString(), 224, 44);
  t.TimeEdit = placeLabel(sheet, QStringLiteral("TimeEdit"), QString(), 264, 44);

  placeLabel(sheet, QStringLiteral("Percent"), QStringLiteral("Chance of Arrival "), 320, 24);
  placeLabel(sheet, QStringLiteral("Protection"), QStringLiteral("Protection"), 424, 24);
  placeLabel(sheet, QStringLiteral("XCoord"), QStringLiteral("X Coord"), 496, 24);
  placeLabel(sheet, QStringLiteral("YCoord"), QStringLiteral("Y Coord"), 560, 24);
  t.ChanceEdit = box(sheet, QStringLiteral("ChanceEdit"), tables::chanceDigits, 320, 41, boxes.chanceEdit);
  t.ProtectEdit = box(sheet, QStringLiteral("ProtectEdit"), tables::protectDigits, 424, 33, boxes.protectEdit);
  t.XEdit = box(sheet, QStringLiteral("XEdit"), tables::coordDigits, 496, 49, boxes.xEdit);
  t.YEdit = box(sheet, QStringLiteral("YEdit"), tables::coordDigits, 560, 49, boxes.yEdit);

  t.ReinfGrid = new GridView(ed, editor::GridId::ReinfGrid, QStringLiteral("ReinfGrid"), sheet);
  sheet->fillBelow(t.ReinfGrid, 72);
  return t;
}

void ReinfTab::showState(const editor::Editor& ed) const {
  const tables::ReinfBoxes& boxes = ed.reinfBoxes();
  setLabelText(ReinfCount, fromCodePage(boxes.reinfCount));
  placeAfter(ReinfCount, ReinfLabel, reinfCountX);
  setLabelText(DayEdit, fromCodePage(boxes.dayEdit));
  setLabelText(MonthEdit, fromCodePage(boxes.monthEdit));
  setLabelText(YearEdit, fromCodePage(boxes.yearEdit));
  setLabelText(TimeEdit, fromCodePage(boxes.timeEdit));
  ChanceEdit->showBox(boxes.chanceEdit);
  ProtectEdit->showBox(boxes.protectEdit);
  XEdit->showBox(boxes.xEdit);
  YEdit->showBox(boxes.yEdit);
}

}  // namespace app
