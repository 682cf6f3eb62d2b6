#pragma once
#include <vector>

#include "common/random.h"
#include "select/counted_draws.h"
#include "select/game_shape.h"
#include "select/random_method.h"
#include "select/suggestion_method.h"

namespace nmx::select {

// The single-die chance F of a multi-number game (0 when Lowest is above 9).
int single_die_chance(const GameShape& shape);

// A batch of the Mystery Method: two dice for every digit or number. Suggestions are not
// refused; one that came up earlier in the batch is HOT.
struct MysteryBatch {
  Batch batch;
  std::vector<bool> hot;  // per suggestion
};

MysteryBatch mystery_batch(const GameShape& shape, int wanted, int group_size, CountedDraws& dice);

// The colours of the last row of the animation; kept for the whole run of the program.
struct AnimationColours {
  int background = 0;
  int foreground = 0;
};

// Method 4: the NUMIRAX Mystery Method; every value drawn counts as another method's draw.
class MysteryMethod : public SuggestionMethod {
 public:
  MysteryMethod(RandomSource& random, double& other_draws, AnimationColours& colours)
      : dice_(random, other_draws), colours_(colours) {}
  int code() const override { return 6; }
  MethodEnd first_batch(Console& c, SelectionSession& session) override;

 private:
  CountedDraws dice_;
  AnimationColours& colours_;
};

}  // namespace nmx::select
