#pragma once
#include <span>
#include <string>
#include <vector>

#include "common/data/game_record.h"

namespace nmx::match {

// A bet of a multi-number game matched against the numbers drawn.
struct GroupMatch {
  std::vector<double> numbers;  // the bet as shown: a Keno group without its 0 positions
  std::vector<double> matched;  // the numbers drawn that the bet holds, in drawn order
  int group_size = 0;           // G: the numbers of the group above 0
  bool bonus_matched = false;
  bool winner = false;
  bool full_match = false;  // a winner holding all D numbers drawn (not in a Keno-type game)
  bool least_win = false;   // Lotto-type: at least Least Matches
  bool bonus_win = false;   // Lotto-type: at least Bonus Extra Matches and the Bonus Number
  int matches() const { return static_cast<int>(matched.size()); }
};

// `drawn` holds the D numbers drawn in ascending order; a bonus of 0 means none.
GroupMatch match_group(const GameRecord& game, std::span<const double> drawn, double bonus,
                       std::span<const double> group);

// A one-number value as a text of decimal digits; with Lowest 0 padded with "0" to D digits.
std::string digit_text(double value, const GameRecord& game);

// Each digit of the bet takes the first still unmatched equal digit of the winning number.
struct PermutationScan {
  std::string matched_digits;
  int count = 0;
  bool out_of_order = false;
};
PermutationScan permutation_scan(std::string bet, std::string winning);

// A bet of a one-number game matched by the five checks, in order: the message of every check
// that wins. The full match alone stops the checks.
struct NumberMatch {
  bool full_match = false;
  std::vector<std::string> wins;
  std::string bet_digits;
};
NumberMatch match_number(const GameRecord& game, double winning, double bet);

inline const std::string kTopPrize = "--> FULL MATCH!  TOP PRIZE! <--";

}  // namespace nmx::match
