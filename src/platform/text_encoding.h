#pragma once
// What a text file a user hands in (an edit list, a spreadsheet's CSV) is
// written in, as far as the bytes tell: a UTF-8 byte order mark is no part
// of the text, and UTF-16 cannot be read as bytes of a code page at all.

#include <string>
#include <string_view>

namespace platform {

// `bytes` without the UTF-8 byte order mark that may begin them.
std::string_view withoutByteOrderMark(std::string_view bytes);

// A UTF-16 byte order mark (FF FE or FE FF) at the start, or NUL bytes on
// one side of at least half the byte pairs, as UTF-16 gives Latin text (the
// first 512 bytes tested).
bool isUtf16(std::string_view bytes);

// "NAME is UTF-16; save it as UTF-8 or Windows-1252"
std::string utf16Message(std::string_view name);

}  // namespace platform
