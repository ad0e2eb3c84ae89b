/*
 * Checks how text is made fit to show in a message, which bytes count as control characters, and
 * how UTF-16 and a UTF-8 mark are recognised. Two tables of named cases feed shownMessage and
 * isUtf16; the remaining tests call their functions directly.
 */
#include "platform/shown_text.h"
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct ShownCase {
  const char* name;
  std::string text;
  std::string shown;
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class ShownMessage : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownMessage, WritesEveryByteThatShowsNothingAsAnEscape) {
  EXPECT_EQ(platform::shownMessage(GetParam().text), GetParam().shown);
}

// An escape is \x with two upper-case hex digits. Byte 81 alone is escaped, but it stays as the
// second byte of C3 81, a whole UTF-8 letter. C2 9B encodes the control U+009B and becomes the
// single escape \x9B. A backslash before x or X is itself written as \x5C, so text that already
// reads \x1B cannot pass for an escape; the one before "data" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownMessage,
    testing::Values(ShownCase{"plain", "cannot open 'a b.scn': No such file", "cannot open 'a b.scn': No such file"},
                    ShownCase{"terminalTitle", "\x1b]0;owned\x07 unit", "\\x1B]0;owned\\x07 unit"},
                    ShownCase{"backspaceAndDelete", "ab\b\x7f", "ab\\x08\\x7F"},
                    ShownCase{"nul", "a\0b"s, "a\\x00b"},
                    ShownCase{"lineEndsAndTab", "a\tb\r\nc", "a\\x09b\\x0D\\x0Ac"},
                    ShownCase{"undefinedWindows1252Bytes", "\x81\x8d\x8f\x90\x9d", "\\x81\\x8D\\x8F\\x90\\x9D"},
                    ShownCase{"printableWindows1252", "Caf\xe9 \x80 \x9c \xff", "Caf\xe9 \x80 \x9c \xff"},
                    ShownCase{"utf8NameKeptWhole", "\xc3\x81lamo \xd1\x81", "\xc3\x81lamo \xd1\x81"},
                    ShownCase{"utf8C1Control", "a\xc2\x9b" "2J", "a\\x9B2J"},
                    ShownCase{"cutUtf8IsBytes", "\xc3", "\xc3"},
                    ShownCase{"backslashBeforeX", "C:\\x1B\\Xy\\data", "C:\\x5Cx1B\\x5CXy\\data"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ControlCharacter, IsC0OrDelete) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(platform::isControlCharacter(static_cast<unsigned char>(byte)), byte < 0x20 || byte == 0x7F) << byte;
  EXPECT_TRUE(platform::holdsControlCharacter("a\x1b"));
  // Byte 81 is no control character here, although shownMessage escapes it as undefined in
  // Windows-1252.
  EXPECT_FALSE(platform::holdsControlCharacter("Caf\xe9\x81"));
}

struct EncodingCase {
  const char* name;
  std::string bytes;
  bool utf16;
  friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }
};

class Utf16 : public testing::TestWithParam<EncodingCase> {};

TEST_P(Utf16, IsToldByItsMarkOrItsNuls) { EXPECT_EQ(platform::isUtf16(GetParam().bytes), GetParam().utf16); }

// Without a mark, NULs in alternate places tell UTF-16, while a single NUL inside a name does not.
// The s suffix matters: without it "\0U..." would be an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16,
    testing::Values(EncodingCase{"littleEndianMark", "\xff\xfe" "U\0"s, true},
                    EncodingCase{"bigEndianMark", "\xfe\xff\0U"s, true},
                    EncodingCase{"littleEndianWithoutMark", "U\0n\0i\0t\0 \0I\0D\0"s, true},
                    EncodingCase{"bigEndianWithoutMark", "\0U\0n\0i\0t"s, true},
                    EncodingCase{"windows1252", "Unit ID,Unit Name\r\nGE1,Caf\xe9\r\n", false},
                    EncodingCase{"utf8Mark", "\xef\xbb\xbfrename\tGE1\tA\n", false},
                    EncodingCase{"oneNulInAName", "rename\tGE1\tA\0B\n"s, false},
                    EncodingCase{"empty", "", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextEncoding, TakesOffAUtf8MarkAndNamesUtf16) {
  // Only the leading mark is taken off; the same three bytes at the end stay, and so does the
  // incomplete mark below.
  EXPECT_EQ(platform::withoutByteOrderMark("\xef\xbb\xbf" "a\xef\xbb\xbf"), "a\xef\xbb\xbf");
  EXPECT_EQ(platform::withoutByteOrderMark("\xef\xbb" "a"), "\xef\xbb" "a");
  EXPECT_EQ(platform::utf16Message("edits.tsv"), "edits.tsv is UTF-16; save it as UTF-8 or Windows-1252");
}

}  // namespace
