#pragma once
#include "common/context.h"

namespace nmx::status {

// N$STATUS: the status menu, entering amounts won, the status chart and the past-drawing views.
ModuleName run(Context& context);

}  // namespace nmx::status
