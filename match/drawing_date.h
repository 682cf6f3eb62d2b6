#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nmx::match {

// The three items of a drawing date "DD MMM YY", each typed as an edited line. A refused item is
// nullopt: the caller rings and asks again.

// The day: the typed value rounded to an integer; 0 (or text that is no number) and negative
// days are refused.
std::optional<int> day_of(std::string_view text);
// The month: exactly three letters, small letters made capital, one of "JAN" to "DEC"; 1 to 12.
std::optional<int> month_of(std::string_view text);
// Whether the day exists in the month: 31 days in Jan, Mar, May, Jul, Aug, Oct and Dec, 29 in
// February whatever the year, 30 in the others.
bool day_fits_month(int day, int month);
// The year: the typed value rounded to an integer, 0 to 99; 0 only when typed as "0" or "00".
std::optional<int> year_of(std::string_view text);

// "25 DEC 87", "5 JAN 09": the day without leading zero, the month name, the year in two digits.
std::string date_text(int day, int month, int year);

}  // namespace nmx::match
