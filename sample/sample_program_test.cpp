#include "sample/sample_program.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/testing/scenario.h"
#include "common/testing/stepping_clock.h"
#include "sample/title_arts.h"

namespace nmx::sample {
namespace {

// NMX$GAME with a scripted keyboard and a clock that moves on a quarter second at every reading.
struct GameRun {
  explicit GameRun(double clock_start = 36000.5) : clock(clock_start, 0.25, 10000) {}
  testing::Scenario sc;
  testing::SteppingClock clock;
  Context context{sc.console, clock, sc.context.data};

  ModuleName run(const std::string& keys) {
    sc.console.type(keys);
    return sample::run(context);
  }
  void run_until_waiting(const std::string& keys) {
    sc.console.type(keys);
    EXPECT_THROW(sample::run(context), ScriptExhausted);
  }
};

using testing::row_of;

const std::string kBar = "\xB3";

TEST(SampleGamesMenu, Screen) {
  GameRun g;
  g.run_until_waiting("");
  const std::string across(15, '\xC4');
  const std::vector<std::string> want = {
      row_of({}),
      row_of({{29, " SAMPLE GAMES MENU "}}),
      row_of({}),
      row_of({{30, "\xDA" + across + "\xBF"}}),
      row_of({{30, kBar}, {46, kBar}}),
      row_of({{30, kBar}, {32, "1. Lotto"}, {46, kBar}}),
      row_of({{30, kBar}, {46, kBar}}),
      row_of({{30, kBar}, {32, "2. Keno"}, {46, kBar}}),
      row_of({{30, kBar}, {46, kBar}}),
      row_of({{30, kBar}, {32, "3. One-Number"}, {46, kBar}}),
      row_of({{30, kBar}, {46, kBar}}),
      row_of({{30, "\xC0" + across + "\xD9"}}),
      row_of({}),
      row_of({{32, "Which game? "}}),
      row_of({{4, std::string(73, '\xC4')}}),
      row_of({{1, "   Enter 1, 2 or 3; or just press Return to return to the NUMIRAX Main Menu."}}),
      row_of({}),
      row_of({{1, "     Lotto will draw 6 numbers in the range 1 to 60, plus a Bonus Number."}}),
      row_of({{1, "             Keno will draw 20 numbers in the range 1 to 80."}}),
      row_of({{1, "       One-number will draw 1 number with 4 digits in the range 1 to 9."}}),
      row_of({}),
      row_of({{1, "       You should have already selected the numbers you're betting on."}}),
      row_of({}),
      row_of({{1, "           The drawing begins as soon as you enter a game number."}}),
      row_of({}),
  };
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(g.sc.console.row(r), want[r - 1]) << "row " << r;
  EXPECT_EQ(g.sc.colour(2, 29), std::pair(7, 4));
  EXPECT_EQ(g.sc.colour(4, 30), std::pair(3, 1));
  EXPECT_EQ(g.sc.colour(9, 46), std::pair(3, 1));
  EXPECT_EQ(g.sc.colour(10, 32), std::pair(2, 0));
  EXPECT_EQ(g.sc.colour(15, 4), std::pair(6, 0));
  EXPECT_EQ(g.sc.colour(14, 32), std::pair(3, 0));
  EXPECT_EQ(g.sc.colour(24, 12), std::pair(2, 0));
  EXPECT_EQ(g.sc.screen().row(), 14);
  EXPECT_EQ(g.sc.screen().col(), 44);
  EXPECT_TRUE(g.sc.screen().cursor().visible);
  EXPECT_EQ(g.sc.console.bells(), 2) << "the title's bell and the prompt's";
}

TEST(SampleGamesMenu, OtherKeysRingAndRedraw) {
  const Key refused[] = {Key::character('0'), Key::character('4'), Key::character('9'),
                         Key::character('a'), Key::character(27),  Key::f(1)};
  for (const Key k : refused) {
    GameRun g;
    g.sc.console.press(k);
    g.run_until_waiting("");
    // The title's bell, the first prompt's, the refusal's and the redrawn prompt's.
    EXPECT_EQ(g.sc.console.bells(), 4) << int(k.ch) << "/" << int(k.scan);
    EXPECT_TRUE(g.sc.shows(2, 29, " SAMPLE GAMES MENU "));
    EXPECT_TRUE(g.sc.shows(14, 32, "Which game?  "));
  }
}

TEST(SampleGamesMenu, ReturnGoesBackToTheMainMenu) {
  GameRun g;
  const auto files = g.sc.dir.snapshot();
  EXPECT_EQ(g.run("1x2x3x\r"), module::kMenu);
  EXPECT_EQ(g.sc.dir.snapshot(), files) << "nothing is written";
  EXPECT_EQ(g.sc.console.row(12), row_of({{10, "Returning to NUMIRAX Main Menu.  Stand by ... "}}));
  for (int r : {2, 14, 16}) EXPECT_EQ(g.sc.console.row(r), row_of({})) << r;
}

// Each art is on the screen from row 8 while the title sequence waits, then scrolls off.
TEST(SampleGamesTitle, ThreeArtsInTurnEachForASecond) {
  GameRun g;
  std::vector<std::string> seen;
  g.clock.on_reading = [&] {
    const std::string top = g.sc.console.text(8, 1, 80);
    if (seen.empty() || seen.back() != top) seen.push_back(top);
  };
  g.run_until_waiting("");
  std::vector<std::string> want = {row_of({})};
  for (int game : {kLotto, kKeno, kOneNumber})
    want.push_back(row_of({{1, std::string(art(game)[0])}}));
  EXPECT_EQ(seen, want);
  EXPECT_GE(g.clock.readings(), 1 + 3 * 5) << "the seed and three pauses of a second";
}

// The numbers of a row from column `col` on, as the drawings show them.
std::vector<int> numbers_at(const GameRun& g, int row, int col, int count) {
  std::vector<int> numbers;
  std::istringstream in(g.sc.console.text(row, col, 4 * count));
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

void expect_distinct_ascending(const std::vector<int>& numbers, int lowest, int highest) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_GE(numbers[i], lowest);
    EXPECT_LE(numbers[i], highest);
    if (i > 0) {
      EXPECT_LT(numbers[i - 1], numbers[i]);
    }
  }
}

// The frame of a drawing: its art from row 4, the title, the line, the note and the prompt.
void expect_drawing_frame(const GameRun& g, int game, int line_row) {
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(g.sc.console.row(4 + i), row_of({{1, std::string(art(game)[i])}})) << i;
  EXPECT_EQ(g.sc.colour(4 + 7, 1), std::pair(art_colour(game), 0));
  EXPECT_TRUE(g.sc.shows(1, 29, " SAMPLE GAME #" + std::to_string(game) + " "));
  EXPECT_EQ(g.sc.colour(1, 29), std::pair(7, 4));
  EXPECT_EQ(g.sc.console.row(line_row), row_of({{5, std::string(67, '\xC4')}}));
  EXPECT_EQ(g.sc.colour(line_row, 71), std::pair(6, 0));
  EXPECT_EQ(g.sc.console.row(line_row + 1),
            row_of({{5, "The numbers drawn will not be saved.  You must make a note of them."}}));
  EXPECT_EQ(g.sc.console.row(line_row - 1),
            row_of({{16, "Press any key to return to the Game Menu ..."}}));
  EXPECT_EQ(g.sc.colour(line_row - 1, 16), std::pair(7, 0));
  EXPECT_EQ(g.sc.console.screen().col(), 60);
}

TEST(SampleGameDrawing, Lotto) {
  GameRun g;
  g.run_until_waiting("1");
  expect_drawing_frame(g, kLotto, 20);
  EXPECT_TRUE(g.sc.shows(14, 10, "Six numbers drawn and sorted:  "));
  const std::vector<int> six = numbers_at(g, 14, 41, 6);
  ASSERT_EQ(six.size(), 6u) << g.sc.console.dump();
  expect_distinct_ascending(six, 1, 60);
  EXPECT_TRUE(g.sc.shows(16, 28, "Bonus Number: "));
  const std::vector<int> bonus = numbers_at(g, 16, 42, 1);
  ASSERT_EQ(bonus.size(), 1u);
  EXPECT_EQ(std::count(six.begin(), six.end(), bonus[0]), 0);
  EXPECT_EQ(g.sc.colour(16, 43), std::pair(6, 0));
  for (int i = 0; i < 6; ++i)  // one column per number, whatever its digits
    EXPECT_EQ(g.sc.console.text(14, 41 + 4 * i + 3, 1), " ");
}

TEST(SampleGameDrawing, Keno) {
  GameRun g;
  g.run_until_waiting("2");
  expect_drawing_frame(g, kKeno, 20);
  EXPECT_TRUE(g.sc.shows(14, 5, "Twenty numbers drawn, sorted:"));
  std::vector<int> twenty = numbers_at(g, 14, 34, 10);
  const std::vector<int> second = numbers_at(g, 16, 34, 10);
  twenty.insert(twenty.end(), second.begin(), second.end());
  ASSERT_EQ(twenty.size(), 20u) << g.sc.console.dump();
  expect_distinct_ascending(twenty, 1, 80);
  EXPECT_EQ(g.sc.colour(16, 36), std::pair(3, 0));
  for (int row : {14, 16})
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g.sc.console.text(row, 34 + 4 * i + 3, 1), " ");
}

TEST(SampleGameDrawing, OneNumber) {
  GameRun g;
  g.run_until_waiting("3");
  expect_drawing_frame(g, kOneNumber, 19);
  EXPECT_TRUE(g.sc.shows(15, 23, "Four digits drawn:  "));
  const std::string digits = g.sc.console.text(15, 43, 5);
  EXPECT_EQ(digits.find_first_not_of("123456789"), 4u) << digits;
  EXPECT_EQ(g.sc.colour(15, 43), std::pair(5, 0));
}

// After a drawing, any key brings the menu back; the next drawing is a new one.
TEST(SampleGameDrawing, BackToTheMenuAndOnToAnotherDrawing) {
  GameRun g;
  g.run_until_waiting("1x");
  EXPECT_TRUE(g.sc.shows(14, 32, "Which game? "));
  GameRun twice;
  EXPECT_EQ(twice.run("3x3x\r"), module::kMenu);
}

// The generator is seeded from the time of day modulo 32768: clocks 32768 seconds apart draw
// alike.
TEST(SampleGameDrawing, SeededFromTheClock) {
  const auto keno_at = [](double clock) {
    GameRun g(clock);
    g.run_until_waiting("2");
    return g.sc.console.row(14) + g.sc.console.row(16);
  };
  EXPECT_EQ(keno_at(1000.5), keno_at(1000.5 + 32768));
  EXPECT_NE(keno_at(1000.5), keno_at(2000.5));
}

}  // namespace
}  // namespace nmx::sample
