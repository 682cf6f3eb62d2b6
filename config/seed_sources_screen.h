#pragma once
#include "common/context.h"
#include "common/data/working_config.h"

namespace nmx::config {

// Configuration menu item 1: the seed and permutation screen, with the editing of sources 2 to 9
// and the seed selection. Changes go to `config` (and the seed to the generator at once); returns
// when the user leaves the screen for the configuration menu.
void seed_and_permutation(Context& context, WorkingConfig& config);

}  // namespace nmx::config
