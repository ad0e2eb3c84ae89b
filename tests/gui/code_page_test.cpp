// File bytes shown as text and read back: every byte keeps its value, and a
// character the code page has no byte for is refused, never changed.

#include "app/code_page.h"

#include <QTest>

#include <set>

class CodePageTest : public QObject {
  Q_OBJECT

private slots:
  void everyByteRoundTripsThroughItsOwnCharacter() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString text = app::fromCodePage(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(std::set<QChar>(text.begin(), text.end()).size(), std::size_t{256});
    QCOMPARE(app::toCodePage(text), std::optional<std::string>(all));
  }

  void showsTheCodePagesCharacters() {
    QCOMPARE(app::fromCodePage("\x80\x92\xE9"), QString::fromUtf8("\u20AC\u2019\u00E9"));
  }

  void refusesCharactersWithoutAByte() {
    QCOMPARE(app::toCodePage(QString::fromUtf8("Ж")), std::nullopt);
    QCOMPARE(app::toCodePage(QString(QChar(0x80))), std::nullopt);  // its byte shows the euro sign
    app::CodePageValidator validator;
    QString typed = QString::fromUtf8("Panzer Ж");
    int pos = 0;
    QCOMPARE(validator.validate(typed, pos), QValidator::Invalid);
    QString fine = QString::fromUtf8("Panzer €");
    QCOMPARE(validator.validate(fine, pos), QValidator::Acceptable);
  }
};

QTEST_GUILESS_MAIN(CodePageTest)
#include "code_page_test.moc"
