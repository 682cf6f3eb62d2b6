#include "status/status_program.h"

#include <gtest/gtest.h>

#include <string>

#include "common/data_error.h"
#include "status/status_test_support.h"

namespace nmx::status {
namespace {

TEST(StatusMenu, Screen) {
  StatusRun r;
  r.run_until_waiting("");
  const std::string inner(37, '\xC4');
  auto item_row = [&](const std::string& item) { return row_of({{16, kV}, {18, item}, {54, kV}}); };
  expect_screen(
      r,
      {
          row_of({}),
          row_of({{19, " UPDATE AND VIEW WON/LOST STATUS "}}),
          row_of({}),
          row_of({{16, "\xDA" + inner + "\xBF"}}),
          item_row("1. Enter $ Amounts Won in Each Game"),
          item_row(""),
          item_row("2. View Overall Won/Lost Status"),
          item_row(""),
          item_row("3. View Results of Past Drawings"),
          item_row(""),
          item_row("4. View Numbers Drawn in Each Game"),
          item_row(""),
          item_row("5. Return to NUMIRAX Main Menu"),
          row_of({{16, "\xC0" + inner + "\xD9"}}),
          row_of({}),
          row_of({{18, "Enter an item number (1-5):  "}}),
          row_of({{1, hline(76)}}),
          row_of(
              {{1, "Select Item 1 to enter the amount won, even if it was 0, in the most recent"}}),
          row_of({{15, "drawing for any game.  (This includes `Instant Wins'.)"}}),
          row_of(
              {{1, "Select Item 2 to see summaries of all your wins and losses to date from all"}}),
          row_of({{15, "configured games."}}),
          row_of(
              {{1, "Select Item 3 to see the date, amount bet, number of bets, number of wins,"}}),
          row_of({{15, "and amount won for each drawing in each game."}}),
          row_of({{1, "Select Item 4 to see all numbers drawn in past games."}}),
          row_of({}),
      });
  EXPECT_EQ(r.colour(2, 19), std::pair(7, 4));
  EXPECT_EQ(r.colour(4, 16), std::pair(1, 0));
  EXPECT_EQ(r.colour(13, 54), std::pair(1, 0));
  EXPECT_EQ(r.colour(9, 18), std::pair(3, 0));
  EXPECT_EQ(r.colour(16, 18), std::pair(7, 0));
  EXPECT_EQ(r.colour(17, 76), std::pair(6, 0));
  EXPECT_EQ(r.colour(24, 1), std::pair(2, 0));
  EXPECT_EQ(r.bells(), 1);
  EXPECT_EQ(r.sc.screen().row(), 16);
  EXPECT_EQ(r.sc.screen().col(), 47);
  EXPECT_TRUE(r.sc.screen().cursor().visible);
}

// Item 5, then S at the return prompt: the menu again, its files loaded anew; item 5 and any
// other key hand control to the main menu. Keys outside 1 to 5 ring with the prompt's bell.
TEST(StatusMenu, ItemFiveAndTheReturnPrompt) {
  StatusRun r;
  r.write_files();
  r.sc.console.type("0x6\r5s");
  EXPECT_THROW(status::run(r.sc.context), ScriptExhausted);
  EXPECT_EQ(r.bells(), 1 + 4 * 2 + 1);
  EXPECT_TRUE(r.shows(16, 18, "Enter an item number (1-5):  "));

  StatusRun back;
  EXPECT_EQ(back.run("5x"), module::kMenu);
  EXPECT_TRUE(back.shows(11, 10, "One moment please ... "));
  StatusRun prompt;
  prompt.run_until_waiting("5");
  EXPECT_EQ(prompt.row(11), row_of({{10, "Press S to return to the Status Menu, or"}}));
  EXPECT_EQ(prompt.row(12),
            row_of({{10, "press any other key to return to the NUMIRAX Main Menu: "}}));
  EXPECT_EQ(prompt.colour(12, 10), std::pair(3, 0));
  EXPECT_EQ(prompt.sc.screen().col(), 66);
}

TEST(StatusMenu, ADamagedWonLostFileEndsTheProgramNamingIt) {
  StatusRun r;
  r.write_files();
  r.sc.dir.write("NMX$WON.DAT", crlf({"No Date", " 0  0  0 "}));
  r.sc.console.type("5x");
  try {
    status::run(r.sc.context);
    ADD_FAILURE() << "no DataError";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file_name(), "NMX$WON.DAT");
  }
  EXPECT_TRUE(r.shows(12, 20, "One moment, please ... "));
}

}  // namespace
}  // namespace nmx::status
