// The short run of damaged data files: generated damage of every file a program reads.
// numirax_reader_fuzz (libFuzzer, `make stress`) runs the long one.
#include "tests/fuzz/damaged_files.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/testing/temp_dir.h"

namespace nmx::fuzz {
namespace {

TEST(DamagedFiles, EveryReaderTakesOrRefusesInOneLineNamingTheFileAndChangesNothing) {
  const testing::TempDir dir(testing::TempDir::kInMemory);
  DamagedFiles files(dir.path());
  long inputs = 0;
  for (std::size_t f = 0; f < files.names().size(); ++f) {
    SCOPED_TRACE(files.names()[f]);
    EXPECT_EQ(files.check(f, files.valid(f)), "");
    int faults = 0;
    for (const std::string& form : damaged_forms(files.valid(f))) {
      ++inputs;
      const std::string fault = files.check(f, form);
      if (!fault.empty() && ++faults <= 3) ADD_FAILURE() << fault << "\nfor:\n" << form;
    }
  }
  std::printf("damaged files: %ld inputs\n", inputs);
}

}  // namespace
}  // namespace nmx::fuzz
