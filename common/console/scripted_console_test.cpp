#include "common/console/scripted_console.h"

#include <gtest/gtest.h>

#include <string>

namespace nmx {
namespace {

TEST(ScriptedConsole, WaitKeyTakesTypeAheadFirstThenTheScript) {
  ScriptedConsole c;
  c.press(Key::f(12)).type("\r");
  c.type_ahead("q");
  EXPECT_EQ(c.poll_key(), Key::character('q'));
  EXPECT_EQ(c.poll_key(), std::nullopt);  // scripted keys come only to a waiting program
  c.type_ahead(Key::ext(key::kScanUp));
  EXPECT_EQ(c.wait_key(), Key::ext(72));
  EXPECT_EQ(c.wait_key(), Key::ext(134));
  EXPECT_EQ(c.wait_key(), Key::character(13));
  EXPECT_TRUE(c.script_empty());
}

TEST(ScriptedConsole, ExhaustedScriptThrowsWithTheScreen) {
  ScriptedConsole c("1");
  c.screen().print_at(4, 14, 1, 0, "\xDA\xC4\xBF");
  c.screen().print_at(20, 15, 7, 0, "\aEnter an item number (1-7):  ");
  EXPECT_EQ(c.wait_key(), Key::character('1'));
  try {
    c.wait_key();
    FAIL() << "no exception";
  } catch (const ScriptExhausted& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("20|              Enter an item number (1-7):"), std::string::npos) << what;
    EXPECT_NE(what.find("┌─┐"), std::string::npos) << what;
    EXPECT_NE(what.find("row 20, column 44"), std::string::npos) << what;
  }
  EXPECT_EQ(c.bells(), 1);
}

TEST(ScriptedConsole, PollingForeverFailsInsteadOfHanging) {
  ScriptedConsole c("1");
  EXPECT_THROW(
      {
        while (!c.poll_key()) {
        }
      },
      ScriptExhausted);
  EXPECT_EQ(c.keys_left(), 1u);
}

TEST(ScriptedConsole, ReadsTheScreen) {
  ScriptedConsole c;
  c.screen().print_at(2, 24, 7, 4, " * N * ");
  EXPECT_EQ(c.text(2, 24, 7), " * N * ");
  EXPECT_EQ(c.row(2).substr(23, 7), " * N * ");
  EXPECT_EQ(c.cell(2, 25), (Cell{'*', 7, 4}));
  std::string dump = c.dump();
  EXPECT_NE(dump.find(" 2|                        * N *\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("25|\n"), std::string::npos) << dump;
}

}  // namespace
}  // namespace nmx
