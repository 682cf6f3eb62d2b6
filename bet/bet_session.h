#pragma once
#include <cstdint>

#include "bet/bet_lists.h"
#include "common/context.h"
#include "common/data/working_config.h"
#include "common/random.h"

namespace nmx::bet {

// What NMX$BET holds while it runs: the working configuration, its generator and the game acted on.
struct Session {
  Session(Context& c, WorkingConfig w, RandomSource& r)
      : context(c), config(std::move(w)), dice(r) {}
  Context& context;
  WorkingConfig config;
  RandomSource& dice;  // for the Instant Win remark

  int game_number = 0;
  BetGame game{GameRecord{}};
  int action = 0;  // 1 bet, 2 delete
  std::int16_t bets_marker = 0;
  float amount_bet = 0;
  Positions bets;
  Positions selected;

  Console& console() { return context.console; }
  Screen& screen() { return context.console.screen(); }
  // Numbers Bet On of a playing-card game shows cards.
  bool cards() const { return game.record.playing_cards != 0; }
};

// The user's own numbers, typed in the window under the lists (rows 18 to 25); each accepted one
// becomes a bet in memory.
void enter_own_numbers(Session& session);

}  // namespace nmx::bet
