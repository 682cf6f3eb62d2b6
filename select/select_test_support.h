#pragma once
// Test support: the games the selection tests play with.
#include "common/data/game_record.h"

namespace nmx::select::testing {

inline GameRecord game(const char* name, int drawings, int lowest, int highest, int winning,
                       int keno_maximum = 0, int cards = 0) {
  GameRecord g;
  g.name = name;
  g.drawings = static_cast<std::int16_t>(drawings);
  g.lowest = static_cast<std::int16_t>(lowest);
  g.highest = static_cast<std::int16_t>(highest);
  g.winning_numbers = static_cast<std::int16_t>(winning);
  g.keno_maximum = static_cast<std::int16_t>(keno_maximum);
  g.playing_cards = static_cast<std::int16_t>(cards);
  return g;
}

// The three sample games of the distribution data base, and a few more shapes.
inline GameRecord sample_lotto() {
  return game("Lotto", 6, 1, 60, 6);
}
inline GameRecord sample_keno() {
  return game("Keno", 20, 1, 80, 15, 15);
}
inline GameRecord sample_one_number() {
  return game("One-Number", 4, 1, 9, 1);
}
inline GameRecord lotto_6_of_49() {
  return game("Lotto 6/49", 6, 1, 49, 6);
}
inline GameRecord pick_4_from_0() {
  return game("Pick 4", 4, 0, 9, 1);
}
inline GameRecord card_game() {
  return game("Cards", 5, 1, 52, 5, 0, 1);
}

}  // namespace nmx::select::testing
