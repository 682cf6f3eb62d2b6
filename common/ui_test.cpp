#include "common/ui.h"

#include <gtest/gtest.h>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

TEST(Ui, KeyValueIsTheTypedDigit) {
  EXPECT_EQ(ui::key_value(Key::character('1')), 1);
  EXPECT_EQ(ui::key_value(Key::character('9')), 9);
  for (const Key k : {Key::character('0'), Key::character('x'), Key::character('\r'), Key::f(1)})
    EXPECT_EQ(ui::key_value(k), 0);
}

// "<Y>": only N or n answers no; "<N>": only Y or y answers yes. The answer is echoed.
TEST(Ui, YesNoDefaults) {
  const struct {
    Key key;
    bool yes_default_answer;
    std::string yes_default_echo;
    bool no_default_answer;
    std::string no_default_echo;
  } cases[] = {
      {Key::character('n'), false, "n", false, "N"}, {Key::character('N'), false, "N", false, "N"},
      {Key::character('y'), true, "Y", true, "y"},   {Key::character('Y'), true, "Y", true, "Y"},
      {Key::character('\r'), true, "Y", false, "N"}, {Key::f(3), true, "Y", false, "N"},
  };
  for (const auto& c : cases) {
    ScriptedConsole yes_default({c.key});
    EXPECT_EQ(ui::ask_yes_default(yes_default), c.yes_default_answer);
    EXPECT_EQ(yes_default.text(1, 1, 1), c.yes_default_echo);
    ScriptedConsole no_default({c.key});
    EXPECT_EQ(ui::ask_no_default(no_default), c.no_default_answer);
    EXPECT_EQ(no_default.text(1, 1, 1), c.no_default_echo);
  }
}

TEST(Ui, FrameWithDivider) {
  ScriptedConsole c;
  ui::frame(c.screen(), 2, 1, 5, 6);
  ui::divider(c.screen(), 3, 1, 6);
  EXPECT_EQ(c.text(2, 1, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(c.text(3, 1, 6), "\xC3\xC4\xC4\xC4\xC4\xB4");
  EXPECT_EQ(c.text(4, 1, 6), "\xB3    \xB3");
  EXPECT_EQ(c.text(5, 1, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(c.cell(4, 6).fg, 1);
}

}  // namespace
}  // namespace nmx
