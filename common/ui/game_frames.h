#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "common/console/console.h"
#include "common/data/working_config.h"

namespace nmx::ui {

// The menu of the nine games beside a program's actions, on a cleared screen: the frame of rows 5
// to 18, columns 15 to 66, with a double-line divider at column 38 crossing the divider of row 15;
// games 1 to 9 on rows 6 to 14 from column 16 (the number with its leading blank, ". ", the name);
// the brown line of row 21. The program adds its title, its actions and the texts of row 16.
void game_menu(Screen& s, const WorkingConfig& config);

// The game question under that menu.
struct GameQuestion {
  int explanation_col;  // of the explanation on row 20, in cyan
  std::string_view explanation;
  std::string_view note;    // on row 23, under the way back to the main menu; may be empty
  std::string_view prompt;  // at (17, 17), white, over `blanks` blanks
  int blanks;
  std::function<bool(int)> configured;  // of a game number
};
// Row 22 says how to return to the main menu; one key, echoed. Nothing for Return; a key that is
// not 1 to 9 rings and the prompt is asked again; a game that is not configured is said at
// (19, 14), white on red, with the bell, and the question starts again.
std::optional<int> ask_menu_game(Console& c, const GameQuestion& q);

// The action question for the chosen game: the notice of row 19 cleared, row 22 says how to choose
// another game, the explanation at (20, col), "action # (1 or 2): " at (17, 40); one key, echoed.
// Nothing for Return; any other key but 1 or 2 rings and the prompt is asked again.
std::optional<int> ask_menu_action(Console& c, int explanation_col, std::string_view explanation);

// The head of a game's screen: a frame on rows 2 to 4, columns 8 to 73, divided at column 23 and
// standing on the top line of the body frame (row 5), drawn after it; "Game:" over the game's name
// and "Action:" over the action.
void game_action_header(Screen& s, std::string_view game_name, std::string_view action);

}  // namespace nmx::ui
