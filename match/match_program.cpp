#include "match/match_program.h"

#include <optional>
#include <string>

#include "common/data/hand_off_files.h"
#include "common/text/number_form.h"
#include "common/ui/ui.h"
#include "match/numbers_drawn.h"

namespace nmx::match {

namespace {

using namespace ui::colour;

void draw_menu(Session& session) {
  Screen& s = session.screen();
  ui::game_menu(s, session.config);
  ui::title(s, 4, 28, "\a ENTER/MATCH NUMBERS MENU ");
  ui::text(s, 9, 40, "1. Enter Number(s) Drawn");
  ui::text(s, 11, 40, "2. Match Number(s) Drawn");
  ui::text(s, 12, 43, "With Number(s) Bet On");
  ui::text(s, 16, 17, "Enter/match numbers");
  ui::text(s, 16, 40, "For selected game,");
}

// The game chosen, or nothing for Return (the exit prompt).
std::optional<int> ask_game(Session& session) {
  Console& c = session.console();
  Screen& s = session.screen();
  for (;;) {
    s.colour(kGreen, kBlack);
    s.clear_row(22);
    ui::text(s, 22, 18, "--> To return to Main Menu, press Return. <--");
    ui::text(s, 23, 1,
             "    (To enter dollar amounts won, select Item 5 on the NUMIRAX Main Menu.)");
    s.colour(kGreen, kBlack);
    s.clear_row(20);
    ui::item(s, 20, 5, "Enter the number of the game for which you want to enter/match numbers.");
    s.print_at(17, 17, kGreen, kBlack, std::string(21, ' '));
    const Key k = ui::choose_key(c, {.row = 17, .col = 17, .text = "for game # (1-9): "},
                                 {.accept = {}, .echo = ui::Echo::kKey});
    if (ui::is_return(k)) return std::nullopt;
    const int game = ui::key_value(k);
    if (game == 0) {
      s.bell();
      continue;
    }
    if (session.game(game).configured()) return game;
    s.print_at(19, 14, kWhite, kRed,
               "\a Game" + plain_number(static_cast<std::int16_t>(game)) + "is not configured ");
  }
}

// The action chosen (1 or 2), or nothing for Return (back to the game prompt).
std::optional<int> ask_action(Session& session, int game) {
  Console& c = session.console();
  Screen& s = session.screen();
  s.print_at(19, 1, kGreen, kBlack, std::string(39, ' '));
  ui::text(s, 22, 18, "To select a different game, just press Return.");
  s.colour(kGreen, kBlack);
  s.clear_row(20);
  ui::item(s, 20, 9,
           "Enter the number of the action to be taken for game " + session.game(game).name + ".");
  for (;;) {
    s.print_at(17, 40, kGreen, kBlack, std::string(22, ' '));
    const Key k = ui::choose_key(c, {.row = 17, .col = 40, .text = "action # (1 or 2): "},
                                 {.accept = {}, .echo = ui::Echo::kKey});
    if (ui::is_return(k)) return std::nullopt;
    const int action = ui::key_value(k);
    if (action == 1 || action == 2) return action;
    s.bell();
  }
}

// True: back to the Enter/Match menu; false: on to the main menu.
bool exit_prompt(Console& c) {
  if (ui::ask_s_to_return(c, "Press S to return to the Enter/Match Menu, or press",
                          "any other key to return to the NUMIRAX Main Menu: ", ui::Echo::kKey))
    return true;
  ui::show_returning_to_main_menu(c.screen());
  return false;
}

}  // namespace

ModuleName run(Context& context) {
  Screen& s = context.console.screen();
  ui::start_screen(s, ui::StartColour::kBlackField);
  Session session{context, read_chain_file(context.data)};
  for (;;) {
    s.colour(kGreen, kBlack);
    s.clear();
    ui::text(s, 12, 20, "Stand by ... ");
    session.drawings = read_last_drawings(context.data, session.config.games);
    draw_menu(session);
    After after = After::kExitPrompt;
    for (;;) {
      const auto game = ask_game(session);
      if (!game) break;
      if (const auto action = ask_action(session, *game)) {
        after = numbers_drawn(session, *game, *action);
        break;
      }
    }
    if (after == After::kMenu) continue;
    if (!exit_prompt(context.console)) return module::kMenu;
  }
}

}  // namespace nmx::match
