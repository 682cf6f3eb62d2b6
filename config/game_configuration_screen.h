#pragma once
#include <optional>

#include "common/context.h"
#include "common/data/working_config.h"

namespace nmx::config {

// Configuration menu items 2 and 3: the game configuration data screen. Returns the program to hand
// control to when the user leaves NMX$CNFG from there ("ignore all changes" starts it afresh), or
// nothing to go back to the configuration menu.
std::optional<ModuleName> game_configuration_data(Context& context, WorkingConfig& config);

}  // namespace nmx::config
