#pragma once
// Test support: a generator that hands out the values a test chose, so a test drives the dice of
// an algorithm ("a die shows 3, then 5") and asserts what it does with them.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/random.h"

namespace nmx::testing {

// The program drew more values than the test gave, or drew them in another way.
class RandomScriptMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedRandom : public RandomSource {
 public:
  // Hands out these fractions; between() turns them into whole numbers as the real one does.
  static ScriptedRandom fractions(std::vector<double> values) {
    return ScriptedRandom(std::move(values), {});
  }
  // Hands out these results of between(), each checked against the range asked for.
  static ScriptedRandom draws(std::vector<int> values) {
    return ScriptedRandom({}, std::move(values));
  }

  double fraction() override {
    if (!draws_.empty()) throw RandomScriptMismatch("a fraction was drawn; the test gave draws");
    if (taken_ >= fractions_.size())
      throw RandomScriptMismatch("fraction " + std::to_string(taken_ + 1) +
                                 " was drawn; the test gave " + std::to_string(fractions_.size()));
    return fractions_[taken_++];
  }
  int between(int a, int b) override {
    if (draws_.empty()) return RandomSource::between(a, b);
    if (taken_ >= draws_.size())
      throw RandomScriptMismatch("draw " + std::to_string(taken_ + 1) +
                                 " was made; the test gave " + std::to_string(draws_.size()));
    const int v = draws_[taken_];
    if (v < a || v > b)
      throw RandomScriptMismatch("draw " + std::to_string(taken_ + 1) + " asked for " +
                                 std::to_string(a) + " to " + std::to_string(b) +
                                 "; the test gave " + std::to_string(v));
    ++taken_;
    return v;
  }

  // How many values the program has drawn.
  std::size_t drawn() const { return taken_; }
  bool used_up() const { return taken_ == fractions_.size() + draws_.size(); }

 private:
  ScriptedRandom(std::vector<double> fractions, std::vector<int> draws)
      : fractions_(std::move(fractions)), draws_(std::move(draws)) {}
  std::vector<double> fractions_;
  std::vector<int> draws_;
  std::size_t taken_ = 0;
};

}  // namespace nmx::testing
