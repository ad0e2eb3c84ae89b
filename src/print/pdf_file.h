#pragma once
// The printable order of battle as a PDF document, printed by the same code
// and on the same page as the window prints it. Needs a QGuiApplication, no
// display and no printer.

#include "oob/printable_oob.h"

#include <string>

namespace printing {

// The PDF file's bytes. Throws std::runtime_error when it cannot be printed.
std::string oobPdf(const oob::StyledLines& lines);

}  // namespace printing
