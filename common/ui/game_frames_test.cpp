#include "common/ui/game_frames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/console/scripted_console.h"
#include "common/testing/scenario.h"
#include "common/ui/screen_conventions.h"

namespace nmx {
namespace {

using testing::horizontal_line;
using testing::row_of;

TEST(GameFrames, GameMenu) {
  ScriptedConsole con;
  con.screen().print_at(22, 1, 3, 0, "cleared");
  WorkingConfig config;
  config.game(1).name = "Lotto 6/49";
  config.game(9).name = "Keno";
  ui::game_menu(con.screen(), config);
  const std::string bar = "\xB3", dbar = "\xBA";
  std::vector<std::string> want(25, row_of({}));
  want[4] = row_of({{15, "\xDA" + horizontal_line(22) + "\xD2" + horizontal_line(27) + "\xBF"}});
  for (int r = 6; r <= 17; ++r) want[r - 1] = row_of({{15, bar}, {38, dbar}, {66, bar}});
  want[5] = row_of({{15, bar + " 1. Lotto 6/49"}, {38, dbar}, {66, bar}});
  for (int n = 2; n <= 8; ++n)
    want[4 + n] =
        row_of({{15, bar + " " + std::to_string(n) + ". (not named)"}, {38, dbar}, {66, bar}});
  want[13] = row_of({{15, bar + " 9. Keno"}, {38, dbar}, {66, bar}});
  want[14] = row_of({{15, "\xC3" + horizontal_line(22) + "\xD7" + horizontal_line(27) + "\xB4"}});
  want[17] = row_of({{15, "\xC0" + horizontal_line(22) + "\xD0" + horizontal_line(27) + "\xD9"}});
  want[20] = row_of({{1, horizontal_line(79)}});
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(con.row(r), want[r - 1]) << "row " << r;
  for (const auto& [row, col] : {std::pair(5, 15), {5, 38}, {10, 38}, {15, 38}, {18, 66}})
    EXPECT_EQ(con.cell(row, col).fg, ui::colour::kBlue) << row << "," << col;
  EXPECT_EQ(con.cell(6, 20).fg, ui::colour::kGreen);
  EXPECT_EQ(con.cell(21, 79).fg, ui::colour::kBrown);
}

TEST(GameFrames, HeaderOnTheBodyFrame) {
  ScriptedConsole con;
  ui::frame(con.screen(), 5, 1, 17, 80);
  ui::game_action_header(con.screen(), "Pick 4", "Delete Bets");
  const std::string bar = "\xB3";
  EXPECT_EQ(con.row(2),
            row_of({{8, "\xDA" + horizontal_line(14) + "\xC2" + horizontal_line(49) + "\xBF"}}));
  EXPECT_EQ(con.row(3), row_of({{8, bar + " Game:"}, {23, bar + " Action:"}, {73, bar}}));
  EXPECT_EQ(con.row(4), row_of({{8, bar + " Pick 4"}, {23, bar + " Delete Bets"}, {73, bar}}));
  std::string bottom = "\xDA" + horizontal_line(78) + "\xBF";
  for (const int col : {8, 23, 73}) bottom[col - 1] = '\xC1';
  EXPECT_EQ(con.row(5), bottom);
  EXPECT_EQ(con.cell(5, 23).fg, ui::colour::kBlue);
  EXPECT_EQ(con.cell(4, 25).fg, ui::colour::kGreen);
}

// The game question of a menu whose games 1 and 2 are configured.
TEST(GameFrames, GameQuestion) {
  const struct {
    const char* keys;
    std::optional<int> game;
    std::string row_17, row_19;
    int bells;
  } cases[] = {
      {"2", 2, "game # (1-9): 2", "", 0},
      {"\r", std::nullopt, "game # (1-9): ", "", 0},
      {"0x1", 1, "game # (1-9): 1", "", 2},
      {"51", 1, "game # (1-9): 1", " Game 5 is not configured ", 1},
  };
  for (const auto& c : cases) {
    ScriptedConsole con(c.keys);
    con.screen().print_at(17, 17, 2, 0, "left over text");
    const std::optional<int> game =
        ui::ask_menu_game(con, {.explanation_col = 7,
                                .explanation = "Enter the game.",
                                .note = "(a note)",
                                .prompt = "game # (1-9): ",
                                .blanks = 17,
                                .configured = [](int n) { return n <= 2; }});
    EXPECT_EQ(game, c.game) << c.keys;
    EXPECT_EQ(con.row(17), row_of({{17, c.row_17}})) << c.keys;
    EXPECT_EQ(con.row(19), row_of({{14, c.row_19}})) << c.keys;
    EXPECT_EQ(con.row(20), row_of({{7, "Enter the game."}}));
    EXPECT_EQ(con.row(22), row_of({{18, "--> To return to Main Menu, press Return. <--"}}));
    EXPECT_EQ(con.row(23), row_of({{1, "(a note)"}}));
    EXPECT_EQ(con.bells(), c.bells) << c.keys;
  }
}

TEST(GameFrames, ActionQuestion) {
  const struct {
    const char* keys;
    std::optional<int> action;
    std::string row_17;
    int bells;
  } cases[] = {
      {"1", 1, "action # (1 or 2): 1", 0},
      {"30x2", 2, "action # (1 or 2): 2", 3},
      {"\r", std::nullopt, "action # (1 or 2): ", 0},
  };
  for (const auto& c : cases) {
    ScriptedConsole con(c.keys);
    con.screen().print_at(19, 14, 7, 4, " Game 5 is not configured ");
    const std::optional<int> action = ui::ask_menu_action(con, 9, "Enter the action.");
    EXPECT_EQ(action, c.action) << c.keys;
    EXPECT_EQ(con.row(17), row_of({{40, c.row_17}})) << c.keys;
    EXPECT_EQ(con.row(19), row_of({}));
    EXPECT_EQ(con.row(20), row_of({{9, "Enter the action."}}));
    EXPECT_EQ(con.row(22), row_of({{18, "To select a different game, just press Return."}}));
    EXPECT_EQ(con.bells(), c.bells) << c.keys;
  }
}

}  // namespace
}  // namespace nmx
