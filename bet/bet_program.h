#pragma once
#include "common/context.h"
#include "common/random.h"

namespace nmx::bet {

// NMX$BET: the BETTING MENU and screen; selections or own numbers become bets with an amount, and
// bets are deleted, in SELECT<n>.DAT. The generator behind the Instant Win remark is seeded from
// the clock.
ModuleName run(Context& context);
// The same with the dice given.
ModuleName run(Context& context, RandomSource& dice);

}  // namespace nmx::bet
