#pragma once
// The window's dialogs and desktop answered from a script: each question
// takes the next scripted answer, and a question nobody scripted is noted
// (and answered as a cancel) so the test can fail on it.

#include "app/dialogs.h"

#include <QPrinter>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace gui_test {

class ScriptedDialogs : public app::Dialogs {
public:
  std::deque<std::optional<QString>> openAnswers;
  std::deque<window_state::SortMethod> sortAnswers;
  std::deque<bool> sortAskAgainAnswers;  // "Don't ask again" left unticked unless answered here
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<QString>> oobAnswers;
  std::deque<std::optional<QString>> pdtAnswers;
  std::deque<std::optional<bool>> backupAnswers;
  std::deque<SaveChoice> saveChangesAnswers;
  std::deque<bool> overwriteAnswers;
  std::deque<bool> elsewhereAnswers;
  std::deque<KeptCopyChoice> keptCopyAnswers;
  QStringList comparisons;  // the texts the comparison of a kept copy showed
  std::deque<std::optional<Preferences>> preferenceAnswers;
  std::deque<std::function<bool(QPrinter&)>> printAnswers;
  std::deque<std::optional<QString>> tableFolderAnswers;
  std::deque<bool> applyImportAnswers;
  QStringList importChanges;  // the changes the last import asked about

  // every question, in order ("open <folder>", "save <preset>", "oob <folder> [<name>]", "backup",
  // "save changes <name>", "overwrite <name>", "elsewhere <why>", "kept copy <name> <copy>", ...)
  QStringList asked;
  QStringList errors;      // texts shown in the error box
  QStringList unscripted;  // questions that had no answer

  std::optional<QString> chooseScenarioToOpen(const QString& folder) override {
    asked << QStringLiteral("open ") + folder;
    return next(openAnswers, "open", std::optional<QString>());
  }
  SortAnswer chooseSortMethod(window_state::SortMethod preset) override {
    asked << (preset == window_state::SortMethod::SortNation ? QStringLiteral("sort [nation]") : QStringLiteral("sort"));
    const window_state::SortMethod method = next(sortAnswers, "sort", window_state::SortMethod::SortOOB);
    return {method, sortAskAgainAnswers.empty() ? true : next(sortAskAgainAnswers, "sort", true)};
  }
  std::optional<QString> chooseScenarioToSave(const QString& fileName) override {
    asked << QStringLiteral("save ") + fileName;
    return next(saveAnswers, "save", std::optional<QString>());
  }
  std::optional<QString> chooseOobFile(const QString& folder, const QString& fileName) override {
    asked << QStringLiteral("oob %1 [%2]").arg(folder, fileName);
    return next(oobAnswers, "oob", std::optional<QString>());
  }
  std::optional<QString> choosePdtFile(const QString& folder, const QString& fileName) override {
    asked << QStringLiteral("pdt %1 [%2]").arg(folder, fileName);
    return next(pdtAnswers, "pdt", std::optional<QString>());
  }
  std::optional<bool> askBackup(bool keep) override {
    asked << (keep ? QStringLiteral("backup [kept]") : QStringLiteral("backup"));
    return next(backupAnswers, "backup", std::optional<bool>());
  }
  SaveChoice askSaveChanges(const QString& name) override {
    asked << QStringLiteral("save changes ") + name;
    return next(saveChangesAnswers, "save changes", SaveChoice::Cancel);
  }
  bool askOverwriteChanged(const QString& name) override {
    asked << QStringLiteral("overwrite ") + name;
    return next(overwriteAnswers, "overwrite", false);
  }
  std::optional<Preferences> askPreferences(const Preferences& current) override {
    asked << QStringLiteral("preferences %1 bak %2 ask sort %3")
                 .arg(current.gameFolder, current.keepBackup ? QStringLiteral("yes") : QStringLiteral("no"),
                      current.askSortMethod ? QStringLiteral("yes") : QStringLiteral("no"));
    return next(preferenceAnswers, "preferences", std::optional<Preferences>());
  }
  bool askSaveElsewhere(const QString& why) override {
    asked << QStringLiteral("elsewhere ") + why;
    return next(elsewhereAnswers, "elsewhere", false);
  }
  KeptCopyChoice askKeptCopy(const QString& name, const QString& copyName) override {
    asked << QStringLiteral("kept copy %1 %2").arg(name, copyName);
    return next(keptCopyAnswers, "kept copy", KeptCopyChoice::Leave);
  }
  void showComparison(const QString& title, const QString& text) override {
    asked << QStringLiteral("comparison ") + title;
    comparisons << text;
  }
  std::optional<QString> chooseTableFolder(const QString& folder, bool forImport) override {
    asked << (forImport ? QStringLiteral("import tables ") : QStringLiteral("export tables ")) + folder;
    return next(tableFolderAnswers, "table folder", std::optional<QString>());
  }
  bool askApplyImport(const QStringList& changes) override {
    asked << QStringLiteral("apply import");
    importChanges = changes;
    return next(applyImportAnswers, "apply import", false);
  }
  bool askPrint(QPrinter& printer) override {
    asked << QStringLiteral("print");
    auto answer = next(printAnswers, "print", std::function<bool(QPrinter&)>());
    return answer ? answer(printer) : false;
  }
  void showAbout() override { asked << QStringLiteral("about"); }
  void showError(const QString& message) override { errors << message; }

private:
  // One variable for either outcome: returning one of two locals makes GCC 12 at -O2 warn that an empty
  // std::optional's text may be used uninitialized, which it never is.
  template <class Answer>
  Answer next(std::deque<Answer>& answers, const char* question, Answer cancel) {
    Answer answer = std::move(cancel);
    if (answers.empty()) {
      unscripted << QString::fromLatin1(question);
    } else {
      answer = std::move(answers.front());
      answers.pop_front();
    }
    return answer;
  }
};

class ScriptedDesktop : public app::Desktop {
public:
  bool viewerRegistered = false;
  QStringList opened;
  std::optional<int> endedWith;

  bool openWithRegisteredViewer(const QString& file) override {
    if (viewerRegistered) opened << file;
    return viewerRegistered;
  }
  void endProcess(int status) override { endedWith = status; }
};

}  // namespace gui_test
