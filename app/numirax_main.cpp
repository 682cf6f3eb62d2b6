// numirax [DIR]: the system on the data base in DIR (by default the working directory).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/module_table.h"
#include "common/console/cp437.h"
#include "common/console/terminal_console.h"
#include "common/data/empty_data_base.h"
#include "common/data_error.h"

namespace {

constexpr const char* kUsage =
    "Usage: numirax [DIR]\n"
    "Runs NUMIRAX on the data base in DIR (default: the working directory).\n"
    "The terminal must be at least 80 columns by 25 rows, with colours.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// The last screen (the exit sequence's message) stays in the shell, as the console would keep it.
void print_last_screen(const nmx::Screen& screen) {
  int first = 1, last = nmx::Screen::kRows;
  auto blank = [&](int r) {
    return screen.row_text(r).find_first_not_of(' ') == std::string::npos;
  };
  while (first <= last && blank(first)) ++first;
  while (last >= first && blank(last)) --last;
  for (int r = first; r <= last; ++r) {
    std::string line = screen.row_text(r);
    line.erase(line.find_last_not_of(' ') + 1);
    std::printf("%s\n", nmx::cp437_to_utf8(line).c_str());
  }
}

int fail(const std::string& message) {
  std::fprintf(stderr, "numirax: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dir = ".";
  if (argc > 2) return fail("too many arguments; see numirax --help");
  if (argc == 2) {
    const std::string arg = argv[1];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::puts("NUMIRAX " NUMIRAX_VERSION);
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-')
      return fail("unknown option " + arg + "; see numirax --help");
    dir = arg;
  }

  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return fail(dir.string() + " is not a directory");
  const nmx::DataDir data(dir);
  if (!nmx::holds_data_base(data))
    return fail(dir.string() +
                " holds no NUMIRAX data base (no START.DAT, no NUMIRAX.CFG); copy the distribution "
                "data base (the dist folder) there to start one");

  std::string error;
  std::unique_ptr<nmx::TerminalConsole> console = nmx::TerminalConsole::open(error);
  if (!console) return fail(error);

  nmx::SystemClock clock;
  nmx::Context context{*console, clock, data};
  try {
    nmx::run_system(context);
  } catch (const nmx::DataError& e) {
    console.reset();  // the terminal is restored before the message
    return fail(e.what());
  } catch (const std::exception& e) {
    console.reset();
    return fail(e.what());
  }
  const nmx::Screen last_screen = console->screen();
  console.reset();
  print_last_screen(last_screen);
  return 0;
}
