#include "common/ui/pages.h"

#include "common/ui/text_block.h"

namespace nmx::ui {

namespace {

struct Colours {
  int fg;
  int bg;
};

Colours colours_of(Look look) {
  switch (look) {
    case Look::kHeading:
      return {colour::kCyan, colour::kBlack};
    case Look::kTitle:
      return {colour::kWhite, colour::kRed};
    case Look::kNote:
      return {colour::kBrown, colour::kBlack};
    case Look::kBright:
      return {colour::kWhite, colour::kBlack};
    case Look::kText:
    case Look::kCardTable:
      break;
  }
  return {colour::kGreen, colour::kBlack};
}

void draw_piece(Screen& s, const Piece& piece) {
  if (piece.look == Look::kCardTable) {
    card_table(s, piece.row, piece.col);
    return;
  }
  const Colours c = colours_of(piece.look);
  int row = piece.row;
  for (std::string_view line : piece.lines) {
    if (piece.col > 0) s.locate(row++, piece.col);
    s.colour(c.fg, c.bg);
    s.print(line);
  }
}

}  // namespace

void draw_page(Screen& s, const Page& page) {
  s.colour(colour::kGreen, colour::kBlack);
  s.clear();
  for (const Piece& piece : page.pieces) draw_piece(s, piece);
}

Key show_page(Console& c, const Page& page) {
  draw_page(c.screen(), page);
  return press_any_key(c, page.prompt);
}

void show_pages(Console& c, std::span<const Page> pages) {
  for (const Page& page : pages) show_page(c, page);
  c.screen().colour(colour::kGreen, colour::kBlack);
}

}  // namespace nmx::ui
