#pragma once
#include <array>
#include <string>

#include "common/data/data_dir.h"
#include "common/data/file_set.h"
#include "common/data/working_config.h"
#include "common/text/file_forms.h"

namespace nmx {

constexpr const char* kConfigFile = "NUMIRAX.CFG";
constexpr const char* kConfigTemp = "CFG.TMP";
constexpr const char* kOldConfigFile = "OLD.CFG";

// One game as NUMIRAX.CFG and CHAIN.DAT hold it: the record line, then the blocks its own fields
// call for. Shared by both files. The reader checks the fields that shape the blocks against their
// room and names the game (1 to 9; 0: unnamed) in any DataError.
void write_game(WriteWriter& out, const GameRecord& game);
GameRecord read_game(WriteReader& in, int game_number = 0);
// One permutation source line (name, number); the reader names source s in any DataError.
void write_source(WriteWriter& out, const PermutationSource& source);
PermutationSource read_source(WriteReader& in, int s);

// A seed (of the configuration, or the prior or current seed of CHAIN.DAT), named `what` in any
// DataError: from -32768 to 86400, the seeds that can be typed or taken from the clock.
double read_seed(WriteReader& in, const std::string& what);

// NUMIRAX.CFG as loaded at the start of a run.
struct ConfigFile {
  double seed = 0;
  std::array<PermutationSource, kGames> sources{};
  std::array<GameRecord, kGames> games{};
  BlockMarks marks{};  // set while loading: which blocks the file holds
};

// Only blank lines may follow the nine games; anything else means the file is damaged.
ConfigFile load_config_file(const DataDir& dir);
std::string config_file_text(const ConfigFile& file);
// A new data base: no seed, unnamed sources with number "0", nine empty slots.
std::string empty_config_text();

// The exit choices: true keeps the file's value for that kind of change.
struct ExitChoices {
  bool keep_seed = false;
  bool keep_sources = false;
  bool keep_games = false;
};

// Merges the file on disk with the working configuration as the exit choices say and saves the
// result: NUMIRAX.CFG through CFG.TMP, the previous file as OLD.CFG, and the files of `together`
// (the exit sequence's START.DAT), all changed as one file set, so that a crash leaves all of them
// old or all new. A missing or damaged NUMIRAX.CFG throws DataError before anything is written.
void save_config_file(const DataDir& dir, const WorkingConfig& config, const BlockMarks& marks,
                      ExitChoices choices, const FileContents& together = {});

}  // namespace nmx
