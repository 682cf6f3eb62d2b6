#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace nmx {

// The console character set (code page 437) and Unicode. Bytes 1-31 and 127 are the console's
// graphic characters (1 is a smiling face, 3-6 the card suits, 24-27 arrows, 127 a house); byte 0
// shows as a blank.
char32_t cp437_to_unicode(std::uint8_t byte);
// The console byte showing this character, or -1 when the console has none.
int unicode_to_cp437(char32_t code_point);

// CP437 text as UTF-8, for messages and test output.
std::string cp437_to_utf8(std::string_view cp437);
// UTF-8 text as CP437; a character the console cannot show becomes '?'.
std::string utf8_to_cp437(std::string_view utf8);

}  // namespace nmx
