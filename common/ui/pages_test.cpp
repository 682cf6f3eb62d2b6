#include "common/ui/pages.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

using namespace ui::colour;

TEST(Pages, EachPageClearedDrawnAndEndedByOneKey) {
  const std::vector<ui::Page> pages = {
      {{{1, 19, ui::Look::kTitle, {" Title "}},
        {3, 1, ui::Look::kText, {"text one", "text two"}},
        {6, 2, ui::Look::kHeading, {"HEAD:"}},
        {8, 26, ui::Look::kNote, {"note "}},
        {8, 0, ui::Look::kBright, {"\x18"}}},
       ui::bottom_prompt("Press any key to continue ...")},
      {{{2, 1, ui::Look::kCardTable, {}}},
       {.row = 7, .col = 1, .text = "Esc or any key: ", .fg = kCyan}},
  };
  const struct {
    int row, col;
    const char* text;
    int fg, bg;
  } first[] = {
      {1, 19, " Title ", kWhite, kRed},
      {3, 1, "text one", kGreen, kBlack},
      {4, 1, "text two", kGreen, kBlack},
      {6, 2, "HEAD:", kCyan, kBlack},
      {8, 26, "note ", kBrown, kBlack},
      {8, 31, "\x18", kWhite, kBlack},
      {25, 1, "Press any key to continue ...", kWhite, kBlack},
  };
  ScriptedConsole con("a");
  con.add(Key::character(27));
  con.type_ahead("zz");  // thrown away before the first prompt
  EXPECT_EQ(ui::show_page(con, pages[0]), Key::character('a'));
  for (const auto& f : first) {
    EXPECT_EQ(con.text(f.row, f.col, static_cast<int>(std::string(f.text).size())), f.text);
    EXPECT_EQ(con.cell(f.row, f.col).fg, f.fg) << f.text;
    EXPECT_EQ(con.cell(f.row, f.col).bg, f.bg) << f.text;
  }
  EXPECT_TRUE(con.screen().cursor().visible);
  EXPECT_EQ(ui::show_page(con, pages[1]), Key::character(27));
  EXPECT_EQ(con.row(6), std::string(80, ' '));  // the screen was cleared
  EXPECT_EQ(con.text(2, 1, 9), " 1 to 13:");
  EXPECT_EQ(con.text(7, 1, 16), "Esc or any key: ");
  EXPECT_EQ(con.cell(7, 1).fg, kCyan);

  ScriptedConsole both("xy");
  ui::show_pages(both, pages);
  EXPECT_TRUE(both.script_empty());
  EXPECT_EQ(both.screen().fg(), kGreen);
}

}  // namespace
}  // namespace nmx
