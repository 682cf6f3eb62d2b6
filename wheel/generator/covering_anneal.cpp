#include "wheel/generator/covering_anneal.h"

#include <cmath>
#include <set>

namespace nmx::wheel {

namespace {

// Per t-subset, the blocks holding it, and the list of those no block holds.
class Coverage {
 public:
  Coverage(int v, int t) : t_(t), count_(choose(v, t), 0), where_(count_.size()) {
    for (std::uint32_t r = 0; r < count_.size(); ++r) where_[r] = r, open_.push_back(r);
  }
  std::size_t open() const { return open_.size(); }
  Mask open_subset(std::size_t i) const { return subset_of_rank(open_[i], t_); }
  void add(Mask block) {
    for_each_subset(block, t_, [&](Mask s) {
      const auto r = static_cast<std::uint32_t>(rank_of(s));
      if (count_[r]++ > 0) return;
      const std::uint32_t at = where_[r], last = open_.back();
      open_[at] = last, where_[last] = at;
      open_.pop_back();
    });
  }
  void remove(Mask block) {
    for_each_subset(block, t_, [&](Mask s) {
      const auto r = static_cast<std::uint32_t>(rank_of(s));
      if (--count_[r] > 0) return;
      where_[r] = static_cast<std::uint32_t>(open_.size());
      open_.push_back(r);
    });
  }

 private:
  int t_;
  std::vector<std::uint32_t> count_, where_, open_;
};

// The rotation by `by` of each of `cycles` runs of n places, the first c n places; the others stay.
Mask rotate(Mask m, int n, int cycles, int by) {
  if (by == 0) return m;
  const Mask run = bit(n) - 1;
  Mask out = m & ~(bit(n * cycles) - 1);
  for (int c = 0; c < cycles; ++c) {
    const Mask turned = (m >> (c * n)) & run;
    out |= (((turned << by) | (turned >> (n - by))) & run) << (c * n);
  }
  return out;
}

}  // namespace

CoveringFound anneal_covering(const CoveringSearch& s) {
  AnnealDice dice(s.seed);
  const auto below = [&](std::uint64_t n) { return dice.below(n); };
  const auto unit = [&] { return dice.unit(); };
  const auto one_of = [&](Mask m) { return dice.one_of(m); };
  const int n = s.cycle;
  Coverage cover(s.v, s.t);
  const auto add = [&](Mask base) {
    for (int by = 0; by < n; ++by) cover.add(rotate(base, n, s.cycles, by));
  };
  const auto remove = [&](Mask base) {
    for (int by = 0; by < n; ++by) cover.remove(rotate(base, n, s.cycles, by));
  };
  std::vector<Mask> bases;
  for (int i = 0; i < s.bases; ++i) {
    Mask b =
        static_cast<std::size_t>(i) < s.start.size() ? s.start[static_cast<std::size_t>(i)] : 0;
    while (size_of(b) < s.k) b |= bit(static_cast<int>(below(static_cast<std::uint64_t>(s.v))));
    bases.push_back(b);
    add(b);
  }
  // From a temperature at which a rise of one orbit is taken half the time, down to a twentieth.
  double temperature = 1.4 * n;
  const double cooling = std::pow(0.05 / 1.4, 1.0 / static_cast<double>(s.moves));
  for (std::uint64_t move = 0; move < s.moves && cover.open() > 0; ++move, temperature *= cooling) {
    const Mask target = cover.open_subset(below(cover.open()));
    // An image of a base block that holds all of the target but one place, drawn evenly.
    std::size_t chosen = below(bases.size());
    int turn = static_cast<int>(below(static_cast<std::uint64_t>(n)));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < bases.size(); ++i)
      for (int by = 0; by < n; ++by)
        if (size_of(rotate(bases[i], n, s.cycles, by) & target) == s.t - 1 && below(++seen) == 0)
          chosen = i, turn = by;
    const Mask image = rotate(bases[chosen], n, s.cycles, turn);
    const Mask moved = (image & ~bit(one_of(image & ~target))) | bit(one_of(target & ~image));
    const Mask old = bases[chosen], next = rotate(moved, n, s.cycles, (n - turn) % n);
    const std::size_t before = cover.open();
    remove(old);
    add(next);
    const double rise = static_cast<double>(cover.open()) - static_cast<double>(before);
    if (rise <= 0 || unit() < std::exp(-rise / temperature)) {
      bases[chosen] = next;
    } else {
      remove(next);
      add(old);
    }
  }
  if (cover.open() > 0) return {{}, cover.open()};
  std::set<Mask> design;
  for (const Mask b : bases)
    for (int by = 0; by < n; ++by) design.insert(rotate(b, n, s.cycles, by));
  return {{design.begin(), design.end()}, 0};
}

}  // namespace nmx::wheel
