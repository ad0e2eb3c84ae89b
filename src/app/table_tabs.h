#pragma once
// The tabs that hold little more than their table: "Unit Editor",
// "AI Orders Editor" and "Releases Editor".

#include "editor/editor.h"

class QLabel;
class QWidget;

namespace app {

class GridView;

struct UnitTab {
  QWidget* TabSheet1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Count = nullptr;
  GridView* DataForm = nullptr;

  void showState(const editor::Editor& ed) const;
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

UnitTab buildUnitTab(editor::Editor& ed);
AiOrdersTab buildAiOrdersTab(editor::Editor& ed);
ReleasesTab buildReleasesTab(editor::Editor& ed);

}  // namespace app
