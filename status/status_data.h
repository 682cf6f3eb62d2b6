#pragma once
#include <array>
#include <string>

#include "common/data/data_dir.h"
#include "common/data/status_files.h"
#include "common/data/working_config.h"

namespace nmx::status {

// What N$STATUS holds of the data base: the working configuration and, loaded each time the status
// menu is shown, the last-drawing date and the won/lost record of every game.
struct StatusData {
  WorkingConfig config;
  std::array<std::string, kGames> last_dates;
  WonLostRecords won;

  const GameRecord& game(int g) const { return config.game(g); }
  WonLost& won_lost(int g) { return won.at(g - 1); }
  const WonLost& won_lost(int g) const { return won.at(g - 1); }
  const std::string& last_date(int g) const { return last_dates.at(g - 1); }
  // The winnings of the game's last drawing are entered: both dates are the same.
  bool updated(int g) const { return last_date(g) == won_lost(g).date; }
};

// Reads NMX$DRAW.DAT and NMX$WON.DAT.
void load_status(const DataDir& dir, StatusData& data);

}  // namespace nmx::status
