#pragma once
#include "common/context.h"

// N$MATCH: entering the numbers drawn in a drawing and matching them with the numbers bet on.
namespace nmx::match {

ModuleName run(Context& context);

}  // namespace nmx::match
