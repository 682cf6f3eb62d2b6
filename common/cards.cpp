#include "common/cards.h"

namespace nmx {

namespace {
constexpr char kRanks[] = "A234567890JQK";
constexpr char kSuitLetters[] = "hdcs";
}  // namespace

std::string card_text(int n) {
  const int suit = (n - 1) / 13;
  return {kRanks[(n - 1) % 13], static_cast<char>(3 + suit)};
}

std::string card_text_letters(int n) {
  const int suit = (n - 1) / 13;
  return {kRanks[(n - 1) % 13], kSuitLetters[suit]};
}

const std::array<std::string, 52>& card_texts() {
  static const std::array<std::string, 52> texts = [] {
    std::array<std::string, 52> t;
    for (int n = 1; n <= 52; ++n) t[n - 1] = card_text(n);
    return t;
  }();
  return texts;
}

}  // namespace nmx
