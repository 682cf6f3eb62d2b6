// The baseline of the whole-process benchmarks: the least a curses program does. It starts the
// terminal and draws one line; each "r" clears the screen and draws 25 full rows with a count
// (what a program's screen costs), and "q" ends it.
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_GREEN, COLOR_BLACK);
  mvaddstr(1, 23, " * * *  N U M I R A X  * * * ");
  refresh();
  for (int redraws = 1;; ++redraws) {
    const int key = getch();
    if (key == 'q' || key == ERR) break;
    erase();
    attron(COLOR_PAIR(1));
    for (int r = 0; r < 25; ++r)
      mvaddstr(r, 0, std::string(80, static_cast<char>('a' + (r + redraws) % 26)).c_str());
    mvaddstr(12, 20, ("Redrawn " + std::to_string(redraws) + ".").c_str());
    refresh();
  }
  endwin();
  return 0;
}
