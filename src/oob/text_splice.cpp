#include "oob/text_splice.h"

namespace oob {

void spliceText(std::string& text, const std::vector<TextSplice>& splices) {
  if (splices.empty()) return;
  bool sameLengths = true;
  for (const TextSplice& splice : splices) sameLengths = sameLengths && splice.with.size() == splice.length;
  if (sameLengths) {  // nothing after a stretch moves: each is written over in place
    for (const TextSplice& splice : splices) text.replace(splice.at, splice.length, splice.with);
    return;
  }
  std::string spliced;
  spliced.reserve(text.size() + text.size() / 8);
  std::size_t copied = 0;  // text before this is in `spliced`
  for (const TextSplice& splice : splices) {
    spliced.append(text, copied, splice.at - copied);
    spliced += splice.with;
    copied = splice.at + splice.length;
  }
  spliced.append(text, copied, std::string::npos);
  text = std::move(spliced);
}

}  // namespace oob
