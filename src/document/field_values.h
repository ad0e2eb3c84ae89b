#pragma once
// The value of a field as a cell shows it and the save writes it: the text
// typed since the open, else the record's value as read. And the scenario
// lines of records written with those values.

#include "document/field_edits.h"
#include "document/field_text.h"
#include "scenario/scenario_records.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace document {

// "Rls All On Spot" of a release whose units all arrive at the spot: the
// stored chance is then negative.
inline constexpr std::string_view allOnSpotMark = "Y";

FieldText fieldValue(const scenario::Scenario& s, const FieldEdits& edits, FieldId field, std::size_t record);
// The same for a unit's field where its record `unit` (number `i`) is at
// hand, so that reading several of its fields reads its line once.
FieldText unitField(const scenario::UnitRecord& unit, const FieldEdits& edits, FieldId field, std::size_t i);

// A unit on the map, a reinforcement group's member, a release and an AI
// order, each line with the values typed into its fields.
void writeUnitLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t unit);
void writeMemberLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t unit);
void writeReleaseLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t release);
void writeAiOrderLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t order);

}  // namespace document
