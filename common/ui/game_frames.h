#pragma once
#include <string_view>

#include "common/console/screen.h"
#include "common/data/working_config.h"

namespace nmx::ui {

// The menu of the nine games beside a program's actions, on a cleared screen: the frame of rows 5
// to 18, columns 15 to 66, with a double-line divider at column 38 crossing the divider of row 15;
// games 1 to 9 on rows 6 to 14 from column 16 (the number with its leading blank, ". ", the name);
// the brown line of row 21. The program adds its title, its actions and the texts of row 16.
void game_menu(Screen& s, const WorkingConfig& config);

// The head of a game's screen: a frame on rows 2 to 4, columns 8 to 73, divided at column 23 and
// standing on the top line of the body frame (row 5), drawn after it; "Game:" over the game's name
// and "Action:" over the action.
void game_action_header(Screen& s, std::string_view game_name, std::string_view action);

}  // namespace nmx::ui
