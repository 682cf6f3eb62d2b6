/*
 * Feeds a program random keys until the run's budget is spent, and stops it when the screen stays
 * the same for too long. Both ways of reading the keyboard pass through watch() before next_key()
 * draws a key, so a hang is noticed before another key is handed out. Weights, keys and the
 * outcome of polls all come from one generator, so the same seed replays the same keys only if the
 * program makes the same sequence of waits and polls.
 */
#include "tests/stress/key_storm.h"

#include "common/console/keys.h"
#include "common/console/scripted_console.h"

namespace nmx::stress {

namespace {

// The order must match kBaseWeights, since the index drawn from the weights is used as a Kind.
enum Kind {
  kDigit,
  kYesNo,
  kReturn,
  kSpace,
  kEsc,
  kBackspace,
  kExtended,
  kPrintable,
  kControl,
  kHigh
};
// How often each kind comes, before a run leans on some of them.
constexpr std::array<int, 10> kBaseWeights = {200, 60, 120, 50, 40, 40, 60, 380, 20, 30};

constexpr std::uint8_t kExtendedScans[] = {59,
                                           60,
                                           61,
                                           62,
                                           63,
                                           64,
                                           65,
                                           66,
                                           67,
                                           68,
                                           key::kScanF11,
                                           key::kScanF12,
                                           key::kScanUp,
                                           key::kScanDown,
                                           key::kScanLeft,
                                           key::kScanRight,
                                           key::kScanHome,
                                           key::kScanEnd,
                                           key::kScanPgUp,
                                           key::kScanPgDn,
                                           key::kScanIns,
                                           key::kScanDel};

// A key is polled for now and then; most polls find the keyboard empty, so a flush ends.
constexpr int kPollsPerKey = 8;

}  // namespace

KeyStorm::KeyStorm(std::uint64_t seed, long keys) : rng_(seed), budget_(keys) {
  std::uniform_int_distribution<int> lean(1, 10);
  // Integer division comes last: digits with a lean of 3 get 200 * 3 / 4 = 150. The smallest
  // possible weight is 20 * 1 / 4 = 5, so no kind drops out of a run.
  for (std::size_t k = 0; k < weights_.size(); ++k) weights_[k] = kBaseWeights[k] * lean(rng_) / 4;
}

Key KeyStorm::next_key() {
  // Checked before anything is drawn, so a spent storm throws again at each further call.
  if (given_ >= budget_) throw RunOver{};
  for (;;) {
    std::discrete_distribution<int> kind(weights_.begin(), weights_.end());
    // Both bounds are inclusive, hence the "size - 1" for the scan table.
    auto pick = [&](int lo, int hi) {
      return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(lo, hi)(rng_));
    };
    Key key;
    switch (kind(rng_)) {
      case kDigit:
        key = Key::character(pick('0', '9'));
        break;
      case kYesNo:
        key = Key::character("YNyn"[pick(0, 3)]);
        break;
      case kReturn:
        key = Key::character(key::kReturn);
        break;
      case kSpace:
        key = Key::character(' ');
        break;
      case kEsc:
        key = Key::character(key::kEsc);
        break;
      case kBackspace:
        key = Key::character(key::kBackspace);
        break;
      case kExtended:
        key = Key::ext(kExtendedScans[pick(0, std::size(kExtendedScans) - 1)]);
        break;
      case kPrintable:
        key = Key::character(pick(32, 126));
        break;
      case kControl: {  // 32 stands for DEL
        const std::uint8_t c = pick(1, 32);
        key = Key::character(c == 32 ? 127 : c);
        break;
      }
      // kHigh lands here.
      default:
        key = Key::character(pick(128, 255));
        break;
    }
    // A refused key is drawn afresh, kind included, and costs nothing from the budget.
    if (refuse && refuse(key)) continue;
    ++given_;
    ++keys_by_program_[program_];
    return key;
  }
}

void KeyStorm::watch(bool polled) {
  ++beats;
  // A new screen generation clears both counts, whichever way the program reads keys.
  if (screen_.generation() != generation_) {
    generation_ = screen_.generation();
    keys_unchanged_ = polls_unchanged_ = 0;
  }
  if (polled && ++polls_unchanged_ > kHangPolls)
    throw Hang(program_ + " polled " + std::to_string(kHangPolls) +
               " times without a change on the screen");
  // With an unchanged screen, 20,000 waits get their key and the 20,001st throws.
  if (!polled && ++keys_unchanged_ > kHangKeys)
    throw Hang(program_ + " took " + std::to_string(kHangKeys) +
               " keys without a change on the screen");
}

Key KeyStorm::wait_key() {
  watch(false);
  return next_key();
}

std::optional<Key> KeyStorm::poll_key() {
  watch(true);
  if (std::uniform_int_distribution<int>(1, kPollsPerKey)(rng_) != 1) return std::nullopt;
  // A poll that yields a key counts as a taken key too, so a loop that only polls can also reach
  // the key limit.
  watch(false);
  return next_key();
}

std::string KeyStorm::dump() const {
  return screen_dump(screen_);
}

}  // namespace nmx::stress
