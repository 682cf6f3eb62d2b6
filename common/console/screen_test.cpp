#include "common/console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace nmx {
namespace {

// Each row r starts with the letter 'A' + r - 1, so a test can see where rows went.
void label_rows(Screen& s) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    s.locate(r, 1);
    s.print(std::string(1, static_cast<char>('A' + r - 1)));
  }
}

TEST(Screen, PrintsInTheCurrentColourAndAdvances) {
  Screen s;
  s.print_at(3, 10, 4, 7, "AB");
  EXPECT_EQ(s.at(3, 10), (Cell{'A', 4, 7}));
  EXPECT_EQ(s.at(3, 11), (Cell{'B', 4, 7}));
  EXPECT_EQ(s.at(3, 12), (Cell{' ', 7, 0}));
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 12);
  EXPECT_EQ(s.text(3, 9, 12), " AB ");
  EXPECT_EQ(s.row_text(3).size(), 80u);
}

TEST(Screen, ColoursFoldIntoThePalette) {
  Screen s;
  s.colour(18, 9);  // blinking green on the original console; field 9 is field 1
  EXPECT_EQ(s.fg(), 2);
  EXPECT_EQ(s.bg(), 1);
  s.foreground(15);
  s.background(0);
  EXPECT_EQ(s.fg(), 15);
  EXPECT_EQ(s.bg(), 0);
}

TEST(Screen, WrapsAfterColumn80OnlyWhenTheNextByteComes) {
  Screen s;
  s.locate(5, 79);
  s.print("AB");
  EXPECT_EQ(s.at(5, 80).ch, 'B');
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 80);
  EXPECT_TRUE(s.wrap_pending());
  s.print("C");
  EXPECT_EQ(s.at(6, 1).ch, 'C');
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.col(), 2);

  // A line end right after a full row moves one line down, not two.
  s.locate(8, 1);
  s.print(std::string(80, 'x') + "\rZ");
  EXPECT_EQ(s.at(9, 1).ch, 'Z');
  EXPECT_EQ(s.at(10, 1).ch, ' ');
}

TEST(Screen, TheLastCellOfTheScreenCanBeFilledWithoutScrolling) {
  Screen s;
  label_rows(s);
  s.locate(25, 1);
  s.print(std::string(80, '#'));
  EXPECT_EQ(s.at(1, 1).ch, 'A');
  EXPECT_EQ(s.at(25, 80).ch, '#');
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.col(), 80);

  s.colour(2, 1);
  s.print("z");  // the wrap now scrolls, the new bottom row blank in the current colour
  EXPECT_EQ(s.at(1, 1).ch, 'B');
  EXPECT_EQ(s.at(24, 80).ch, '#');
  EXPECT_EQ(s.at(25, 1), (Cell{'z', 2, 1}));
  EXPECT_EQ(s.at(25, 2), (Cell{' ', 2, 1}));
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.col(), 2);
}

TEST(Screen, LineEndOnTheWindowsLastRowScrollsOnlyTheWindow) {
  Screen s;
  label_rows(s);
  s.set_window(5, 10);
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 1);
  s.locate(10, 3);
  s.colour(4, 0);
  s.print("\n");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.at(r, 1).ch, 'A' + r - 1) << r;
  for (int r = 5; r <= 9; ++r) EXPECT_EQ(s.at(r, 1).ch, 'A' + r) << r;
  EXPECT_EQ(s.at(10, 1), (Cell{' ', 4, 0}));
  for (int r = 11; r <= 25; ++r) EXPECT_EQ(s.at(r, 1).ch, 'A' + r - 1) << r;
  EXPECT_EQ(s.row(), 10);
  EXPECT_EQ(s.col(), 1);

  // Byte 13 inside a text ends the line the same way; a line end elsewhere only moves down.
  s.locate(7, 1);
  s.print("x\ry");
  EXPECT_EQ(s.at(8, 1).ch, 'y');
  EXPECT_EQ(s.at(5, 1).ch, 'F');
}

TEST(Screen, LocateIsClampedIntoTheWindow) {
  Screen s;
  struct Case {
    int row, col, want_row, want_col;
  };
  s.set_window(5, 10);
  for (Case c : {Case{2, 1, 5, 1}, Case{20, 90, 10, 80}, Case{7, 0, 7, 1}, Case{-3, -3, 5, 1}}) {
    s.locate(c.row, c.col);
    EXPECT_EQ(s.row(), c.want_row) << c.row << "," << c.col;
    EXPECT_EQ(s.col(), c.want_col) << c.row << "," << c.col;
  }
  s.reset_window();
  s.locate(30, 40);
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.window_top(), 1);
  EXPECT_EQ(s.window_bottom(), 25);
}

TEST(Screen, ClearBlanksTheWindowRowsOnly) {
  Screen s;
  label_rows(s);
  s.set_window(3, 4);
  s.colour(3, 1);
  s.clear();
  EXPECT_EQ(s.at(2, 1).ch, 'B');
  EXPECT_EQ(s.at(3, 1), (Cell{' ', 3, 1}));
  EXPECT_EQ(s.at(4, 80), (Cell{' ', 3, 1}));
  EXPECT_EQ(s.at(5, 1).ch, 'E');
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 1);

  s.reset_window();
  s.locate(20, 1);
  s.print("hello");
  s.colour(2, 0);
  s.clear_row(20, 3);
  EXPECT_EQ(s.text(20, 1, 6), "   lo ");
  EXPECT_EQ(s.at(20, 1), (Cell{' ', 2, 0}));
  EXPECT_EQ(s.at(20, 4), (Cell{'l', 3, 1}));
  EXPECT_EQ(s.col(), 6);  // the cursor stays
}

TEST(Screen, BellCountsAndDrawsNothing) {
  Screen s;
  int rung = 0;
  s.on_bell = [&] { ++rung; };
  s.locate(4, 4);
  s.print("\aa\a");
  s.bell();
  EXPECT_EQ(s.bells(), 3);
  EXPECT_EQ(rung, 3);
  EXPECT_EQ(s.text(4, 4, 6), "a  ");
  EXPECT_EQ(s.col(), 5);
}

TEST(Screen, GenerationCountsChangesOfCellsAndCursor) {
  Screen s;
  auto g = s.generation();
  s.colour(1, 2);
  EXPECT_EQ(s.generation(), g);
  s.print("x");
  EXPECT_GT(s.generation(), g);
  g = s.generation();
  s.locate(s.row(), s.col());  // no move
  EXPECT_EQ(s.generation(), g);
  s.locate(9, 9);
  EXPECT_GT(s.generation(), g);
  g = s.generation();
  s.show_cursor(0, 7);
  EXPECT_GT(s.generation(), g);
  EXPECT_TRUE(s.cursor().visible);
  EXPECT_EQ(s.cursor().start_line, 0);
  g = s.generation();
  s.clear_row(1);
  EXPECT_GT(s.generation(), g);
}

TEST(Screen, RepeatWritesCopies) {
  Screen s;
  s.locate(2, 2);
  s.repeat(196, 3);
  EXPECT_EQ(s.text(2, 1, 5), " \xC4\xC4\xC4 ");
  s.repeat('x', 0);
  EXPECT_EQ(s.col(), 5);
}

}  // namespace
}  // namespace nmx
