#pragma once
#include <string>

#include "common/clock.h"
#include "common/console/console.h"
#include "common/data/data_dir.h"

namespace nmx {

// The names of the programs: a program ends by returning the name of the next one.
using ModuleName = std::string;
namespace module {
inline const ModuleName kMenu = "NMX$MENU";
inline const ModuleName kConfig = "NMX$CNFG";
inline const ModuleName kSelect = "N$SELECT";
inline const ModuleName kAnalyze = "N$ANALYZ";
inline const ModuleName kBet = "NMX$BET";
inline const ModuleName kMatch = "N$MATCH";
inline const ModuleName kStatus = "N$STATUS";
inline const ModuleName kSampleGames = "NMX$GAME";
// Returned by a program that ends the run: control goes back to the operating system.
inline const ModuleName kExit = "";
}  // namespace module

// What a program may touch: the console, the clock and the data base. Nothing else crosses from
// one program to the next: a program that draws numbers seeds its own generator from what it reads.
struct Context {
  Console& console;
  Clock& clock;
  DataDir data;
};

using ProgramEntry = ModuleName (*)(Context&);

}  // namespace nmx
