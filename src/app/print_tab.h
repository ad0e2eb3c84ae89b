#pragma once
// "Printable OOB": the order of battle as text, the "OOB Detail" switch and
// the print button.

#include <QString>

class QCheckBox;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace app {

class PrintableView;

struct PrintTab {
  QWidget* OOBPrint = nullptr;
  QToolButton* PrintButton = nullptr;
  QCheckBox* Detail = nullptr;
  PrintableView* PrintOOB = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;  // hidden: receives a selection for printing
};

PrintTab buildPrintTab();

}  // namespace app
