#include "common/data/empty_data_base.h"

#include <string>

#include "common/data/config_file.h"
#include "common/data/hand_off_files.h"
#include "common/data/numbers_drawn_file.h"
#include "common/data/random_position_file.h"
#include "common/data/selections_file.h"
#include "common/data/status_files.h"

namespace nmx {
void write_empty_data_base(const DataDir& dir) {
  dir.write(kStartFile, start_file_text(StartMarker{}));
  dir.write(kOldConfigFile, "");
  dir.write(kConfigFile, empty_config_text());
  dir.write(kRandomPositionFile, empty_random_position_text());
  for (int g = 1; g <= kGames; ++g) dir.write(selections_file_name(g), empty_selections_text());
  for (int g = 1; g <= kGames; ++g)
    dir.write(numbers_drawn_file_name(g), empty_numbers_drawn_text());
  for (int g = 1; g <= kGames; ++g)
    dir.write(drawing_results_file_name(g), empty_drawing_results_text());
  dir.write(kLastDrawingsFile, empty_last_drawings_text());
  dir.write(kWonLostFile, empty_won_lost_text());
}

bool holds_data_base(const DataDir& dir) {
  return dir.exists(kStartFile) || dir.exists(kConfigFile);
}

}  // namespace nmx
