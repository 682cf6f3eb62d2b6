// The short crash and fault run of the test suite: every scenario killed and failed (ENOSPC and EIO
// in turn) at up to 16 of its file operations spread from the first to the last, and a few kills at
// random instants. tests/crash/stress_main.cpp runs every operation and many more random kills.
#include "tests/crash/crash_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "common/testing/temp_dir.h"

namespace nmx::crash {
namespace {

::testing::AssertionResult no_faults(const Tally& t) {
  if (t.faults.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  for (const std::string& f : t.faults) failure << f << "\n";
  return failure;
}

class CrashRun : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CrashRun, EveryKillAndFailureLeavesAWholeDataBaseThatStarts) {
  const CrashScenario& scenario = crash_scenarios().at(GetParam());
  SCOPED_TRACE(scenario.name);
  const testing::TempDir work(testing::TempDir::kInMemory);
  PreparedScenario prepared(scenario, work.path());
  ASSERT_GT(prepared.operations(), 0);
  Tally tally;
  const int n = prepared.operations(), points = std::min(n, 16);
  for (int i = 0; i < points; ++i) {
    const int k = points == 1 ? 1 : 1 + i * (n - 1) / (points - 1);
    tally.add(prepared.kill_at_operation(k));
    tally.add(prepared.fail_at_operation(k, i % 2 == 0 ? ENOSPC : EIO));
  }
  std::mt19937 chance(20261220);
  for (int i = 0; i < 3; ++i) tally.add(prepared.kill_at_random(chance));
  EXPECT_TRUE(no_faults(tally));
  // A kill just before the first operation changes nothing; one after the last finishes.
  EXPECT_GT(tally.old_state, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CrashRun,
                         ::testing::Range<std::size_t>(0, crash_scenarios().size()));

}  // namespace
}  // namespace nmx::crash
