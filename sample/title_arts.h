#pragma once
#include <array>
#include <string_view>

#include "common/clock.h"
#include "common/console/console.h"

namespace nmx::sample {

// The three games: 1 Lotto, 2 Keno, 3 One-Number.
constexpr int kLotto = 1, kKeno = 2, kOneNumber = 3;

// The block-letter title of a game (LOTTO, KENO, 1-NUMBER): eight lines within 80 columns.
using Art = std::array<std::string_view, 8>;
const Art& art(int game);
// Its colour on black: brown, cyan, magenta.
int art_colour(int game);

// The art from column 1 of `row` on, each line followed by a line end.
void show_art(Screen& s, int game, int row);

// Waits until the time of day is one second past the start of the wait, also when midnight falls
// in between. The screen stays up to date meanwhile; keys typed are thrown away, as the prompt
// that follows empties the keyboard anyway.
void pause_one_second(Console& c, Clock& clock);

}  // namespace nmx::sample
