#pragma once
// A cell shows the text of a field as the document reads it.

#include "document/field_text.h"

namespace tables {

using CellText = document::FieldText;
using document::hourText;
using document::nameForBox;
using document::NumberText;

}  // namespace tables
