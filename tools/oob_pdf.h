#pragma once
// scenario-tool's --pdf: the printable order of battle through the window's
// printing code, with a Qt application made only for it.

#include "oob/printable_oob.h"

#include <filesystem>
#include <vector>

void writeOobPdfHeadless(const oob::StyledLines& lines, const std::filesystem::path& file);
