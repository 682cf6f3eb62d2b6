#pragma once
// Damaged data files fed to the readers the programs use: a reader must take the file or refuse it
// with a DataError whose one-line message names the file (the program then ends with exit status
// 2), never crash, hang or throw anything else, and never change a file of the data base.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nmx::fuzz {

// A data base of every kind of game with a history, bets and results, and a reader per file.
class DamagedFiles {
 public:
  explicit DamagedFiles(const std::filesystem::path& dir);
  // The files whose readers are fed, and their whole, valid content.
  const std::vector<std::string>& names() const { return names_; }
  const std::string& valid(std::size_t file) const { return valid_.at(file); }

  // Puts `bytes` under the name of file `file`, reads it as the programs do and puts the valid
  // content back. "" when all went as it must; else what went wrong.
  std::string check(std::size_t file, std::string_view bytes);

 private:
  std::filesystem::path dir_;
  std::vector<std::string> names_, valid_;
  std::vector<std::filesystem::file_time_type> times_;
};

// Damaged forms of a valid content: cut at every length, bytes replaced by garbage, each number
// replaced by out-of-range and malformed values, lines doubled and dropped.
std::vector<std::string> damaged_forms(const std::string& valid);

}  // namespace nmx::fuzz
