#pragma once
// What scenario-tool draws with the window's own Qt code, with a Qt
// application made only for it and no display: the printable order of
// battle as PDF (--pdf) and the map as PNG and SVG (map). Each gives the
// file's bytes; the tool writes them to a file or standard output.

#include "map/map_geometry.h"
#include "map/map_layers.h"
#include "map/scenario_map.h"
#include "oob/printable_oob.h"

#include <string>

// False in a build without Qt, which draws nothing: there map and oob --pdf
// end in trouble with "not available in this build".
bool canDrawHeadless();

std::string oobPdfHeadless(const oob::StyledLines& lines);

struct MapPictures {
  std::string png;
  std::string svg;
};

struct MapRequest {
  map::MapLayers layers;
  map::MapLayout layout = map::MapLayout::HexColumns;
  std::string title;  // the scenario's, in the files' code page
  std::string file;   // its file name, UTF-8
  int pixels = 1024;
  bool png = false;
  bool svg = false;
};

// Draws only the pictures asked for; the others stay empty.
MapPictures mapHeadless(const map::ScenarioMap& map, const MapRequest& request);
