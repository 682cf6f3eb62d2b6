#include "common/data/empty_data_base.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/data/config_file.h"
#include "common/data/hand_off_files.h"
#include "common/testing/data_test_support.h"

namespace nmx {
namespace {

using Files = std::map<std::string, std::string>;

Files expected_empty_data_base() {
  const std::string zero_pair = crlf({" 0             0 "});
  Files files = {
      {"START.DAT", crlf({" 0 "}) + repeat(zero_pair, 9)},
      {"OLD.CFG", ""},
      {"NUMIRAX.CFG", crlf({"0"}) + repeat(kUnnamedSourceLine, 9) + repeat(kEmptySlotLine, 9)},
      {"RANDSET.DAT", zero_pair},
      {"NMX$DRAW.DAT", repeat(crlf({"None", " 0 "}), 9)},
      {"NMX$WON.DAT", repeat(crlf({"No Date", " 0  0  0  0  0  0  0 "}), 9)},
  };
  for (int g = 1; g <= kGames; ++g) {
    const std::string n = std::to_string(g);
    files["SELECT" + n + ".DAT"] = zero_pair;
    files["NMX$WIN" + n + ".DAT"] = "";
    files["N$DRAW" + n + ".DAT"] = "";
  }
  return files;
}

TEST(EmptyDataBaseTest, EveryFileByteForByteAndReplacesOldFiles) {
  TestDataDir t;
  t.put("SELECT3.DAT", " 1            2.5 \r\n 7 \r\n");
  t.put("NMX$WIN3.DAT", "12 DEC 87\r\n 4446  0 \r\n");
  write_empty_data_base(t.dir());
  EXPECT_EQ(t.snapshot(), expected_empty_data_base());

  // The programs' own readers take the new data base as it is.
  EXPECT_EQ(read_start_file(t.dir()), StartMarker{});
  const ConfigFile config = load_config_file(t.dir());
  EXPECT_EQ(config.seed, 0);
  EXPECT_EQ(config.games, (std::array<GameRecord, kGames>{}));
}

TEST(EmptyDataBaseTest, HoldsDataBaseWhenStartOrConfigurationFileIsThere) {
  const struct {
    const char* file;  // the one file in the directory; nullptr: none
    bool holds;
  } cases[] = {
      {nullptr, false}, {"SELECT1.DAT", false}, {"START.DAT", true}, {"NUMIRAX.CFG", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "empty directory");
    TestDataDir t;
    if (c.file) t.put(c.file, "");
    EXPECT_EQ(holds_data_base(t.dir()), c.holds);
  }
}

}  // namespace
}  // namespace nmx
