#pragma once
// Scripted edits: the window's own edits, one per line, fields separated by
// TAB, applied in order as the window makes them, with the same refusals.
//
//   cell       TABLE  UNIT_ID  COLUMN  TEXT   type TEXT into that cell of the first row holding UNIT_ID
//   rename     UNIT_ID  NAME                  Update OOB with a new name (Unit Editor, else Reinforcement Editor)
//   retype     UNIT_ID  TYPE                  Update OOB with a new type
//   group      N  FIELD  VALUE                a box of the N-th reinforcement group
//   air        N  FIELD  VALUE                a box of the N-th air availability change
//   air-delete N  UNIT_ID                     Delete Air Unit on that unit of the N-th change
//   replace-all TABLE  FIND  REPLACE          as the Replace dialog's Replace All
//   undo                                      Ctrl+Z: the last step taken back
//   redo                                      Ctrl+Y: the last step taken back made again
//   import     DIR                            File, Import Tables from CSV of DIR/<table>.csv
//   scen-oob   FILE                           File, Scen OOB: the scenario names FILE's order of battle
//   scen-pdt   FILE                           File, Scen PDT: the scenario names FILE as its unit data
//
// DIR and FILE are found in `folder` unless they are absolute.
// TABLE is a tab caption, COLUMN a column heading, FIELD the caption of the
// box. Empty lines and lines starting with '#' are passed over. A line of
// UTF-8 is converted to the scenario files' Windows-1252; other bytes are
// taken as they stand. A UTF-8 byte order mark before the first line is
// passed over. A value a line changes may hold no control character.

#include "tables/scenario_edits.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

struct ScriptRefusal {
  int line = 0;  // 1-based
  std::string why;
};

// Applies every line of `script`; stops at the first edit the window would
// refuse and says why.
std::optional<ScriptRefusal> applyEditScript(tables::ScenarioEdits& ed, std::string_view script,
                                             const std::filesystem::path& folder = {});

}  // namespace exchange
