#pragma once
// A console whose keyboard never runs dry: random keys, weighted towards the keys the screens take,
// until the run's share of keys is used up. A watchdog stops a program that takes many keys, or
// polls many times, without changing the screen: a hang.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "common/console/console.h"

namespace nmx::stress {

// The run's keys are used up: the run ends at this key wait. Not a std::exception, so that no
// program's error handling takes it for a fault.
struct RunOver {};

// A program took kHangKeys keys, or polled kHangPolls times, without a change on the screen.
class Hang : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyStorm : public Console {
 public:
  static constexpr long kHangKeys = 20'000;
  static constexpr long kHangPolls = 2'000'000;

  KeyStorm(std::uint64_t seed, long keys);

  Key wait_key() override;
  std::optional<Key> poll_key() override;
  // Nothing to wait for: no one looks at this screen.
  void show_for(std::chrono::milliseconds) override {}

  // The run ends at the latest `keys` keys from now.
  void end_within(long keys) { budget_ = std::min(budget_, given_ + keys); }
  // The program the next keys go to; keys are counted per program.
  void set_program(const std::string& name) { program_ = name; }
  const std::string& program() const { return program_; }
  long keys_given() const { return given_; }
  const std::map<std::string, long>& keys_by_program() const { return keys_by_program_; }
  // Goes up at every key wait and poll, for a watchdog on another thread.
  std::atomic<std::uint64_t> beats{0};
  // A key the storm must not give now (INSTALL: no destination may begin with "/").
  std::function<bool(Key)> refuse;
  // The screen as text with the cursor, for fault reports.
  std::string dump() const;

 private:
  Key next_key();
  void watch(bool polled);

  std::mt19937_64 rng_;
  long budget_;
  long given_ = 0;
  std::string program_;
  std::map<std::string, long> keys_by_program_;
  // The weights of the kinds of key this run leans on.
  std::array<int, 10> weights_{};
  std::uint64_t generation_ = 0;
  long keys_unchanged_ = 0;
  long polls_unchanged_ = 0;
};

}  // namespace nmx::stress
