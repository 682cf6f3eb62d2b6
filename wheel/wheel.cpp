#include "wheel/wheel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

#include "common/program_fault.h"
#include "wheel/guarantee_check.h"
#include "wheel/known_designs.h"
#include "wheel/shipped_designs.h"

namespace nmx::wheel {

namespace {

std::string num(std::uint64_t n) {
  return std::to_string(n);
}

std::vector<int> sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The first number given twice, if any.
std::optional<int> repeat_in(const std::vector<int>& numbers) {
  std::set<int> seen;
  for (const int n : numbers)
    if (!seen.insert(n).second) return n;
  return std::nullopt;
}

// The targets a direct search tabulates at most; larger pools are split into parts.
constexpr std::uint64_t kDirectTargets = 600'000;
// Targets few enough to search even when a construction already gave a design.
constexpr std::uint64_t kQuickTargets = 200'000;
// Bets too many for that search to make fewer in its time.
constexpr std::size_t kQuickBets = 5'000;

bool direct(const DesignShape& s) {
  return std::max(choose(s.v, s.m), choose(s.v, s.t)) <= kDirectTargets;
}

// The search of design_of() finishes in time: the shape is searched directly, or it is split
// into parts that can be.
bool buildable(const DesignShape& s) {
  if (s.k == s.v || s.t == s.k || direct(s)) return true;
  for (int p = 2;; ++p) {
    const int m = (s.m + p - 1) / p;
    if (m < s.t || s.v / p < s.k) return false;
    if (buildable({s.v / p, s.k, m, s.t}) && buildable({s.v / p + 1, s.k, m, s.t})) return true;
  }
}

// The places of the pool (increasing) that the keys take.
Mask key_mask(const std::vector<int>& pool, const std::vector<int>& keys) {
  Mask m = 0;
  for (const int k : keys)
    m |= bit(static_cast<int>(std::lower_bound(pool.begin(), pool.end(), k) - pool.begin()));
  return m;
}

// The bets of a design on the places outside the keys, with the keys added.
std::vector<Mask> with_keys(const std::vector<Mask>& inner, int v, Mask keys) {
  std::vector<int> free;
  for (int p = 0; p < v; ++p)
    if (!(keys & bit(p))) free.push_back(p);
  std::vector<Mask> out;
  for (const Mask b : inner) {
    Mask bet = keys;
    for (const int p : places_of(b)) bet |= bit(free[p]);
    out.push_back(bet);
  }
  return out;
}

}  // namespace

InnerShape inner_shape(const WheelRequest& r) {
  const int keys = static_cast<int>(r.keys.size());
  const int v = static_cast<int>(r.pool.size()) - keys;
  const int k = r.pick - keys;
  if (r.full) return {{v, k, k, k}, k == 0};
  return {{v, k, r.guarantee.m - keys, r.guarantee.t - keys}, r.guarantee.t <= keys};
}

std::string refusal(const WheelRequest& r) {
  const int v = static_cast<int>(r.pool.size());
  const int k = r.pick;
  if (v == 0) return "the pool holds no number";
  if (const auto twice = repeat_in(r.pool)) return num(*twice) + " is in the pool twice";
  if (v > kMaxPool) return "a pool holds at most " + num(kMaxPool) + " numbers, not " + num(v);
  if (k < 1) return "a bet holds at least 1 number";
  if (v < k) return "the pool has " + num(v) + " numbers, fewer than the " + num(k) + " of one bet";
  if (const auto twice = repeat_in(r.keys)) return "key " + num(*twice) + " is given twice";
  for (const int key : r.keys)
    if (std::find(r.pool.begin(), r.pool.end(), key) == r.pool.end())
      return "key " + num(key) + " is not in the pool";
  const int keys = static_cast<int>(r.keys.size());
  if (keys >= k)
    return "a bet of " + num(k) + " numbers takes at most " + num(k - 1) + " key numbers";
  if (!r.full) {
    const Guarantee g = r.guarantee;
    const std::string name = "\"" + num(g.t) + " if " + num(g.m) + "\"";
    if (g.t < 1) return name + " promises nothing: a match needs at least 1 number";
    if (g.t > g.m) return name + ": no bet can match more numbers than are drawn in the pool";
    if (g.m > k) return name + ": a bet of " + num(k) + " numbers can not meet " + num(g.m);
    if (keys > g.m)
      return name + " with " + num(keys) + " keys: the keys alone are more than " + num(g.m);
  }
  const InnerShape inner = inner_shape(r);
  if (inner.trivial) return "";
  const DesignShape& s = inner.shape;
  if (r.full) {
    const std::uint64_t bets = choose(s.v, s.k);
    if (bets > kMaxBets)
      return "a full wheel of these numbers has " + num(bets) + " bets, more than " + num(kMaxBets);
    return "";
  }
  if (!buildable(s))
    return "a wheel of " + num(v) + " numbers with this guarantee is too large to build in time";
  if (lower_bound(s) > kMaxBets) return "such a wheel needs more than " + num(kMaxBets) + " bets";
  return "";
}

namespace {

// One match needs v - m + 1 numbers in the bets: no fewer bets can hold them.
std::vector<Mask> one_match(const DesignShape& s) {
  std::vector<Mask> blocks;
  const int needed = s.v - s.m + 1;
  for (int from = 0; from < needed; from += s.k) {
    Mask b = 0;
    for (int p = from; p < std::min(from + s.k, needed); ++p) b |= bit(p);
    for (int p = 0; size_of(b) < s.k; ++p) b |= bit(p);
    blocks.push_back(b);
  }
  return blocks;
}

// A design at hand: quick to get, without a search.
struct AtHand {
  std::vector<Mask> blocks;  // none when there is none
  bool for_fewer = false;    // it is one for fewer numbers drawn (a smaller m)
  bool as_is = false;        // a known or shipped design of this very shape
};

struct Memo {
  std::map<std::array<int, 4>, std::vector<Mask>> designs;
  std::map<std::array<int, 4>, AtHand> at_hand;
};

std::vector<Mask> design_of(const DesignShape& s, Memo& memo, bool part = false);

// The smallest design at hand: a known or shipped one of this shape, or one for more numbers cut
// down (a design for "t if m" serves every larger m: the numbers drawn hold m of them), or the
// bets through one number of a shipped design of bets one number longer that holds every t + 1
// numbers drawn, without that number. That is how the Steiner systems for 23 numbers "4 if 4" and
// 26 numbers "3 if 3" come from those for 24 and 27 numbers.
const AtHand& at_hand(const DesignShape& s, Memo& memo) {
  const std::array<int, 4> key{s.v, s.k, s.m, s.t};
  if (const auto at = memo.at_hand.find(key); at != memo.at_hand.end()) return at->second;
  AtHand& best = memo.at_hand[key];
  const auto offer = [&](std::vector<Mask> d, bool for_fewer, bool as_is = false) {
    if (!best.blocks.empty() && d.size() >= best.blocks.size()) return;
    best = {std::move(d), for_fewer, as_is};
  };
  // A known design holds every t-subset once: none has fewer blocks for "t if t".
  for (const KnownDesign& d : known_designs())
    if (d.t == s.t && d.k == s.k && d.v >= s.v) {
      if (d.v == s.v && s.m == s.t) return best = {d.blocks, false, true};
      offer(restrict_design(d.blocks, s.k, s.v), s.m > s.t);
    }
  // A shipped design is searched for, as the smallest of all; but one shipped later for more
  // numbers may be smaller still when cut down.
  for (const ShippedDesign& d : shipped_designs())
    if (d.shape == s) offer(d.blocks, false, true);
  for (const ShippedDesign& d : shipped_designs()) {
    if (d.shape == s) continue;
    if (d.shape.t == s.t && d.shape.k == s.k && d.shape.m <= s.m && d.shape.v >= s.v)
      offer(restrict_design(d.blocks, s.k, s.v), d.shape.m < s.m);
    if (d.shape.t == s.t + 1 && d.shape.k == s.k + 1 && d.shape.m == d.shape.t && d.shape.v > s.v)
      offer(derived_design(restrict_design(d.blocks, d.shape.k, s.v + 1), s.v + 1), s.m > s.t);
  }
  return best;
}

// Numbers a design built by grown() may have more than the design at hand it starts from.
constexpr int kGrowth = 8;
// Targets of a part so few that its search takes a moment.
constexpr std::uint64_t kSmallTargets = 500;

// A design grown from one at hand, or none: a known or shipped design of this shape itself, else
// one number more than a grown design, up to `steps` times, or the one at hand if that is smaller.
// The m-subsets without the new number are met by the design on the others; those with it by bets
// that hold it and whose other k - 1 numbers meet the rest of the subset in t - 1: for the last
// number and when they are few, built by design_of(), else grown too. Searches deeper in would
// take too long. `on_fewer` tells whether the design is, or was grown from, one for fewer numbers
// drawn.
std::vector<Mask> grown(const DesignShape& s, int steps, Memo& memo, bool* on_fewer = nullptr) {
  if (on_fewer) *on_fewer = false;
  if (s.t == 1) return one_match(s);
  const AtHand& ready = at_hand(s, memo);
  if (on_fewer) *on_fewer = ready.for_fewer;
  if (ready.as_is || steps == 0 || s.v - 1 < s.k) return ready.blocks;
  bool fewer_without = false, fewer_with = false;
  std::vector<Mask> without = grown({s.v - 1, s.k, s.m, s.t}, steps - 1, memo, &fewer_without);
  if (without.empty()) return ready.blocks;
  const DesignShape rest{s.v - 1, s.k - 1, s.m - 1, s.t - 1};
  std::vector<Mask> with = steps == kGrowth && choose(rest.v, rest.m) <= kSmallTargets
                               ? design_of(rest, memo, true)
                               : grown(rest, steps - 1, memo, &fewer_with);
  if (with.empty()) return ready.blocks;
  for (const Mask b : with) without.push_back(b | bit(s.v - 1));
  if (!ready.blocks.empty() && ready.blocks.size() <= without.size()) return ready.blocks;
  if (on_fewer) *on_fewer = fewer_without || fewer_with;
  return without;
}

// Targets of the bets holding the new numbers few enough to search them beside the rest.
constexpr std::uint64_t kFewTargets = 3000;

// A design grown by j numbers at once (2 <= j <= k - t + 1): bets that hold all j new numbers
// and whose other k - j numbers meet every min(m - 1, k - j) of the others in t - 1 meet each
// m-subset with i >= 1 new numbers in t, since its old part meets them in t - i at least.
std::vector<Mask> grown_by(const DesignShape& s, int j, Memo& memo) {
  const DesignShape rest{s.v - j, s.k - j, std::min(s.m - 1, s.k - j), s.t - 1};
  // Only bets for pairs or single numbers: those for triples take long and gained nothing.
  if (rest.v < s.k || rest.t < 1 || rest.t > 2 || rest.k < rest.m ||
      choose(rest.v, rest.m) > kFewTargets)
    return {};
  std::vector<Mask> without = grown({s.v - j, s.k, s.m, s.t}, kGrowth - j, memo);
  if (without.empty()) return {};
  const Mask added = (bit(s.v) - 1) & ~(bit(rest.v) - 1);
  for (const Mask b : design_of(rest, memo, true)) without.push_back(b | added);
  return without;
}

std::vector<Mask> design_of(const DesignShape& s, Memo& memo, bool part) {
  const std::array<int, 4> key{s.v, s.k, s.m, s.t};
  if (const auto at = memo.designs.find(key); at != memo.designs.end()) return at->second;
  std::vector<Mask> best;
  // Whether every design offered is a shipped one for fewer numbers drawn, or grown from one:
  // those may be far from the best for these, so they do not stand in the way of the direct
  // search.
  bool fewer_only = true;
  const auto offer = [&](std::vector<Mask> d, bool for_fewer = false) {
    fewer_only = fewer_only && for_fewer;
    if (best.empty() || d.size() < best.size()) best = std::move(d);
  };
  if (s.k == s.v) {
    offer({bit(s.v) - 1});
  } else if (s.t == 1) {
    offer(one_match(s));
  } else if (s.t == s.k) {
    std::vector<Mask> all;
    for_each_subset(bit(s.v) - 1, s.k, [&](Mask b) { all.push_back(b); });
    offer(std::move(all));
  } else if (const AtHand& ready = at_hand(s, memo); ready.as_is) {
    // A Steiner system, or a design that came from a search far longer than a player waits and
    // is shipped because nothing built here is as small.
    offer(ready.blocks);
  } else {
    if (!ready.blocks.empty()) offer(ready.blocks, ready.for_fewer);
    bool on_fewer = false;
    if (std::vector<Mask> more = grown(s, kGrowth, memo, &on_fewer); !more.empty())
      offer(std::move(more), on_fewer);
    if (!part)
      for (int j = 2; j <= s.k - s.t + 1; ++j)
        if (std::vector<Mask> more = grown_by(s, j, memo); !more.empty()) offer(std::move(more));
    const std::uint64_t floor = lower_bound(s);
    // Split the pool into p parts: when m numbers are drawn in the pool, one part holds
    // ceil(m / p) of them, so designs of the parts for "t if ceil(m / p)" do.
    for (int p = 2; best.empty() || best.size() > floor; ++p) {
      const int m = (s.m + p - 1) / p;
      if (m < s.t || s.v / p < s.k) break;
      std::vector<Mask> joined;
      for (int part = 0, from = 0; part < p; ++part) {
        const int size = s.v / p + (part < s.v % p ? 1 : 0);
        for (const Mask b : design_of({size, s.k, m, s.t}, memo, true)) joined.push_back(b << from);
        from += size;
      }
      offer(std::move(joined));
    }
    // Two parts of n1 and v - n1 numbers with thresholds p1 + p2 = m + 1: one of them holds
    // its threshold of the numbers drawn. Split where a known design fits, or in proportion.
    for (int p1 = s.t; p1 <= s.m + 1 - s.t && (best.empty() || best.size() > floor); ++p1) {
      const int p2 = s.m + 1 - p1;
      if (p1 == p2 || p1 > p2) continue;  // the equal split is the one above
      std::vector<int> sizes = {s.v * p1 / (s.m + 1), (s.v * p1 + s.m) / (s.m + 1)};
      for (const KnownDesign& d : known_designs())
        if (d.t == s.t && d.k == s.k) sizes.push_back(d.v);
      // In a small pool, the parts are quick to build: a few more splits near the proportion.
      if (choose(s.v, s.m) <= kQuickTargets)
        for (const int by : {-2, -1, 2, 3}) sizes.push_back(sizes[0] + by);
      for (const int n1 : sizes) {
        const int n2 = s.v - n1;
        if (n1 < s.k || n2 < s.k || n1 < p1 || n2 < p2) continue;
        const DesignShape first{n1, s.k, p1, s.t}, second{n2, s.k, p2, s.t};
        if (!buildable(first) || !buildable(second)) continue;
        std::vector<Mask> joined = design_of(first, memo, true);
        for (const Mask b : design_of(second, memo, true)) joined.push_back(b << n1);
        offer(std::move(joined));
      }
    }
    // A direct search of many targets takes long: only when nothing was built for these numbers
    // drawn.
    if ((best.empty() || fewer_only ||
         (best.size() > floor && best.size() <= kQuickBets && choose(s.v, s.m) <= kQuickTargets)) &&
        direct(s))
      // The parts of a split share the time of one search.
      offer(search_design(s, part ? kSearchBudget / 3 : kSearchBudget));
  }
  // The cover by sums (known_designs.h) is smaller than any other for many places, shipped ones
  // too.
  if (s.t >= 2 && s.t == s.k - 1 && s.m == s.t && s.v > s.k) offer(sum_cover(s.v, s.k));
  memo.designs[key] = best;
  return best;
}

}  // namespace

std::vector<Mask> best_design(const DesignShape& s) {
  Memo memo;
  return design_of(s, memo);
}

Wheel build_wheel(const WheelRequest& r) {
  const std::vector<int> pool = sorted(r.pool);
  const int v = static_cast<int>(pool.size());
  const Mask keys = key_mask(pool, r.keys);
  const InnerShape inner = inner_shape(r);
  std::vector<Mask> inner_bets;
  if (inner.trivial)
    inner_bets = {bit(inner.shape.k) - 1};
  else if (r.full)
    for_each_subset(bit(inner.shape.v) - 1, inner.shape.k,
                    [&](Mask b) { inner_bets.push_back(b); });
  else
    inner_bets = best_design(inner.shape);
  Wheel wheel;
  for (const Mask bet : with_keys(inner_bets, v, keys)) {
    Bet numbers;
    for (const int p : places_of(bet)) numbers.push_back(pool[p]);
    wheel.bets.push_back(std::move(numbers));
  }
  std::sort(wheel.bets.begin(), wheel.bets.end());
  if (!proves(r, wheel)) throw ProgramFault("a wheel failed the proof of its guarantee");
  return wheel;
}

bool proves(const WheelRequest& r, const Wheel& wheel) {
  const std::vector<int> pool = sorted(r.pool);
  const int v = static_cast<int>(pool.size());
  const Mask keys = key_mask(pool, r.keys);
  std::vector<Mask> bets;
  for (const Bet& bet : wheel.bets) {
    Mask m = 0;
    for (const int n : bet) {
      const auto at = std::lower_bound(pool.begin(), pool.end(), n);
      if (at == pool.end() || *at != n) return false;
      m |= bit(static_cast<int>(at - pool.begin()));
    }
    if (size_of(m) != r.pick || static_cast<int>(bet.size()) != r.pick) return false;
    if ((m & keys) != keys) return false;
    bets.push_back(m);
  }
  if (bets.empty()) return false;
  if (r.full) {
    std::sort(bets.begin(), bets.end());
    if (std::unique(bets.begin(), bets.end()) != bets.end()) return false;
    const std::uint64_t all = choose(v - size_of(keys), r.pick - size_of(keys));
    return bets.size() == all && meets_guarantee(v, bets, r.pick, r.pick, keys);
  }
  const Guarantee g = r.guarantee;
  // With the keys drawn, t or fewer matches are already in every bet.
  if (g.t <= size_of(keys)) return true;
  return meets_guarantee(v, bets, g.t, g.m, keys);
}

std::string guarantee_words(const WheelRequest& r) {
  const std::string pool = num(r.pool.size());
  const std::string keys = r.keys.empty() ? ","
                           : r.keys.size() == 1
                               ? ", your key number among them,"
                               : ", your " + num(r.keys.size()) + " key numbers among them,";
  if (r.full)
    return "If " + num(r.pick) + " of the numbers drawn are among your " + pool + " numbers" +
           keys + " one bet matches all " + num(r.pick) + ".";
  return "If " + num(r.guarantee.m) + " of the numbers drawn are among your " + pool + " numbers" +
         keys + " at least one bet matches " + num(r.guarantee.t) + " or more.";
}

std::optional<std::vector<int>> parse_number_list(std::string_view text, std::string& why) {
  std::vector<int> out;
  const auto number = [](std::string_view s, int& n) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() && n >= 0 && n <= 999;
  };
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    const std::size_t dash = item.find('-');
    int a = 0, b = 0;
    const bool ok = dash == std::string_view::npos
                        ? number(item, a) && (b = a, true)
                        : number(item.substr(0, dash), a) && number(item.substr(dash + 1), b);
    if (!ok || a > b) {
      why = "\"" + std::string(item) + "\" is not a number from 0 to 999 nor a range such as 1-12";
      return std::nullopt;
    }
    for (int n = a; n <= b; ++n) out.push_back(n);
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

std::optional<Guarantee> parse_guarantee(std::string_view text) {
  std::string compact;
  for (const char ch : text)
    if (ch != ' ') compact += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::size_t at = compact.find("if");
  if (at == std::string::npos || at == 0 || at + 2 >= compact.size()) return std::nullopt;
  Guarantee g;
  const std::string_view s(compact);
  const auto whole = [](std::string_view part, int& n) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    return ec == std::errc() && end == part.data() + part.size();
  };
  if (!whole(s.substr(0, at), g.t) || !whole(s.substr(at + 2), g.m)) return std::nullopt;
  return g;
}

}  // namespace nmx::wheel
