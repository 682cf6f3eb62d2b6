#include "menu/shell_word.h"

#include <algorithm>
#include <cstring>

namespace nmx::menu {

std::string shell_word(std::string_view text) {
  auto plain = [](unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           std::strchr("/._-+,:@%", ch) != nullptr || ch >= 128;
  };
  if (std::any_of(text.begin(), text.end(), [](unsigned char ch) { return ch < 32 || ch == 127; }))
    return "DIR";
  if (!text.empty() && text.front() != '~' && std::all_of(text.begin(), text.end(), plain))
    return std::string(text);
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

}  // namespace nmx::menu
