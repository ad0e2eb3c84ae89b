#pragma once
// What an edit names: the table whose cells it changes, and the box whose
// field (a reinforcement group's or an air availability change's) it sets.

namespace document {

enum class TableId { DataForm, ReinfGrid, AIOrderGrid, ReleaseGrid, AirAvailGrid };

// The boxes the user types into, by their controls' names.
enum class BoxId {
  ChanceEdit, ProtectEdit, XEdit, YEdit,                   // the reinforcement group's
  AirDayEdit, AirMonthEdit, AirYearEdit, AirTimeEdit,      // the air availability change's
  UnitNameEdit, UnitTypeLookup,                            // the unit entry panel's
};

}  // namespace document
