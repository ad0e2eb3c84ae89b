#pragma once
// The printable order of battle as rich text: one block per styled line,
// formation headers red, bold and 2 points larger, reinforcement lines
// maroon, the rest black.

#include "oob/printable_oob.h"

#include <QFont>

#include <vector>

class QTextDocument;

namespace app {

// Replaces the text of `document` in one edit block, without undo: the text
// of a large order of battle has over a hundred thousand lines.
void showStyledLines(QTextDocument& document, const std::vector<oob::StyledLine>& lines, const QFont& body);

}  // namespace app
