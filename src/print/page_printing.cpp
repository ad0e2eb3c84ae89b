#include "print/page_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>
#include <stdexcept>

namespace printing {

QRect oobPageRect(const QPrinter& printer) {
  const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
  return QRect(QPoint(450, 500), QPoint(paper.width() - 150 - 1, paper.height() - 200 - 1));
}

void printDocument(const QTextDocument& document, QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  // The rectangle is measured from the paper's corner, not from the printable area.
  printer.setFullPage(true);
  const QRect area = oobPageRect(printer);

  // A copy laid out for the printer, so the view keeps its own layout.
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(&printer);
  copy->setDocumentMargin(0);
  copy->setPageSize(area.size());

  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw std::runtime_error("cannot print to '" + target.toStdString() + "'");
  }
  const int pages = copy->pageCount();
  for (int page = 0; page < pages; ++page) {
    if (page > 0) printer.newPage();
    painter.save();
    painter.translate(area.left(), area.top() - page * area.height());
    copy->drawContents(&painter, QRectF(0, page * area.height(), area.width(), area.height()));
    painter.restore();
  }
  painter.end();
}

}  // namespace printing
