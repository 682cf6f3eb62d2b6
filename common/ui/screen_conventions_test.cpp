#include "common/ui/screen_conventions.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

TEST(ScreenConventions, FrameWithDivider) {
  ScriptedConsole c;
  ui::frame(c.screen(), 2, 1, 5, 6);
  ui::divider(c.screen(), 3, 1, 6);
  EXPECT_EQ(c.text(2, 1, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(c.text(3, 1, 6), "\xC3\xC4\xC4\xC4\xC4\xB4");
  EXPECT_EQ(c.text(4, 1, 6), "\xB3    \xB3");
  EXPECT_EQ(c.text(5, 1, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(c.cell(4, 6).fg, 1);
  ui::frame(c.screen(), 7, 1, 9, 3, ui::colour::kCyan, ui::colour::kBlue);
  EXPECT_EQ(c.text(8, 1, 3), "\xB3 \xB3");
  EXPECT_EQ(c.cell(9, 3), (Cell{0xD9, 3, 1}));
}

// The screen a program starts on, after another one left a red-on-blue colour and a hidden cursor.
TEST(ScreenConventions, StartScreen) {
  const struct {
    ui::StartColour how;
    Cell blank;
  } cases[] = {{ui::StartColour::kGreenOnBlack, {' ', 2, 0}},
               {ui::StartColour::kBlackField, {' ', 4, 0}}};
  for (const auto& c : cases) {
    ScriptedConsole con;
    Screen& s = con.screen();
    s.print_at(9, 9, 4, 1, "left over");
    s.show_cursor(0, 7);
    s.hide_cursor();
    ui::start_screen(s, c.how);
    EXPECT_EQ(con.cell(9, 9), c.blank);
    EXPECT_EQ(con.cell(25, 80), c.blank);
    EXPECT_EQ(std::pair(s.fg(), s.bg()), std::pair(int{c.blank.fg}, 0));
    const Cursor& cur = s.cursor();
    EXPECT_TRUE(cur.visible && cur.start_line == 6 && cur.stop_line == 7);
    EXPECT_EQ(std::pair(cur.row, cur.col), std::pair(1, 1));
  }
}

}  // namespace
}  // namespace nmx
