#pragma once
#include <span>
#include <string>
#include <vector>

#include "common/random.h"
#include "select/counted_draws.h"
#include "select/game_shape.h"
#include "select/random_method.h"
#include "select/suggestion_method.h"

namespace nmx::select {

// What the digits of a permutation source allow, worked out once per run of the method.
struct PermutationSetup {
  std::vector<std::string> digits;  // places 0 to S: place 0 "0", place j the j-th source digit
                                    // or "" when it lies outside the game's range
  int unique = 0;                   // U (one-number: replaced by U! up to 4; groups: with the 0)
  int limit = 0;                    // V, groups only
  int retry_limit = 100;
  int wanted = 0;        // the first batch's size, limited by the digits
  bool limited = false;  // wanted was cut: the few-digits message is shown
  bool too_few = false;  // groups: not even one group can be made
};

PermutationSetup prepare_permutations(const GameShape& shape, const std::string& source, int wanted,
                                      int group_size);

// A batch of permutations; `batch.exhausted` when it could not be completed.
struct PermutationBatch {
  Batch batch;
  int tries = 0;              // rejections for the suggestion that could not be made
  bool out_of_range = false;  // a number made of source digits fell outside the range
};

PermutationBatch permutation_batch(const GameShape& shape, const PermutationSetup& setup,
                                   int wanted, int group_size, std::span<const double> selections,
                                   CountedDraws& draws);

// Method 1: permutations of the digits of the current permutation source; every value drawn
// counts as another method's draw.
class PermutationMethod : public SuggestionMethod {
 public:
  PermutationMethod(RandomSource& random, double& other_draws, std::string source, bool one_number)
      : draws_(random, other_draws), source_(std::move(source)), one_number_(one_number) {}
  int code() const override { return one_number_ ? 1 : 2; }
  MethodEnd first_batch(Console& c, SelectionSession& session) override;
  MethodEnd next_batch(Console& c, SelectionSession& session) override;

 private:
  MethodEnd run_batch(Console& c, SelectionSession& session);
  CountedDraws draws_;
  std::string source_;
  bool one_number_;
  PermutationSetup setup_;
};

}  // namespace nmx::select
