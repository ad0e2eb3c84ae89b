// File names between text and paths: UTF-8 names the same on every system,
// other bytes as they stand on POSIX and as Windows-1252 on Windows, whose
// names are UTF-16.
#include "platform/console.h"
#include "platform/path_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace std::string_literals;

// True where paths hold wchar_t, as on Windows. The tests below pick their expectation with it
// instead of a macro, so both branches must compile on every system.
constexpr bool wideNames = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

struct UnitsCase {
  const char* name;
  std::string utf8;
  std::u16string utf16;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name for a failing
  // parameter, not its raw contents.
  friend void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }
};

class Utf16Conversion : public testing::TestWithParam<UnitsCase> {};

TEST_P(Utf16Conversion, GoesBothWaysUnchanged) {
  EXPECT_EQ(platform::utf16ToUtf8(GetParam().utf16), GetParam().utf8);
  EXPECT_EQ(platform::utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// U+1F5FA is the pair D83D DDFA in UTF-16 but the four bytes F0 9F 97 BA in UTF-8, so a pair must
// be joined before it is encoded. A lone D800 becomes ED A0 80, which strict UTF-8 forbids, yet
// must survive the round trip. The s suffix keeps the length of a literal that holds a NUL;
// without it the text would end there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16Conversion,
    testing::Values(UnitsCase{"ascii", "plain.scn", u"plain.scn"},
                    UnitsCase{"twoAndThreeBytes", "Cr\xc3\xa8vec\xc5\x93ur \xe2\x9c\x93", u"Cr\u00e8vec\u0153ur \u2713"},
                    UnitsCase{"surrogatePair", "\xf0\x9f\x97\xba map", u"\U0001F5FA map"},
                    // A Windows name may hold a surrogate with no partner; it keeps its three bytes.
                    UnitsCase{"loneHighSurrogate", "a\xed\xa0\x80z", u"a\xd800z"s},
                    UnitsCase{"loneLowSurrogate", "\xed\xbf\xbf", u"\xdfff"s},
                    UnitsCase{"nul", "a\0b"s, u"a\0b"s}),
    [](const auto& param) { return param.param.name; });

struct ByteCase {
  const char* name;
  std::string bytes;
  std::u16string utf16;
  friend void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }
};

class BytesThatAreNoUtf8 : public testing::TestWithParam<ByteCase> {};

TEST_P(BytesThatAreNoUtf8, AreTakenAsWindows1252) { EXPECT_EQ(platform::utf8ToUtf16(GetParam().bytes), GetParam().utf16); }

// The fallback works on single bytes, not on the whole text: in "mixed", C3 A8 is read as one
// UTF-8 character and the E8 after it as Windows-1252, and both give U+00E8. C0 AF is an overlong
// form of the slash; it must come out as two letters, so that no separator appears in the name. E2
// 82 is the start of a three-byte character and is read as two separate ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, BytesThatAreNoUtf8,
    testing::Values(ByteCase{"latin1Name", "Cr\xe8ve.scn", u"Cr\u00e8ve.scn"},
                    ByteCase{"codePageOnly", "\x80\x9f", u"\u20ac\u0178"},
                    ByteCase{"overlongSlash", "over\xc0\xaflong", u"over\u00c0\u00aflong"},
                    ByteCase{"cutShort", "cut\xe2\x82", u"cut\u00e2\u201a"},
                    ByteCase{"mixed", "\xc3\xa8\xe8", u"\u00e8\u00e8"}),
    [](const auto& param) { return param.param.name; });

TEST(WideText, IsUtf16OrUtf32AsTheSystemsWideCharacterIs) {
  // The map sign is one wchar_t where that type has 32 bits and a surrogate pair where it has 16,
  // so the same literal exercises whichever form the system uses.
  EXPECT_EQ(platform::wideToUtf8(L"Cr\u00e8ve \U0001F5FA"), "Cr\xc3\xa8ve \xf0\x9f\x97\xba");
  const wchar_t* arguments[] = {L"scenario-tool", L"roundtrip", L"\u00e9t\u00e9.scn"};
  EXPECT_EQ(platform::argumentsFromWide(3, arguments),
            (std::vector<std::string>{"scenario-tool", "roundtrip", "\xc3\xa9t\xc3\xa9.scn"}));
}

TEST(PathText, Utf8NamesComeBackAsTheSameText) {
  // The last name mixes both separators; neither may be turned into the other on the way through a
  // path.
  for (const std::string name : {"plain.scn", "Cr\xc3\xa8vec\xc5\x93ur.scn", "\xf0\x9f\x97\xba map\\sub/x.oob"})
    EXPECT_EQ(platform::pathToUtf8(platform::pathFromUtf8(name)), name) << name;
}

TEST(PathText, OtherBytesAreThePosixNameOrWindows1252OnWindows) {
  const std::filesystem::path fromText = platform::pathFromUtf8("Cr\xe8ve.scn");
  const std::filesystem::path fromGameFile = platform::pathFromCodePage("Cr\xe8ve.scn");
  if constexpr (wideNames) {
    EXPECT_EQ(fromText.native(), std::filesystem::path(L"Cr\u00e8ve.scn").native());
    EXPECT_EQ(platform::pathToUtf8(fromText), "Cr\xc3\xa8ve.scn");
  } else {
    EXPECT_EQ(platform::pathToUtf8(fromText), "Cr\xe8ve.scn");
  }
  // Both conversions agree because E8 followed by "v" is no UTF-8 sequence, so on Windows the
  // UTF-8 one falls back to the code page too.
  EXPECT_EQ(fromGameFile, fromText);
  EXPECT_EQ(platform::pathToCodePage(fromGameFile), "Cr\xe8ve.scn");
}

TEST(PathText, AWindowsNameOutsideTheCodePageHasNoBytesThere) {
  // These three bytes are U+4E2D, which Windows-1252 lacks; on Windows the answer is no value
  // rather than a substitute character.
  const std::optional<std::string> bytes = platform::pathToCodePage(platform::pathFromUtf8("\xe4\xb8\xad.oob"));
  if constexpr (wideNames) EXPECT_FALSE(bytes.has_value());
  else EXPECT_EQ(bytes, "\xe4\xb8\xad.oob");  // a POSIX name's bytes as they stand
}

TEST(PathText, ANonAsciiNameIsMadeAndListedUnderItsText) {
  testing_support::TempDir dir;
  const std::string name = "Cr\xc3\xa8vec\xc5\x93ur \xe2\x9c\x93.scn";
  testing_support::writeBytes(dir.path() / platform::pathFromUtf8(name), "x");
  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    listed.push_back(platform::pathToUtf8(entry.path().filename()));
  // Comparing the whole listing also shows that no second file was made under another spelling.
  EXPECT_EQ(listed, std::vector<std::string>{name});
  EXPECT_EQ(testing_support::readBytes(dir.path() / platform::pathFromUtf8(name)), "x");
}

}  // namespace
