#pragma once
#include "common/context.h"
#include "status/status_data.h"

namespace nmx::status {

// The CUMULATIVE $ STATUS CHART of the nine games and its totals page, until the key for the
// status menu.
void show_status_chart(Context& context, const StatusData& data);

}  // namespace nmx::status
