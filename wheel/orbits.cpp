#include "wheel/orbits.h"

#include <charconv>
#include <numeric>
#include <set>

namespace nmx::wheel {

std::vector<int> permutation_of_cycles(std::string_view cycles, int v) {
  std::vector<int> p(static_cast<std::size_t>(v));
  std::iota(p.begin(), p.end(), 0);
  std::vector<bool> named(static_cast<std::size_t>(v), false);
  const char* at = cycles.data();
  const char* const end = at + cycles.size();
  while (at < end) {
    if (*at++ != '(') return {};
    std::vector<int> cycle;
    for (;;) {
      int place = 0;
      const auto [after, error] = std::from_chars(at, end, place);
      if (error != std::errc{} || place < 1 || place > v || named[place - 1]) return {};
      named[place - 1] = true;
      cycle.push_back(place - 1);
      at = after;
      if (at < end && *at == ',') {
        ++at;
        continue;
      }
      if (at < end && *at == ')') break;
      return {};
    }
    ++at;
    for (std::size_t i = 0; i < cycle.size(); ++i)
      p[static_cast<std::size_t>(cycle[i])] = cycle[(i + 1) % cycle.size()];
  }
  return p;
}

GroupImages::GroupImages(const PermutationGroup& group) : chunks_((group.v + 7) / 8) {
  for (const std::vector<int>& p : group.generators) {
    std::vector<Mask> table(static_cast<std::size_t>(chunks_) * 256, 0);
    for (int c = 0; c < chunks_; ++c)
      for (int byte = 0; byte < 256; ++byte)
        for (int b = 0; b < 8 && 8 * c + b < group.v; ++b)
          if (byte >> b & 1) table[static_cast<std::size_t>(c) * 256 + byte] |= bit(p[8 * c + b]);
    tables_.push_back(std::move(table));
  }
}

Mask GroupImages::image(std::size_t generator, Mask m) const {
  const std::vector<Mask>& table = tables_[generator];
  Mask to = 0;
  for (int c = 0; c < chunks_; ++c)
    to |= table[static_cast<std::size_t>(c) * 256 + (m >> (8 * c) & 255)];
  return to;
}

std::vector<Mask> GroupImages::orbit(Mask m) const {
  std::set<Mask> all{m};
  std::vector<Mask> reached{m};
  for (std::size_t at = 0; at < reached.size(); ++at)
    for (std::size_t g = 0; g < tables_.size(); ++g)
      if (const Mask to = image(g, reached[at]); all.insert(to).second) reached.push_back(to);
  return reached;
}

std::vector<Mask> orbits_of(const PermutationGroup& group, const std::vector<Mask>& bases) {
  const GroupImages images(group);
  std::set<Mask> design;
  for (const Mask b : bases)
    for (const Mask m : images.orbit(b)) design.insert(m);
  return {design.begin(), design.end()};
}

}  // namespace nmx::wheel
