#pragma once
// File, Open Recent: the scenarios opened or saved last, newest first, and
// the folder the file dialogs start in, kept in the user's settings.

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
  // The folder a file was last opened or saved in; empty before any.
  QString lastFolder() const;

private:
  QSettings& settings_;
};

}  // namespace app
