#pragma once
// The window's header: the scenario title, the two file names, the chain of
// command of the row last selected, the hidden labels and the missing
// nation list notice.

#include "window_state/editor_state.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace app {

struct HeaderArea {
  QLabel* TITLE = nullptr;
  QLabel* ScenData = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* LastData = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* PDTData = nullptr;
  QLabel* HQLabel = nullptr;
  QLabel* ParentHQs = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QToolButton* CloseMemo1 = nullptr;  // closes the notice
  QLabel* LastRead = nullptr;
  QLabel* Count2 = nullptr;

  int textRight = 608;  // where the title and chain of command must end

  void showState(const window_state::WindowState& window);
  // Cuts the title and chain of command short before `right`.
  void fitTexts(int right);
};

HeaderArea buildHeaderArea(QWidget* client);

}  // namespace app
