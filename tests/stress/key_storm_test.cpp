#include "tests/stress/key_storm.h"

#include <gtest/gtest.h>

namespace nmx::stress {
namespace {

// The watchdog is what turns a hang into a fault: a program that takes keys, or polls, and never
// changes the screen is stopped; one that draws goes on until the run's keys are used up.
TEST(KeyStorm, StopsAProgramThatNeverChangesTheScreenAndEndsTheRunOnTime) {
  KeyStorm taking(1, 1'000'000);
  EXPECT_THROW(for (;;) taking.wait_key(), Hang);
  EXPECT_EQ(taking.keys_given(), KeyStorm::kHangKeys);

  KeyStorm polling(2, 1'000'000);
  EXPECT_THROW(for (;;) polling.poll_key(), Hang);

  KeyStorm drawing(3, 50'000);
  drawing.set_program("P");
  EXPECT_THROW(
      for (;;) drawing.screen().print(std::string(1, static_cast<char>(drawing.wait_key().ch | 1))),
      RunOver);
  EXPECT_EQ(drawing.keys_by_program().at("P"), 50'000);
}

}  // namespace
}  // namespace nmx::stress
