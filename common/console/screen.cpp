#include "common/console/screen.h"

#include <algorithm>

namespace nmx {

Screen::Screen() = default;

void Screen::locate(int row, int col) {
  row = std::clamp(row, top_, bottom_);
  col = std::clamp(col, 1, kCols);
  if (row == cursor_.row && col == cursor_.col && !wrap_pending_) return;
  cursor_.row = row;
  cursor_.col = col;
  wrap_pending_ = false;
  ++generation_;
}

// Text colours 16-31 (blinking on the original console) fold onto 0-15, fields 8-15 onto 0-7.
void Screen::colour(int fg, int bg) {
  foreground(fg);
  background(bg);
}
void Screen::foreground(int fg) {
  fg_ = fg & 15;
}
void Screen::background(int bg) {
  bg_ = bg & 7;
}

void Screen::print(std::string_view cp437) {
  for (char c : cp437) {
    auto ch = static_cast<std::uint8_t>(c);
    if (ch == 7) {
      bell();
    } else if (ch == 13 || ch == 10) {
      newline();
    } else {
      put(ch);
    }
  }
  drawn();
}

void Screen::drawn() {
  if (on_drawn) on_drawn();
}

void Screen::put(std::uint8_t ch) {
  if (wrap_pending_) newline();
  Cell& cell = cells_[index(cursor_.row, cursor_.col)];
  cell = blank();
  cell.ch = ch;
  if (cursor_.col < kCols) {
    ++cursor_.col;
  } else {
    wrap_pending_ = true;
  }
  ++generation_;
}

void Screen::newline() {
  wrap_pending_ = false;
  cursor_.col = 1;
  if (cursor_.row >= bottom_) {
    cursor_.row = bottom_;
    scroll_window();
  } else {
    ++cursor_.row;
  }
  ++generation_;
  drawn();
}

void Screen::scroll_window() {
  auto first = cells_.begin() + index(top_, 1);
  auto last_row = cells_.begin() + index(bottom_, 1);
  std::copy(first + kCols, last_row + kCols, first);
  std::fill(last_row, last_row + kCols, blank());
  ++generation_;
}

Cell Screen::blank() const {
  return Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
}

void Screen::print_at(int row, int col, int fg, int bg, std::string_view cp437) {
  locate(row, col);
  colour(fg, bg);
  print(cp437);
}

void Screen::repeat(std::uint8_t ch, int n) {
  if (n > 0) print(std::string(static_cast<std::size_t>(n), static_cast<char>(ch)));
}

void Screen::clear() {
  std::fill(cells_.begin() + index(top_, 1), cells_.begin() + index(bottom_, 1) + kCols, blank());
  cursor_.row = top_;
  cursor_.col = 1;
  wrap_pending_ = false;
  ++generation_;
  drawn();
}

void Screen::clear_row(int row, int cells) {
  if (row < 1 || row > kRows) return;
  cells = std::clamp(cells, 0, kCols);
  auto first = cells_.begin() + index(row, 1);
  std::fill(first, first + cells, blank());
  ++generation_;
  drawn();
}

void Screen::set_window(int top, int bottom) {
  top = std::clamp(top, 1, kRows);
  bottom = std::clamp(bottom, 1, kRows);
  if (top > bottom) std::swap(top, bottom);
  top_ = top;
  bottom_ = bottom;
  cursor_.row = top_;
  cursor_.col = 1;
  wrap_pending_ = false;
  ++generation_;
}

void Screen::show_cursor(int start_line, int stop_line) {
  cursor_.visible = true;
  cursor_.start_line = start_line;
  cursor_.stop_line = stop_line;
  ++generation_;
}

void Screen::hide_cursor() {
  cursor_.visible = false;
  ++generation_;
}

void Screen::bell() {
  ++bells_;
  if (on_bell) on_bell();
}

std::string Screen::row_text(int row) const {
  return text(row, 1, kCols);
}

std::string Screen::text(int row, int first_col, int last_col) const {
  if (row < 1 || row > kRows) return {};
  first_col = std::max(first_col, 1);
  last_col = std::min(last_col, kCols);
  std::string out;
  for (int c = first_col; c <= last_col; ++c) out += static_cast<char>(at(row, c).ch);
  return out;
}

}  // namespace nmx
