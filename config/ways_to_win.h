#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/game_record.h"

namespace nmx::config {

// The five kinds of match of a one-number game, in the order the dialogue asks about them.
enum class MatchKind {
  kFullPermutation,
  kFirstDigits,
  kLastDigits,
  kDigitsInOrder,
  kDigitsNotInOrder
};

// The winning number the one-number dialogue assumes: from Lowest, one number per drawing, back to
// Lowest after Highest, their digits side by side (1 to 9 with 4 drawings gives "1234").
std::string example_number(const GameRecord& game);

// One question of the one-number dialogue.
struct OneNumberQuestion {
  MatchKind kind;
  int count;            // k; 0 for the full permutation
  std::string example;  // the example of match
  std::vector<bool>
      matched;  // per digit of the example: true for a matching digit, false for a 0 filler
  bool operator==(const OneNumberQuestion&) const = default;
};

// The questions asked about an example number, in order: the full permutation, then First, Last,
// In Order (only from 3 digits on) and Not in Order, each from the largest count down to 1.
std::vector<OneNumberQuestion> one_number_questions(std::string_view example);

// The stored flag of a kind and count; counts the record has no room for read as 0.
std::int16_t match_flag(const GameRecord& game, MatchKind kind, int count);
// Stores a flag; counts beyond Drawings - 1 are not kept (the files hold no more).
void set_match_flag(GameRecord& game, MatchKind kind, int count, std::int16_t value);

// A kind's place in the overview row: the least count that wins at its first column and, when a
// larger count wins too, "to" and the largest at its second. Nothing set: both empty.
struct OverviewCell {
  std::string first;
  std::string second;
  bool operator==(const OverviewCell&) const = default;
};
OverviewCell overview_cell(const GameRecord& game, MatchKind kind);

// What becomes of the answer to a Lotto, Keno or Bonus question.
struct Verdict {
  enum Kind {
    kKeep,       // the value stays
    kStore,      // value is stored
    kRefuse,     // bell, ask again
    kOneNumber,  // Lotto: the value equals Winning Numbers; refused with the red explanation
  } kind;
  std::int16_t value = 0;
  bool operator==(const Verdict&) const = default;
};

// `typed` is the value of the line typed, nothing for an empty line.
Verdict lotto_least_matches(std::optional<std::int16_t> typed, const GameRecord& game);
Verdict keno_least_matches(std::optional<std::int16_t> typed, const GameRecord& game, int group);
Verdict bonus_extra_matches(std::optional<std::int16_t> typed, const GameRecord& game);

}  // namespace nmx::config
