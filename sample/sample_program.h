#pragma once
#include "common/context.h"

namespace nmx::sample {

// NMX$GAME: the title sequence, the SAMPLE GAMES MENU and the drawings of the three sample games.
// Nothing is read or written.
ModuleName run(Context& context);

}  // namespace nmx::sample
