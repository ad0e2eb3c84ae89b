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
// passed over. A value a line changes may hold no control character. A line
// may hold 1 MiB, the list 1 GiB.

#include "tables/scenario_edits.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

struct ScriptRefusal {
  int line = 0;  // 1-based
  std::string why;
};

// An edit list is read a line at a time, so memory holds one line of it
// whatever its length: a longer line, or a list past the whole, is refused
// with the number of the line it reached.
inline constexpr std::size_t maxEditLineBytes = std::size_t{1} << 20;
inline constexpr std::uint64_t maxEditListBytes = std::uint64_t{1} << 30;

// Fills `into` with up to `room` bytes of the list; 0 at its end.
using ReadEditBytes = std::function<std::size_t(char* into, std::size_t room)>;

// Applies every line of the list; stops at the first edit the window would
// refuse and says why.
std::optional<ScriptRefusal> applyEditScript(tables::ScenarioEdits& ed, const ReadEditBytes& read,
                                             const std::filesystem::path& folder = {});
std::optional<ScriptRefusal> applyEditScript(tables::ScenarioEdits& ed, std::string_view script,
                                             const std::filesystem::path& folder = {});

}  // namespace exchange
