#include "app/findings_dock.h"

#include "app/code_page.h"
#include "app/file_names.h"

#include <QListWidget>

namespace app {

namespace {

// "line 18: ..." for the scenario itself, "test.oob:7: ..." for another file,
// "line 31: note: ..." for a note.
QString findingText(const exchange::Finding& finding, const std::filesystem::path& scenario) {
  QString where;
  if (finding.file != scenario) where = shownName(finding.file.filename());
  if (finding.line > 0)
    where += where.isEmpty() ? QStringLiteral("line %1").arg(finding.line) : QStringLiteral(":%1").arg(finding.line);
  // A note says what a save settles by itself; it reads as one.
  const QString message = (finding.note ? QStringLiteral("note: ") : QString()) + fromCodePage(finding.message);
  return where.isEmpty() ? message : where + QStringLiteral(": ") + message;
}

// A few lines high at first: the tables above keep the room.
class FindingsList : public QListWidget {
public:
  using QListWidget::QListWidget;
  QSize sizeHint() const override {
    return {QListWidget::sizeHint().width(), fontMetrics().lineSpacing() * shownLines + 2 * frameWidth()};
  }

private:
  static constexpr int shownLines = 6;
};

}  // namespace

FindingsDock::FindingsDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Findings"), parent), list_(new FindingsList(this)) {
  setObjectName(QStringLiteral("FindingsDock"));
  list_->setObjectName(QStringLiteral("FindingsList"));
  list_->setWordWrap(true);
  // Thousands of findings (a scenario of units on shared positions) are laid
  // out a batch at a time, after the open has shown the tables.
  list_->setLayoutMode(QListView::Batched);
  setWidget(list_);
  connect(list_, &QListWidget::itemActivated, this,
          [this](const QListWidgetItem* item) { emit scenarioLineChosen(item->data(Qt::UserRole).toInt()); });
  toggleViewAction()->setObjectName(QStringLiteral("Findings1"));
  // The menu item keeps its own name (and its letter apart from Find's) as the pane's title names the file.
  const auto keepItemName = [this] { toggleViewAction()->setText(QStringLiteral("F&indings")); };
  keepItemName();
  connect(this, &QWidget::windowTitleChanged, this, keepItemName);
  toggleViewAction()->setStatusTip(QStringLiteral("What the check found in the scenario opened"));
  hide();
}

void FindingsDock::dropFindingsOf(const std::filesystem::path& file) {
  std::vector<exchange::Finding> kept = findings_;
  if (std::erase_if(kept, [&file](const exchange::Finding& finding) { return finding.file == file; }) == 0) return;
  const bool shown = isVisible();
  const std::filesystem::path scenario = scenario_;
  showFindings(kept, scenario);
  if (!shown) hide();  // closed by the user, or notes only: it stays so
}

void FindingsDock::showFindings(const std::vector<exchange::Finding>& findings, const std::filesystem::path& scenario) {
  findings_ = findings;
  scenario_ = scenario;
  list_->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(findings.size()));
  for (const exchange::Finding& finding : findings) texts << findingText(finding, scenario);
  list_->addItems(texts);
  for (std::size_t i = 0; i < findings.size(); ++i)
    list_->item(static_cast<int>(i))->setData(Qt::UserRole, findings[i].file == scenario ? findings[i].line : 0);
  setWindowTitle(QStringLiteral("Findings: %1").arg(shownName(scenario.filename())));
  if (findings.empty()) list_->addItem(QStringLiteral("Nothing found."));
  // A current line, unselected, for the keyboard's frame to show on when Tab reaches the list.
  list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  // Notes say what a save settles by itself: they wait in the menu, and the
  // tables keep the room. A problem the designer must fix shows at once.
  if (!exchange::anyProblem(findings)) {
    hide();
    return;
  }
  show();
  raise();
}

}  // namespace app
