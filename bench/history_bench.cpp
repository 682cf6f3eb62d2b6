// Importing a published history: 32,750 drawings of a 6-number game from CSV into a copy of the
// distribution data base, against writing the same four files' bytes (the floor the disk sets).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/data/data_dir.h"
#include "common/data/file_set.h"
#include "common/testing/temp_dir.h"
#include "history/drawing_history.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDrawings = 32750;

std::string history_csv() {
  std::string csv = "date,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 0; d < kDrawings; ++d) {
    const int first = 1 + d % 50;
    csv += "2000-01-01";
    for (int k = 0; k < 6; ++k) csv += "," + std::to_string(first + k);
    csv += ",60\n";
  }
  return csv;
}

// A fresh copy of the distribution data base, found from the source tree the bench runs in.
void fresh_data_base(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(NUMIRAX_SOURCE_DIR "/dist", dir, fs::copy_options::recursive);
}

void BM_ImportHistory(benchmark::State& state) {
  const std::string csv = history_csv();
  nmx::testing::TempDir dir;
  for (auto _ : state) {
    state.PauseTiming();
    fresh_data_base(dir.path());
    state.ResumeTiming();
    const auto result = nmx::history::import_drawings(nmx::DataDir(dir.path()), 7, csv);
    if (result.imported != kDrawings) state.SkipWithError("the import refused drawings");
  }
  state.SetItemsProcessed(state.iterations() * kDrawings);
}
BENCHMARK(BM_ImportHistory)->Unit(benchmark::kMillisecond);

// The baseline: the four files the import writes, written together with their final bytes.
void BM_WriteTheSameFiles(benchmark::State& state) {
  nmx::testing::TempDir dir;
  fresh_data_base(dir.path());
  const nmx::DataDir data(dir.path());
  nmx::history::import_drawings(data, 7, history_csv());
  nmx::FileContents files;
  for (const char* name : {"NMX$WIN7.DAT", "N$DRAW7.DAT", "NMX$DRAW.DAT", "NMX$WON.DAT"})
    files.emplace_back(name, data.read(name));
  for (auto _ : state) nmx::write_file_set(data, files);
  state.SetItemsProcessed(state.iterations() * kDrawings);
}
BENCHMARK(BM_WriteTheSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace
