#include "common/data/empty_data_base.h"

#include <string>

#include "common/data/config_file.h"
#include "common/data/hand_off_files.h"
#include "common/text/file_forms.h"

namespace nmx {
namespace {

std::string per_game_name(const std::string& stem, int game) {
  return stem + std::to_string(game) + ".DAT";
}

// The configuration of a new data base: no seed, unnamed sources with number "0", nine empty slots.
std::string empty_config_text() {
  ConfigFile file;
  for (PermutationSource& source : file.sources) source = {"(not named).......", "0"};
  return config_file_text(file);
}

// RANDSET.DAT: position count 0 for seed 0.
std::string empty_random_position_text() {
  PrintWriter out;
  out.zoned(0.0);
  out.zoned(0.0);
  out.end_line();
  return out.content();
}

// SELECT<n>.DAT: the first record only, bets marker 0 and amount bet 0.
std::string empty_selections_text() {
  PrintWriter out;
  out.zoned(std::int16_t{0});
  out.zoned(0.0f);
  out.end_line();
  return out.content();
}

// NMX$DRAW.DAT: no drawing saved for any game.
std::string empty_last_drawings_text() {
  PrintWriter out;
  for (int g = 1; g <= kGames; ++g) {
    out.text_line("None");
    out.number(0.0);
    out.end_line();
  }
  return out.content();
}

// NMX$WON.DAT: no winnings entered for any game; the fifth figure is the single amount bet.
std::string empty_won_lost_text() {
  PrintWriter out;
  for (int g = 1; g <= kGames; ++g) {
    out.text_line("No Date");
    for (int field = 1; field <= 7; ++field) {
      if (field == 5)
        out.number(0.0f);
      else
        out.number(0.0);
    }
    out.end_line();
  }
  return out.content();
}

}  // namespace

void write_empty_data_base(const DataDir& dir) {
  dir.write(kStartFile, start_file_text(StartMarker{}));
  dir.write(kOldConfigFile, "");
  dir.write(kConfigFile, empty_config_text());
  dir.write("RANDSET.DAT", empty_random_position_text());
  for (int g = 1; g <= kGames; ++g) dir.write(per_game_name("SELECT", g), empty_selections_text());
  for (int g = 1; g <= kGames; ++g) dir.write(per_game_name("NMX$WIN", g), "");
  for (int g = 1; g <= kGames; ++g) dir.write(per_game_name("N$DRAW", g), "");
  dir.write("NMX$DRAW.DAT", empty_last_drawings_text());
  dir.write("NMX$WON.DAT", empty_won_lost_text());
}

bool holds_data_base(const DataDir& dir) {
  return dir.exists(kStartFile) || dir.exists(kConfigFile);
}

}  // namespace nmx
