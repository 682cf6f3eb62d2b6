#pragma once
#include <stdexcept>
#include <string>

namespace nmx {

// A data file is missing or damaged. The program ends: the terminal is restored, the message
// ("FILE: what is wrong") is shown on one line and the exit status is 2. Nothing is overwritten.
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file_name, const std::string& what)
      : std::runtime_error(file_name + ": " + what), file_name_(file_name) {}
  const std::string& file_name() const { return file_name_; }

 private:
  std::string file_name_;
};

}  // namespace nmx
