#pragma once
#include "common/data/data_dir.h"

namespace nmx {

// Writes every data file of a new, empty data base into the directory, in the order the installer
// creates them; an existing file of the same name is replaced.
void write_empty_data_base(const DataDir& dir);

// True when the directory holds a data base (its START.DAT or NUMIRAX.CFG is there).
bool holds_data_base(const DataDir& dir);

}  // namespace nmx
