#pragma once
// "Air Avail Editor": one air availability change at a time, its date boxes,
// the stepper through the changes and "Delete Air Unit".

#include "window_state/editor.h"

class QLabel;
class QPushButton;
class QWidget;

namespace app {

class ChangeEndKeys;
class ChangeNumberBox;
class GridView;
class MaskedBox;
class UpDown;

struct AirTab {
  QWidget* TabSheet5 = nullptr;
  MaskedBox* AirDayEdit = nullptr;
  MaskedBox* AirMonthEdit = nullptr;
  MaskedBox* AirYearEdit = nullptr;
  MaskedBox* AirTimeEdit = nullptr;
  QLabel* Type = nullptr;
  QLabel* AirType = nullptr;
  QLabel* Number = nullptr;
  QLabel* AirUnitNumb = nullptr;
  UpDown* UpDown1 = nullptr;
  // "Change [n] of m" beside the stepper: the number can be typed over.
  QLabel* AirChangeCaption = nullptr;
  ChangeNumberBox* AirChangeNumb = nullptr;
  QLabel* AirChangeCount = nullptr;
  ChangeEndKeys* endKeys = nullptr;  // Home and End on the table and the number box
  QPushButton* DeleteAir = nullptr;
  GridView* AirAvailGrid = nullptr;

  void showState(const window_state::Editor& ed) const;
};

// Typing into a box goes straight into the editor's box state.
AirTab buildAirTab(window_state::Editor& ed);

}  // namespace app
