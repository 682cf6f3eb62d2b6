#include "wheel/generator/orbit_cover.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "wheel/generator/covering_anneal.h"

namespace nmx::wheel {

namespace {

// Per orbit of j-subsets, its first member and its size; per j-subset (by rank), its orbit.
struct Orbits {
  std::vector<Mask> first;
  std::vector<std::uint64_t> size;
  std::vector<std::uint32_t> of_rank;
};

Orbits orbits_under(const GroupImages& images, int v, int j) {
  constexpr std::uint32_t kNone = UINT32_MAX;
  Orbits o;
  o.of_rank.assign(choose(v, j), kNone);
  for (std::uint64_t r = 0; r < o.of_rank.size(); ++r) {
    if (o.of_rank[r] != kNone) continue;
    const Mask first = subset_of_rank(r, j);
    const std::vector<Mask> orbit = images.orbit(first);
    for (const Mask m : orbit) o.of_rank[rank_of(m)] = static_cast<std::uint32_t>(o.first.size());
    o.first.push_back(first);
    o.size.push_back(orbit.size());
  }
  return o;
}

// A block orbit as the search sees it: its size and the orbits of t-subsets it meets.
constexpr std::size_t kMaxTargets = 256;
using Met = std::bitset<kMaxTargets>;
struct Choice {
  std::uint64_t size;
  Met meets;
  Mask first;
};

class Search {
 public:
  Search(std::vector<Choice> choices, std::vector<std::uint64_t> weights, int per_block,
         std::uint64_t budget)
      : choices_(std::move(choices)),
        weights_(std::move(weights)),
        per_block_(static_cast<std::uint64_t>(per_block)),
        budget_(budget) {
    for (std::size_t o = 0; o < weights_.size(); ++o) all_.set(o);
    for (std::size_t o = 0; o < weights_.size(); ++o) {
      std::vector<std::size_t> meeting;
      for (std::size_t c = 0; c < choices_.size(); ++c)
        if (choices_[c].meets.test(o)) meeting.push_back(c);
      // Those that meet most for their size first, so that good designs come early.
      std::sort(meeting.begin(), meeting.end(), [&](std::size_t a, std::size_t b) {
        return choices_[a].size * choices_[b].meets.count() <
               choices_[b].size * choices_[a].meets.count();
      });
      meeting_.push_back(std::move(meeting));
    }
  }
  void run() { descend(Met{}, 0); }
  std::uint64_t nodes() const { return nodes_; }
  bool complete() const { return nodes_ <= budget_; }
  const std::vector<std::size_t>& best() const { return best_; }

 private:
  // No block holds more than `per_block` t-subsets, so the open ones need that many blocks.
  std::uint64_t lower(const Met& met) const {
    std::uint64_t open = 0;
    for (std::size_t o = 0; o < weights_.size(); ++o)
      if (!met.test(o)) open += weights_[o];
    return (open + per_block_ - 1) / per_block_;
  }
  void descend(const Met& met, std::uint64_t cost) {
    if (++nodes_ > budget_) return;
    if (met == all_) {
      if (best_.empty() || cost < best_cost_) best_cost_ = cost, best_ = chosen_;
      return;
    }
    if (!best_.empty() && cost + lower(met) >= best_cost_) return;
    const auto [seen, fresh] = reached_.try_emplace(met, cost);
    if (!fresh) {
      if (seen->second <= cost) return;
      seen->second = cost;
    }
    // Branch on the open orbit with the fewest ways to meet it.
    std::size_t pick = 0, fewest = SIZE_MAX;
    for (std::size_t o = 0; o < weights_.size(); ++o)
      if (!met.test(o) && meeting_[o].size() < fewest) fewest = meeting_[o].size(), pick = o;
    for (const std::size_t c : meeting_[pick]) {
      chosen_.push_back(c);
      descend(met | choices_[c].meets, cost + choices_[c].size);
      chosen_.pop_back();
    }
  }

  std::vector<Choice> choices_;
  std::vector<std::uint64_t> weights_;
  std::uint64_t per_block_, budget_;
  Met all_;
  std::vector<std::vector<std::size_t>> meeting_;
  std::unordered_map<Met, std::uint64_t> reached_;
  std::vector<std::size_t> chosen_, best_;
  std::uint64_t best_cost_ = 0, nodes_ = 0;
};

}  // namespace

OrbitCoverFound smallest_orbit_cover(const PermutationGroup& group, int k, int t,
                                     std::uint64_t budget) {
  const GroupImages images(group);
  const Orbits targets = orbits_under(images, group.v, t);
  if (targets.first.size() > kMaxTargets)
    throw std::length_error("more than 256 orbits of t-subsets");
  const Orbits blocks = orbits_under(images, group.v, k);
  // Of the block orbits that meet the same target orbits, only the smallest is worth a choice.
  std::unordered_map<Met, Choice> by_meets;
  for (std::size_t b = 0; b < blocks.first.size(); ++b) {
    Met meets;
    for_each_subset(blocks.first[b], t, [&](Mask s) { meets.set(targets.of_rank[rank_of(s)]); });
    const Choice c{blocks.size[b], meets, blocks.first[b]};
    const auto [at, fresh] = by_meets.try_emplace(meets, c);
    if (!fresh && c.size < at->second.size) at->second = c;
  }
  std::vector<Choice> choices;
  for (const auto& [meets, c] : by_meets) choices.push_back(c);
  std::sort(choices.begin(), choices.end(),
            [](const Choice& a, const Choice& b) { return a.first < b.first; });
  Search search(choices, targets.size, static_cast<int>(choose(k, t)), budget);
  search.run();
  OrbitCoverFound found{{}, search.nodes(), search.complete()};
  for (const std::size_t c : search.best()) found.bases.push_back(choices[c].first);
  std::sort(found.bases.begin(), found.bases.end());
  return found;
}

OrbitAnnealed anneal_orbits(const PermutationGroup& group, const OrbitAnnealing& search) {
  const int v = group.v, k = search.k, t = search.t;
  const GroupImages images(group);
  const Orbits targets = orbits_under(images, v, t);
  AnnealDice dice(search.seed);
  const auto below = [&](std::uint64_t n) { return dice.below(n); };
  const auto unit = [&] { return dice.unit(); };
  const auto one_of = [&](Mask m) { return dice.one_of(m); };
  // Per target orbit, the t-subsets of base blocks in it; the open ones, and their t-subsets.
  std::vector<std::uint32_t> count(targets.first.size(), 0), where(count.size()), open;
  std::uint64_t open_weight = 0;
  for (std::uint32_t o = 0; o < count.size(); ++o)
    where[o] = o, open.push_back(o), open_weight += targets.size[o];
  const auto add = [&](Mask base) {
    for_each_subset(base, t, [&](Mask s) {
      const std::uint32_t o = targets.of_rank[rank_of(s)];
      if (count[o]++ > 0) return;
      const std::uint32_t at = where[o], last = open.back();
      open[at] = last, where[last] = at;
      open.pop_back();
      open_weight -= targets.size[o];
    });
  };
  const auto remove = [&](Mask base) {
    for_each_subset(base, t, [&](Mask s) {
      const std::uint32_t o = targets.of_rank[rank_of(s)];
      if (--count[o] > 0) return;
      where[o] = static_cast<std::uint32_t>(open.size());
      open.push_back(o);
      open_weight += targets.size[o];
    });
  };
  std::vector<Mask> bases;
  std::vector<std::vector<Mask>> orbit_of_base;
  for (int i = 0; i < search.bases; ++i) {
    Mask b = 0;
    while (size_of(b) < k) b |= bit(static_cast<int>(below(static_cast<std::uint64_t>(v))));
    bases.push_back(b);
    orbit_of_base.push_back(images.orbit(b));
    add(b);
  }
  // A rise of one target orbit is taken half the time at first, a twentieth at the end.
  const double orbit = static_cast<double>(choose(v, t)) / static_cast<double>(count.size());
  double temperature = 1.4 * orbit;
  const double cooling = std::pow(0.05 / 1.4, 1.0 / static_cast<double>(search.moves));
  for (std::uint64_t move = 0; move < search.moves && !open.empty();
       ++move, temperature *= cooling) {
    const std::uint32_t o = open[below(open.size())];
    const Mask target = targets.first[o];
    // An image of a base block that holds all of the target but one place, drawn evenly.
    std::size_t chosen = below(bases.size());
    Mask image = orbit_of_base[chosen][below(orbit_of_base[chosen].size())];
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < bases.size(); ++i)
      for (const Mask m : orbit_of_base[i])
        if (size_of(m & target) == t - 1 && below(++seen) == 0) chosen = i, image = m;
    const Mask next = (image & ~bit(one_of(image & ~target))) | bit(one_of(target & ~image));
    const std::uint64_t before = open_weight;
    remove(bases[chosen]);
    add(next);
    const double rise = static_cast<double>(open_weight) - static_cast<double>(before);
    if (rise <= 0 || unit() < std::exp(-rise / temperature)) {
      bases[chosen] = next;
      orbit_of_base[chosen] = images.orbit(next);
    } else {
      remove(next);
      add(bases[chosen]);
    }
  }
  if (!open.empty()) return {{}, open_weight};
  // Two bases may have come to the same orbit: one block of each orbit.
  std::set<Mask> held;
  OrbitAnnealed found;
  for (std::size_t i = 0; i < bases.size(); ++i)
    if (held.insert(*std::min_element(orbit_of_base[i].begin(), orbit_of_base[i].end())).second)
      found.bases.push_back(bases[i]);
  std::sort(found.bases.begin(), found.bases.end());
  return found;
}

}  // namespace nmx::wheel
