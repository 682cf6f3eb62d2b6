#pragma once
#include "common/context.h"

namespace nmx::menu {

// NMX$MENU: start-up, the main menu, the hand-over to the other programs and the exit sequence.
ModuleName run(Context& context);

}  // namespace nmx::menu
