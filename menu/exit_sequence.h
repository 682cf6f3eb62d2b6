#pragma once
#include "common/context.h"
#include "common/data/working_config.h"

namespace nmx::menu {

// Main menu item 7: reports the changes of this run, asks which to save and whether to quit.
// Returns false when the user stays (nothing is written); true when the run has ended: the chosen
// changes are saved and START.DAT announces a new run.
bool run_exit_sequence(Context& context, const WorkingConfig& config, const BlockMarks& marks);

}  // namespace nmx::menu
