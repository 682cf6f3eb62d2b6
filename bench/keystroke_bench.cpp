// A keystroke on a full screen, on a pseudo-terminal: what the terminal is sent per cell that the
// key changed, and the work of the update, against a repaint of every cell. Three keys as the
// programs answer them: a character echoed at the cursor, the highlight moved to the next group of
// a list, and the next page of a list of numbers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/console/terminal_console.h"
#include "common/testing/pty.h"
#include "common/text/number_form.h"

namespace {

using nmx::Screen;

// Every cell of the screen written, in the colours of a busy screen.
void fill(Screen& s, int page) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string row;
    for (int k = 0; row.size() < Screen::kCols; ++k)
      row += nmx::plain_number(static_cast<std::int16_t>((r * 37 + k * 11 + page * 7) % 1000));
    row.resize(Screen::kCols, '.');
    s.print_at(r, 1, 1 + (r + page) % 7, 0, row);
  }
}

// One key's change of the screen; `i` counts the keys.
void echo_a_character(Screen& s, int i) {
  if (i % 30 == 0) s.locate(24, 40);
  s.colour(2, 0);
  s.print(std::string(1, static_cast<char>('A' + i % 26)));
}
void move_the_highlight(Screen& s, int i) {
  const int from = 5 + i % 10, to = 5 + (i + 1) % 10;
  s.print_at(from, 3, 2, 0, s.text(from, 3, 22));
  s.print_at(to, 3, 0, 7, s.text(to, 3, 22));
}
void next_page(Screen& s, int i) {
  for (int r = 3; r <= 22; ++r) {
    std::string row;
    for (int k = 0; row.size() < 76; ++k)
      row += nmx::plain_number(static_cast<std::int16_t>((r * 13 + k * 29 + i * 101) % 50 + 1));
    row.resize(76, ' ');
    s.print_at(r, 3, 3, 0, row);
  }
}
void repaint_everything(Screen& s, int i) {
  fill(s, i + 1);
}

int changed_cells(const Screen& before, const Screen& after) {
  int changed = 0;
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kCols; ++c) {
      const nmx::Cell a = before.at(r, c), b = after.at(r, c);
      changed += a.ch != b.ch || a.fg != b.fg || a.bg != b.bg;
    }
  return changed;
}

void BM_Keystroke(benchmark::State& state, void (*key)(Screen&, int)) {
  setenv("TERM", "xterm-256color", 1);
  nmx::testing::Pty pty;
  std::string error;
  std::unique_ptr<nmx::TerminalConsole> console;
  if (pty.ok()) console = nmx::TerminalConsole::open(error, pty.terminal(), pty.terminal());
  if (!console) return state.SkipWithError(("no terminal: " + error).c_str());
  Screen& s = console->screen();
  fill(s, 0);
  console->present();
  pty.take();
  const std::size_t bytes_before = pty.bytes_written();
  long cells = 0;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Screen before = s;
    state.ResumeTiming();
    key(s, i++);
    console->present();
    state.PauseTiming();
    cells += changed_cells(before, s);
    state.ResumeTiming();
  }
  pty.take();
  const double bytes = static_cast<double>(pty.bytes_written() - bytes_before);
  state.counters["bytes/cell"] = cells > 0 ? bytes / static_cast<double>(cells) : 0;
  state.counters["cells/key"] =
      static_cast<double>(cells) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_Keystroke, echo, echo_a_character)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, highlight, move_the_highlight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, page, next_page)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, repaint, repaint_everything)->Unit(benchmark::kMicrosecond);

}  // namespace
