// numirax-install [DIR/]: creates a new, empty data base, asking for the destination, or in DIR/
// without questions.
#include <cstdio>
#include <string>

#include "app/terminal_shell.h"
#include "common/data_error.h"
#include "install/install_program.h"

namespace {

constexpr const char* kUsage =
    "Usage: numirax-install [DIR/]\n"
    "Copies the numirax program into DIR and creates an empty NUMIRAX data base there.\n"
    "The program comes from this executable's directory (drive A: on the screens), the launcher\n"
    "scripts from share/numirax beside it when installed.\n"
    "Without DIR it asks for the destination on the terminal (at least 80x25, with colours).\n"
    "DIR must be an existing directory that can be written, given with a final \"/\"; every data\n"
    "file already there is overwritten with its empty form.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

int fail(const std::string& message) {
  return nmx::report_failure("numirax-install", message);
}

// The scripted installation: the same checks and files as on the terminal, no questions.
int install_into(const std::string& destination) {
  const nmx::install::Distribution distribution =
      nmx::install::find_distribution(nmx::install::program_directory());
  const std::string refused = nmx::install::refusal(destination, distribution);
  if (!refused.empty()) return fail(refused);
  try {
    nmx::install::transfer_and_create(destination, distribution, [](std::string_view line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
    });
  } catch (const nmx::DataError& e) {
    return fail(e.what());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) return fail("too many arguments; see numirax-install --help");
  if (argc == 2) {
    const std::string arg = argv[1];
    if (const std::optional<int> status = nmx::common_option("numirax-install", arg, kUsage))
      return *status;
    return install_into(arg);
  }
  return nmx::run_on_terminal("numirax-install", [](nmx::Console& console) {
    nmx::install::run(console, nmx::install::find_distribution(nmx::install::program_directory()));
  });
}
