/*
 * Lays the styled lines out as a text document, prints that to a PDF in a temporary folder and
 * returns the file's bytes.
 */
#include "print/pdf_file.h"

#include "platform/line_reader.h"
#include "print/oob_document.h"
#include "print/page_printing.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <stdexcept>

namespace printing {

std::string oobPdf(const oob::StyledLines& lines) {
  // QPrinter prints only to a file: a private one, read back.
  QTemporaryDir scratch;
  if (!scratch.isValid()) throw std::runtime_error("cannot make a temporary folder for the PDF file");
  const QString printed = scratch.filePath(QStringLiteral("oob.pdf"));

  QTextDocument document;
  showStyledLines(document, lines, oobFont());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  printDocument(document, printer, QStringLiteral("OOB Print"));

  // printDocument has ended its painter by now, so the file is complete; `scratch` deletes it with
  // its folder on return.
  return platform::readFileBytes(printed.toStdString(), "PDF file");
}

}  // namespace printing
