#include "common/ui/choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

using ui::Echo;

TEST(KeyValue, IsTheTypedDigit) {
  EXPECT_EQ(ui::key_value(Key::character('1')), 1);
  EXPECT_EQ(ui::key_value(Key::character('9')), 9);
  for (const Key k : {Key::character('0'), Key::character('x'), Key::character('\r'), Key::f(1)})
    EXPECT_EQ(ui::key_value(k), 0);
}

// A menu prompt "Pick (1-4): " at row 5, column 3 (the answer at column 15), refused keys and the
// prompt asked again until a key is taken.
TEST(ChooseKey, RefusesRingsAndEchoes) {
  const ui::Prompt plain{5, 3, "Pick (1-4): "};
  const ui::Prompt ringing{5, 3, "\aPick (1-4): "};
  // clang-format off
  const struct Case {
    const char* what;
    ui::Prompt prompt;
    ui::KeyRules rules;
    std::vector<Key> keys;
    Key taken;
    std::string echo;  // from column 15
    int bells;
    // clang-format off
  } cases[] = {
      {"digit taken", plain, {ui::values(1, 4), Echo::kValue}, {Key::character('3')},
       Key::character('3'), " 3 ", 0},
      {"refused keys ring", plain, {ui::values(1, 4), Echo::kValue},
       {Key::character('5'), Key::character('x'), Key::f(1), Key::character('\r'),
        Key::character('4')}, Key::character('4'), " 4 ", 4},
      {"refused key echoed, only the prompt's own bell", ringing,
       {ui::is_return, Echo::kKey, /*echo_refused=*/true, /*bell=*/false},
       {Key::character('x'), Key::character('\r')}, Key::character('\r'), "x  ", 2},
      {"key echoed as typed", plain, {{}, Echo::kKey}, {Key::character('s')},
       Key::character('s'), "s  ", 0},
      {"Return echoes nothing", plain, {{}, Echo::kKey}, {Key::character('\r')},
       Key::character('\r'), "   ", 0},
      {"no echo", plain, {}, {Key::character('7')}, Key::character('7'), "   ", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    ScriptedConsole con;
    for (Key k : c.keys) con.add(k);
    // Keys typed before the prompt appeared are thrown away.
    con.type_ahead("2");
    EXPECT_EQ(ui::choose_key(con, c.prompt, c.rules), c.taken) << c.what;
    EXPECT_EQ(con.text(5, 3, 12), "Pick (1-4): ") << c.what;
    EXPECT_EQ(con.cell(5, 3).fg, ui::colour::kWhite) << c.what;
    EXPECT_EQ(con.text(5, 15, 3), c.echo) << c.what;
    if (c.echo[0] != ' ') {
      EXPECT_EQ(con.cell(5, 15).fg, ui::colour::kGreen) << c.what;
    }
    EXPECT_EQ(con.bells(), c.bells) << c.what;
    EXPECT_TRUE(con.script_empty()) << c.what;
  }
}

// "<Y>": only N or n answers no; "<N>": only Y or y answers yes. The answer is echoed.
TEST(AskYesNo, EitherDefault) {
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
      {Key::character('x'), true, "Y", false, "N"},
  };
  for (const auto& c : cases) {
    for (const bool default_yes : {true, false}) {
      ScriptedConsole con({c.key});
      con.type_ahead("n");  // thrown away before the prompt
      const ui::Prompt p{2, 1, default_yes ? "Go on? <Y> " : "Go on? <N> ", ui::colour::kCyan,
                         ui::colour::kCyan};
      EXPECT_EQ(ui::ask_yes_no(con, p, default_yes),
                default_yes ? c.yes_default_answer : c.no_default_answer);
      EXPECT_EQ(con.text(2, 12, 1), default_yes ? c.yes_default_echo : c.no_default_echo);
      EXPECT_EQ(con.cell(2, 12).fg, ui::colour::kCyan);
      EXPECT_EQ(con.bells(), 0);
    }
  }
}

TEST(ChooseKey, TheCursorMayWaitElsewhere) {
  ScriptedConsole con({Key::character('x'), Key::character('+')});
  con.screen().hide_cursor();
  const ui::KeyRules rules{
      .accept = [](Key k) { return k.ch == '+'; }, .wait_row = 20, .wait_col = 24};
  EXPECT_EQ(ui::choose_key(con, {18, 1, "Press + ... "}, rules), Key::character('+'));
  EXPECT_EQ(con.text(18, 1, 12), "Press + ... ");
  EXPECT_EQ(con.screen().cursor().row, 20);
  EXPECT_EQ(con.screen().cursor().col, 24);
  EXPECT_TRUE(con.screen().cursor().visible);
  EXPECT_EQ(con.bells(), 1);
}

TEST(PressAnyKey, EmptiesTheKeyboardAndTakesOneKey) {
  ScriptedConsole con({Key::character(27), Key::character('a')});
  con.type_ahead("xyz");
  con.screen().hide_cursor();
  EXPECT_EQ(ui::press_any_key(con, {25, 1, "Press any key ..."}), Key::character(27));
  EXPECT_TRUE(con.screen().cursor().visible);
  EXPECT_EQ(con.keys_left(), 1u);
}

}  // namespace
}  // namespace nmx
