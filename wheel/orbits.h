#pragma once
// Permutation groups of a pool's places, given by generators, and the orbits of subsets under
// them: a design that a group keeps is the union of the orbits of a few base blocks.
#include <string_view>
#include <vector>

#include "wheel/subsets.h"

namespace nmx::wheel {

// A permutation group of places 0..v-1, by generators: each maps place p to generator[p].
struct PermutationGroup {
  int v = 0;
  std::vector<std::vector<int>> generators;
};

// A permutation of places 0..v-1 from cycles of places counted from 1, "(1,2,3)(4,5)"; places
// not named stay. Empty when the text is not such cycles or names a place twice.
std::vector<int> permutation_of_cycles(std::string_view cycles, int v);

// The images of subsets under a group's generators, read a byte of places at a time.
class GroupImages {
 public:
  explicit GroupImages(const PermutationGroup& group);
  // Every image of m under the group, m first.
  std::vector<Mask> orbit(Mask m) const;

 private:
  Mask image(std::size_t generator, Mask m) const;
  int chunks_;
  std::vector<std::vector<Mask>> tables_;
};

// The union of the orbits of the base blocks, increasing.
std::vector<Mask> orbits_of(const PermutationGroup& group, const std::vector<Mask>& bases);

}  // namespace nmx::wheel
