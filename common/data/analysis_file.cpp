#include "common/data/analysis_file.h"

#include "common/data/game_record.h"
#include "common/data_error.h"
#include "common/text/file_forms.h"

namespace nmx {

void write_analysis_game(const DataDir& dir, int game) {
  PrintWriter out;
  out.number(static_cast<std::int16_t>(game));
  out.end_line();
  dir.write(kAnalysisFile, out.content());
}

int read_analysis_game(const DataDir& dir) {
  PrintReader in(dir.read(kAnalysisFile), kAnalysisFile);
  const std::int16_t game = in.integer();
  if (game < 1 || game > kGames)
    throw DataError(kAnalysisFile, "the game number is " + std::to_string(game) + ", not 1 to 9");
  if (!in.at_end()) throw DataError(kAnalysisFile, "holds more than the game number");
  return game;
}

}  // namespace nmx
