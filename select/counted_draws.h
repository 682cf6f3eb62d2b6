#pragma once
#include "common/random.h"

namespace nmx::select {

// Draws from the program's generator and counts every value drawn, so that the position of the
// generator can be kept from one run to the next.
class CountedDraws {
 public:
  CountedDraws(RandomSource& random, double& count) : random_(random), count_(count) {}
  int between(int a, int b) {
    count_ += 1;
    return random_.between(a, b);
  }

 private:
  RandomSource& random_;
  double& count_;
};

}  // namespace nmx::select
