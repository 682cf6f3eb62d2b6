#include "wheel/generator/covering_anneal.h"

#include <algorithm>
#include <climits>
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
  std::uint32_t holding(std::uint64_t rank) const { return count_[rank]; }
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

CoveringFound weigh_covering(const WeightedSearch& s) {
  AnnealDice dice(s.seed);
  const auto below = [&](std::uint64_t n) { return dice.below(n); };
  Coverage cover(s.v, s.t);
  std::vector<std::uint32_t> weight(choose(s.v, s.t), 1);
  std::vector<Mask> blocks = s.start;
  for (const Mask b : blocks) cover.add(b);
  // Each block more starts on an uncovered t-subset.
  for (auto i = static_cast<int>(blocks.size()); i < s.blocks; ++i) {
    Mask b = cover.open() > 0 ? cover.open_subset(below(cover.open())) : 0;
    while (size_of(b) < s.k) b |= bit(static_cast<int>(below(static_cast<std::uint64_t>(s.v))));
    blocks.push_back(b);
    cover.add(b);
  }
  std::vector<std::uint64_t> still_until(blocks.size(), 0);
  CoveringFound found{{}, cover.open()};
  for (std::uint64_t step = 1; step <= s.steps && !blocks.empty(); ++step) {
    if (cover.open() == 0) {
      found = {blocks, 0};
      std::size_t fewest = 0;
      std::uint64_t least = UINT64_MAX;
      for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::uint64_t alone = 0;
        for_each_subset(blocks[i], s.t, [&](Mask sub) {
          const std::uint64_t r = rank_of(sub);
          if (cover.holding(r) == 1) alone += weight[r];
        });
        if (alone < least) least = alone, fewest = i;
      }
      cover.remove(blocks[fewest]);
      blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(fewest));
      still_until.erase(still_until.begin() + static_cast<std::ptrdiff_t>(fewest));
      continue;
    }
    const Mask target = cover.open_subset(below(cover.open()));
    // The best move, ties drawn evenly: what it covers less what it uncovers, by weight.
    long long best = LLONG_MIN;
    std::size_t chosen = blocks.size();
    Mask next = 0;
    std::uint64_t ties = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const Mask b = blocks[i];
      if (size_of(b & target) != s.t - 1 || still_until[i] > step) continue;
      const int in = std::countr_zero(target & ~b);
      for (Mask outs = b & ~target; outs; outs &= outs - 1) {
        const int out = std::countr_zero(outs);
        long long gain = 0;
        for_each_subset(b & ~bit(out), s.t - 1, [&](Mask sub) {
          const std::uint64_t lost = rank_of(sub | bit(out)), won = rank_of(sub | bit(in));
          if (cover.holding(lost) == 1) gain -= weight[lost];
          if (cover.holding(won) == 0) gain += weight[won];
        });
        const Mask moved = (b & ~bit(out)) | bit(in);
        if (gain > best) {
          best = gain, chosen = i, next = moved, ties = 1;
        } else if (gain == best && below(++ties) == 0) {
          chosen = i, next = moved;
        }
      }
    }
    if (chosen == blocks.size()) {
      // Every block that could take the target moved just now: one drawn at random takes it,
      // filled up with its own lowest places, and a random one for the last.
      chosen = below(blocks.size());
      Mask rest = blocks[chosen];
      next = target;
      while (size_of(next) < s.k) {
        const int p = std::countr_zero(rest);
        rest &= rest - 1;
        next |= rest == 0 ? bit(static_cast<int>(below(static_cast<std::uint64_t>(s.v)))) : bit(p);
      }
      best = -1;
    }
    cover.remove(blocks[chosen]);
    blocks[chosen] = next;
    cover.add(next);
    still_until[chosen] = step + static_cast<std::uint64_t>(s.tenure);
    if (best <= 0) ++weight[rank_of(target)];
  }
  if (!found.blocks.empty()) std::sort(found.blocks.begin(), found.blocks.end());
  if (found.blocks.empty()) found.open = cover.open();
  return found;
}

}  // namespace nmx::wheel
