#pragma once
#include "common/context.h"
#include "status/status_data.h"

namespace nmx::status {

enum class AfterAmountsWon {
  kStatusMenu,    // Return at the game prompt
  kReturnPrompt,  // after the Catch-22 pages
};

// The ENTER $ AMOUNTS WON screen and its game prompt, the entry and the change of winnings and
// the update of the files, until the user leaves it.
AfterAmountsWon enter_amounts_won(Context& context, StatusData& data);

}  // namespace nmx::status
