/*
 * Chains a filter in front of Qt's current message handler.
 */
#include "print/qt_messages.h"

#include <QString>
#include <QtGlobal>

namespace printing {

namespace {

QtMessageHandler passedOn = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  passedOn(type, context, message);
}

}  // namespace

void quietenRuntimeFolderNotice() {
  // A second install would get `handle` itself back as the previous handler, and passing a message
  // on would recurse without end.
  if (passedOn != nullptr) return;  // installed already
  passedOn = qInstallMessageHandler(handle);
}

}  // namespace printing
