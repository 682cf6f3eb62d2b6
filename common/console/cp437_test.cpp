#include "common/console/cp437.h"

#include <gtest/gtest.h>

namespace nmx {
namespace {

TEST(Cp437, BoxCharactersAndSuits) {
  struct Case {
    std::uint8_t byte;
    char32_t unicode;
  };
  const Case cases[] = {
      {218, U'┌'}, {191, U'┐'}, {192, U'└'}, {217, U'┘'}, {196, U'─'}, {179, U'│'}, {195, U'├'},
      {180, U'┤'}, {194, U'┬'}, {193, U'┴'}, {197, U'┼'}, {201, U'╔'}, {205, U'═'}, {186, U'║'},
      {188, U'╝'}, {3, U'♥'},   {4, U'♦'},   {5, U'♣'},   {6, U'♠'},   {1, U'☺'},   {24, U'↑'},
      {25, U'↓'},  {26, U'→'},  {27, U'←'},  {127, U'⌂'}, {176, U'░'}, {178, U'▓'}, {219, U'█'},
      {223, U'▀'}, {254, U'■'}, {130, U'é'}, {225, U'ß'}, {65, U'A'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_to_unicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(unicode_to_cp437(c.unicode), c.byte) << int(c.byte);
  }
}

TEST(Cp437, EveryByteComesBack) {
  for (int b = 1; b < 256; ++b) {
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(cp437_to_unicode(0), U' ');  // an empty cell shows blank
  EXPECT_EQ(unicode_to_cp437(U' '), 32);
  EXPECT_EQ(unicode_to_cp437(U'€'), -1);
  EXPECT_EQ(unicode_to_cp437(U'β'), 225);
}

TEST(Cp437, Utf8Texts) {
  EXPECT_EQ(cp437_to_utf8("\xDA\xC4\xBF A\x03"), "┌─┐ A♥");
  EXPECT_EQ(utf8_to_cp437("┌─┐ A♥"), "\xDA\xC4\xBF A\x03");
  // Characters without a console byte and broken sequences become '?'.
  EXPECT_EQ(utf8_to_cp437("a€b"), "a?b");
  EXPECT_EQ(utf8_to_cp437("a\xE2\x94"), "a?");
  EXPECT_EQ(utf8_to_cp437("\x80x"), "?x");
}

}  // namespace
}  // namespace nmx
