#include "common/data/random_position_file.h"

#include <gtest/gtest.h>

#include "common/data_error.h"
#include "common/testing/data_test_support.h"

namespace nmx {
namespace {

TEST(RandomPositionFileTest, ZonedLineReadBackAndDamage) {
  TestDataDir t;
  write_random_position(t.dir(), {1234, 36000.5});
  EXPECT_EQ(t.bytes("RANDSET.DAT"), crlf({" 1234 " + std::string(8, ' ') + " 36000.5 "}));
  EXPECT_EQ(read_random_position(t.dir()), (RandomPosition{1234, 36000.5}));
  EXPECT_EQ(empty_random_position_text(), crlf({" 0             0 "}));

  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {" 0 ", "RANDSET.DAT: the seed: ends too early, expected a number"},
      {" -6  1 ", "RANDSET.DAT: the position count is -6, not a whole number of 0 or more"},
      {" 2.5  1 ", "RANDSET.DAT: the position count is 2.5, not a whole number of 0 or more"},
      {" 6  1  7 ", "RANDSET.DAT: holds more than the count and the seed"},
  };
  for (const auto& c : cases) {
    t.put("RANDSET.DAT", c.bytes);
    EXPECT_STREQ(error_of([&] { read_random_position(t.dir()); }).what(), c.message);
  }
}

}  // namespace
}  // namespace nmx
