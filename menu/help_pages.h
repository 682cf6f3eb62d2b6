#pragma once
#include "common/console/console.h"

namespace nmx::help {

// The help pages behind the function keys of the main menu: scan codes 59 to 68 (F1 to F10) show
// their pages one after another, each ended by a "Press any key" wait; any other scan code only
// sounds the bell.
void show(Console& console, int scan_code);

}  // namespace nmx::help
