#pragma once
// File bytes as characters of the Windows-1252 code page (platform/code_page.h)
// at the Qt edge, and back. Every byte has its own character, so a text shown
// and read back unchanged gives the same bytes.

#include "print/code_page_text.h"

#include <QString>
#include <QValidator>

#include <optional>
#include <string>
#include <string_view>

namespace app {

using printing::fromCodePage;

// The bytes of `text`, or nothing when a character has no byte in the code page.
std::optional<std::string> toCodePage(const QString& text);

// Refuses an input holding a character the code page cannot store, so that
// nothing typed is ever saved as a different byte.
class CodePageValidator : public QValidator {
  Q_OBJECT
public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace app
