#pragma once
#include "match/match_session.h"

namespace nmx::match {

// Matches every bet of the game with its last drawing on file, on the NUMBERS DRAWN screen of
// action 2 and in the winners report, then records the drawing's result once. The game has a
// drawing on file and at least one bet.
void auto_match(Session& session, int game, const Bets& bets);

}  // namespace nmx::match
