#pragma once
// Text from files and file names on its way to a terminal or a log. A
// control byte there could retitle the terminal, ring it or hide lines, so
// every byte that shows nothing is written as \xHH, two uppercase hex digits.

#include <string>
#include <string_view>

namespace platform {

// A byte no scenario file holds in a name or a cell: a C0 control or DEL.
bool isControlCharacter(unsigned char byte);
bool holdsControlCharacter(std::string_view text);

// A byte written as \xHH when shown: a control character, or one of the five
// bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool isShownAsEscape(unsigned char byte);

// Appends "\xHH" for `byte`.
void appendByteEscape(std::string& out, unsigned char byte);

// A message or a file name for a terminal: Windows-1252 text from the files
// and UTF-8 names from the system, often both in one message. Every byte
// isShownAsEscape names is written \xHH, unless it belongs to a well-formed
// UTF-8 character, which stays whole; a UTF-8 C1 control (U+0080 to U+009F)
// is written \xHH of its code point. A backslash before 'x' or 'X' is written
// \x5C, so that every \x in the output is an escape.
std::string shownMessage(std::string_view text);

}  // namespace platform
