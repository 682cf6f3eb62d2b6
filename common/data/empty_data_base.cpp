#include "common/data/empty_data_base.h"

#include <string>

#include "common/data/config_file.h"
#include "common/data/file_set.h"
#include "common/data/hand_off_files.h"
#include "common/data/numbers_drawn_file.h"
#include "common/data/random_position_file.h"
#include "common/data/selections_file.h"
#include "common/data/status_files.h"

namespace nmx {
// One file set: an installation over an old data base that is broken off leaves the old one whole.
void write_empty_data_base(const DataDir& dir) {
  FileContents files = {{kStartFile, start_file_text(StartMarker{})},
                        {kOldConfigFile, ""},
                        {kConfigFile, empty_config_text()},
                        {kRandomPositionFile, empty_random_position_text()}};
  for (int g = 1; g <= kGames; ++g)
    files.emplace_back(selections_file_name(g), empty_selections_text());
  for (int g = 1; g <= kGames; ++g)
    files.emplace_back(numbers_drawn_file_name(g), empty_numbers_drawn_text());
  for (int g = 1; g <= kGames; ++g)
    files.emplace_back(drawing_results_file_name(g), empty_drawing_results_text());
  files.emplace_back(kLastDrawingsFile, empty_last_drawings_text());
  files.emplace_back(kWonLostFile, empty_won_lost_text());
  write_file_set(dir, files);
}

bool holds_data_base(const DataDir& dir) {
  return dir.exists(kStartFile) || dir.exists(kConfigFile);
}

}  // namespace nmx
