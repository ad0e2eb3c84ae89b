#pragma once
// FindingsDock: what the scenario check found in the scenario just opened
// (records that get no row, text cut on saving, lines that change at the
// first save), listed beside the tables without blocking them. Search,
// Findings shows it again once closed; a double click on a finding turns to
// the row of the record its scenario line holds.

#include "exchange/scenario_check.h"

#include <QDockWidget>

#include <filesystem>
#include <vector>

class QListWidget;

namespace app {

class FindingsDock : public QDockWidget {
  Q_OBJECT
public:
  explicit FindingsDock(QWidget* parent = nullptr);

  // Lists `findings` of `scenario`; shown when any of them is a problem,
  // closed when they are notes only (or none).
  void showFindings(const std::vector<exchange::Finding>& findings, const std::filesystem::path& scenario);
  // The findings listed, less those of `file` (a kept copy restored or removed).
  void dropFindingsOf(const std::filesystem::path& file);
  QListWidget* list() const { return list_; }

signals:
  // A finding double-clicked (or Enter on it): the line of the scenario it
  // names, 0 when it names none or a line of another file.
  void scenarioLineChosen(int line);

private:
  QListWidget* list_;
  std::vector<exchange::Finding> findings_;  // as listed
  std::filesystem::path scenario_;
};

}  // namespace app
