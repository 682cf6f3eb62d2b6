#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/data/data_dir.h"
#include "common/data/working_config.h"

namespace nmx {

constexpr const char* kChainFile = "CHAIN.DAT";
constexpr const char* kStartFile = "START.DAT";

// CHAIN.DAT: the working configuration between programs (write form).
WorkingConfig read_chain_file(const DataDir& dir);
void write_chain_file(const DataDir& dir, const WorkingConfig& config);
std::string chain_file_text(const WorkingConfig& config);

// START.DAT: new run (return flag 0) or return from another program (1), with the block marks.
struct StartMarker {
  std::int16_t return_flag = 0;
  BlockMarks marks{};
  bool operator==(const StartMarker&) const = default;
};

StartMarker read_start_file(const DataDir& dir);
void write_start_file(const DataDir& dir, const StartMarker& marker);
std::string start_file_text(const StartMarker& marker);

// The games the programs work with: those handed over in CHAIN.DAT while START.DAT says a run goes
// on, else those of NUMIRAX.CFG.
std::array<GameRecord, kGames> games_in_force(const DataDir& dir);

}  // namespace nmx
