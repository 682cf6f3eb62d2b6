#pragma once
// Designs known from combinatorics, built from their algebra: Steiner systems S(t, k, v), in
// which every t-subset of the v places lies in exactly one block, so that no design covering the
// t-subsets with k-blocks is smaller.
#include <vector>

#include "wheel/subsets.h"

namespace nmx::wheel {

struct KnownDesign {
  const char* name;  // "S(3,6,22)"
  int t, k, v;
  std::vector<Mask> blocks;
};

// S(5,8,24) (the octads of the binary Golay code) and its derived S(4,7,23) and S(3,6,22);
// S(5,6,12) (the ternary Golay code) and S(4,5,11); S(3,6,26) and S(3,5,17) (the inversive planes
// of orders 5 and 4); the projective planes S(2,5,21), S(2,6,31) and S(2,4,13) and the affine
// planes S(2,5,25) and S(2,4,16).
const std::vector<KnownDesign>& known_designs();

// A covering of the (k - 1)-subsets of v places by k-subsets: those whose places (counted from 0)
// sum to 0 modulo v, about one in v of all, hold each (k - 1)-subset S but those that hold the
// place -sum(S) themselves; these, about k - 1 in v, are covered greedily, each block chosen to
// hold the most of them still open. Its size is about C(v, k) / v plus a third of those left.
std::vector<Mask> sum_cover(int v, int k);

// A design on fewer places: the places from v on leave every block, which is filled up again with
// the lowest places it lacks; repeated blocks are dropped. Every m-subset of the remaining places
// meets the blocks at least as much as before.
std::vector<Mask> restrict_design(const std::vector<Mask>& blocks, int k, int v);

// The derived design: the blocks through the place of the v that lies in the fewest, without that
// place, the places after it one lower. Where the blocks hold every t-subset, these hold every
// (t - 1)-subset S of the others, since the block that holds S and the place is among them.
std::vector<Mask> derived_design(const std::vector<Mask>& blocks, int v);

}  // namespace nmx::wheel
