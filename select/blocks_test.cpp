#include "select/blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select/select_test_support.h"

namespace nmx::select {
namespace {

using namespace testing;

const std::string kBar = "\xB3";

SelectionSession session_with(const GameRecord& g, const std::vector<double>& on_file) {
  SelectionSession s = new_session(7, g.name, shape_of(g));
  std::copy(on_file.begin(), on_file.end(), s.selections.begin());
  return s;
}

TEST(SelectedBlock, CountAndNextFreeRow) {
  struct Case {
    int on_file;  // one-number selections of 4 digits, 11 to a row
    int count, next_free_row;
  };
  const Case cases[] = {{0, 0, 7}, {5, 5, 7}, {11, 11, 8}, {12, 12, 8}, {43, 43, 10}, {44, 44, 11}};
  for (const Case& c : cases) {
    SelectionSession s = session_with(sample_one_number(), std::vector<double>(c.on_file, 1234));
    Screen screen;
    draw_selected_block(screen, s);
    EXPECT_EQ(s.count, c.count) << c.on_file;
    EXPECT_EQ(s.next_free_row, c.next_free_row) << c.on_file;
  }
}

TEST(SelectedBlock, RowsAndPlaceColumns) {
  Screen screen;
  SelectionSession lotto =
      session_with(lotto_6_of_49(), {3, 17, 22, 30, 41, 49, 1, 2, 10, 11, 48, 49});
  draw_selected_block(screen, lotto);
  EXPECT_EQ(screen.text(7, 2, 75), "  3  17  22  30  41  49 " + kBar + "  1   2  10  11  48  49 " +
                                       kBar + " --  --  --  --  --  -- ");
  EXPECT_EQ(screen.at(7, 26).fg, 4);
  EXPECT_EQ(screen.at(7, 27).fg, 2);
  EXPECT_EQ(lotto.count, 2);
  EXPECT_EQ(lotto.place_columns[0], 2);
  EXPECT_EQ(lotto.place_columns[1], 27);
  EXPECT_EQ(lotto.place_columns[2], 52);
  EXPECT_EQ(lotto.place_columns[3], 2);  // place 4 opens row 8

  // A Keno group of five numbers, stored after its ten zeros; the empty group shows dashes.
  std::vector<double> keno_file(10, 0);
  for (double v : {5, 18, 33, 64, 80}) keno_file.push_back(v);
  SelectionSession keno = session_with(sample_keno(), keno_file);
  draw_selected_block(screen, keno);
  std::string zeros;
  for (int i = 0; i < 10; ++i) zeros += "  0 ";
  EXPECT_EQ(screen.text(7, 2, 61), zeros + "  5  18  33  64  80 ");
  std::string dashes;
  for (int i = 0; i < 15; ++i) dashes += " -- ";
  EXPECT_EQ(screen.text(8, 2, 61), dashes);
  EXPECT_EQ(keno.count, 1);
  EXPECT_EQ(keno.next_free_row, 8);
}

TEST(SuggestedBlock, GroupsLineUpWithThePlaces) {
  Screen screen;
  SelectionSession s = session_with(lotto_6_of_49(), {});
  draw_selected_block(screen, s);
  const std::vector<double> groups = {3, 17, 22, 30, 41, 49, 1,  2,  10, 11, 48, 49,
                                      5, 6,  7,  8,  9,  40, 12, 13, 14, 15, 16, 17};
  std::copy(groups.begin(), groups.end(), s.suggestions.begin());
  show_suggestions(screen, s, 4);
  EXPECT_EQ(screen.text(13, 2, 75), "  3  17  22  30  41  49 " + kBar + "  1   2  10  11  48  49 " +
                                        kBar + "  5   6   7   8   9  40 ");
  EXPECT_EQ(screen.text(14, 2, 25), " 12  13  14  15  16  17 ");  // columns 2 to 25
  EXPECT_EQ(screen.at(13, 51).fg, 4);

  SelectionSession one = session_with(sample_one_number(), {});
  draw_selected_block(screen, one);
  one.suggestions[0] = 1234;
  one.suggestions[1] = 5678;
  show_suggestions(screen, one, 2);
  EXPECT_EQ(screen.text(13, 2, 15), " 1234 " + kBar + " 5678 " + kBar);
}

}  // namespace
}  // namespace nmx::select
