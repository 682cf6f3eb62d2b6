#include "common/data/hand_off_files.h"

#include "common/data/config_file.h"
#include "common/data_error.h"
#include "common/text/file_forms.h"

namespace nmx {
namespace {

// A 0/1 flag; any other value means the file is damaged.
template <typename Reader>
std::int16_t read_flag(Reader& in, const std::string& what) {
  const std::int16_t v = in.integer();
  if (v != 0 && v != 1)
    throw DataError(in.file_name(), what + " is " + std::to_string(v) + ", not 0 or 1");
  return v;
}

template <typename Reader>
void expect_end(Reader& in) {
  if (!in.at_end()) throw DataError(in.file_name(), "holds data after its last item");
}

}  // namespace

std::string chain_file_text(const WorkingConfig& config) {
  WriteWriter out;
  out.number(config.prior_seed);
  out.number(config.current_seed);
  out.integer(config.sources_changed);
  out.integer(config.games_changed);
  out.integer(config.new_games);
  out.end_line();
  for (std::int16_t mark : config.permanent_change_marks) {
    out.integer(mark);
    out.end_line();
  }
  for (const PermutationSource& source : config.sources) write_source(out, source);
  for (const GameRecord& game : config.games) write_game(out, game);
  return out.content();
}

WorkingConfig read_chain_file(const DataDir& dir) {
  WriteReader in(dir.read(kChainFile), kChainFile);
  WorkingConfig config;
  config.prior_seed = read_seed(in, "the prior seed");
  config.current_seed = read_seed(in, "the current seed");
  config.sources_changed = read_flag(in, "the sources-changed flag");
  config.games_changed = read_flag(in, "the games-changed flag");
  config.new_games = read_flag(in, "the new-games flag");
  for (int g = 1; g <= kGames; ++g)
    config.permanent_change_marks[g - 1] =
        read_flag(in, "game " + std::to_string(g) + ": the permanent-change mark");
  for (int s = 1; s <= kGames; ++s) config.source(s) = read_source(in, s);
  for (int g = 1; g <= kGames; ++g) config.game(g) = read_game(in, g);
  expect_end(in);
  return config;
}

void write_chain_file(const DataDir& dir, const WorkingConfig& config) {
  dir.write(kChainFile, chain_file_text(config));
}

std::string start_file_text(const StartMarker& marker) {
  PrintWriter out;
  out.number(marker.return_flag);
  out.end_line();
  for (int g = 0; g < kGames; ++g) {
    out.zoned(marker.marks.one_number_absent[g]);
    out.zoned(marker.marks.keno_absent[g]);
    out.end_line();
  }
  return out.content();
}

StartMarker read_start_file(const DataDir& dir) {
  PrintReader in(dir.read(kStartFile), kStartFile);
  StartMarker marker;
  // Any value but 0 means a return; only the writers' 0 and 1 are flags.
  marker.return_flag = in.integer();
  for (int g = 0; g < kGames; ++g) {
    const std::string game = "game " + std::to_string(g + 1) + ": ";
    marker.marks.one_number_absent[g] = read_flag(in, game + "the one-number block mark");
    marker.marks.keno_absent[g] = read_flag(in, game + "the Keno block mark");
  }
  expect_end(in);
  return marker;
}

void write_start_file(const DataDir& dir, const StartMarker& marker) {
  dir.write(kStartFile, start_file_text(marker));
}

std::array<GameRecord, kGames> games_in_force(const DataDir& dir) {
  if (read_start_file(dir).return_flag != 0) return read_chain_file(dir).games;
  return load_config_file(dir).games;
}

}  // namespace nmx
