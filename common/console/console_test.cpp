#include "common/console/console.h"

#include <gtest/gtest.h>

#include "common/console/scripted_console.h"

namespace nmx {
namespace {

TEST(ReadLine, EchoesAndEditsWithBackspace) {
  ScriptedConsole c("ab\bc\r");
  c.screen().locate(10, 5);
  c.screen().colour(2, 0);
  EXPECT_EQ(c.read_line(), "ac");
  EXPECT_EQ(c.text(10, 5, 3), "ac ");
  EXPECT_EQ(c.cell(10, 6), (Cell{'c', 2, 0}));
  EXPECT_EQ(c.screen().col(), 7);
  EXPECT_TRUE(c.script_empty());
}

TEST(ReadLine, BackspaceOnAnEmptyLineDoesNothing) {
  ScriptedConsole c("\b\bx\b\b\r");
  c.screen().locate(3, 1);
  EXPECT_EQ(c.read_line(), "");
  EXPECT_EQ(c.screen().row(), 3);
  EXPECT_EQ(c.screen().col(), 1);
  EXPECT_EQ(c.row(3), std::string(80, ' '));
}

TEST(ReadLine, IgnoresExtendedAndControlKeysAndStopsAtMaxLength) {
  ScriptedConsole c;
  c.type("1").press(Key::f(3)).press(Key::ext(key::kScanLeft)).type("\x1b\t2345\r");
  c.screen().locate(1, 1);
  EXPECT_EQ(c.read_line(3), "123");
  EXPECT_EQ(c.text(1, 1, 5), "123  ");
  EXPECT_EQ(c.bells(), 0);
}

TEST(ReadLine, BackspaceAcrossTheEndOfARow) {
  ScriptedConsole c("abc\b\bZ\r");
  c.screen().locate(3, 79);
  EXPECT_EQ(c.read_line(), "aZ");
  EXPECT_EQ(c.text(3, 79, 2), "aZ");
  EXPECT_EQ(c.cell(4, 1).ch, ' ');
  EXPECT_EQ(c.screen().row(), 3);
  EXPECT_EQ(c.screen().col(), 80);
}

TEST(FlushKeys, DiscardsTypeAheadButNotTheScript) {
  ScriptedConsole c("z");
  c.type_ahead("xy").type_ahead(Key::f(1));
  c.flush_keys();
  EXPECT_FALSE(c.poll_key());
  EXPECT_EQ(c.wait_key(), Key::character('z'));
}

}  // namespace
}  // namespace nmx
