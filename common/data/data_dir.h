#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace nmx {

// The data base directory: whole-file reads and crash-safe whole-file writes.
class DataDir {
 public:
  explicit DataDir(std::filesystem::path dir) : dir_(std::move(dir)) {}
  const std::filesystem::path& path() const { return dir_; }
  std::filesystem::path file(std::string_view name) const { return dir_ / std::string(name); }

  bool exists(std::string_view name) const;
  // The whole content; a missing or unreadable file throws DataError naming it.
  std::string read(std::string_view name) const;
  // Writes the content under `temp_name` (default: "~" and the name), flushes it to disk and
  // renames it over `name`, so that the complete old or the complete new file is always there.
  void write(std::string_view name, std::string_view content,
             std::string_view temp_name = {}) const;
  // The two halves of write, for a rewrite that must do more between them: write_temp writes the
  // file under `temp_name` and flushes it; commit renames it over `name` and flushes the directory.
  // On failure the temporary file is removed.
  void write_temp(std::string_view temp_name, std::string_view content) const;
  void commit(std::string_view temp_name, std::string_view name) const;
  // Appends to the file and flushes it.
  void append(std::string_view name, std::string_view content) const;
  void remove(std::string_view name) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace nmx
