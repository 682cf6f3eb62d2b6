#pragma once
// Test support: a program run on a temporary data base with a scripted console, a fixed clock
// and a real generator.
#include "common/clock.h"
#include "common/console/scripted_console.h"
#include "common/context.h"
#include "common/data/empty_data_base.h"
#include "common/random.h"
#include "common/testing/temp_dir.h"

namespace nmx::testing {

struct Scenario {
  TempDir dir;
  ScriptedConsole console;
  FixedClock clock{36000.5f};
  Random random;
  Context context{console, clock, random, DataDir(dir.path())};

  // Starts from the files of a new, empty data base.
  Scenario() { write_empty_data_base(context.data); }
  Screen& screen() { return console.screen(); }
};

}  // namespace nmx::testing
