#pragma once
#include <optional>

#include "common/console/keys.h"

namespace nmx {

// What curses delivers for one key press: a key code (function_key, as KEY_CODE_YES says) or a
// character (Unicode), turned into the key the programs read; none for a key they never see.
std::optional<Key> decode_key(bool function_key, unsigned code);

}  // namespace nmx
