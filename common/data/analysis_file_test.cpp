#include "common/data/analysis_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/data_error.h"
#include "common/testing/data_test_support.h"

namespace nmx {
namespace {

TEST(AnalysisFileTest, OneGameNumberInPlainForm) {
  TestDataDir t;
  write_analysis_game(t.dir(), 3);
  EXPECT_EQ(t.snapshot(), (std::map<std::string, std::string>{{"ANALYZ.TMP", " 3 \r\n"}}));
  EXPECT_EQ(read_analysis_game(t.dir()), 3);
  for (const char* bytes : {" 0 \r\n", " 10 \r\n", " 3  4 \r\n", ""}) {
    SCOPED_TRACE(bytes);
    t.put("ANALYZ.TMP", bytes);
    EXPECT_EQ(error_of([&] { read_analysis_game(t.dir()); }).file_name(), "ANALYZ.TMP");
  }
}

}  // namespace
}  // namespace nmx
