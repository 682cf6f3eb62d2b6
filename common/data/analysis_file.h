#pragma once
// ANALYZ.TMP, the game that N$SELECT hands to N$ANALYZ: its number in plain number form (" 3 ")
// ended by CR LF. Not part of a new data base; N$ANALYZ neither writes nor removes it.
#include <cstdint>

#include "common/data/data_dir.h"

namespace nmx {

constexpr const char* kAnalysisFile = "ANALYZ.TMP";

void write_analysis_game(const DataDir& dir, int game);
// DataError unless the file holds one game number from 1 to 9 and nothing else.
int read_analysis_game(const DataDir& dir);

}  // namespace nmx
