#pragma once
#include "common/context.h"

namespace nmx::config {

// NMX$CNFG: the configuration menu, seed and permutation sources, game configuration.
ModuleName run(Context& context);

}  // namespace nmx::config
