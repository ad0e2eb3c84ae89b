#pragma once
// The tabs that hold little more than their table: "Unit Editor",
// "AI Orders Editor" and "Releases Editor".

#include "window_state/editor.h"

class QLabel;
class QWidget;

namespace app {

class GridView;

struct UnitTab {
  QWidget* TabSheet1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Count = nullptr;
  GridView* DataForm = nullptr;

  void showState(const window_state::Editor& ed) const;
};

struct AiOrdersTab {
  QWidget* TabSheet3 = nullptr;
  QLabel* Label6 = nullptr;
  GridView* AIOrderGrid = nullptr;
};

struct ReleasesTab {
  QWidget* TabSheet4 = nullptr;
  GridView* ReleaseGrid = nullptr;
};

UnitTab buildUnitTab(window_state::Editor& ed);
AiOrdersTab buildAiOrdersTab(window_state::Editor& ed);
ReleasesTab buildReleasesTab(window_state::Editor& ed);

}  // namespace app
