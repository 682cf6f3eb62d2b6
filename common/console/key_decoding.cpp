#include "common/console/key_decoding.h"

#include "common/console/cp437.h"
#include "common/console/curses.h"

namespace nmx {

namespace {

std::optional<Key> decode_function_key(unsigned code) {
  switch (code) {
    case KEY_UP:
      return Key::ext(key::kScanUp);
    case KEY_DOWN:
      return Key::ext(key::kScanDown);
    case KEY_LEFT:
      return Key::ext(key::kScanLeft);
    case KEY_RIGHT:
      return Key::ext(key::kScanRight);
    case KEY_HOME:
    case KEY_A1:
      return Key::ext(key::kScanHome);
    case KEY_END:
    case KEY_C1:
      return Key::ext(key::kScanEnd);
    case KEY_PPAGE:
    case KEY_A3:
      return Key::ext(key::kScanPgUp);
    case KEY_NPAGE:
    case KEY_C3:
      return Key::ext(key::kScanPgDn);
    case KEY_IC:
      return Key::ext(key::kScanIns);
    case KEY_DC:
      return Key::ext(key::kScanDel);
    case KEY_BTAB:
      return Key::ext(15);  // Shift+Tab
    case KEY_ENTER:
      return Key::character(key::kReturn);
    case KEY_BACKSPACE:
      return Key::character(key::kBackspace);
    default:
      break;
  }
  const unsigned f0 = static_cast<unsigned>(KEY_F(0));
  if (code <= f0 || code > f0 + 60) return std::nullopt;
  // Terminals number Shift, Ctrl, Ctrl+Shift and Alt with F1..F12 as F13-F24, F25-F36, F37-F48
  // and F49-F60; the keyboard gives each group but Ctrl+Shift its own scan codes.
  const int n = static_cast<int>(code - f0 - 1);
  const int f = n % 12;  // 0 for F1
  const int group = n / 12;
  static constexpr int kBase[5] = {59, 84, 94, -1, 104};     // F1 of each group
  static constexpr int kHigh[5] = {133, 135, 137, -1, 139};  // F11 of each group
  if (kBase[group] < 0) return std::nullopt;
  const int scan = f < 10 ? kBase[group] + f : kHigh[group] + (f - 10);
  return Key::ext(static_cast<std::uint8_t>(scan));
}

}  // namespace

std::optional<Key> decode_key(bool function_key, unsigned code) {
  if (function_key) return decode_function_key(code);
  if (code == '\r' || code == '\n') return Key::character(key::kReturn);
  if (code == 127 || code == 8) return Key::character(key::kBackspace);
  if (code == 0) return std::nullopt;
  if (code < 128) return Key::character(static_cast<std::uint8_t>(code));
  const int byte = unicode_to_cp437(static_cast<char32_t>(code));
  if (byte <= 0) return std::nullopt;
  return Key::character(static_cast<std::uint8_t>(byte));
}

}  // namespace nmx
