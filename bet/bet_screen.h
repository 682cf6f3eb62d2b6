#pragma once
#include <string>

#include "bet/bet_lists.h"
#include "common/console/screen.h"
#include "common/data/working_config.h"

namespace nmx::bet {

constexpr int kBetsRow = 7;       // Numbers Bet On: rows 7 to 10
constexpr int kSelectedRow = 13;  // Numbers Selected: rows 13 to 16

// The BETTING MENU: title, frame, the nine games and the two actions.
void draw_betting_menu(Screen& s, const WorkingConfig& config);

// The BETTING screen of a game and action (1 bet, 2 delete), without its lists.
void draw_betting_screen(Screen& s, const GameRecord& game, int action);

// The brown line on row 19 that the messages and prompts go under.
void draw_message_rule(Screen& s);

// How an item is shown: as listed, highlighted while browsing, or newly bet on.
enum class Look { kListed, kHighlighted, kNewBet };

// A whole list from its first row: C / 4 positions a row, a red bar after each item unless it
// ends the row. Numbers Bet On of a playing-card game shows cards.
void draw_list(Screen& s, const BetGame& g, const Positions& list, int first_row, bool cards);
// One item of a list again, at the place the list gives it.
void show_item(Screen& s, const BetGame& g, const Positions& list, int item, int first_row,
               bool cards, Look look);

// Where item i starts on the screen, for a list from first_row.
int item_row(const BetGame& g, int item, int first_row);
int item_col(const BetGame& g, int item);

// A position as the lists show it: " -- " (D or E "-") when empty; a number right-aligned in the
// width of a number (zero-filled in a one-number game with Lowest 0) in plain number form.
std::string empty_position_text(const BetGame& g);
std::string position_text(const BetGame& g, double value);

}  // namespace nmx::bet
