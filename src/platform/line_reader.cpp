/*
 * Hands out lines as views into the reader's bytes, valid only while those bytes live; pos_ always
 * moves past the LF found.
 */
#include "platform/line_reader.h"

namespace platform {

bool LineReader::next(std::string_view& line) {
  if (pos_ >= data_.size()) return false;
  std::string_view rest(data_.data() + pos_, data_.size() - pos_);
  std::size_t lf = rest.find('\n');
  if (lf == std::string_view::npos) {
    line = rest;
    pos_ = data_.size();
    return true;
  }
  std::size_t end = lf;
  if (end > 0 && rest[end - 1] == '\r') --end;
  line = rest.substr(0, end);
  pos_ += lf + 1;
  return true;
}

}  // namespace platform
