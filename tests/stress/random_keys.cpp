// Random keys for every program: runs that start at one program and follow its hand-overs, on a
// data base with a game of every kind, until the program has taken --keys-per-program keys. A
// crash, a hang, an exception or a data file that no longer reads is a fault; each fault prints
// the run's seed, its last screen and where its data base was kept.
//
//   numirax_random_keys [--keys-per-program=N] [--seed=S] [--run=R] [--faults-dir=DIR]
//
// --run=R replays run R alone (the seed and run of a fault report reproduce it key for key).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/module_table.h"
#include "common/data/analysis_file.h"
#include "common/data/hand_off_files.h"
#include "common/testing/temp_dir.h"
#include "install/install_program.h"
#include "tests/stress/key_storm.h"
#include "tests/stress/stress_data_base.h"

namespace nmx::stress {
namespace {

namespace fs = std::filesystem;

struct Options {
  long keys_per_program = 2000;
  std::uint64_t seed = 1;
  long only_run = -1;
  fs::path faults_dir = "stress-faults";
};
Options g_options;

constexpr const char* kInstall = "INSTALL";
// A run's share of keys: long enough to go deep into a program, short enough for many starts.
constexpr long kShortestRun = 200;
constexpr long kLongestRun = 20'000;
constexpr long kKeysAfterHandOver = 200;
constexpr int kFaultsBeforeGivingUp = 3;
// A program that asks for no key this long is stuck in a loop of its own.
constexpr auto kStuckAfter = std::chrono::seconds(120);

// The time of day moves on a second at each reading, so that a wait of a second ends at once
// (a program that waits for time to pass sleeps a little between readings).
class StressClock : public Clock {
 public:
  explicit StressClock(double start) : now_(start) {}
  float seconds_since_midnight() override {
    now_ = std::fmod(now_ + 1.01, 86400.0);
    return static_cast<float>(now_);
  }

 private:
  double now_;
};

// Ends the process with the last screen when the program in `storm` stops asking for keys.
class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void look_after(KeyStorm* storm) { storm_ = storm; }

 private:
  void watch() {
    std::uint64_t last = 0;
    auto since = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
      KeyStorm* storm = storm_;
      const std::uint64_t beats = storm ? storm->beats.load() : 0;
      const auto now = std::chrono::steady_clock::now();
      if (storm == nullptr || beats != last) {
        last = beats;
        since = now;
      } else if (now - since > kStuckAfter) {
        std::fprintf(stderr, "FAULT: hang: %s asked for no key in %lld s; its screen:\n%s",
                     storm->program().c_str(), static_cast<long long>(kStuckAfter.count()),
                     storm->dump().c_str());
        std::abort();
      }
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<KeyStorm*> storm_{nullptr};
  std::thread thread_;
};

// The data base every run starts from, written once.
const fs::path& template_data_base() {
  static testing::TempDir dir;
  static const bool written = (write_stress_data_base(DataDir(dir.path())), true);
  (void)written;
  return dir.path();
}

struct Figures {
  std::map<std::string, long> keys;  // keys taken, per program
  long runs = 0;
  long faults = 0;
};
Figures g_total;

std::uint64_t run_seed(const std::string& program, long run) {
  std::seed_seq seq{static_cast<std::uint64_t>(g_options.seed), std::hash<std::string>{}(program),
                    static_cast<std::uint64_t>(run)};
  std::uint64_t seed[1];
  seq.generate(reinterpret_cast<std::uint32_t*>(seed), reinterpret_cast<std::uint32_t*>(seed + 1));
  return seed[0];
}

// The system from `program` on, hand-over after hand-over, until the keys are used up or the run
// ends. Before the start the run picks its own way in: a new run or a return to the menu, and the
// game handed to the analysis.
void run_system_from(const std::string& program, KeyStorm& storm, std::mt19937_64& rng,
                     const DataDir& data) {
  StartMarker start = read_start_file(data);
  if (program == module::kMenu) start.return_flag = static_cast<std::int16_t>(rng() % 2);
  write_start_file(data, start);
  const GameRecords games = stress_games();
  int analysed = 0;
  while (!games[analysed].configured()) analysed = static_cast<int>(rng() % kGames);
  write_analysis_game(data, analysed + 1);

  StressClock clock(static_cast<double>(rng() % 86400));
  Context context{storm, clock, data};
  ModuleName next = program;
  while (next != module::kExit) {
    const ProgramEntry entry = find_program(next);
    if (entry == nullptr) throw std::logic_error("handed over to " + next + ", no program's name");
    storm.set_program(next);
    next = entry(context);
    // The chain goes on, for a while: the keys are meant for the program the run started in.
    if (storm.program() == program) storm.end_within(kKeysAfterHandOver);
  }
}

// INSTALL again and again, run from deep inside a scratch directory with its own distribution.
// No destination may begin with "/": INSTALL would write a data base wherever it points.
void run_install(KeyStorm& storm, const fs::path& scratch) {
  const fs::path distribution = scratch / "dist";
  const fs::path here = scratch / "a/b/c/d/e/f/g/h";
  fs::create_directories(distribution);
  fs::create_directories(here / "sub");
  DataDir(distribution).write("numirax", "#!/bin/sh\n");
  DataDir(distribution).write("start.sh", "#!/bin/sh\n");
  const fs::path before = fs::current_path();
  fs::current_path(here);
  storm.set_program(kInstall);
  storm.refuse = [&storm](Key k) {
    if (k != Key::character('/')) return false;
    const Screen& s = storm.screen();
    return s.col() == 1 || s.at(s.row(), s.col() - 1).ch == ' ';
  };
  try {
    for (;;) install::run(storm, distribution);
  } catch (...) {
    fs::current_path(before);
    throw;
  }
}

// What went wrong in the run, or an empty text.
std::string run_once(const std::string& program, long run, Figures& figures, Watchdog& watchdog) {
  const std::uint64_t seed = run_seed(program, run);
  std::mt19937_64 rng(seed);
  // The run's length depends on its seed alone, so that --run replays it.
  const long budget = std::uniform_int_distribution<long>(
      kShortestRun, std::clamp(g_options.keys_per_program, kShortestRun, kLongestRun))(rng);

  testing::TempDir dir;
  KeyStorm storm(seed, budget);
  watchdog.look_after(&storm);
  std::string fault;
  const fs::path data_path = program == kInstall ? dir.path() / "a/b/c/d/e/f/g/h" : dir.path();
  try {
    if (program == kInstall) {
      run_install(storm, dir.path());
    } else {
      fs::copy(template_data_base(), dir.path(), fs::copy_options::recursive);
      run_system_from(program, storm, rng, DataDir(dir.path()));
    }
  } catch (const RunOver&) {
  } catch (const Hang& e) {
    fault = std::string("hang: ") + e.what();
  } catch (const std::exception& e) {
    fault = storm.program() + " ended by: " + e.what();
  }
  watchdog.look_after(nullptr);
  for (const auto& [name, keys] : storm.keys_by_program()) figures.keys[name] += keys;
  ++figures.runs;

  if (fault.empty()) {
    // INSTALL's data bases are wherever it was told to put them: here or in sub/.
    std::vector<fs::path> data_bases = {data_path};
    if (program == kInstall) data_bases.push_back(data_path / "sub");
    for (const fs::path& db : data_bases) {
      if (program == kInstall && !fs::exists(db / kStartFile)) continue;
      if (const std::string unreadable = unreadable_files(DataDir(db)); !unreadable.empty())
        fault = "after the run a file does not read: " + unreadable;
    }
  }
  if (fault.empty()) return fault;

  const fs::path kept = g_options.faults_dir / (std::to_string(seed));
  std::error_code ec;
  fs::create_directories(kept, ec);
  fs::copy(data_path, kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  return fault + "\nrun " + std::to_string(run) + " of " + program +
         " (replay: --seed=" + std::to_string(g_options.seed) + " --run=" + std::to_string(run) +
         "), " + std::to_string(storm.keys_given()) + " keys; the data base is kept in " +
         kept.string() + "; the last screen:\n" + storm.dump();
}

struct ProgramCase {
  const char* test_name;
  std::string module;
};

void PrintTo(const ProgramCase& program, std::ostream* out) {
  *out << program.module;
}

class RandomKeys : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(RandomKeys, NoCrashNoHangAndEveryFileReadsAfterwards) {
  const std::string& program = GetParam().module;
  Watchdog watchdog;
  Figures figures;
  int faults = 0;
  for (long run = 0; figures.keys[program] < g_options.keys_per_program; ++run) {
    if (g_options.only_run >= 0 && run != g_options.only_run) continue;
    const std::string fault = run_once(program, run, figures, watchdog);
    if (!fault.empty()) {
      ADD_FAILURE() << "FAULT: " << fault;
      if (++faults == kFaultsBeforeGivingUp) break;
    }
    if (g_options.only_run >= 0) break;
  }
  std::printf("%s: %ld keys in %ld runs, %d faults\n", program.c_str(), figures.keys[program],
              figures.runs, faults);
  for (const auto& [name, keys] : figures.keys) g_total.keys[name] += keys;
  g_total.runs += figures.runs;
  g_total.faults += faults;
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, RandomKeys,
    ::testing::Values(ProgramCase{"Menu", module::kMenu}, ProgramCase{"Config", module::kConfig},
                      ProgramCase{"Select", module::kSelect},
                      ProgramCase{"Analyze", module::kAnalyze}, ProgramCase{"Bet", module::kBet},
                      ProgramCase{"Match", module::kMatch}, ProgramCase{"Status", module::kStatus},
                      ProgramCase{"SampleGames", module::kSampleGames},
                      ProgramCase{"Install", kInstall}),
    [](const auto& info) { return std::string(info.param.test_name); });

// The figures of the whole run: every program's keys, wherever the runs started.
class Summary : public ::testing::Environment {
 public:
  void TearDown() override {
    std::printf("random keys: %ld runs, %ld faults; keys taken per program:\n", g_total.runs,
                g_total.faults);
    for (const auto& [name, keys] : g_total.keys) std::printf("  %-9s %10ld\n", name.c_str(), keys);
  }
};

bool take_option(const char* arg, const char* name, std::string& value) {
  const std::size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

}  // namespace
}  // namespace nmx::stress

int main(int argc, char** argv) {
  using nmx::stress::g_options;
  // Every run writes a data base, each file flushed to disk: in memory that costs nothing.
  std::error_code ec;
  if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ec) &&
      ::access("/dev/shm", W_OK) == 0)
    ::setenv("TMPDIR", "/dev/shm", 1);
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    std::string value;
    if (nmx::stress::take_option(argv[i], "--keys-per-program", value)) {
      g_options.keys_per_program = std::stol(value);
    } else if (nmx::stress::take_option(argv[i], "--seed", value)) {
      g_options.seed = std::stoull(value);
    } else if (nmx::stress::take_option(argv[i], "--run", value)) {
      g_options.only_run = std::stol(value);
    } else if (nmx::stress::take_option(argv[i], "--faults-dir", value)) {
      g_options.faults_dir = value;
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }
  ::testing::AddGlobalTestEnvironment(new nmx::stress::Summary);
  return RUN_ALL_TESTS();
}
