#pragma once
// File bytes as characters of the Windows-1252 code page (platform/code_page.h)
// at the Qt edge. Every byte has its own character, so a text shown and read
// back unchanged gives the same bytes.

#include <QString>

#include <string_view>

namespace printing {

QString fromCodePage(std::string_view bytes);

}  // namespace printing
