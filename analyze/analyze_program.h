#pragma once
#include "common/context.h"

namespace nmx::analyze {

// N$ANALYZ: the explanation pages and the chart of the past drawings of the game named in
// ANALYZ.TMP; hands control back to N$SELECT.
ModuleName run(Context& context);

}  // namespace nmx::analyze
