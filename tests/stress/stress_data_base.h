#pragma once
// The data base the random-key runs start from: a game of every kind, histories from empty to the
// length at which the frequency method shortens them, bets waiting for a drawing, drawings waiting
// for their winnings. Everything is written through the file modules.
#include <string>

#include "common/data/data_dir.h"
#include "common/data/status_files.h"

namespace nmx::stress {

// The games of the nine slots; slot 9 is left free for a new game.
GameRecords stress_games();

// How many drawings the history of each slot holds (index game - 1).
int history_length(int game);

// Writes the whole data base into `dir`.
void write_stress_data_base(const DataDir& dir);

// What the next start would find wrong: every reader run over the files the programs read, with
// the games the next start uses. Empty when every file reads.
std::string unreadable_files(const DataDir& dir);

}  // namespace nmx::stress
