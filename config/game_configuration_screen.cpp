#include "config/game_configuration_screen.h"

namespace nmx::config {

// The game configuration data screen is not built yet: items 2 and 3 lead straight back to the
// configuration menu, which is drawn again.
std::optional<ModuleName> game_configuration_data(Context& /*context*/, WorkingConfig& /*config*/) {
  return std::nullopt;
}

}  // namespace nmx::config
