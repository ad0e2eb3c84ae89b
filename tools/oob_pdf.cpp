#include "oob_pdf.h"

#include "print/pdf_file.h"

#include <QGuiApplication>

void writeOobPdfHeadless(const oob::StyledLines& lines, const std::filesystem::path& file) {
  // Fonts and printing need a GUI application but no screen: unless the user
  // chose a platform, the offscreen one, so that it runs with no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt reads its own options from the command line; the tool's are not for it.
  int argc = 1;
  char name[] = "scenario-tool";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  printing::writeOobPdf(lines, file);
}
