#pragma once
#include "common/context.h"

namespace nmx {

// The entry function of a program by its module name; nullptr for a name no program carries.
ProgramEntry find_program(const ModuleName& name);

// Runs the programs one after another, starting with `first`, until one ends the run.
void run_system(Context& context, const ModuleName& first = module::kMenu);

}  // namespace nmx
