#include "common/ui/screen_conventions.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nmx
