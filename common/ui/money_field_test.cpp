#include "common/ui/money_field.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

using namespace ui::colour;

TEST(MoneyField, PicturesAndBalances) {
  const struct Case {
    bool balance;
    double value;
    const char* picture;
    int fg;
    const char* lead;
    std::string shown;
    int shown_fg;
  } cases[] = {
      {false, 1234.5, "##,###,###.##", kCyan, "", "     1,234.50", kCyan},
      {false, 0, "$########.##", kRed, "", "$       0.00", kRed},
      {false, 25, "###.##", kGreen, "", " 25.00", kGreen},
      {true, -2, "##,###,###.##", kCyan, " ", "(         2.00)", kRed},
      {true, 9.5, "##,###,###.##", kCyan, " ", "          9.50", kCyan},
      {true, 0, "########.##", kRed, "$", "$       0.00", kRed},
      {true, 12.25, "########.##", kGreen, "$", "$      12.25", kGreen},
      {true, -1234.5, "########.##", kGreen, "$", "(    1234.50)", kRed},
      {true, -0.001, "########.##", kGreen, "$", "$       0.00", kGreen},  // no loss shown
  };
  for (const Case& c : cases) {
    ScriptedConsole con;
    if (c.balance)
      ui::balance_at(con.screen(), 6, 64, c.value, c.picture, c.fg, c.lead);
    else
      ui::money_at(con.screen(), 6, 64, c.value, c.picture, c.fg);
    const int n = static_cast<int>(c.shown.size());
    EXPECT_EQ(con.text(6, 64, n), c.shown) << c.value << " " << c.picture;
    EXPECT_EQ(con.cell(6, 64).fg, c.shown_fg) << c.value << " " << c.picture;
    EXPECT_EQ(con.cell(6, 64 + n - 1).fg, c.shown_fg) << c.value << " " << c.picture;
  }
}

}  // namespace
}  // namespace nmx
