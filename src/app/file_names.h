#pragma once
// File names between the window's texts and the file system's bytes.
//
// A name is bytes to the file system and text to Qt, and a name that is not
// UTF-8 (one written on a Latin-1 system, say) has no text of its own. Such a
// name keeps each byte that is not part of a UTF-8 character as a lone
// surrogate, U+DC80 to U+DCFF, so that its text comes back as the same bytes.
// The bytes are the name's as platform/path_text.h spells it: on Windows,
// whose names are UTF-16, always UTF-8.

#include <QString>

#include <filesystem>

namespace app {

std::filesystem::path toPath(const QString& file);
QString toQString(const std::filesystem::path& path);

// A name to show: each kept byte as its Windows-1252 character.
QString shownName(const QString& name);
inline QString shownName(const std::filesystem::path& path) { return shownName(toQString(path)); }

}  // namespace app
