#include "common/ui/text_block.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

using namespace ui::colour;

TEST(TextBlock, LinesAndExplanationArea) {
  ScriptedConsole con;
  Screen& s = con.screen();
  s.print_at(11, 1, kGreen, kBlack, "kept");
  ui::explanation(s, 9, 6, {"first", "", "third"});
  ui::lines(s, 3, 5, {"a", "b"}, kCyan);
  EXPECT_EQ(con.text(9, 1, 7), "\xC4\xC4\xC4\xC4\xC4\xC4 ");
  EXPECT_EQ(con.cell(9, 1).fg, kBrown);
  EXPECT_EQ(con.text(10, 1, 6), "first ");
  EXPECT_EQ(con.text(11, 1, 4), "kept");  // an empty line leaves its row
  EXPECT_EQ(con.text(12, 1, 6), "third ");
  EXPECT_EQ(con.cell(12, 1).fg, kGreen);
  EXPECT_EQ(con.text(3, 5, 1) + con.text(4, 5, 1), "ab");
  EXPECT_EQ(con.cell(4, 5).fg, kCyan);
  ui::blank_rows(s, 10, 12);
  for (int r = 10; r <= 12; ++r) EXPECT_EQ(con.row(r), std::string(80, ' '));
}

// Each row: its label, then "  " and 13 card texts each followed by two blanks, the suit's
// colours from the blanks after the label to the end of the row.
TEST(TextBlock, CardTable) {
  ScriptedConsole con;
  ui::card_table(con.screen(), 18, 8);
  const struct {
    const char* label;
    char suit;
    int fg;
  } rows[] = {{" 1 to 13:", 3, kRed},
              {"14 to 26:", 4, kRed},
              {"27 to 39:", 5, kBlack},
              {"40 TO 52:", 6, kBlack}};
  for (int i = 0; i < 4; ++i) {
    const int r = 18 + i;
    std::string cards = "  ";
    for (const char rank : std::string("A234567890JQK"))
      cards += std::string{rank, rows[i].suit} + "  ";
    EXPECT_EQ(con.text(r, 8, 9), rows[i].label);
    EXPECT_EQ(con.cell(r, 8).fg, kGreen);
    EXPECT_EQ(con.text(r, 17, 54), cards);
    EXPECT_EQ(con.cell(r, 17), (Cell{' ', static_cast<std::uint8_t>(rows[i].fg), kCyan}));
    EXPECT_EQ(con.cell(r, 70), (Cell{' ', static_cast<std::uint8_t>(rows[i].fg), kCyan}));
    EXPECT_EQ(con.cell(r, 71).bg, kBlack);
  }
}

}  // namespace
}  // namespace nmx
