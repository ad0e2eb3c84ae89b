#pragma once
// The rule of each column of the editor's tables that takes typing.

#include "editor/editor_state.h"
#include "tables/cell_rules.h"

#include <optional>

namespace editor {

std::optional<tables::CellRule> cellRuleOf(GridId grid, int col);

}  // namespace editor
