#include "menu/shell_word.h"

#include <gtest/gtest.h>

namespace nmx::menu {
namespace {

TEST(ShellWord, PlainTextsStayAndOthersAreQuoted) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"/home/ann/lotto", "/home/ann/lotto"},
      {"play", "play"},
      {"/tmp/Lottó", "/tmp/Lottó"},  // letters beyond ASCII need no quotes
      {"/home/ann/my games", "'/home/ann/my games'"},
      {"/data/ann's", "'/data/ann'\\''s'"},
      {"/a/$HOME*", "'/a/$HOME*'"},
      {"~ann", "'~ann'"},
      {"", "''"},
      {"/tmp/a\nb", "DIR"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell_word(c.text), c.word) << c.text;
}

}  // namespace
}  // namespace nmx::menu
