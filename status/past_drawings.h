#pragma once
#include "common/context.h"
#include "status/status_data.h"

namespace nmx::status {

enum class PastView {
  kDrawingResults,  // item 3: date, amount bet, bets, wins, amount won of each drawing
  kNumbersDrawn,    // item 4: date, numbers drawn and Bonus Number of each drawing
};

// The game selection of a past-drawing view and the views of the games chosen, until Return.
void view_past_drawings(Context& context, const StatusData& data, PastView view);

}  // namespace nmx::status
