#pragma once
// "Reinforcement Editor": the group strip above ReinfGrid, showing the group
// of the current row, with the four masked boxes the user changes.

#include "window_state/editor.h"

#include <QObject>

class QLabel;
class QWidget;

namespace app {

class GridView;
class MaskedBox;

struct ReinfTab {
  QWidget* TabSheet2 = nullptr;
  QLabel* ReinfLabel = nullptr;
  QLabel* ReinfCount = nullptr;
  QLabel* DayEdit = nullptr;
  QLabel* MonthEdit = nullptr;
  QLabel* YearEdit = nullptr;
  QLabel* TimeEdit = nullptr;
  MaskedBox* ChanceEdit = nullptr;
  MaskedBox* ProtectEdit = nullptr;
  MaskedBox* XEdit = nullptr;
  MaskedBox* YEdit = nullptr;
  QLabel* ReinfGroupNumb = nullptr;  // "Group n of m": the group the boxes show
  GridView* ReinfGrid = nullptr;

  void showState(const window_state::Editor& ed) const;
};

// Typing into a box goes straight into the editor's box state.
ReinfTab buildReinfTab(window_state::Editor& ed);

}  // namespace app
