#pragma once
// The printable order of battle as a PDF file, printed by the same code and
// on the same page as the window prints it. Needs a QGuiApplication, no
// display and no printer.

#include "oob/printable_oob.h"

#include <filesystem>
#include <vector>

namespace printing {

// Throws std::runtime_error when the file cannot be written; the file is
// then as it was.
void writeOobPdf(const oob::StyledLines& lines, const std::filesystem::path& file);

}  // namespace printing
