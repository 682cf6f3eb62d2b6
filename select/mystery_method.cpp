#include "select/mystery_method.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "common/text/number_form.h"
#include "common/ui/ui.h"
#include "select/blocks.h"

namespace nmx::select {

using namespace ui::colour;

namespace {

// Throws for one number before the dice are taken to be unable to give one in the game's range
// (a range beyond 66, or below 11 without single-die numbers).
constexpr int kThrowLimit = 10000;

const char kBanner1[] =
    "    NUMIRAX         NUMIRAX         NUMIRAX         NUMIRAX         NUMIRAX     ";
const char kBanner2[] =
    " Mystery Method  Mystery Method  Mystery Method  Mystery Method  Mystery Method ";

double one_number_suggestion(const GameShape& shape, CountedDraws& dice) {
  const auto d = static_cast<std::size_t>(shape.digits);
  std::string text;
  while (text.size() < d) {
    const int a = dice.between(1, 6);
    const int b = dice.between(1, 6);
    int t = a + b;
    if (t == 10 && shape.lowest > 0) continue;
    while (t > 9 && text.size() + 2 > d) --t;
    text += std::to_string(t);
  }
  for (char& c : text)
    if (shape.highest >= 0 && shape.highest <= 9 && c - '0' > shape.highest)
      c = static_cast<char>('0' + shape.highest);
  text.resize(d);
  return value_of(text);
}

}  // namespace

int single_die_chance(const GameShape& shape) {
  if (shape.one_number || shape.lowest > 9) return 0;
  const float share = shape.lowest == 0 ? 0.1f : 0.09f;
  return static_cast<int>(std::floor(static_cast<float>(shape.highest) * share));
}

MysteryBatch mystery_batch(const GameShape& shape, int wanted, int group_size, CountedDraws& dice) {
  MysteryBatch out;
  Batch& batch = out.batch;
  batch.suggestions.assign(shape.list_size(), 0);
  const int size = shape.values_per_selection();
  const int f = single_die_chance(shape);
  const int allowance = f * wanted;
  int singles = 0;
  for (int s = 1; s <= wanted && s * size <= shape.list_size(); ++s) {
    std::vector<double> group(size, 0);
    if (shape.one_number) {
      group[0] = one_number_suggestion(shape, dice);
    } else {
      const bool short_groups = shape.keno && group_size > 0;
      for (int n = 0; n < size;) {
        double x = 0;
        for (int throws = 0;; ++throws) {
          if (throws == kThrowLimit) {
            batch.exhausted = true;
            return out;
          }
          const int a = dice.between(1, 6);
          const int b = dice.between(1, 6);
          if (allowance != 0 && singles != allowance && dice.between(1, f) == f)
            x = singles % 2 == 0 ? b : a;
          else
            x = s % 2 == 0 ? 10 * a + b : 10 * b + a;
          if (x >= shape.lowest && x <= shape.highest &&
              std::find(group.begin(), group.begin() + n, x) == group.begin() + n)
            break;
        }
        group[n++] = x;
        if (x < 10) ++singles;
        if (short_groups && n == group_size) n = size;
      }
      std::sort(group.begin(), group.end());
    }
    const auto begin = batch.suggestions.begin();
    bool hot = false;
    for (int k = 0; k + 1 < s; ++k)
      if (std::equal(group.begin(), group.end(), begin + k * size)) hot = true;
    std::copy(group.begin(), group.end(), begin + (s - 1) * size);
    out.hot.push_back(hot);
    batch.made = s;
  }
  return out;
}

namespace {

// Fifty rows of the animation in about a second: long enough to be seen, short enough not to wait.
constexpr std::chrono::milliseconds kAnimationRowTime{20};

void animate(Console& c, AnimationColours& colours, CountedDraws& dice, bool one_number) {
  Screen& s = c.screen();
  s.set_window(20, 24);
  s.locate(20, 1);
  for (int round = 0; round < 10; ++round) {
    for (int r = 20; r <= 24; ++r) {
      int bg;
      do {
        bg = dice.between(1, 7);
      } while (bg == colours.background);
      colours.background = bg;
      int fg;
      do {
        fg = dice.between(1, 15);
      } while (fg == colours.foreground || fg == bg);
      colours.foreground = fg;
      s.colour(fg, bg);
      s.locate(r, 1);
      s.print(r == 22 ? std::string(80, ' ') : (r == 20 || r == 23) ? kBanner1 : kBanner2);
      c.show_for(kAnimationRowTime);
    }
  }
  s.reset_window();
  ui::blank_rows(s, 20, 24);
  s.print_at(22, 1, kMagenta, kBlack,
             std::string(one_number ? "If any number" : "If the same group") +
                 " is suggested more than once, that means it's really ");
  s.colour(kRed, kBlack);
  s.print("HOT");
  s.colour(kCyan, kBlack);
  s.print("!");
  ui::item(s, 18, 1, "One mysterious moment, please ... ");
  s.colour(kGreen, kBlack);
}

}  // namespace

MethodEnd MysteryMethod::first_batch(Console& c, SelectionSession& session) {
  Screen& s = c.screen();
  animate(c, colours_, dice_, session.shape.one_number);
  const MysteryBatch made = mystery_batch(session.shape, session.wanted, session.group_size, dice_);
  session.suggestions = made.batch.suggestions;
  SuggestedBlock block(s, session);
  for (int k = 1; k <= made.batch.made; ++k)
    block.show(k, session.suggestion(k), made.hot[k - 1] ? kRed : kGreen);
  if (made.batch.exhausted)
    ui::text(s, 20, 1, "\aThe dice can make no further numbers in this game's range.");
  ui::press_any_key(
      c,
      {.row = 18, .col = 1, .text = "Press any key to mysteriously continue ... ", .fg = kMagenta});
  s.colour(kGreen, kBlack);
  return MethodEnd::kChoose;
}

}  // namespace nmx::select
