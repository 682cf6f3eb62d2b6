#pragma once
#include "common/context.h"

namespace nmx::menu {

// NMX$MENU: start-up, the main menu, the hand-over to the other programs and the exit sequence.
ModuleName run(Context& context);

// numirax --new-run: the next start begins a new run from NUMIRAX.CFG, whatever START.DAT and
// CHAIN.DAT hold; changes not saved are given up. A damaged NUMIRAX.CFG throws DataError and
// nothing is written.
void begin_new_run(const DataDir& data);

}  // namespace nmx::menu
