#include "match/drawing_date.h"

#include <gtest/gtest.h>

namespace nmx::match {
namespace {

TEST(DrawingDate, Items) {
  struct Case {
    std::string_view text;
    std::optional<int> day, month, year;
  };
  const Case cases[] = {
      {"25", 25, {}, 25},  {" 5", 5, {}, 5},    {"4.6", 5, {}, 5},   {"0", {}, {}, 0},
      {"00", {}, {}, 0},   {"x", {}, {}, {}},   {"-3", {}, {}, {}},  {"100", 100, {}, {}},
      {"99", 99, {}, 99},  {"0.2", {}, {}, {}}, {"dec", {}, 12, {}}, {"Dec", {}, 12, {}},
      {"DEC", {}, 12, {}}, {"jAn", {}, 1, {}},  {"De", {}, {}, {}},  {"DECE", {}, {}, {}},
      {"D C", {}, {}, {}}, {"XYZ", {}, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(day_of(c.text), c.day) << c.text;
    EXPECT_EQ(month_of(c.text), c.month) << c.text;
    EXPECT_EQ(year_of(c.text), c.year) << c.text;
  }
}

TEST(DrawingDate, DayAgainstMonth) {
  EXPECT_TRUE(day_fits_month(31, 1));
  EXPECT_FALSE(day_fits_month(32, 12));
  EXPECT_TRUE(day_fits_month(29, 2));
  EXPECT_FALSE(day_fits_month(30, 2));
  EXPECT_TRUE(day_fits_month(30, 4));
  EXPECT_FALSE(day_fits_month(31, 11));
  EXPECT_TRUE(day_fits_month(31, 8));
}

TEST(DrawingDate, Text) {
  EXPECT_EQ(date_text(25, 12, 87), "25 DEC 87");
  EXPECT_EQ(date_text(5, 1, 9), "5 JAN 09");
  EXPECT_EQ(date_text(1, 2, 0), "1 FEB 00");
}

}  // namespace
}  // namespace nmx::match
