#include "app/air_tab.h"

#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/masked_box.h"
#include "app/pictures.h"
#include "app/up_down.h"
#include "app/widgets.h"

#include <QPushButton>

namespace app {

namespace {

constexpr int valuesX = 360;  // the two values after their captions

constexpr int boxTop = 24;
constexpr int boxHeight = 21;

}  // namespace

AirTab buildAirTab(window_state::Editor& ed) {
  AirTab t;
  auto* sheet = new TabPage(QStringLiteral("TabSheet5"));
  t.TabSheet5 = sheet;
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
  t.AirChangeNumb = placeLabel(sheet, QStringLiteral("AirChangeNumb"), QString(), 472, 44);

  t.DeleteAir = new QPushButton(picture(Picture::DeleteMark), QStringLiteral("Delete Air Unit"), sheet);
  t.DeleteAir->setObjectName(QStringLiteral("DeleteAir"));
  t.DeleteAir->setGeometry(544, 16, 121, 25);
  t.DeleteAir->setEnabled(false);
  // Not a tab stop: the keyboard stays with the table it works on.
  t.DeleteAir->setFocusPolicy(Qt::ClickFocus);

  t.AirAvailGrid = new GridView(ed, window_state::GridId::AirAvailGrid, QStringLiteral("AirAvailGrid"), sheet);
  sheet->fillBelow(t.AirAvailGrid, 64);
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
  setLabelText(AirChangeNumb, fromCodePage(boxes.airChangeNumb));
  placeAfter(AirType, Type, valuesX);
  placeAfter(AirUnitNumb, Number, valuesX);
  DeleteAir->setEnabled(boxes.deleteAirEnabled);
}

}  // namespace app
