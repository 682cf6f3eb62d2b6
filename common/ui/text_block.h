#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "common/console/screen.h"
#include "common/ui/screen_conventions.h"

namespace nmx::ui {

// Lines on consecutive rows from (row, col) in fg on black; an empty line leaves its row as it is.
void lines(Screen& s, int row, int col, std::span<const std::string_view> text,
           int fg = colour::kGreen);
void lines(Screen& s, int row, int col, std::initializer_list<std::string_view> text,
           int fg = colour::kGreen);

// The explanation area under a prompt: a brown rule of `width` characters at (rule_row, 1) and
// the green lines from column 1 of the row below it.
void explanation(Screen& s, int rule_row, int width, std::span<const std::string_view> text);
void explanation(Screen& s, int rule_row, int width, std::initializer_list<std::string_view> text);

// Blanks rows first to last (80 cells each) in green on black; the cursor does not move.
void blank_rows(Screen& s, int first, int last);

// The playing-card table: four rows from (row, col), each its label in green (" 1 to 13:" ...),
// then from the two blanks after it every card text of the suit followed by two blanks, hearts
// and diamonds in red on cyan, clubs and spades in black on cyan.
void card_table(Screen& s, int row, int col);

}  // namespace nmx::ui
