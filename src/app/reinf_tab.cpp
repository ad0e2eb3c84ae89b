/*
 * Builds the reinforcement page and copies the editor's state onto it. buildReinfTab makes the
 * widgets under one TabPage and returns their pointers in a ReinfTab; showState then reads the
 * editor's reinfBoxes and writes each text to its label or box. It follows the stored pointers
 * directly, so it may be called only on a ReinfTab that the builder has filled, and while those
 * widgets live.
 */
#include "app/reinf_tab.h"

#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/masked_box.h"
#include "app/widgets.h"
#include "tables/reinf_grid.h"

namespace app {

namespace {

// Used twice: as the count's x when it is built, and as the argument showState hands to placeAfter
// whenever the count is shown.
constexpr int reinfCountX = 120;

// The boxes cover y 40 to 61 (40 + 21). The grid is given 72, which leaves 11 pixels for a taller
// box before that value has to change too.
constexpr int boxTop = 40;
constexpr int boxHeight = 21;

}  // namespace

ReinfTab buildReinfTab(window_state::Editor& ed) {
  ReinfTab t;
  auto* sheet = new TabPage(QStringLiteral("TabSheet2"));
  t.TabSheet2 = sheet;
  auto box = [&ed, sheet](window_state::BoxId id, const QString& name, std::size_t digits, int x, int width) {
    return editorBox(ed, id, name, digits, QRect(x, boxTop, width, boxHeight), sheet);
  };

  t.ReinfLabel = placeLabel(sheet, QStringLiteral("ReinfLabel"), QStringLiteral("Reinforcement Groups"), 8, 8);
  t.ReinfCount = placeLabel(sheet, QStringLiteral("ReinfCount"), QStringLiteral("0"), reinfCountX, 8);
  placeLabel(sheet, QStringLiteral("Label3"), QStringLiteral("Reinforcement Data:"), 8, 44);

  placeLabel(sheet, QStringLiteral("DayLabel"), QStringLiteral("Day"), 120, 24);
  placeLabel(sheet, QStringLiteral("MonthLabel"), QStringLiteral("Month"), 152, 24);
  placeLabel(sheet, QStringLiteral("YearLabel"), QStringLiteral("Year"), 224, 24);
  placeLabel(sheet, QStringLiteral("TimeLabel"), QStringLiteral("Time"), 264, 24);
  // These four are labels in spite of their names, so the date and time cannot be typed here. They
  // start empty and get their text from showState.
  t.DayEdit = placeLabel(sheet, QStringLiteral("DayEdit"), QString(), 120, 44);
  t.MonthEdit = placeLabel(sheet, QStringLiteral("MonthEdit"), QString(), 152, 44);
  t.YearEdit = placeLabel(sheet, QStringLiteral("YearEdit"), QString(), 224, 44);
  t.TimeEdit = placeLabel(sheet, QStringLiteral("TimeEdit"), QString(), 264, 44);

  placeLabel(sheet, QStringLiteral("Percent"), QStringLiteral("Chance of Arrival "), 320, 24);
  placeLabel(sheet, QStringLiteral("Protection"), QStringLiteral("Protection"), 424, 24);
  placeLabel(sheet, QStringLiteral("XCoord"), QStringLiteral("X Coord"), 496, 24);
  placeLabel(sheet, QStringLiteral("YCoord"), QStringLiteral("Y Coord"), 560, 24);
  t.ChanceEdit = box(window_state::BoxId::ChanceEdit, QStringLiteral("ChanceEdit"), tables::chanceDigits, 320, 41);
  t.ProtectEdit = box(window_state::BoxId::ProtectEdit, QStringLiteral("ProtectEdit"), tables::protectDigits, 424, 33);
  t.XEdit = box(window_state::BoxId::XEdit, QStringLiteral("XEdit"), tables::coordDigits, 496, 49);
  t.YEdit = box(window_state::BoxId::YEdit, QStringLiteral("YEdit"), tables::coordDigits, 560, 49);
  t.ReinfGroupNumb = placeLabel(sheet, QStringLiteral("ReinfGroupNumb"), QString(), 624, 44);

  t.ReinfGrid = new GridView(ed, window_state::GridId::ReinfGrid, QStringLiteral("ReinfGrid"), sheet);
  sheet->fillBelow(t.ReinfGrid, 72);
  return t;
}

// Being const fixes the pointers, not the widgets behind them, which is why a const method can
// change what the page shows. The editor is only read, so calling this again with the same state
// gives the same texts.
void ReinfTab::showState(const window_state::Editor& ed) const {
  const window_state::ReinfBoxes& boxes = ed.reinfBoxes();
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
  setLabelText(ReinfGroupNumb, fromCodePage(boxes.groupNumb));
}

}  // namespace app
