#include "oob/text_splice.h"

#include <cstring>

namespace oob {

namespace {

// Into a new copy of the text, with room to grow by an eighth in place later.
void spliceIntoCopy(std::string& text, const std::vector<TextSplice>& splices, std::size_t newSize) {
  std::string spliced;
  spliced.reserve(newSize + newSize / 8);
  std::size_t copied = 0;  // text before this is in `spliced`
  for (const TextSplice& splice : splices) {
    spliced.append(text, copied, splice.at - copied);
    spliced += splice.with;
    copied = splice.at + splice.length;
  }
  spliced.append(text, copied, std::string::npos);
  text = std::move(spliced);
}

}  // namespace

// In place when no stretch of the text between splices moves back while
// another moves on: then each moves once, from the first splice on when they
// move back and from the last when they move on, and no allocation is made
// (a fresh text of tens of megabytes costs more in page faults than in copying).
void spliceText(std::string& text, const std::vector<TextSplice>& splices) {
  if (splices.empty()) return;
  const std::size_t oldSize = text.size();
  bool movesBack = false, movesOn = false;
  std::size_t newSize = oldSize;  // modulo 2^64 on the way
  for (const TextSplice& splice : splices) {
    newSize += splice.with.size() - splice.length;
    movesBack = movesBack || newSize < oldSize;
    movesOn = movesOn || newSize > oldSize;
  }
  if ((movesBack && movesOn) || newSize > text.capacity()) {
    spliceIntoCopy(text, splices, newSize);
    return;
  }
  char* data = text.data();
  if (!movesOn) {
    std::size_t out = splices.front().at;  // where the next byte goes
    for (std::size_t k = 0; k < splices.size(); ++k) {
      const TextSplice& splice = splices[k];
      std::memcpy(data + out, splice.with.data(), splice.with.size());
      out += splice.with.size();
      const std::size_t from = splice.at + splice.length;
      const std::size_t to = k + 1 < splices.size() ? splices[k + 1].at : oldSize;
      if (out != from) std::memmove(data + out, data + from, to - from);
      out += to - from;
    }
    text.resize(newSize);
    return;
  }
  text.resize(newSize);
  data = text.data();
  std::size_t end = newSize;  // where the bytes written so far begin
  for (std::size_t k = splices.size(); k-- > 0;) {
    const TextSplice& splice = splices[k];
    const std::size_t from = splice.at + splice.length;
    const std::size_t to = k + 1 < splices.size() ? splices[k + 1].at : oldSize;
    end -= to - from;
    std::memmove(data + end, data + from, to - from);
    end -= splice.with.size();
    std::memcpy(data + end, splice.with.data(), splice.with.size());
  }
}

}  // namespace oob
