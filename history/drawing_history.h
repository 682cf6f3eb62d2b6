#pragma once
// Drawing histories as CSV: one drawing a line, the date ("DD MMM YY" as typed in the entry of
// numbers drawn, or ISO "YYYY-MM-DD"), the numbers drawn (a one-number game's digits as one
// number) and the Bonus Number when the game has the feature.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/data_dir.h"
#include "common/data/game_record.h"
#include "common/data/numbers_drawn_file.h"

namespace nmx::history {

// The fields of one line of a CSV text, with its line number (1-based).
struct CsvLine {
  int line = 0;
  std::vector<std::string> fields;
  std::string fault;  // a quote left open; the fields are then what was read
};
// Comma-separated fields, quoted as CSV allows ("a ""b""", a quoted field may hold commas and line
// ends); CR LF or LF line ends; blank lines are left out.
std::vector<CsvLine> parse_csv(std::string_view text);

// A date field as the system keeps it ("5 JAN 09"): "DD MMM YY" under the rules of the entry of
// numbers drawn, or ISO. Nothing when it is neither; `why` then says what is wrong.
std::optional<std::string> drawing_date_of(std::string_view field, std::string* why = nullptr);
// The ISO form of a kept date: the year 20YY below 70, else 19YY. Nothing for another text.
std::optional<std::string> iso_date_of(std::string_view date);

// The numbers fields of a line (after the date) checked as the keyboard entry checks them: the
// count, digits only and no more than the entry takes, the range (per digit in a one-number game),
// no number twice, the Bonus Number. The numbers come sorted; a game without the Bonus Number
// feature keeps `kept_bonus`, as the entry does.
std::optional<DrawnNumbers> drawing_of(const GameRecord& game,
                                       const std::vector<std::string>& fields, double kept_bonus,
                                       std::string* why);

// What an import did: the drawings added, or the refused lines (then nothing was written).
struct ImportResult {
  int imported = 0;
  std::string game_name;
  std::vector<std::pair<int, std::string>> refused;  // line, what is wrong
};

// Adds the drawings of the CSV text to game `game` in NMX$WIN<n>.DAT, each with a drawing-result
// record of no bets in N$DRAW<n>.DAT; the last one becomes the game's last drawing in NMX$DRAW.DAT
// and its date the won/lost date in NMX$WON.DAT. The four files change together (common/data/
// file_set.h). A game that is not configured or whose drawings are not settled throws
// std::invalid_argument; a damaged data file DataError.
ImportResult import_drawings(const DataDir& dir, int game, std::string_view csv);

// The game's drawings as CSV, with the header "date,n1,...,nD[,bonus]" and ISO dates. The dates
// come from the drawing results, aligned with the latest drawings; the last drawing may take the
// date of the last-drawing file. std::invalid_argument when the drawings cannot all be dated.
std::string export_drawings(const DataDir& dir, int game);

// numirax import|export GAME FILE [DIR]: the exit status; messages on standard error.
int run_command(const std::vector<std::string>& args);

}  // namespace nmx::history
