#pragma once
// Text files as the game writes them: 8-bit bytes, no conversion. A line ends
// at LF; a CR right before the LF belongs to the line end; a last line without
// a line end is still a line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// No file of the game comes near this; a larger one is refused rather than
// filling memory.
inline constexpr std::uint64_t maxReadableFileSize = std::uint64_t{1} << 30;

// Reads the whole file, which must be a regular file (links followed) of at
// most maxReadableFileSize bytes; throws FileError "cannot open <what>
// '<path>': ..." naming the reason, e.g. "it is a named pipe, not a regular
// file" or "it is larger than 1 GiB".
std::string readFileBytes(const std::filesystem::path& path, std::string_view what);

class LineReader {
public:
  explicit LineReader(std::string bytes) : owned_(std::move(bytes)), data_(owned_), owns_(true) {}
  // Reads lines of bytes held elsewhere, which must outlive the reader.
  static LineReader over(std::string_view bytes) {
    LineReader reader{std::string()};
    reader.data_ = bytes;
    reader.owns_ = false;
    return reader;
  }
  LineReader(LineReader&& other) noexcept
      : owned_(std::move(other.owned_)), data_(other.owns_ ? owned_ : other.data_), pos_(other.pos_), owns_(other.owns_) {}
  LineReader& operator=(LineReader&&) = delete;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  static LineReader open(const std::filesystem::path& path, std::string_view what) {
    return LineReader(readFileBytes(path, what));
  }

  // The next whole line without its line end; false at the end of the file.
  bool next(std::string_view& line);
  bool atEnd() const { return pos_ >= data_.size(); }
  // The bytes read so far.
  std::size_t position() const { return pos_; }

private:
  std::string owned_;
  std::string_view data_;
  std::size_t pos_ = 0;
  bool owns_ = true;
};

// A bounded read: the game's reader keeps at most `limit` characters of a line.
inline std::string_view cutLine(std::string_view line, std::size_t limit) {
  return line.substr(0, limit);
}

// Every line written ends with CR LF.
inline void appendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

}  // namespace platform
