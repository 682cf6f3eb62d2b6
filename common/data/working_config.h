#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/data/game_record.h"

namespace nmx {

struct PermutationSource {
  std::string name;    // 18 characters once entered
  std::string number;  // 1 to 12 digits
  bool operator==(const PermutationSource&) const = default;
};

// The working configuration carried from program to program in CHAIN.DAT. Games and sources are
// numbered 1 to 9: use game(n) and source(n).
struct WorkingConfig {
  double prior_seed = 0;  // 0: the configuration file holds no seed
  double current_seed = 0;
  std::int16_t sources_changed = 0;
  std::int16_t games_changed = 0;
  std::int16_t new_games = 0;
  std::array<std::int16_t, kGames> permanent_change_marks{};
  std::array<PermutationSource, kGames> sources{};
  std::array<GameRecord, kGames> games{};

  GameRecord& game(int n) { return games.at(n - 1); }
  const GameRecord& game(int n) const { return games.at(n - 1); }
  PermutationSource& source(int n) { return sources.at(n - 1); }
  const PermutationSource& source(int n) const { return sources.at(n - 1); }

  bool operator==(const WorkingConfig&) const = default;
};

// Per game: which optional blocks the configuration file held when it was loaded (1 = absent).
struct BlockMarks {
  std::array<std::int16_t, kGames> one_number_absent{};
  std::array<std::int16_t, kGames> keno_absent{};
  bool operator==(const BlockMarks&) const = default;
};

}  // namespace nmx
