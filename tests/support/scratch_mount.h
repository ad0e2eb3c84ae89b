#pragma once
// File systems a test makes for itself to get failures that root must
// respect: a read-only bind of a folder, or a tiny full tmpfs. Tests skip
// where the machine does not allow mounting.

#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace testing_support {

class ScratchMount {
public:
  // A read-only view of `folder` at `at`.
  static ScratchMount readOnlyBind(const std::filesystem::path& folder, const std::filesystem::path& at) {
    ScratchMount m(at);
    if (::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) return m;
    m.mounted_ = true;
    if (::mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) m.unmount();
    return m;
  }
  // An empty tmpfs of `bytes` at `at`.
  static ScratchMount tinyTmpfs(const std::filesystem::path& at, std::size_t bytes) {
    ScratchMount m(at);
    std::string options = "size=" + std::to_string(bytes);
    m.mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
    return m;
  }

  ScratchMount(ScratchMount&& other) noexcept : at_(std::move(other.at_)), mounted_(other.mounted_) {
    other.mounted_ = false;
  }
  ScratchMount& operator=(ScratchMount&&) = delete;
  ~ScratchMount() { unmount(); }

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return at_; }

private:
  explicit ScratchMount(std::filesystem::path at) : at_(std::move(at)) { std::filesystem::create_directories(at_); }
  void unmount() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    mounted_ = false;
  }

  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace testing_support
