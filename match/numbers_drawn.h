#pragma once
#include "match/match_session.h"

namespace nmx::match {

// Where an action ends: back at the Enter/Match menu, or at the exit prompt.
enum class After { kMenu, kExitPrompt };

// The NUMBERS DRAWN screen of action 1 (enter the numbers drawn) or 2 (match them with the bets),
// and everything that follows it until the program is back at the menu or the exit prompt.
After numbers_drawn(Session& session, int game, int action);

}  // namespace nmx::match
