#include "common/ui/text_block.h"

#include <string>

#include "common/cards.h"

namespace nmx::ui {

void lines(Screen& s, int row, int col, std::span<const std::string_view> text, int fg) {
  for (std::string_view line : text) {
    if (!line.empty()) s.print_at(row, col, fg, colour::kBlack, line);
    ++row;
  }
}

void lines(Screen& s, int row, int col, std::initializer_list<std::string_view> text, int fg) {
  lines(s, row, col, std::span<const std::string_view>(text.begin(), text.size()), fg);
}

void explanation(Screen& s, int rule_row, int width, std::span<const std::string_view> text) {
  rule(s, rule_row, 1, width);
  lines(s, rule_row + 1, 1, text);
}

void explanation(Screen& s, int rule_row, int width, std::initializer_list<std::string_view> text) {
  explanation(s, rule_row, width, std::span<const std::string_view>(text.begin(), text.size()));
}

void blank_rows(Screen& s, int first, int last) {
  s.colour(colour::kGreen, colour::kBlack);
  for (int r = first; r <= last; ++r) s.clear_row(r);
}

void card_table(Screen& s, int row, int col) {
  static constexpr std::string_view kLabels[] = {
      " 1 to 13:", "14 to 26:", "27 to 39:", "40 TO 52:"};
  for (int suit = 0; suit < 4; ++suit) {
    s.print_at(row + suit, col, colour::kGreen, colour::kBlack, kLabels[suit]);
    s.colour(suit < 2 ? colour::kRed : colour::kBlack, colour::kCyan);
    std::string cards = "  ";
    for (int rank = 1; rank <= 13; ++rank) cards += card_text(13 * suit + rank) + "  ";
    s.print(cards);
  }
}

}  // namespace nmx::ui
