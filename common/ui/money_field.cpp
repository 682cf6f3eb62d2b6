#include "common/ui/money_field.h"

#include <cmath>
#include <string>

#include "common/text/number_form.h"

namespace nmx::ui {

namespace {

void print_at(Screen& s, int row, int col, int fg, std::string_view text) {
  if (row > 0) s.locate(row, col);
  s.colour(fg, colour::kBlack);
  s.print(text);
}

}  // namespace

void money_at(Screen& s, int row, int col, double value, std::string_view picture, int fg) {
  print_at(s, row, col, fg, money(value, picture));
}

void balance_at(Screen& s, int row, int col, double value, std::string_view picture, int fg,
                std::string_view lead) {
  // Negative is what the picture shows as negative: a loss that rounds to 0.00 is no loss.
  if (money(value, picture).find('-') != std::string::npos)
    print_at(s, row, col, colour::kRed, "(" + money(std::fabs(value), picture) + ")");
  else
    print_at(s, row, col, fg, std::string(lead) + money(value, picture));
}

}  // namespace nmx::ui
