#include "common/data/random_position_file.h"

#include <cmath>

#include "common/data_error.h"
#include "common/text/file_forms.h"
#include "common/text/number_form.h"

namespace nmx {

RandomPosition read_random_position(const DataDir& dir) {
  PrintReader in(dir.read(kRandomPositionFile), kRandomPositionFile);
  RandomPosition p;
  p.count = read_at("the position count", [&] { return in.number(); });
  p.seed = read_at("the seed", [&] { return in.number(); });
  if (p.count < 0 || p.count != std::floor(p.count))
    throw DataError(kRandomPositionFile, "the position count is " + decimal_text(p.count) +
                                             ", not a whole number of 0 or more");
  if (!in.at_end()) throw DataError(kRandomPositionFile, "holds more than the count and the seed");
  return p;
}

std::string random_position_text(const RandomPosition& position) {
  PrintWriter out;
  out.zoned(position.count);
  out.zoned(position.seed);
  out.end_line();
  return out.content();
}

void write_random_position(const DataDir& dir, const RandomPosition& position) {
  dir.write(kRandomPositionFile, random_position_text(position));
}

}  // namespace nmx
