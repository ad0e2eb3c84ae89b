/*
 * Builds the tab page for air availability changes and refreshes it from the editor's state.
 * buildAirTab creates the widgets once and returns their pointers in an AirTab; showState then
 * copies the current texts, numbers and enabled state into them. showState uses those pointers
 * unchecked, so it must run only on a tab that buildAirTab has filled. The date boxes and the
 * table are also given the editor itself, each with the identifier of its part.
 */
#include "app/air_tab.h"

#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/masked_box.h"
#include "app/pictures.h"
#include "app/up_down.h"
#include "app/widgets.h"

#include <QPushButton>

#include <algorithm>

namespace app {

namespace {

constexpr int valuesX = 360;  // the two values after their captions

constexpr int numberX = 516;  // the change number box, after its caption

constexpr int boxTop = 24;
constexpr int boxHeight = 21;

}  // namespace

AirTab buildAirTab(window_state::Editor& ed) {
  AirTab t;
  auto* sheet = new TabPage(QStringLiteral("TabSheet5"));
  t.TabSheet5 = sheet;
  // Gives the four date boxes one top and height, so only the position across and the width vary.
  auto box = [&ed, sheet](window_state::BoxId id, const QString& name, int x, int width) {
    return editorBox(ed, id, name, 0, QRect(x, boxTop, width, boxHeight), sheet);
  };

  placeLabel(sheet, QStringLiteral("Day"), QStringLiteral("Day"), 8, 8);
  placeLabel(sheet, QStringLiteral("Month"), QStringLiteral("Month"), 48, 8);
  placeLabel(sheet, QStringLiteral("Year"), QStringLiteral("Year"), 88, 8);
  placeLabel(sheet, QStringLiteral("Time"), QStringLiteral("Time"), 144, 8);
  t.AirDayEdit = box(window_state::BoxId::AirDayEdit, QStringLiteral("AirDayEdit"), 8, 33);
  t.AirMonthEdit = box(window_state::BoxId::AirMonthEdit, QStringLiteral("AirMonthEdit"), 48, 33);
  t.AirYearEdit = box(window_state::BoxId::AirYearEdit, QStringLiteral("AirYearEdit"), 88, 49);
  t.AirTimeEdit = box(window_state::BoxId::AirTimeEdit, QStringLiteral("AirTimeEdit"), 144, 41);

  t.Type = placeLabel(sheet, QStringLiteral("Type"), QStringLiteral("Type of Air Avail Change:"), 208, 8);
  t.AirType = placeLabel(sheet, QStringLiteral("AirType"), QString(), valuesX, 8);
  t.Number = placeLabel(sheet, QStringLiteral("Number"), QStringLiteral("Number of Air Units in Group"), 208, 32);
  t.AirUnitNumb = placeLabel(sheet, QStringLiteral("AirUnitNumb"), QString(), valuesX, 32);

  placeLabel(sheet, QStringLiteral("ChangeAirGroup"), QStringLiteral("Change Air Avail Group"), 416, 8);
  t.UpDown1 = new UpDown(QStringLiteral("UpDown1"), sheet);
  t.UpDown1->setGeometry(448, 24, 17, 33);
  t.AirChangeCaption = placeLabel(sheet, QStringLiteral("AirChangeCaption"), QStringLiteral("Change"), 472, 46);
  t.AirChangeNumb = new ChangeNumberBox(QStringLiteral("AirChangeNumb"), sheet);
  // A starting place only: showState moves the box to the right if the caption turns out wider.
  t.AirChangeNumb->setGeometry(numberX, 42, 57, boxHeight);
  t.AirChangeCount = placeLabel(sheet, QStringLiteral("AirChangeCount"), QString(), numberX + 61, 46);

  t.DeleteAir = new QPushButton(picture(Picture::DeleteMark), QStringLiteral("Delete Air Unit"), sheet);
  t.DeleteAir->setObjectName(QStringLiteral("DeleteAir"));
  t.DeleteAir->setGeometry(544, 16, 121, 25);
  // Disabled until showState finds the editor allowing a deletion.
  t.DeleteAir->setEnabled(false);
  // Not a tab stop: the keyboard stays with the table it works on.
  t.DeleteAir->setFocusPolicy(Qt::ClickFocus);

  t.AirAvailGrid = new GridView(ed, window_state::GridId::AirAvailGrid, QStringLiteral("AirAvailGrid"), sheet);
  // The table starts just under the lowest part above it, the number box, which ends at 42 + 21 =
  // 63.
  sheet->fillBelow(t.AirAvailGrid, 64);
  // One filter serves both the table and the number box, so the keys it handles are seen whichever
  // of them has the focus.
  t.endKeys = new ChangeEndKeys(sheet);
  t.AirAvailGrid->installEventFilter(t.endKeys);
  t.AirChangeNumb->installEventFilter(t.endKeys);
  return t;
}

void AirTab::showState(const window_state::Editor& ed) const {
  const window_state::AirBoxes& boxes = ed.airBoxes();
  AirDayEdit->showBox(boxes.airDayEdit);
  AirMonthEdit->showBox(boxes.airMonthEdit);
  AirYearEdit->showBox(boxes.airYearEdit);
  AirTimeEdit->showBox(boxes.airTimeEdit);
  setLabelText(AirType, fromCodePage(boxes.airType));
  setLabelText(AirUnitNumb, fromCodePage(boxes.airUnitNumb));
  // The box and its words stand only while a change is shown.
  const std::size_t changes = ed.scenario().airChanges.size();
  // An empty number text hides the parts even if a change is current. The test for a value also
  // guards the dereference on the next line.
  const bool shown = boxes.currentAirChange.has_value() && !boxes.airChangeNumb.empty();
  // The editor counts changes from 0 and the box shows them from 1, so index 0 appears as 1.
  AirChangeNumb->showNumber(shown ? QString::number(*boxes.currentAirChange + 1) : QString());
  // The caption's width depends on the font. With its right edge at 530 the box moves to 535; with
  // the edge at 505 it stays at 516.
  AirChangeNumb->move(std::max(numberX, AirChangeCaption->geometry().right() + 5), AirChangeNumb->y());
  setLabelText(AirChangeCount, shown ? QStringLiteral("of %1").arg(changes) : QString());
  // Has to follow the move above, since it takes its place from the box's new right edge.
  placeAfter(AirChangeCount, AirChangeNumb, AirChangeNumb->geometry().right() + 5);
  // The casts give the list a single element type, which pointers to different widget classes
  // would not.
  for (QWidget* part : {static_cast<QWidget*>(AirChangeCaption), static_cast<QWidget*>(AirChangeNumb),
                        static_cast<QWidget*>(AirChangeCount)})
    part->setVisible(shown);
  // Done after the value texts are set above, so the labels are placed with their current
  // contents.
  placeAfter(AirType, Type, valuesX);
  placeAfter(AirUnitNumb, Number, valuesX);
  DeleteAir->setEnabled(boxes.deleteAirEnabled);
}

}  // namespace app
