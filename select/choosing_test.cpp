#include "select/choosing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/data/selections_file.h"
#include "common/testing/scenario.h"
#include "select/blocks.h"
#include "select/select_test_support.h"

namespace nmx::select {
namespace {

using namespace testing;

// Hands out batches the test chose: each call to next_batch shows the next one.
class ListedMethod : public SuggestionMethod {
 public:
  explicit ListedMethod(std::vector<std::vector<double>> batches) : batches_(std::move(batches)) {}
  int code() const override { return 3; }
  MethodEnd first_batch(Console& c, SelectionSession& session) override {
    const auto& batch = batches_.at(used_++);
    std::copy(batch.begin(), batch.end(), session.suggestions.begin());
    show_suggestions(c.screen(), session,
                     static_cast<int>(batch.size()) / session.shape.values_per_selection());
    return MethodEnd::kChoose;
  }
  int used() const { return used_; }

 private:
  std::vector<std::vector<double>> batches_;
  int used_ = 0;
};

// A game on the NUMBER SELECTION screen with its selections and a first batch shown.
struct Choosing {
  Choosing(const GameRecord& g, const std::vector<double>& selected,
           std::vector<std::vector<double>> batches)
      : game(g), method(std::move(batches)) {
    session = new_session(7, g.name, shape_of(g));
    std::copy(selected.begin(), selected.end(), session.selections.begin());
    draw_selected_block(sc.screen(), session);
    method.first_batch(sc.console, session);
  }
  ::testing::AssertionResult shows(int row, int col, std::string_view want) const {
    return sc.shows(row, col, want);
  }

  nmx::testing::Scenario sc;
  GameRecord game;
  ListedMethod method;
  SelectionSession session;
};

TEST(NextPlace, SpaceWrapsToPlaceOneSkippingEmptyAndTakenPlaces) {
  SelectionSession s = new_session(7, "Lotto", shape_of(lotto_6_of_49()));
  const std::vector<double> groups = {1, 2, 3, 4,  5,  6,    // place 1
                                      0, 0, 0, 0,  0,  0,    // place 2, taken
                                      7, 8, 9, 10, 11, 12};  // place 3; 4 to 12 empty
  std::copy(groups.begin(), groups.end(), s.suggestions.begin());
  EXPECT_EQ(next_place(s, 1), 3);
  EXPECT_EQ(next_place(s, 3), 1);
  s.suggestions[12] = 0;  // place 3 taken: only place 1 is left
  EXPECT_EQ(next_place(s, 1), 1);
}

TEST(Choosing, TheHighlightMovesAndWraps) {
  Choosing c(sample_one_number(), {}, {{1111, 2222, 3333}});
  c.sc.console.type("   ");
  EXPECT_THROW(choose_suggestions(c.sc.console, c.session), ScriptExhausted);
  EXPECT_TRUE(
      c.shows(20, 1, "Press the SPACE BAR to move the highlighting from one number to the next."));
  EXPECT_TRUE(c.shows(
      22, 1, "Press RETURN to select the highlighted one.  (You can change your mind later.)"));
  EXPECT_TRUE(c.shows(24, 1, "Press the ESCape key when you finish selecting from these choices."));
  EXPECT_TRUE(c.shows(18, 1, "Press the Space Bar, the Return key, or the Esc key ... "));
  EXPECT_EQ(c.sc.colour(18, 1), std::pair(3, 0));
  EXPECT_TRUE(c.shows(13, 2, " 1111 \xB3 2222 \xB3 3333 \xB3"));
  EXPECT_EQ(c.sc.colour(13, 3), std::pair(1, 7));  // back on place 1
  EXPECT_EQ(c.sc.colour(13, 9), std::pair(2, 0));
  EXPECT_EQ(c.sc.colour(13, 16), std::pair(2, 0));
}

TEST(Choosing, TakingMovesTheSuggestionAndTheLastOneEndsTheChoosing) {
  Choosing c(lotto_6_of_49(), {1, 2, 3, 4, 5, 6}, {{3, 17, 22, 30, 41, 49, 5, 6, 7, 8, 9, 40}});
  c.sc.console.type("\r\r");
  choose_suggestions(c.sc.console, c.session);
  EXPECT_TRUE(c.sc.console.script_empty());
  EXPECT_EQ(c.session.count, 3);
  EXPECT_EQ(std::vector<double>(c.session.selections.begin(), c.session.selections.begin() + 18),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 3, 17, 22, 30, 41, 49, 5, 6, 7, 8, 9, 40}));
  EXPECT_TRUE(c.shows(7, 27, "  3  17  22  30  41  49 \xB3  5   6   7   8   9  40 "));
  EXPECT_EQ(c.sc.colour(7, 30), std::pair(7, 0));
  EXPECT_TRUE(c.shows(13, 2, " --  --  --  --  --  -- \xB3 --  --  --  --  --  -- \xB3"));
  EXPECT_EQ(c.session.next_free_row, 8);  // the row of three is full
}

TEST(Choosing, ASuggestionAlreadySelectedIsRefused) {
  Choosing c(sample_one_number(), {2222}, {{1111, 2222}});
  c.sc.console.type(" \r");
  EXPECT_THROW(choose_suggestions(c.sc.console, c.session), ScriptExhausted);
  EXPECT_TRUE(c.shows(18, 1, "Already selected.  Press any key to continue ..."));
  EXPECT_EQ(c.sc.colour(18, 1), std::pair(4, 0));
  EXPECT_EQ(c.sc.console.bells(), 1);
  c.sc.console.type("x\x1b");
  choose_suggestions(c.sc.console, c.session);
  EXPECT_EQ(c.session.count, 1);
  EXPECT_EQ(c.session.suggestions[1], 2222);
}

TEST(Choosing, AHotSuggestionStaysRedAndOnlyOneOfTwoIsTaken) {
  const std::vector<double> a = {1, 2, 3, 4, 5, 6}, b = {7, 8, 9, 10, 11, 12};
  std::vector<double> batch = a;
  batch.insert(batch.end(), b.begin(), b.end());
  batch.insert(batch.end(), a.begin(), a.end());
  for (const char* keys : {"   ", "\r \r"}) {
    Choosing c(lotto_6_of_49(), {}, {batch});
    SuggestedBlock block(c.sc.screen(), c.session);
    for (int k = 1; k <= 3; ++k) block.show(k, c.session.suggestion(k), k == 3 ? 4 : 2);
    c.sc.console.type(keys);
    EXPECT_THROW(choose_suggestions(c.sc.console, c.session), ScriptExhausted);
    if (keys[0] == ' ') {
      EXPECT_EQ(c.sc.colour(13, 55), std::pair(4, 0));  // place 3, the highlight on place 1
      EXPECT_EQ(c.sc.colour(13, 3), std::pair(1, 7));
    } else {
      EXPECT_TRUE(c.shows(18, 1, "Already selected.  Press any key to continue ..."));
      EXPECT_EQ(c.session.count, 1);
    }
  }
}

TEST(Choosing, PlayingCardsShowAsCards) {
  Choosing c(card_game(), {}, {{1, 14, 27, 40, 52}});
  EXPECT_THROW(choose_suggestions(c.sc.console, c.session), ScriptExhausted);
  EXPECT_TRUE(c.shows(13, 2, " A\x03  A\x04  A\x05  A\x06  K\x06 "));
  EXPECT_EQ(c.sc.colour(13, 2), std::pair(1, 7));
  EXPECT_EQ(c.sc.colour(13, 3), std::pair(4, 7));
  EXPECT_EQ(c.sc.colour(13, 11), std::pair(0, 7));
  c.sc.console.type("\r");
  choose_suggestions(c.sc.console, c.session);
  EXPECT_TRUE(c.shows(7, 2, " A\x03  A\x04  A\x05  A\x06  K\x06 "));
  EXPECT_EQ(c.sc.colour(7, 2), std::pair(7, 0));
  EXPECT_EQ(c.sc.colour(7, 3), std::pair(4, 3));
  EXPECT_EQ(c.sc.colour(7, 19), std::pair(0, 3));
}

TEST(ChooseAndSave, MoreSuggestionsThenSave) {
  Choosing c(sample_one_number(), {}, {{1111, 2222}, {3333}});
  // Take 1111, Esc; more: yes; take 3333 (the last); more: no; save.
  c.sc.console.type("\r\x1by\rny");
  EXPECT_EQ(choose_and_save(c.sc.context, c.game, c.session, c.method), ChoosingEnd::kExit);
  EXPECT_EQ(c.method.used(), 2);
  EXPECT_TRUE(c.sc.console.script_empty());
  EXPECT_EQ(c.sc.dir.read("SELECT7.DAT"), " 0             0 \r\n 1111  3333 ");
}

TEST(ChooseAndSave, QuestionForMoreAndSavingScreens) {
  Choosing c(sample_one_number(), {}, {{1111, 2222}});
  c.sc.console.type("\r\x1b");
  EXPECT_THROW(choose_and_save(c.sc.context, c.game, c.session, c.method), ScriptExhausted);
  EXPECT_TRUE(c.shows(
      20, 1, "Press N if you do NOT want to see more numbers; press any other key for more."));
  EXPECT_TRUE(
      c.shows(22, 1, "Some additional numbers may eventually duplicate some initially suggested."));
  EXPECT_TRUE(c.shows(
      24, 1, "Suggested numbers can continue to be requested until 44 have been `Selected'."));
  EXPECT_TRUE(c.shows(18, 1, "Do you want to see more suggested numbers? <Y> "));
  // No more; a key that is neither Y nor N at the save question rings and asks again.
  Choosing again(sample_one_number(), {}, {{1111, 2222}});
  again.sc.console.type("\r\x1bnx");
  EXPECT_THROW(choose_and_save(again.sc.context, again.game, again.session, again.method),
               ScriptExhausted);
  const std::string kRule(79, '\xC4');
  const char* const kRows[] = {
      "Do you want to SAVE the selections shown above? ",
      kRule.c_str(),
      "Press N to ignore the selections, or press Y to save them.",
      "",
      "These selections are not final.  You may later add to them and/or delete them.",
      "Selections only become final when you bet on them via Item 3, `Enter Bets', on",
      "the NUMIRAX Main Menu.  Those that you bet on are saved and are later compared",
      "with the winning number(s) actually drawn in the game.  Those that are not bet",
      "on are deleted.  If you saved all of these before, you need not save them now.",
      "If you saved some and don't save them now, the earlier saves will be retained.",
      "Unless you're sure you do NOT want to bet on new selections, save them.",
      "",
  };
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(again.sc.row_is(13 + i, kRows[i]));
  EXPECT_EQ(again.sc.colour(13, 1), std::pair(3, 0));
  EXPECT_EQ(again.sc.colour(14, 1), std::pair(6, 0));
  EXPECT_EQ(again.sc.colour(15, 1), std::pair(2, 0));
  EXPECT_EQ(again.sc.console.bells(), 1);
  EXPECT_EQ(again.sc.dir.read("SELECT7.DAT"), " 0             0 \r\n");
}

TEST(ChooseAndSave, AFullListSkipsTheQuestionForMore) {
  std::vector<double> on_file;
  for (int i = 1; i <= 43; ++i) on_file.push_back(1110 + i);
  Choosing c(sample_one_number(), on_file, {{9999, 8888}});
  c.sc.console.type("\ry");  // the 44th selection fills the list; then the save question
  EXPECT_EQ(choose_and_save(c.sc.context, c.game, c.session, c.method), ChoosingEnd::kExit);
  EXPECT_TRUE(c.sc.console.script_empty());
  EXPECT_EQ(c.method.used(), 1);
  EXPECT_EQ(c.session.count, 44);
  EXPECT_EQ(c.session.next_free_row, 7);
  const Selections saved = read_selections_file(c.sc.context.data, 7, c.game);
  EXPECT_EQ(saved.values.size(), 44u);
  EXPECT_EQ(saved.values.back(), 9999);
}

}  // namespace
}  // namespace nmx::select
