#pragma once
#include <array>
#include <optional>

#include "common/context.h"
#include "common/data/working_config.h"

namespace nmx::config {

// What NMX$CNFG remembers about the games while it runs, between visits to the data screen; it
// starts afresh with every start of the program (also after "ignore all changes").
struct GameSession {
  std::array<bool, kGames> new_game{};  // Drawings was entered in this run: "ignore all changes"
  bool one_number_set = false;          // a Winning Numbers was set to 1: the one-number dialogue
};

// Configuration menu items 2 and 3: the game configuration data screen, the dialogue of the
// chosen game and, when the user leaves the screen, the one-number ways-to-win pass. Returns the
// program to hand control to when the user leaves NMX$CNFG from there ("ignore all changes" starts
// it afresh), or nothing to go back to the configuration menu.
std::optional<ModuleName> game_configuration_data(Context& context, WorkingConfig& config,
                                                  GameSession& session);

}  // namespace nmx::config
