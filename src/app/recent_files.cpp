#include "app/recent_files.h"

#include "app/file_names.h"
#include "platform/path_text.h"

#include <QByteArray>
#include <QVariant>
#include <QVariantList>

namespace app {

namespace {

const QString filesKey = QStringLiteral("recentFiles");
const QString folderKey = QStringLiteral("lastFolder");

// Kept as the name's bytes (platform/path_text.h): a name that is not UTF-8
// has no text that the settings file would keep whole.
QVariant stored(const QString& file) { return QByteArray::fromStdString(platform::pathToUtf8(toPath(file))); }

QString read(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return toQString(platform::pathFromUtf8(value.toByteArray().toStdString()));
  return value.toString();
}

// The settings file keeps a list of one as that one value, which Qt would
// turn into a list of its bytes.
QVariantList entries(const QVariant& value) {
  const int type = value.typeId();
  if (type == QMetaType::QVariantList || type == QMetaType::QStringList) return value.toList();
  if (value.isValid()) return {value};
  return {};
}

}  // namespace

QStringList RecentFiles::files() const {
  QStringList list;
  for (const QVariant& value : entries(settings_.value(filesKey)))
    if (list.size() < kept) list << read(value);
  return list;
}

void RecentFiles::add(const QString& file) {
  QStringList list = files();
  list.removeAll(file);
  list.prepend(file);
  store(list.mid(0, kept));
  setLastFolder(toQString(toPath(file).parent_path()));
}

void RecentFiles::remove(const QString& file) {
  QStringList list = files();
  list.removeAll(file);
  store(list);
}

void RecentFiles::store(const QStringList& list) {
  QVariantList values;
  for (const QString& file : list) values << stored(file);
  settings_.setValue(filesKey, values);
}

QString RecentFiles::lastFolder() const { return read(settings_.value(folderKey)); }

void RecentFiles::setLastFolder(const QString& folder) { settings_.setValue(folderKey, stored(folder)); }

}  // namespace app
