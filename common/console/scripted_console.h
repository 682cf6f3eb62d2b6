#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/console/console.h"

namespace nmx {

// A program waited for a key when the script was used up (or polled for one in an endless loop).
// The message holds the screen, so a failing test shows where the program stopped.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The console of tests. Keys come from a script and are typed "after the prompt appeared": only
// wait_key sees them, so the flush before a prompt does not throw them away. Keys queued with
// type_ahead are already waiting in the keyboard buffer: poll_key sees them and flush_keys discards
// them; wait_key takes them before the script.
// All 25 rows as UTF-8 with row numbers, and the cursor, for failure messages.
std::string screen_dump(const Screen& screen);

class ScriptedConsole : public Console {
 public:
  // A program that polls this many times in a row while nothing arrives and nothing changes on the
  // screen is taken to be waiting for a key by polling, which would never end.
  static constexpr long kIdlePollLimit = 1'000'000;

  ScriptedConsole() = default;
  // Each byte a key ("\r" is Return).
  explicit ScriptedConsole(std::string_view keys) { add(keys); }
  ScriptedConsole(std::initializer_list<Key> keys);

  ScriptedConsole& add(std::string_view keys);
  ScriptedConsole& add(Key key);
  ScriptedConsole& type(std::string_view keys) { return add(keys); }
  ScriptedConsole& press(Key key) { return add(key); }
  // Keys already waiting before the program looks at the keyboard.
  ScriptedConsole& type_ahead(std::string_view keys);
  ScriptedConsole& type_ahead(Key key);

  Key wait_key() override;
  std::optional<Key> poll_key() override;
  void show_for(std::chrono::milliseconds time) override { shown_for_ += time; }
  // The time the program let the screen be seen (show_for) in all.
  std::chrono::milliseconds shown_for() const { return shown_for_; }
  // The screen as the terminal would show it at each update (the last 256).
  void update() override {
    if (updates_.size() == 256) updates_.pop_front();
    updates_.push_back(screen_);
  }
  const std::deque<Screen>& updates() const { return updates_; }

  int bells() const { return screen_.bells(); }
  // Row r (80 characters, CP437).
  std::string row(int r) const { return screen_.row_text(r); }
  // len characters of row r from column col.
  std::string text(int r, int col, int len) const { return screen_.text(r, col, col + len - 1); }
  Cell cell(int r, int c) const { return screen_.at(r, c); }
  bool script_empty() const { return script_.empty(); }
  std::size_t keys_left() const { return script_.size(); }
  // All 25 rows as UTF-8 with row numbers, and the cursor, for failure messages.
  std::string dump() const;

 private:
  std::deque<Key> script_;
  std::deque<Key> type_ahead_;
  std::deque<Screen> updates_;
  long idle_polls_ = 0;
  std::uint64_t idle_generation_ = 0;
  std::chrono::milliseconds shown_for_{0};
};

}  // namespace nmx
