#pragma once
// Test support: a program run on a temporary data base with a scripted console and a fixed clock.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/clock.h"
#include "common/console/cp437.h"
#include "common/console/scripted_console.h"
#include "common/context.h"
#include "common/data/empty_data_base.h"
#include "common/testing/temp_dir.h"

namespace nmx::testing {

// A screen row written out from its layout: texts at their columns, blanks elsewhere.
inline std::string row_of(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string r(80, ' ');
  for (const auto& [col, text] : parts) r.replace(col - 1, text.size(), text);
  return r;
}

// n horizontal line characters, as frames and rules draw them.
inline std::string horizontal_line(int n) {
  return std::string(static_cast<std::size_t>(n), '\xC4');
}

// A screen row written in UTF-8 (box characters as they are seen), padded with blanks to 80
// columns.
inline std::string padded_utf8(const std::string& utf8) {
  std::string cp437 = utf8_to_cp437(utf8);
  cp437.resize(Screen::kCols, ' ');
  return cp437_to_utf8(cp437);
}

// The console's screen holds `want` at (row, col); a failure shows the whole screen.
inline ::testing::AssertionResult screen_shows(const ScriptedConsole& console, int row, int col,
                                               std::string_view want) {
  const std::string got = console.text(row, col, static_cast<int>(want.size()));
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << row << ", column " << col << " holds \"" << got << "\"\n"
         << console.dump();
}

struct Scenario {
  TempDir dir;
  ScriptedConsole console;
  FixedClock clock{36000.5f};
  Context context{console, clock, DataDir(dir.path())};

  // Starts from the files of a new, empty data base.
  Scenario() { write_empty_data_base(context.data); }
  // Starts from an empty directory: for a program that reads only the files a test puts there,
  // without the cost of flushing a whole data base to disk.
  struct NoFiles {};
  explicit Scenario(NoFiles) {}
  Screen& screen() { return console.screen(); }

  ::testing::AssertionResult shows(int row, int col, std::string_view want) const {
    return screen_shows(console, row, col, want);
  }
  // The whole row: `want` padded with blanks to 80 columns.
  ::testing::AssertionResult row_is(int row, std::string want) const {
    want.resize(Screen::kCols, ' ');
    return shows(row, 1, want);
  }
  // The terminal was brought up to date while the screen held `want` at (row, col): a notice of
  // work reached it before the work.
  ::testing::AssertionResult updated_showing(int row, int col, std::string_view want) const {
    for (const Screen& shown : console.updates())
      if (shown.text(row, col, col + static_cast<int>(want.size()) - 1) == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no update showed \"" << want << "\" at row " << row << ", column " << col << " ("
           << console.updates().size() << " updates)";
  }
  // Text and field colour of a cell.
  std::pair<int, int> colour(int row, int col) const {
    const Cell cell = console.cell(row, col);
    return {cell.fg, cell.bg};
  }
};

}  // namespace nmx::testing
