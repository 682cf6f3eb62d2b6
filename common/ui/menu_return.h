#pragma once
#include <string_view>

#include "common/console/console.h"
#include "common/ui/choice.h"

namespace nmx::ui {

// The question that ends a round of a program: the keyboard emptied, the screen cleared, in cyan
// with the cursor on `first` at (11, 10) and `second` on row 12 after 9 blanks; one key, echoed
// as typed or not at all. True for S or s: back to the program's own menu.
bool ask_s_to_return(Console& c, std::string_view first, std::string_view second, Echo echo);

// The screen a program leaves for the main menu with, after that question.
void show_returning_to_main_menu(Screen& s);

}  // namespace nmx::ui
