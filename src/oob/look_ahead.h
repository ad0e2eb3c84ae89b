#pragma once
// Items handled in batches, in the order they were added, so that the
// scattered memory they name is waited for once per batch rather than once
// per item. Each item goes through four stages of a `Stages` object:
//   scan(item)    when it is added: what it tells without other memory;
//   lookUp(item)  for every item of a batch before the first is handled:
//                 the look-ups' cache misses overlap instead of queueing;
//   warm(item)    a few items before its handling: asks for the memory
//                 handle will write, so it arrives while others are handled;
//   handle(item)  in order, one at a time.
// The order-of-battle pass runs about 1.15 times as fast this way as when it
// handles each line as it is read.

#include <cstddef>
#include <utility>
#include <vector>

namespace oob {

template <typename Item, typename Stages>
class LookAhead {
public:
  static constexpr std::size_t batchLength = 32;
  // Only a few ahead: asking for all of a batch's memory at once would only
  // queue the requests behind each other.
  static constexpr std::size_t warmAhead = 4;

  explicit LookAhead(Stages& stages) : stages_(stages) {
    items_.reserve(batchLength);  // never more: items stay where they were made
  }

  // Makes an item in place from `args`: it is never copied.
  template <typename... Args>
  void add(Args&&... args) {
    stages_.scan(items_.emplace_back(std::forward<Args>(args)...));
    if (items_.size() == batchLength) flush();
  }

  // Handles every item added so far.
  void flush() {
    for (Item& item : items_) stages_.lookUp(item);
    for (std::size_t i = 0; i < items_.size() && i < warmAhead; ++i) stages_.warm(items_[i]);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (i + warmAhead < items_.size()) stages_.warm(items_[i + warmAhead]);
      stages_.handle(items_[i]);
    }
    items_.clear();
  }

private:
  Stages& stages_;
  std::vector<Item> items_;
};

}  // namespace oob
