#include "common/console/terminal_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "common/testing/pty.h"

namespace nmx {
namespace {

using namespace std::chrono_literals;

class TerminalOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    ASSERT_TRUE(pty.ok());
    std::string error;
    console = TerminalConsole::open(error, pty.terminal(), pty.terminal());
    if (!console) GTEST_SKIP() << error;
  }
  // A screen like the main menu's: a title, items, a rule and a prompt with its bell.
  void draw_menu() {
    Screen& s = console->screen();
    s.colour(2, 0);
    s.clear();
    s.print_at(2, 15, 7, 4, " * * *   M A I N   M E N U   * * * ");
    for (int item = 1; item <= 7; ++item)
      s.print_at(3 + 2 * item, 16, 3, 0, std::to_string(item) + ". An item of the menu");
    console->flush_keys();
    s.print_at(21, 14, 6, 0, std::string(53, '\xC4'));
    s.print_at(20, 15, 7, 0, "\aEnter an item number (1-7):  ");
    s.locate(20, 44);
  }
  // A key typed a while after the program started waiting.
  void type_later(std::string keys) {
    typist = std::thread([this, keys] {
      std::this_thread::sleep_for(50ms);
      pty.type(keys);
    });
  }
  void TearDown() override {
    if (typist.joinable()) typist.join();
  }

  testing::Pty pty;
  std::unique_ptr<TerminalConsole> console;
  std::thread typist;
};

// The menu drawn again at once after a refused key: the terminal gets the two bells (the refusal
// and the prompt's own) and next to nothing else, no half-drawn screen.
TEST_F(TerminalOnPty, AKeyThatChangesNothingSendsItsBells) {
  draw_menu();
  console->update();
  EXPECT_NE(pty.take().find("Enter an item number (1-7):"), std::string::npos);

  type_later("x");
  ASSERT_EQ(console->wait_key(), Key::character('x'));
  console->screen().bell();
  draw_menu();
  typist.join();
  type_later("y");
  ASSERT_EQ(console->wait_key(), Key::character('y'));
  const std::string sent = pty.take();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), 2) << sent;
  EXPECT_LE(sent.size(), 16u) << sent;
}

// What the program draws while it works reaches the terminal without a key wait: once a frame
// has passed, at a hand-over (update) and when the console closes.
TEST_F(TerminalOnPty, WhatIsDrawnWhileWorkingReachesTheTerminal) {
  Screen& s = console->screen();
  pty.type("x");
  ASSERT_EQ(console->wait_key(), Key::character('x'));
  pty.take();

  s.print_at(12, 20, 2, 0, "One moment please ...");  // right after the key: the frame goes on
  std::this_thread::sleep_for(TerminalConsole::kFrame + 5ms);
  s.print_at(13, 20, 2, 0, "working");
  EXPECT_NE(pty.take().find("One moment please ..."), std::string::npos);

  s.print_at(20, 49, 3, 0, "Stand by ...");
  console->update();
  EXPECT_NE(pty.take().find("Stand by ..."), std::string::npos);

  s.print_at(17, 1, 7, 0, "Filing changes and returning to DOS.");
  console.reset();
  EXPECT_NE(pty.take().find("Filing changes and returning to DOS."), std::string::npos);
}

}  // namespace
}  // namespace nmx
