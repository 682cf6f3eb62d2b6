#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace nmx {

constexpr int kGames = 9;
constexpr int kMaxDrawings = 99;        // what NUMIRAX.CFG and CHAIN.DAT are read with
constexpr int kMaxOneNumberCount = 20;  // k of the one-number block: at most 21 Drawings
constexpr int kMaxKenoGroup = 20;       // m of the Keno block

// The flags of one count k of the one-number ways-to-win block.
struct DigitWays {
  std::int16_t first_digits = 0;
  std::int16_t last_digits = 0;
  std::int16_t digits_in_order = 0;
  std::int16_t digits_not_in_order = 0;
  bool operator==(const DigitWays&) const = default;
};

// The configuration of one game slot, fields in file order, with its two optional blocks.
struct GameRecord {
  std::string name = "(not named)";  // at most 12 characters
  std::int16_t drawings = 0;         // 0: slot not configured
  std::int16_t lowest = 0;
  std::int16_t highest = 0;
  std::int16_t winning_numbers = 0;  // 1: one-number game
  std::int16_t bonus_number = 0;
  std::int16_t instant_winner = 0;
  std::int16_t least_matches = 0;
  std::int16_t bonus_extra_matches = 0;
  std::int16_t keno_maximum = 0;  // > 0: Keno-type game
  std::int16_t playing_cards = 0;

  // One-number block (present when winning_numbers == 1): full permutation and, for k = 1 to
  // drawings - 1, digit_ways[k]. Index 0 is unused.
  std::int16_t full_permutation = 0;
  std::array<DigitWays, kMaxOneNumberCount + 1> digit_ways{};
  // Keno block (present when keno_maximum > 0): keno_least_matches[m] for m = 2 to keno_maximum.
  std::array<std::int16_t, kMaxKenoGroup + 1> keno_least_matches{};

  bool configured() const { return drawings > 0; }
  bool one_number() const { return winning_numbers == 1; }
  bool keno() const { return keno_maximum > 0; }
  bool lotto() const { return configured() && !one_number() && !keno(); }
  bool has_one_number_block() const { return winning_numbers == 1; }
  bool has_keno_block() const { return keno_maximum > 0; }

  bool operator==(const GameRecord&) const = default;
};

}  // namespace nmx
