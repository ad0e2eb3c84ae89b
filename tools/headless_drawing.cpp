#include "headless_drawing.h"

#include "print/code_page_text.h"
#include "print/map_picture.h"
#include "print/pdf_file.h"
#include "print/qt_messages.h"

#include <QGuiApplication>

#include <functional>

namespace {

void withGuiApplication(const std::function<void()>& draw) {
  // Fonts and printing need a GUI application but no screen: unless the user
  // chose a platform, the offscreen one, so that it runs with no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  printing::quietenRuntimeFolderNotice();  // run from cron or ssh, the tool prints only what it was asked
  // Qt reads its own options from the command line; the tool's are not for it.
  int argc = 1;
  char name[] = "scenario-tool";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  draw();
}

}  // namespace

bool canDrawHeadless() { return true; }

std::string oobPdfHeadless(const oob::StyledLines& lines) {
  std::string bytes;
  withGuiApplication([&] { bytes = printing::oobPdf(lines); });
  return bytes;
}

MapPictures mapHeadless(const map::ScenarioMap& map, const MapRequest& request) {
  MapPictures pictures;
  withGuiApplication([&] {
    const printing::MapPicture picture{map, request.layers, request.layout,
                                       {printing::fromCodePage(request.title), QString::fromStdString(request.file)},
                                       request.pixels};
    if (request.png) pictures.png = printing::mapPng(picture);
    if (request.svg) pictures.svg = printing::mapSvg(picture);
  });
  return pictures;
}
