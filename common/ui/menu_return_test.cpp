#include "common/ui/menu_return.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console/scripted_console.h"
#include "common/testing/scenario.h"

namespace nmx {
namespace {

using testing::row_of;
using ui::Echo;

TEST(MenuReturn, AsksOnACleanScreenAndTakesSOnly) {
  const struct {
    Key key;
    Echo echo;
    bool back;
    std::string row_12;
  } cases[] = {
      {Key::character('S'), Echo::kKey, true, "         any other key: S"},
      {Key::character('s'), Echo::kKey, true, "         any other key: s"},
      {Key::character('x'), Echo::kKey, false, "         any other key: x"},
      {Key::character('\r'), Echo::kKey, false, "         any other key: "},
      {Key::ext('S'), Echo::kKey, false, "         any other key: "},
      {Key::character('s'), Echo::kNone, true, "         any other key: "},
  };
  for (const auto& c : cases) {
    ScriptedConsole con({c.key});
    con.screen().print_at(20, 1, 7, 0, "left over");
    con.type_ahead("S");
    const bool back = ui::ask_s_to_return(con, "Press S, or", "any other key: ", c.echo);
    EXPECT_EQ(back, c.back) << c.row_12;
    EXPECT_EQ(con.row(11), row_of({{10, "Press S, or"}}));
    EXPECT_EQ(con.row(12), row_of({{1, c.row_12}}));
    EXPECT_EQ(con.row(20), row_of({}));
    EXPECT_EQ(con.cell(11, 10).fg, ui::colour::kCyan);
    EXPECT_EQ(con.cell(12, 10).fg, ui::colour::kCyan);
    EXPECT_TRUE(con.screen().cursor().visible);
  }
}

TEST(MenuReturn, ReturningToTheMainMenu) {
  ScriptedConsole con;
  con.screen().print_at(5, 1, 3, 0, "left over");
  ui::show_returning_to_main_menu(con.screen());
  for (int r = 1; r <= 25; ++r) {
    const std::string want = r == 11   ? row_of({{20, "Returning to NUMIRAX Main Menu."}})
                             : r == 12 ? row_of({{20, "One moment please ..."}})
                                       : row_of({});
    EXPECT_EQ(con.row(r), want) << "row " << r;
  }
  EXPECT_EQ(con.cell(12, 20).fg, ui::colour::kGreen);
}

}  // namespace
}  // namespace nmx
