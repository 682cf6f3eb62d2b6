#include "match/drawing_date.h"

#include <cctype>

#include "common/text/number_form.h"

namespace nmx::match {

namespace {
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
}

std::optional<int> day_of(std::string_view text) {
  const int day = integer_value_of(text);
  if (day < 1) return std::nullopt;
  return day;
}

std::optional<int> month_of(std::string_view text) {
  if (text.size() != 3) return std::nullopt;
  std::string name;
  for (const char c : text) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  for (int m = 1; m <= 12; ++m)
    if (name == kMonths[m - 1]) return m;
  return std::nullopt;
}

bool day_fits_month(int day, int month) {
  switch (month) {
    case 2:
      return day <= 29;
    case 4:
    case 6:
    case 9:
    case 11:
      return day <= 30;
    default:
      return day <= 31;
  }
}

std::optional<int> year_of(std::string_view text) {
  const int year = integer_value_of(text);
  if (year < 0 || year > 99) return std::nullopt;
  if (year == 0 && text != "0" && text != "00") return std::nullopt;
  return year;
}

std::string date_text(int day, int month, int year) {
  std::string two_digits = std::to_string(year);
  if (year < 10) two_digits = "0" + two_digits;
  return std::to_string(day) + " " + kMonths[month - 1] + " " + two_digits;
}

}  // namespace nmx::match
