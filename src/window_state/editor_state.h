#pragma once
// The texts and flags of the main window that behaviour changes, as the
// window shows them before any scenario is opened.

#include "tables/table_list.h"

#include <string>

namespace window_state {

enum class SortMethod { SortOOB, SortNation };

// The tabs of EditorPages, by index.
enum EditorTab : int {
  UnitEditorTab = 0,
  ReinforcementTab = 1,
  AiOrdersTab = 2,
  ReleasesTab = 3,
  AirAvailTab = 4,
  PrintableOobTab = 5,
  MapTab = 6,  // the map: no table, like the printable text
};

using GridId = tables::TableId;

using document::BoxId;

struct WindowState {
  std::string ScenData = "None";
  std::string LastData = "None";
  std::string PDTData = "None";
  std::string ParentHQs = "ParentHQs";
  std::string Count = "0";
  std::string Count2 = "Count2";  // hidden: order-of-battle lines read
  bool Memo1Visible = false;      // the missing nation list notice, until an open reads a list
  std::string nationListTried;    // the nation list file it names as looked for
  std::string nationListReason;   // why that file could not be read ("No such file or directory")
  bool DetailEnabled = false;
  bool DetailChecked = true;
  bool SaveUnitEnabled = false;
  bool SaveOOBEnabled = false;
  bool FindEnabled = true;
  bool ReplaceEnabled = true;
  bool Panel1Visible = true;
  int activeTab = UnitEditorTab;

  bool operator==(const WindowState&) const = default;
};

}  // namespace window_state
