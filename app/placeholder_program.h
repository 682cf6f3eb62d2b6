#pragma once
#include "common/context.h"

// Programs not yet built: each reads the working configuration, as the real one will, shows its
// name and hands control back to the main menu.
namespace nmx::placeholder {

ModuleName run_status(Context& context);

}  // namespace nmx::placeholder
