#pragma once
// The text lines of a PDF file as Qt's PDF writer draws them: each line one
// text object of glyph numbers in a font whose ToUnicode map gives their
// characters, filled in the colour set last. Enough to check what a printed
// page says without a PDF library.

#include <QByteArray>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace pdf_text {

struct Line {
  std::string text;    // the characters below 128, '?' for the others
  std::string colour;  // the fill colour's operands, "1 0 0" for red
};

namespace detail {

inline std::string inflate(const std::string& data) {
  // qUncompress wants the size first; it grows its buffer when the guess is short.
  QByteArray framed(4, '\0');
  const auto guess = static_cast<quint32>(data.size() * 8 + 1024);
  for (int i = 0; i < 4; ++i) framed[i] = static_cast<char>(guess >> (24 - 8 * i));
  framed.append(data.data(), static_cast<qsizetype>(data.size()));
  const QByteArray out = qUncompress(framed);
  return out.toStdString();
}

struct Object {
  std::string dictionary;
  std::string stream;
};

inline std::map<int, Object> objects(const std::string& pdf) {
  std::map<int, Object> found;
  const std::regex start(R"((\d+) 0 obj)");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), start); it != std::sregex_iterator(); ++it) {
    const std::size_t begin = static_cast<std::size_t>(it->position()) + it->length();
    const std::size_t end = pdf.find("endobj", begin);
    std::string body = pdf.substr(begin, end - begin);
    Object object;
    const std::size_t streamAt = body.find("stream\n");
    object.dictionary = body.substr(0, streamAt);
    if (streamAt != std::string::npos) {
      const std::size_t dataAt = streamAt + 7;
      object.stream = body.substr(dataAt, body.rfind("endstream") - dataAt);
      if (object.dictionary.find("/FlateDecode") != std::string::npos) object.stream = inflate(object.stream);
    }
    found[std::stoi((*it)[1])] = std::move(object);
  }
  return found;
}

// Qt's writer gives a blank's glyph the tab character.
inline unsigned hexNumber(const std::string& digits) { return static_cast<unsigned>(std::stoul(digits, nullptr, 16)); }

inline char character(unsigned code) { return code == '\t' ? ' ' : code < 128 ? static_cast<char>(code) : '?'; }

// Glyph number to character, from the bfrange entries of a ToUnicode map
// (the only kind Qt's writer makes).
inline std::map<unsigned, char> glyphMap(const std::string& cmap) {
  std::map<unsigned, char> map;
  const std::regex range(R"(<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> (\[[^\]]*\]|<[0-9A-Fa-f]+>))");
  for (auto it = std::sregex_iterator(cmap.begin(), cmap.end(), range); it != std::sregex_iterator(); ++it) {
    unsigned first = hexNumber((*it)[1]);
    const unsigned last = hexNumber((*it)[2]);
    const std::string targets = (*it)[3];
    const std::regex hex("<([0-9A-Fa-f]+)>");
    std::vector<unsigned> codes;
    for (auto t = std::sregex_iterator(targets.begin(), targets.end(), hex); t != std::sregex_iterator(); ++t)
      codes.push_back(hexNumber((*t)[1]));
    for (unsigned glyph = first, i = 0; glyph <= last; ++glyph, ++i)
      map[glyph] = character(targets[0] == '[' ? codes.at(i) : codes.at(0) + i);
  }
  return map;
}

}  // namespace detail

inline std::vector<Line> lines(const std::string& pdf) {
  const std::map<int, detail::Object> objects = detail::objects(pdf);
  std::map<int, std::map<unsigned, char>> fonts;  // by the font's object number, which names it: /F<n>
  const std::regex toUnicode(R"(/ToUnicode (\d+) 0 R)");
  for (const auto& [number, object] : objects) {
    std::smatch match;
    if (std::regex_search(object.dictionary, match, toUnicode))
      fonts[number] = detail::glyphMap(objects.at(std::stoi(match[1])).stream);
  }
  std::vector<Line> found;
  const std::regex token(R"(/F(\d+) [\d.]+ Tf|<([0-9A-Fa-f]+)> Tj|([\d. ]+) scn|\bET\b)");
  for (const auto& [number, object] : objects) {
    const std::string& content = object.stream;
    if (content.find(" Tj") == std::string::npos) continue;
    const std::map<unsigned, char>* font = nullptr;
    std::string colour;
    Line line;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), token); it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      if (m[1].matched) {
        auto f = fonts.find(std::stoi(m[1]));
        font = f == fonts.end() ? nullptr : &f->second;
      } else if (m[2].matched) {
        const unsigned glyph = detail::hexNumber(m[2]);
        line.text += font != nullptr && font->count(glyph) ? font->at(glyph) : '?';
        line.colour = colour;
      } else if (m[3].matched) {
        colour = m[3];
        colour = colour.substr(colour.find_first_not_of(' '));
      } else if (!line.text.empty()) {
        found.push_back(std::move(line));
        line = Line{};
      }
    }
  }
  return found;
}

}  // namespace pdf_text
