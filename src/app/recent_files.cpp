#include "app/recent_files.h"

#include <QFileInfo>

namespace app {

namespace {

const QString filesKey = QStringLiteral("recentFiles");
const QString folderKey = QStringLiteral("lastFolder");

}  // namespace

QStringList RecentFiles::files() const { return settings_.value(filesKey).toStringList().mid(0, kept); }

void RecentFiles::add(const QString& file) {
  QStringList list = files();
  list.removeAll(file);
  list.prepend(file);
  settings_.setValue(filesKey, list.mid(0, kept));
  settings_.setValue(folderKey, QFileInfo(file).absolutePath());
}

void RecentFiles::remove(const QString& file) {
  QStringList list = files();
  list.removeAll(file);
  settings_.setValue(filesKey, list);
}

QString RecentFiles::lastFolder() const { return settings_.value(folderKey).toString(); }

}  // namespace app
