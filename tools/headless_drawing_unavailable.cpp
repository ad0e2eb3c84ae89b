// The tool built without Qt: it checks canDrawHeadless() before it opens a
// scenario, so the drawings are never asked for.
#include "headless_drawing.h"

#include <stdexcept>

bool canDrawHeadless() { return false; }

std::string oobPdfHeadless(const oob::StyledLines&) { throw std::logic_error("no PDF drawing in this build"); }

MapPictures mapHeadless(const map::ScenarioMap&, const MapRequest&) {
  throw std::logic_error("no map drawing in this build");
}
