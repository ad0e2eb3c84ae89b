#pragma once
// File, Open Recent: the scenarios opened or saved last, newest first, and
// the folder the file dialogs start in, kept in the user's settings. Names
// are texts as file_names.h makes them.

#include <QSettings>
#include <QString>
#include <QStringList>

namespace app {

class RecentFiles {
public:
  static constexpr int kept = 8;

  explicit RecentFiles(QSettings& settings) : settings_(settings) {}

  QStringList files() const;
  // Puts `file` first (once) and remembers its folder as the one used last.
  void add(const QString& file);
  void remove(const QString& file);
  // The folder a file was last chosen in, by any file dialog; empty before any.
  QString lastFolder() const;
  void setLastFolder(const QString& folder);

private:
  void store(const QStringList& list);

  QSettings& settings_;
};

}  // namespace app
