#include "common/clock.h"

#include <chrono>
#include <ctime>

namespace nmx {

float SystemClock::seconds_since_midnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const double seconds =
      local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
  return static_cast<float>(seconds);
}

}  // namespace nmx
