// What the crash-safe append of a drawing costs on a long history: the whole file is read, checked
// and written again under a temporary name, flushed and renamed. 32,750 drawings of 6 numbers, the
// most that the frequency method lets a history hold, are about 1 MB.
#include <benchmark/benchmark.h>

#include <string>

#include "common/data/data_dir.h"
#include "common/data/numbers_drawn_file.h"
#include "common/testing/temp_dir.h"

namespace {

nmx::GameRecord lotto() {
  nmx::GameRecord g;
  g.drawings = 6, g.lowest = 1, g.highest = 49, g.winning_numbers = 6;
  return g;
}

struct LongHistory {
  nmx::testing::TempDir temp;
  nmx::DataDir dir{temp.path()};
  LongHistory() {
    std::string history;
    for (int d = 0; d < 32750; ++d) history += " 3  11  19  27  35  43  7 \r\n";
    temp.write("NMX$WIN1.DAT", history);
  }
};

void BM_ReadLongHistory(benchmark::State& state) {
  LongHistory h;
  for (auto _ : state) benchmark::DoNotOptimize(nmx::read_numbers_drawn(h.dir, 1, lotto()));
}
BENCHMARK(BM_ReadLongHistory)->Unit(benchmark::kMillisecond);

void BM_AppendToLongHistory(benchmark::State& state) {
  LongHistory h;
  for (auto _ : state) nmx::append_numbers_drawn(h.dir, 1, lotto(), {{5, 12, 19, 23, 41, 49}, 7});
}
BENCHMARK(BM_AppendToLongHistory)->Unit(benchmark::kMillisecond);

}  // namespace
