#pragma once
#include <string_view>

#include "common/console/screen.h"
#include "common/ui/screen_conventions.h"

namespace nmx::ui {

// A value in a money picture ("##,###,###.##", "$########.##"; common/text/number_form.h) at
// (row, col), or at the cursor when row is 0, in fg on black.
void money_at(Screen& s, int row, int col, double value, std::string_view picture,
              int fg = colour::kGreen);

// A balance: a negative value in red as "(", its absolute value in the picture and ")";
// otherwise `lead` (" ", "$" or nothing) and the value in the picture, in fg.
void balance_at(Screen& s, int row, int col, double value, std::string_view picture, int fg,
                std::string_view lead);

}  // namespace nmx::ui
