#pragma once
#include "common/console/console.h"
#include "common/data/game_record.h"

namespace nmx::analyze {

// The explanation pages shown before the chart: page 1 (with the card table of a playing-card
// game) lets Esc skip the rest; otherwise pages 2 to 6 follow, each ended by one key.
void show_explanations(Console& c, int game_number, const GameRecord& game);

}  // namespace nmx::analyze
