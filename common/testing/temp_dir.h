#pragma once
// Test support: a fresh directory under the system's temporary folder, removed at the end.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace nmx::testing {

class TempDir {
 public:
  TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
  // In memory (/dev/shm) where the machine has it, for runs of thousands of files whose flushes to
  // disk would only cost time: a killed process leaves the same files there as on a disk.
  struct InMemory {};
  static constexpr InMemory kInMemory{};
  explicit TempDir(InMemory)
      : TempDir(std::filesystem::is_directory("/dev/shm")
                    ? std::filesystem::path("/dev/shm")
                    : std::filesystem::temp_directory_path()) {}
  explicit TempDir(const std::filesystem::path& parent) {
    static std::atomic<int> counter{0};
    path_ =
        parent / ("numirax-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // The bytes of a file, or "<missing>" when there is none.
  std::string read(const std::string& name) const { return read_file(path_ / name); }
  static std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  // Every file of the directory with its bytes.
  std::map<std::string, std::string> snapshot() const { return snapshot_of(path_); }
  static std::map<std::string, std::string> snapshot_of(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      files[entry.path().filename().string()] = read_file(entry.path());
    return files;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace nmx::testing
