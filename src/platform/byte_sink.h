#pragma once
// Bytes built a piece at a time and handed on in blocks: a save streams a file
// of any size through one buffer instead of building it whole first. The
// writers append a whole record or line to out() and then call
// flushIfFull(), so a block always ends between two pieces.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class ByteSink {
public:
  using Drain = std::function<void(std::string_view)>;
  static constexpr std::size_t defaultBlock = std::size_t{1} << 16;

  // Keeps every byte: the buffer is never drained, and take() returns it.
  ByteSink() = default;
  // Hands the bytes to `drain` each time `block` or more are waiting.
  explicit ByteSink(Drain drain, std::size_t block = defaultBlock) : drain_(std::move(drain)), block_(block) {
    // Room for the block and the piece that overshoots it.
    buffer_.reserve(block_ + block_ / 4);
  }

  std::string& out() { return buffer_; }
  void reserve(std::size_t bytes) {
    if (!drain_) buffer_.reserve(bytes);
  }
  void flushIfFull() {
    if (drain_ && buffer_.size() >= block_) flush();
  }
  // Hands on whatever is waiting; the last call of a writer.
  void flush() {
    if (!drain_ || buffer_.empty()) return;
    drain_(buffer_);
    buffer_.clear();
  }
  // The bytes of a sink that keeps them all.
  std::string take() { return std::move(buffer_); }

private:
  Drain drain_;
  std::size_t block_ = 0;
  std::string buffer_;
};

}  // namespace platform
