#include "status/status_data.h"

namespace nmx::status {

void load_status(const DataDir& dir, StatusData& data) {
  const LastDrawings last = read_last_drawings(dir, data.config.games);
  for (int g = 1; g <= kGames; ++g) data.last_dates[g - 1] = last[g - 1].date;
  data.won = read_won_lost(dir);
}

}  // namespace nmx::status
