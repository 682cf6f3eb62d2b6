#pragma once
// Designs found by the project's own search (wheel/generator), too slow to find while a player
// waits, shipped as data. Every one is proved by the exhaustive check before a wheel offers it.
#include <span>
#include <string_view>
#include <vector>

#include "wheel/design_search.h"

namespace nmx::wheel {

struct ShippedDesign {
  const char* name;   // "L(27,6,4,3)"
  DesignShape shape;  // every m-subset of the v places meets a block in t or more
  // Every block; in the data of a design with a group, a block of each orbit under it.
  std::vector<Mask> blocks;
  const char* generator;  // the command that finds it again
  // The cycles of the generators of a group that maps the design onto itself, "(1,2,3)(4,5)".
  std::vector<std::string_view> group = {};
};

// Every design with all of its blocks.
const std::vector<ShippedDesign>& shipped_designs();

}  // namespace nmx::wheel
