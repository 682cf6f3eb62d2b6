#include "sample/title_arts.h"

#include <chrono>
#include <string>
#include <thread>

#include "common/ui/ui.h"

namespace nmx::sample {

namespace {
const Art kArts[] = {
    {
        "                   __        ____    ______   ______    ____",
        "                  |  |      / __ \\  |_    _| |_    _|  / __ \\",
        "                  |  |     | |  | |   |  |     |  |   | |  | |",
        "                  |  |     | |  | |   |  |     |  |   | |  | |",
        "                  |  |     | |  | |   |  |     |  |   | |  | |",
        "                  |  |     | |  | |   |  |     |  |   | |  | |",
        "                  |  |___  | |__| |   |  |     |  |   | |__| |",
        "                  |______|  \\____/    |__|     |__|    \\____/",
    },
    {
        "                     __   __   _______   __    __    ____",
        "                    |  | / /  |   ____| |  \\  |  |  / __ \\",
        "                    |  |/ /   |  |      |   \\ |  | | |  | |",
        "                    |    /    |  |___   |    \\|  | | |  | |",
        "                    |    \\    |   ___|  |  |\\    | | |  | |",
        "                    |  |\\ \\   |  |      |  | \\   | | |  | |",
        "                    |  | \\ \\  |  |____  |  |  \\  | | |__| |",
        "                    |__|  \\_\\ |_______| |__|   \\_|  \\____/",
    },
    {
        "  __           __    __   __    __   __    __   _______    _______   _______",
        " /  |         |  \\  |  | |  |  |  | |  \\  /  | |   __  \\  |   ____| |   __  \\",
        "/_  |         |   \\ |  | |  |  |  | |   \\/   | |  |__|  | |  |      |  |__|  |",
        "  | |    ___  |    \\|  | |  |  |  | |  |\\/|  | |      _/  |  |___   |      _/",
        "  | |   |___| |  |\\    | |  |  |  | |  |  |  | |   __  \\  |   ___|  |   _  \\",
        "  | |         |  | \\   | |  |  |  | |  |  |  | |  |  |  | |  |      |  | \\  \\",
        " _| |_        |  |  \\  | |  \\__/  | |  |  |  | |  |__|  | |  |____  |  |  \\  \\",
        "|_____|       |__|   \\_|  \\______/  |__|  |__| |_______/  |_______| |__|   \\__\\",
    },
};
const int kArtColours[] = {ui::colour::kBrown, ui::colour::kCyan, ui::colour::kMagenta};

constexpr double kSecondsPerDay = 86400;
}  // namespace

const Art& art(int game) {
  return kArts[game - 1];
}

int art_colour(int game) {
  return kArtColours[game - 1];
}

void show_art(Screen& s, int game, int row) {
  s.locate(row, 1);
  s.colour(art_colour(game), ui::colour::kBlack);
  for (std::string_view line : art(game)) {
    s.print(line);
    s.newline();
  }
}

void pause_one_second(Console& c, Clock& clock) {
  c.update();  // what the pause is for is seen from its start, not a frame later
  const double start = clock.seconds_since_midnight();
  for (;;) {
    double elapsed = clock.seconds_since_midnight() - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;  // midnight has passed
    if (elapsed >= 1) return;
    c.poll_key();  // lets the terminal show the screen
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace nmx::sample
