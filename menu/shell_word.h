#pragma once
#include <string>
#include <string_view>

namespace nmx::menu {

// A word the shell takes as it is written, for the commands the user is told to type: a text of
// plain characters unchanged, any other in single quotes; "DIR" for one with control characters,
// which cannot be shown.
std::string shell_word(std::string_view text);

}  // namespace nmx::menu
