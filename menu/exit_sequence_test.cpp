/*
 * Drives the whole main menu with typed keys and checks what leaving through item 7 puts on the
 * screen and on disk. A test builds a ConfigFile for the disk and a WorkingConfig for the run, and
 * ExitScenario stores both so that menu::run resumes at the main menu. The script then holds 7,
 * one answer for each kind of change that is asked about, and the answer to the quit question. A
 * script that ends early throws ScriptExhausted, which freezes the screen at that question for
 * inspection.
 */
#include "menu/exit_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/data/config_file.h"
#include "common/data/hand_off_files.h"
#include "common/data_error.h"
#include "common/testing/scenario.h"
#include "menu/menu_program.h"

namespace nmx {
namespace {

using testing::Scenario;

// Exact bytes of a new data base's NUMIRAX.CFG: the seed line, nine permutation sources, then nine
// games with ten numeric fields each. Tests compare the file with this text directly, so the CR LF
// endings and the padding dots of the source names count.
const std::string kNewDataBaseConfig =
    "0\r\n"
    "\"(not named).......\",\"0\"\r\n\"(not named).......\",\"0\"\r\n"
    "\"(not named).......\",\"0\"\r\n\"(not named).......\",\"0\"\r\n"
    "\"(not named).......\",\"0\"\r\n\"(not named).......\",\"0\"\r\n"
    "\"(not named).......\",\"0\"\r\n\"(not named).......\",\"0\"\r\n"
    "\"(not named).......\",\"0\"\r\n"
    "\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n"
    "\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n"
    "\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n"
    "\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n"
    "\"(not named)\",0,0,0,0,0,0,0,0,0,0\r\n";

// Sets just these fields and leaves the rest at their defaults. One test compares a whole reloaded
// record with this one, so the defaults must also survive a save and a load.
GameRecord lotto(const std::string& name) {
  GameRecord g;
  g.name = name;
  g.drawings = 6;
  g.lowest = 1;
  g.highest = 49;
  g.winning_numbers = 6;
  g.least_matches = 3;
  return g;
}

// A run that comes back to the main menu with `config` as the working configuration, the
// configuration file on disk being `file`.
struct ExitScenario : Scenario {
  // NUMIRAX.CFG has to be written first, because the marks in the start file are read back from it
  // and must describe `file`. The flag 1 makes the menu resume from the chain file, so scripts can
  // begin with 7 straight away.
  ExitScenario(const ConfigFile& file, const WorkingConfig& config) {
    dir.write("NUMIRAX.CFG", config_file_text(file));
    write_chain_file(context.data, config);
    write_start_file(context.data, StartMarker{1, load_config_file(context.data).marks});
  }
};

// Leaves the change counters alone: a test that edits sources or games must set them itself to get
// the matching question. A seed change needs no counter, since it shows as a difference between
// prior_seed and current_seed.
WorkingConfig working_from(const ConfigFile& file, double current_seed) {
  WorkingConfig w;
  w.prior_seed = file.seed;
  w.current_seed = current_seed;
  w.sources = file.sources;
  w.games = file.games;
  // Must follow the copy of the sources, which would overwrite it. source() counts from 1, so this
  // is sources[0]; its digits are those of 36000.5 without the point.
  w.source(1) = {"Random Seed Digits", "360005"};
  return w;
}

ConfigFile new_data_base_file() {
  Scenario sc;
  return load_config_file(sc.context.data);
}

// Equal seeds and no counters mean no save question at all: the y after 7 already answers the quit
// question.
TEST(ExitSequence, SeedUnchangedAndNothingElse) {
  ConfigFile file = new_data_base_file();
  file.seed = 36000.5;
  file.sources[0] = {"Random Seed Digits", "360005"};
  ExitScenario sc(file, working_from(file, 36000.5));
  const std::string before = sc.dir.read("NUMIRAX.CFG");
  sc.console.type("7y");
  EXPECT_EQ(menu::run(sc.context), module::kExit);
  EXPECT_EQ(sc.dir.read("NUMIRAX.CFG"), before);
  EXPECT_EQ(sc.dir.read("OLD.CFG"), "");
  EXPECT_FALSE(sc.dir.exists("CFG.TMP"));
  EXPECT_TRUE(sc.shows(12, 1, "NUMIRAX configuration changes, if any, were not saved."));
  EXPECT_EQ(sc.dir.read("START.DAT").substr(0, 5), " 0 \r\n");
}

// The screen before the quit question, and the answers that keep every change unsaved.
TEST(ExitSequence, AllKeptNothingWritten) {
  const ConfigFile file = new_data_base_file();
  WorkingConfig w = working_from(file, 36000.5);
  w.sources_changed = 1;
  w.games_changed = 1;
  {
    // This pass stops at the quit question to look at the screen. The block gives it its own
    // scenario, so the full exit below starts from fresh files.
    ExitScenario sc(file, w);
    sc.console.type("7nnn");
    EXPECT_THROW(menu::run(sc.context), ScriptExhausted);
    EXPECT_TRUE(sc.shows(3, 25, " SAVE-CHANGE OPTIONS "));
    EXPECT_TRUE(
        sc.shows(5, 3, "A new random-number-generator seed was used.  Save the change? <Y> n  "));
    EXPECT_TRUE(sc.shows(8, 3, "Save the change(s)? <Y> n"));
    EXPECT_TRUE(sc.shows(11, 3, "configuration of one or more games.  Save the change(s)? <Y> n"));
    EXPECT_TRUE(sc.shows(13, 3, "No new games were configured."));
    EXPECT_TRUE(sc.shows(17, 1, "Do you want to QUIT now? <Y> "));
    // Character 196 is the horizontal line of the PC character set; here it separates the prompt
    // from its explanation.
    EXPECT_TRUE(sc.shows(18, 1, std::string(72, '\xC4')));
    EXPECT_TRUE(sc.shows(21, 1, "No change(s) will be saved."));
  }
  ExitScenario sc(file, w);
  sc.console.type("7nnny");
  EXPECT_EQ(menu::run(sc.context), module::kExit);
  EXPECT_EQ(sc.dir.read("NUMIRAX.CFG"), kNewDataBaseConfig);
  EXPECT_EQ(sc.dir.read("OLD.CFG"), "");
  EXPECT_FALSE(sc.dir.exists("CFG.TMP"));
  EXPECT_TRUE(sc.shows(12, 1, "NUMIRAX configuration changes, if any, were not saved."));
}

// Source 1 is split between two answers: its name follows the sources and its digits follow the
// seed. With n for the seed and y for the sources, the new name is saved beside the old digits
// \"0\".
TEST(ExitSequence, KeepSeedSaveSources) {
  const ConfigFile file = new_data_base_file();
  WorkingConfig w = working_from(file, 36000.5);
  w.sources_changed = 1;
  w.source(4) = {"Lucky.............", "7777"};
  ExitScenario sc(file, w);
  sc.console.type("7nyy");
  EXPECT_EQ(menu::run(sc.context), module::kExit);
  EXPECT_EQ(sc.dir.read("OLD.CFG"), kNewDataBaseConfig) << "the first save keeps the initial file";
  const ConfigFile saved = load_config_file(sc.context.data);
  EXPECT_EQ(saved.seed, 0);
  EXPECT_EQ(saved.sources[0], (PermutationSource{"Random Seed Digits", "0"}));
  EXPECT_EQ(saved.sources[3], (PermutationSource{"Lucky.............", "7777"}));
  EXPECT_TRUE(sc.shows(
      12, 1, "The prior NUMIRAX configuration data is stored in a file called `OLD.CFG'."));
  // The recovery advice later puts its rm line on this same row, so the message has to be looked
  // for among earlier screen updates and not on the final screen.
  EXPECT_TRUE(sc.updated_showing(17, 1, "Filing changes and returning to DOS.  Stand by ..."));
  // The commands of this platform, in the data base directory.
  EXPECT_TRUE(sc.shows(16, 10, "> cd " + sc.dir.path().string()));
  EXPECT_TRUE(sc.shows(17, 10, "> rm NUMIRAX.CFG "));
  EXPECT_TRUE(sc.shows(18, 10, "> mv OLD.CFG NUMIRAX.CFG "));
  EXPECT_TRUE(sc.shows(
      20, 1, "WARNING:  This procedure will undo ALL changes made during this program run,"));
  EXPECT_TRUE(sc.shows(
      23, 1, "the new game (numbers selected for bets, numbers bet on, or numbers drawn)."));
  EXPECT_EQ(sc.dir.read("START.DAT").substr(0, 5), " 0 \r\n");
}

// A directory too long for column 10 starts the cd line at column 1; the lines below follow it.
TEST(ExitSequence, RecoveryAdviceForALongDirectory) {
  const ConfigFile file = new_data_base_file();
  ExitScenario sc(file, working_from(file, 36000.5));
  const std::filesystem::path long_dir = sc.dir.path() / std::string(90, 'd');
  std::filesystem::create_directory(long_dir);
  // The long directory lies inside the one being listed, so the regular-file test also keeps it
  // from being copied into itself.
  for (const auto& entry : std::filesystem::directory_iterator(sc.dir.path()))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), long_dir / entry.path().filename());
  // Only the data directory differs; keys and screen still go through the scenario's console.
  Context context{sc.console, sc.clock, DataDir(long_dir)};
  sc.console.type("7yy");
  EXPECT_EQ(menu::run(context), module::kExit);
  const std::string cd = "> cd " + long_dir.string();
  // \"> cd \" and the 90 letters alone make 95 characters, so the command needs a second row and
  // everything after it moves down by one: rm from row 17 to 18, the last line from 23 to 24.
  ASSERT_GT(cd.size(), 80u);
  EXPECT_TRUE(sc.shows(16, 1, cd.substr(0, 80)));
  EXPECT_TRUE(sc.shows(17, 1, cd.substr(80)));
  EXPECT_TRUE(sc.shows(18, 10, "> rm NUMIRAX.CFG"));
  EXPECT_TRUE(sc.shows(19, 10, "> mv OLD.CFG NUMIRAX.CFG"));
  EXPECT_TRUE(sc.shows(
      24, 1, "the new game (numbers selected for bets, numbers bet on, or numbers drawn)."));
}

// The reverse split of source 1: the file's name stays, while the digits 360005 go in with the
// saved seed.
TEST(ExitSequence, KeepSourcesSaveSeed) {
  const ConfigFile file = new_data_base_file();
  WorkingConfig w = working_from(file, 36000.5);
  w.sources_changed = 1;
  w.source(4) = {"Lucky.............", "7777"};
  ExitScenario sc(file, w);
  sc.console.type("7yny");
  EXPECT_EQ(menu::run(sc.context), module::kExit);
  const ConfigFile saved = load_config_file(sc.context.data);
  EXPECT_EQ(saved.seed, 36000.5);
  EXPECT_EQ(saved.sources[0], (PermutationSource{"(not named).......", "360005"}));
  EXPECT_EQ(saved.sources[3], file.sources[3]);
}

TEST(ExitSequence, KeepGamesStillSavesTheNewGame) {
  ConfigFile file = new_data_base_file();
  file.seed = 36000.5;
  file.games[1] = lotto("Old Name");
  WorkingConfig w = working_from(file, 36000.5);
  w.games_changed = 1;
  w.new_games = 1;
  // Slot 2 exists in both configurations and differs just in its name, while slot 7 is configured
  // only in the run. After n, slot 2 must come from the file and slot 7 from the run.
  w.game(2).name = "New Name";
  w.game(7) = lotto("Fresh Game");
  {
    ExitScenario sc(file, w);
    sc.console.type("7n");
    EXPECT_THROW(menu::run(sc.context), ScriptExhausted);
    EXPECT_TRUE(sc.shows(
        13, 3, "Configuration of NEW game(s) will be saved, even if you entered N above."));
    EXPECT_TRUE(sc.shows(21, 1, "The indicated change(s) will be saved."));
  }
  ExitScenario sc(file, w);
  sc.console.type("7ny");
  EXPECT_EQ(menu::run(sc.context), module::kExit);
  const ConfigFile saved = load_config_file(sc.context.data);
  EXPECT_EQ(saved.games[1].name, "Old Name");
  EXPECT_EQ(saved.games[6], lotto("Fresh Game"));
}

// A save that fails at any step leaves files the next start reads: the run goes on from
// CHAIN.DAT with its changes, and the next exit saves them.
TEST(ExitSequence, AFailedSaveLeavesARunTheNextStartResumes) {
  for (const char* blocked : {"CFG.TMP", "~START.DAT", "~OLD.CFG"}) {
    SCOPED_TRACE(blocked);
    const ConfigFile file = new_data_base_file();
    ExitScenario sc(file, working_from(file, 36000.5));
    // A directory under the name of a file the save needs makes that step fail. The child keeps it
    // from being empty, as a plain remove would delete an empty directory.
    std::filesystem::create_directories(sc.dir / blocked / "in-the-way");
    sc.console.type("7yy");
    EXPECT_THROW(menu::run(sc.context), DataError);
    EXPECT_EQ(sc.dir.read("NUMIRAX.CFG"), kNewDataBaseConfig);
    EXPECT_EQ(read_start_file(sc.context.data).return_flag, 1);

    std::filesystem::remove_all(sc.dir / blocked);
    sc.console.type("7yy");  // no title screen: the main menu at once
    EXPECT_EQ(menu::run(sc.context), module::kExit);
    // The file on disk still held seed 0 after the failure, so this value can only have come
    // through CHAIN.DAT.
    EXPECT_EQ(load_config_file(sc.context.data).seed, 36000.5);
    EXPECT_EQ(sc.dir.read("OLD.CFG"), kNewDataBaseConfig);
    EXPECT_EQ(read_start_file(sc.context.data).return_flag, 0);
    EXPECT_FALSE(sc.dir.exists("CFG.TMP"));
  }
}

// The second 7 asks about the seed again, so the earlier n was not kept. Neither file may change
// on the way back to the menu.
TEST(ExitSequence, NotQuittingGoesBackAndAsksAgain) {
  const ConfigFile file = new_data_base_file();
  ExitScenario sc(file, working_from(file, 36000.5));
  const std::string start = sc.dir.read("START.DAT");
  sc.console.type("7nn7");
  EXPECT_THROW(menu::run(sc.context), ScriptExhausted);
  EXPECT_TRUE(
      sc.shows(5, 3, "A new random-number-generator seed was used.  Save the change? <Y> "));
  EXPECT_EQ(sc.dir.read("NUMIRAX.CFG"), kNewDataBaseConfig);
  EXPECT_EQ(sc.dir.read("START.DAT"), start);
}

}  // namespace
}  // namespace nmx
