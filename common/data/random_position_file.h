#pragma once
// RANDSET.DAT, the generator position of N$SELECT (print form): one zoned line of two doubles,
// the count of values drawn since the generator was seeded, and the seed that count belongs to.
// A new data base holds 0 and 0 (no position kept).
#include <string>

#include "common/data/data_dir.h"

namespace nmx {

constexpr const char* kRandomPositionFile = "RANDSET.DAT";

struct RandomPosition {
  double count = 0;  // a whole number of 0 or more
  double seed = 0;
  bool operator==(const RandomPosition&) const = default;
};

// DataError for a missing number, a count that is not a whole number of 0 or more, more than the
// two numbers.
RandomPosition read_random_position(const DataDir& dir);
void write_random_position(const DataDir& dir, const RandomPosition& position);
std::string random_position_text(const RandomPosition& position);
inline std::string empty_random_position_text() {
  return random_position_text(RandomPosition{});
}

}  // namespace nmx
