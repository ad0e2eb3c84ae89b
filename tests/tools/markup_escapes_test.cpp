// Texts from a scenario reach a drawing (map --svg) and a web page (oob
// --html) as text only: a title or name holding markup, a comment's start, an
// ampersand, quotes or control characters gives a well-formed SVG with no
// element, and a page with no tag, the program did not write itself.

#include "support/temp_dir.h"

#include <QXmlStreamReader>

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

const std::filesystem::path basic = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

int runTool(const std::string& arguments) {
  const std::string command =
      std::string(SCENARIO_TOOL) + " --install-dir '" + basic.string() + "' " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
  return text.replace(at, from.size(), to);
}

// The SVG's element names; an error when it is not well-formed XML.
std::set<std::string> svgElements(const std::string& svg, std::string& error) {
  std::set<std::string> names;
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::StartElement) names.insert(reader.name().toString().toStdString());
  if (reader.hasError()) error = reader.errorString().toStdString();
  return names;
}

// The page's tags as a browser's tokenizer starts them: '<' then a letter,
// '/', '!' or '?', up to a blank, '/' or '>'.
std::set<std::string> htmlTags(const std::string& html) {
  std::set<std::string> tags;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    const std::size_t end = html.find_first_of(" \t\r\n/>", at + 2);
    const char first = at + 1 < html.size() ? html[at + 1] : '\0';
    if (std::isalpha(static_cast<unsigned char>(first)) || first == '/' || first == '!' || first == '?')
      tags.insert(html.substr(at, end == std::string::npos ? std::string::npos : end - at));
  }
  return tags;
}

struct Drawn {
  std::string svg;
  std::string html;
};

// The basic scenario with `title` as its title, `unitId` as an unknown
// unit's ID and `name` in a unit's name, drawn and printed.
Drawn drawnWith(const TempDir& dir, const std::string& title, const std::string& unitId, const std::string& name) {
  std::filesystem::remove_all(dir / "in");
  std::filesystem::copy(basic, dir / "in", std::filesystem::copy_options::recursive);
  const std::filesystem::path scenario = dir / "in" / "basic.scn";
  writeBytes(scenario, replaced(replaced(readBytes(scenario), "Operation Test", title), "1 12 22 ZZ9", "1 12 22 " + unitId));
  const std::filesystem::path oob = dir / "in" / "test.oob";
  writeBytes(oob, replaced(readBytes(oob), "1st Panzer Rgt", name));
  EXPECT_EQ(runTool("map " + scenario.string() + " --size 400 --svg " + (dir / "map.svg").string()), 0);
  EXPECT_EQ(runTool("oob " + scenario.string() + " --html " + (dir / "oob.html").string()), 0);
  return {readBytes(dir / "map.svg"), readBytes(dir / "oob.html")};
}

TEST(MarkupEscapes, ADrawingAndAPageHoldOnlyTheProgramsOwnMarkup) {
  TempDir dir;
  const Drawn plain = drawnWith(dir, "Operation Test", "ZZ9", "1st Panzer Rgt");
  std::string error;
  const std::set<std::string> svgOwn = svgElements(plain.svg, error);
  ASSERT_EQ(error, "");
  const std::set<std::string> htmlOwn = htmlTags(plain.html);

  const struct {
    const char* name;
    std::string hostile;
    std::string unitId;
  } cases[] = {
      {"script", "Siege<script>alert(document.domain)</script>", "<b>"},
      {"cdataEnd", "Siege ]]> after", "]]>"},
      {"commentStart", "Siege <!-- hidden", "<!--"},
      {"ampersand", "Siege &amp; & &#x3c;", "&lt;"},
      {"quotes", "Siege \"quoted\" 'single' <a href=\"x\">", "\"'"},
      {"escape", "Siege \x1b]0;pwn\x07 title", "Z\x1b"},
      {"bell", "Siege\x07", "Z\x07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Drawn drawn = drawnWith(dir, c.hostile, c.unitId, "Panzer " + c.hostile);
    error.clear();
    const std::set<std::string> elements = svgElements(drawn.svg, error);
    EXPECT_EQ(error, "");
    for (const std::string& element : elements) EXPECT_TRUE(svgOwn.count(element)) << element;
    for (const std::string& tag : htmlTags(drawn.html)) EXPECT_TRUE(htmlOwn.count(tag)) << tag;
    // Control characters are text, \xHH, in both.
    EXPECT_EQ(drawn.svg.find_first_of("\x07\x1b"), std::string::npos);
    EXPECT_EQ(drawn.html.find_first_of("\x07\x1b"), std::string::npos);
  }
}

}  // namespace
