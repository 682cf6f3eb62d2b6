#include "menu/menu_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/data/config_file.h"
#include "common/data/hand_off_files.h"
#include "common/data_error.h"
#include "common/testing/scenario.h"

namespace nmx {
namespace {

using testing::Scenario;

// Runs the main menu until the script is used up; the screen then shows where it stopped.
void run_until_script_ends(Scenario& sc) {
  EXPECT_THROW(menu::run(sc.context), ScriptExhausted);
}

TEST(MenuStart, TitleScreenThenMainMenu) {
  Scenario sc;
  run_until_script_ends(sc);  // waits at "Press any key to begin"
  EXPECT_TRUE(sc.shows(2, 24, " * * *  N U M I R A X  * * * "));
  EXPECT_EQ(sc.console.cell(2, 24).bg, 4);
  EXPECT_TRUE(sc.shows(7, 1, "\xDA"));
  EXPECT_TRUE(sc.shows(15, 76, "\xD9"));
  EXPECT_TRUE(sc.shows(16, 3, "Press any key to begin . . . . . "));
  EXPECT_EQ(sc.console.cell(16, 3).fg, 7);
  EXPECT_TRUE(sc.shows(17, 2, std::string(74, '\xC4')));
  EXPECT_EQ(sc.console.cell(17, 2).fg, 6);
  EXPECT_TRUE(sc.shows(
      18, 1, "  Explanations and instructions for any item requiring your action will be"));

  Scenario menu;
  menu.console.type(" ");
  run_until_script_ends(menu);
  EXPECT_TRUE(menu.shows(2, 15, " * * *   N U M I R A X   M A I N   M E N U   * * * "));
  EXPECT_TRUE(menu.shows(5, 16, "1. Configure a New Game/Change Game Configuration"));
  EXPECT_TRUE(menu.shows(17, 16, "7. Exit to Disk Operating System (DOS)"));
  EXPECT_EQ(menu.console.cell(17, 16).fg, 3);
  EXPECT_TRUE(menu.shows(18, 14, "\xC0"));
  EXPECT_TRUE(menu.shows(18, 66, "\xD9"));
  EXPECT_TRUE(menu.shows(20, 15, "Enter an item number (1-7):  "));
  EXPECT_TRUE(menu.shows(21, 14, std::string(53, '\xC4')));
  EXPECT_TRUE(menu.shows(25, 14, "Press Function Key F10 for some general instructions."));
  EXPECT_EQ(menu.screen().row(), 20);
  EXPECT_EQ(menu.screen().col(), 44);
  EXPECT_EQ(menu.console.bells(), 1);  // the prompt's bell
}

// The seed taken from the clock at start-up, as it reaches CHAIN.DAT at the first hand-over.
TEST(MenuStart, SeedFromTheClock) {
  const struct {
    float clock;
    double current;
    const char* digits;
  } cases[] = {
      {36000.5f, 36000.5, "360005"},
      {18000.0f, 18000.0, "18000"},
      {72000.0f, 72000.0, "72000"},
      {45296.71f, 45296.7109375, "452967109375"},
  };
  for (const auto& c : cases) {
    Scenario sc;
    sc.clock.set(c.clock);
    sc.console.type(" 2");
    EXPECT_EQ(menu::run(sc.context), module::kSelect);
    const WorkingConfig chain = read_chain_file(sc.context.data);
    EXPECT_EQ(chain.current_seed, c.current);
    EXPECT_EQ(chain.prior_seed, 0);
    EXPECT_EQ(chain.source(1).name, "Random Seed Digits");
    EXPECT_EQ(chain.source(1).number, c.digits);
    EXPECT_EQ(sc.dir.read("START.DAT").substr(0, 5), " 1 \r\n");
  }
}

TEST(MenuStart, SourceOneIsReplacedByTheSeedDigits) {
  Scenario sc;
  ConfigFile file = load_config_file(sc.context.data);
  file.sources[0] = {"My Birthday.......", "19650412"};
  sc.dir.write("NUMIRAX.CFG", config_file_text(file));
  sc.console.type(" 1");
  EXPECT_EQ(menu::run(sc.context), module::kConfig);
  EXPECT_EQ(read_chain_file(sc.context.data).source(1),
            (PermutationSource{"Random Seed Digits", "360005"}));
}

TEST(MainMenu, ItemsHandOverAndWriteTheHandOffFiles) {
  const ModuleName expected[] = {module::kConfig, module::kSelect, module::kBet,
                                 module::kMatch,  module::kStatus, module::kSampleGames};
  for (int item = 1; item <= 6; ++item) {
    Scenario sc;
    sc.console.type(" " + std::to_string(item));
    EXPECT_EQ(menu::run(sc.context), expected[item - 1]);
    EXPECT_TRUE(sc.shows(20, 44, " " + std::to_string(item) + "   Stand by ..."));
    EXPECT_EQ(sc.console.cell(20, 44).fg, 2);
    EXPECT_EQ(sc.console.cell(20, 49).fg, 3);
    EXPECT_EQ(read_start_file(sc.context.data).return_flag, 1);
  }
}

TEST(MainMenu, RefusedKeysRingAndRedraw) {
  const Key refused[] = {Key::character('0'), Key::character('8'),  Key::character('9'),
                         Key::character('x'), Key::character('\r'), Key::character(27),
                         Key::ext(72),        Key::f(11),           Key::f(12)};
  for (const Key k : refused) {
    Scenario sc;
    sc.console.type(" ");
    sc.console.press(k);
    run_until_script_ends(sc);
    // One bell for the refusal and one for the prompt of each of the two menus drawn.
    EXPECT_EQ(sc.console.bells(), 3) << int(k.ch) << "/" << int(k.scan);
    EXPECT_TRUE(sc.shows(20, 15, "Enter an item number (1-7):  "));
    EXPECT_TRUE(sc.shows(20, 44, "   ")) << "nothing is echoed";
  }
}

// A damaged START.DAT, or CHAIN.DAT while START.DAT says "return", would stop every later start:
// the message names the option that starts a new run, and that option does.
TEST(MainMenu, DamagedHandOffFilesNameTheWayOut) {
  const struct {
    const char* file;
    const char* bytes;  // nullptr: the file is missing
  } cases[] = {{"CHAIN.DAT", nullptr}, {"CHAIN.DAT", "0,1\r\n"}, {"START.DAT", " x \r\n"}};
  for (const auto& c : cases) {
    Scenario sc;
    sc.console.type(" 1");
    ASSERT_EQ(menu::run(sc.context), module::kConfig);
    if (c.bytes == nullptr)
      std::filesystem::remove(sc.dir / c.file);
    else
      sc.dir.write(c.file, c.bytes);
    sc.console.type("1");
    try {
      menu::run(sc.context);
      ADD_FAILURE() << c.file << " was read";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file_name(), c.file);
      EXPECT_NE(std::string(e.what()).find("; numirax --new-run " + sc.dir.path().string() +
                                           " starts a new run from NUMIRAX.CFG"),
                std::string::npos)
          << e.what();
    }

    menu::begin_new_run(sc.context.data);
    sc.clock.set(72000.0f);
    sc.console.type(" 2");  // the title screen, then item 2
    EXPECT_EQ(menu::run(sc.context), module::kSelect) << c.file;
    EXPECT_EQ(read_chain_file(sc.context.data).current_seed, 72000.0);
  }
}

// Notices of work reach the terminal before the work: the hand-over's files, the return's
// CHAIN.DAT.
TEST(MainMenu, NoticesReachTheTerminalBeforeTheWork) {
  Scenario sc;
  sc.console.type(" 1");
  ASSERT_EQ(menu::run(sc.context), module::kConfig);
  EXPECT_TRUE(sc.updated_showing(20, 44, " 1   Stand by ..."));
  sc.console.type("2");
  ASSERT_EQ(menu::run(sc.context), module::kSelect);
  EXPECT_TRUE(sc.updated_showing(12, 20, "One moment please ..."));
}

// A hand-over that fails at either file leaves a new run that the next start begins again.
TEST(MainMenu, AFailedHandOverLeavesANewRun) {
  for (const char* blocked : {"~CHAIN.DAT", "~START.DAT"}) {
    Scenario sc;
    std::filesystem::create_directories(sc.dir / blocked / "in-the-way");
    sc.console.type(" 1");
    EXPECT_THROW(menu::run(sc.context), DataError) << blocked;
    EXPECT_EQ(read_start_file(sc.context.data).return_flag, 0) << blocked;
    std::filesystem::remove_all(sc.dir / blocked);
    sc.console.type(" 1");  // the title screen again, then item 1
    EXPECT_EQ(menu::run(sc.context), module::kConfig) << blocked;
  }
}

// A return flag other than 0 means a return: no title screen, the main menu at once.
TEST(MainMenu, AnyReturnFlagButZeroIsAReturn) {
  for (const std::int16_t flag : {2, -1}) {
    Scenario sc;
    sc.console.type(" 1");
    ASSERT_EQ(menu::run(sc.context), module::kConfig);
    StartMarker marker = read_start_file(sc.context.data);
    marker.return_flag = flag;
    write_start_file(sc.context.data, marker);
    sc.console.type("2");
    EXPECT_EQ(menu::run(sc.context), module::kSelect) << flag;
  }
}

// Coming back from another program: no title screen, no new seed, the working configuration of
// CHAIN.DAT with every change not yet saved.
TEST(MainMenu, ReturnFromAnotherProgram) {
  Scenario sc;
  sc.console.type(" 1");
  ASSERT_EQ(menu::run(sc.context), module::kConfig);
  WorkingConfig changed = read_chain_file(sc.context.data);
  changed.source(4) = {"Lucky.............", "7777"};
  changed.sources_changed = 1;
  write_chain_file(sc.context.data, changed);

  sc.clock.set(500.0f);  // a new seed would differ
  sc.console.type("2");
  ASSERT_EQ(menu::run(sc.context), module::kSelect);
  EXPECT_EQ(read_chain_file(sc.context.data), changed);
  EXPECT_EQ(sc.console.bells(), 2);
}

}  // namespace
}  // namespace nmx
