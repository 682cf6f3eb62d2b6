#include "menu/help_pages.h"

#include "common/console/keys.h"

namespace nmx::help {

// The pages themselves are still to be written: the function keys only redraw the menu.
void show(Console& console, int scan_code) {
  if (scan_code < key::kScanF1 || scan_code > key::kScanF10) console.screen().bell();
}

}  // namespace nmx::help
