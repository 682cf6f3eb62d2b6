#pragma once
#include "common/context.h"

// N$SELECT: the NUMBER SELECTION MENU and screen, the suggestion methods, the choosing and the
// saving of selections; hands over to the analysis of past drawings and back to the main menu.
namespace nmx::select {

ModuleName run(Context& context);

}  // namespace nmx::select
