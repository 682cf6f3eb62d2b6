#pragma once
// Test support: NMX$CNFG run on a temporary data base with a scripted keyboard.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "common/data/hand_off_files.h"
#include "common/testing/scenario.h"
#include "config/config_program.h"

namespace nmx::config::testing {

inline const std::string kUnnamed = "(not named).......";

// NMX$CNFG on a temporary data base whose CHAIN.DAT holds `start`, with a scripted keyboard.
struct ConfigRun {
  ConfigRun() {
    start.current_seed = 36000.5;
    start.source(1) = {"Random Seed Digits", "360005"};
    for (int n = 2; n <= 9; ++n) start.source(n) = {kUnnamed, "0"};
  }

  // Runs the whole program on `keys`, which end at the menu with item 4; returns CHAIN.DAT.
  WorkingConfig run(const std::string& keys) {
    EXPECT_EQ(run_program(keys), module::kMenu);
    return read_chain_file(sc.context.data);
  }
  // Runs the whole program on `keys` and returns the program it hands control to.
  ModuleName run_program(const std::string& keys) {
    write_chain_file(sc.context.data, start);
    sc.console.type(keys);
    const ModuleName next = config::run(sc.context);
    EXPECT_TRUE(sc.console.script_empty()) << sc.console.keys_left() << " keys left\n"
                                           << sc.console.dump();
    return next;
  }
  // Runs the program until it waits for a key past the end of `keys`: the screen shows that place.
  void run_until_waiting(const std::string& keys) {
    write_chain_file(sc.context.data, start);
    sc.console.type(keys);
    EXPECT_THROW(config::run(sc.context), ScriptExhausted);
  }

  ::testing::AssertionResult shows(int row, int col, std::string_view want) const {
    return sc.shows(row, col, want);
  }
  std::pair<int, int> colour(int row, int col) const { return sc.colour(row, col); }
  int bells() const { return sc.console.bells(); }

  nmx::testing::Scenario sc;
  WorkingConfig start;
};

// A Lotto-type game of 6 numbers from 1 to 49 with a Bonus Number, least matches 3 and 2.
inline GameRecord lotto_game() {
  return {.name = "Lotto",
          .drawings = 6,
          .lowest = 1,
          .highest = 49,
          .winning_numbers = 6,
          .bonus_number = 1,
          .least_matches = 3,
          .bonus_extra_matches = 2};
}

}  // namespace nmx::config::testing
