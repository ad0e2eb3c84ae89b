#pragma once
// Printing the printable order of battle: the text laid out inside the page
// rectangle, page after page.

#include <QRect>
#include <QString>

class QPrinter;
class QTextDocument;

namespace printing {

// Left 450, top 500, right = page width - 150, bottom = page height - 200, in printer pixels.
QRect oobPageRect(const QPrinter& printer);

// Prints `document` with `title` as the document's name. Throws
// std::runtime_error when the printer (or the output file) cannot be started.
void printDocument(const QTextDocument& document, QPrinter& printer, const QString& title);

}  // namespace printing
