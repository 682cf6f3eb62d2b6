#include "app/placeholder_program.h"

#include "common/data/hand_off_files.h"
#include "common/ui/ui.h"

namespace nmx::placeholder {

namespace {
ModuleName show(Context& context, const ModuleName& name, bool reads_chain) {
  Screen& s = context.console.screen();
  s.colour(ui::colour::kGreen, ui::colour::kBlack);
  s.clear();
  s.show_cursor();
  if (reads_chain) read_chain_file(context.data);
  ui::title(s, 2, 30, " " + name + " ");
  ui::text(s, 5, 10, "This program is not built yet.");
  ui::prompt(s, 7, 10, "Press any key to return to the Main Menu ...");
  ui::press_any_key(context.console);
  return module::kMenu;
}
}  // namespace

ModuleName run_status(Context& c) {
  return show(c, module::kStatus, true);
}

}  // namespace nmx::placeholder
