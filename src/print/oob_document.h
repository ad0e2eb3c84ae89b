#pragma once
// The printable order of battle as rich text: one block per styled line,
// formation headers red, bold and 2 points larger, reinforcement lines
// maroon, the rest black. The window shows it and prints it; scenario-tool
// prints it to PDF.

#include "oob/printable_oob.h"

#include <QFont>

#include <vector>

class QTextDocument;

namespace printing {

// A fixed-pitch face, 11 pixels high on a 96 dpi screen, given in points so
// that printing keeps the size.
QFont oobFont();

// Replaces the text of `document` in one edit block, without undo: the text
// of a large order of battle has over a hundred thousand lines.
void showStyledLines(QTextDocument& document, const oob::StyledLines& lines, const QFont& body);

}  // namespace printing
