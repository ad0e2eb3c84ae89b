#pragma once
// What scenario-tool draws with the window's own Qt code, with a Qt
// application made only for it and no display: the printable order of
// battle as PDF (--pdf) and the map as PNG and SVG (map).

#include "map/scenario_map.h"
#include "oob/printable_oob.h"

#include <filesystem>
#include <optional>

void writeOobPdfHeadless(const oob::StyledLines& lines, const std::filesystem::path& file);

void writeMapHeadless(const map::ScenarioMap& map, int pixels, const std::optional<std::filesystem::path>& png,
                      const std::optional<std::filesystem::path>& svg);
