/*
 * Holds the help text of the ten function keys and shows the pages that belong to a scan code. A
 * key's text is a vector of pages in reading order; a page is a set of blocks, each with a row, a
 * column, a look and its lines, followed by the prompt that waits at the bottom. show() turns the
 * scan code into an index into kHelp and hands the chosen vector to ui::show_pages, so the order
 * of that table must match the order of the keys. The layout is written by hand: a line added to a
 * block moves nothing below it, and the rows of later blocks on the page have to be adjusted with
 * it.
 */
#include "menu/help_pages.h"

#include <string_view>
#include <vector>

#include "common/console/keys.h"
#include "common/ui/ui.h"

namespace nmx::help {

namespace {

using namespace ui::colour;

using ui::Look;
using ui::Page;

// Ends a page that has another one after it. The first two pages of F1 write their own prompts
// instead, the second because it announces the subject of the next page. Being constexpr, these
// prompts need a bottom_prompt that can run at compile time.
constexpr ui::Prompt kContinue = ui::bottom_prompt("Press any key to continue ...");
// Belongs on the last page of a key, since nothing follows it there. When a page is appended to a
// key, the page that used to be last must change to kContinue, or its prompt would promise the
// menu while another page comes up.
constexpr ui::Prompt kToMenu = ui::bottom_prompt("Press any key to return to the Main Menu ...");
// Differs from kToMenu by the blank after the dots. The last pages of F3, F7 and F9 use it and the
// other keys end with kToMenu. The blank is part of the text, so merging the two constants would
// change what those pages pass to the screen.
constexpr ui::Prompt kToMenuBlank =
    ui::bottom_prompt("Press any key to return to the Main Menu ... ");

// The pages of each key, in order. Page lines end at column 79 at the latest; row 24 stays empty
// above the prompt.
// clang-format off
const std::vector<Page> kF1 = {
  {{{1, 1, Look::kHeading, {"Menu Item 1:  `Configure a New Game/Change Game Configuration'"}},
    {3, 1, Look::kText, {
"This item starts the configuration program and its Game Configuration Menu,",
"from which you look after three things:",
"",
"  -  The random seed, the starting value from which the random-number method",
"     draws its suggestions.",
"",
"  -  Up to 9 permutation sources:  numbers of up to 12 digits, each with a",
"     name (a birth date, for example), whose digits the permutation method",
"     rearranges into suggestions.",
"",
"  -  Most important, the configuration of the real games you play:  how many",
"     numbers are drawn and their range, how many numbers make up a bet,",
"     whether the game has a Bonus Number or Instant Wins, and its Ways to",
"     Win.  Only a configured game can be used by the other Main Menu items.",
"",
"The three sample games already on file are there for practice; they do not",
"necessarily conform to any real game.  Configure each real game you play.",
"",
"You need to configure a game only once:  its configuration is kept in the",
"data base and used in every later run of the program."}}},
   ui::bottom_prompt("Press any key to continue ... ")},

  {{{1, 1, Look::kHeading,
     {"Main Menu Item 1:  `Configure a New Game/Change Game Configuration' (cont.)"}},
    {3, 1, Look::kText, {
"Each item of configuration will be explained on-screen at the appropriate time.",
"",
"Once a game has been configured, only these items of it can be changed:",
"",
"     -  its name,",
"     -  whether it has a Bonus Number,",
"     -  whether it has Instant Wins, and",
"     -  its Ways to Win.",
"",
"Everything else is fixed for the life of the game, since your bets and the",
"numbers drawn are recorded in its terms.  Once you have entered the values",
"for `Number of Drawings' or `Winning Numbers' or the high and low range for",
"the numbers drawn, you will NOT be able to change them later.  The same holds",
"for your answers to the playing-card and Keno questions.",
"",
"If you make a mistake while configuring a new game, the program offers to",
"ignore all changes made since you left the Main Menu, so that you can start",
"again with the game unconfigured."}}},
   ui::bottom_prompt("Press any key for information about creating a new data base ...")},

  {{{2, 23, Look::kTitle, {" CREATING A NEW DATA BASE "}},
    {4, 1, Look::kText, {
"The NUMIRAX data base on the distribution disk has room for 9 games:  the 3",
"sample games and up to 6 new games of your own.",
"",
"To play more than 6 games of your own, create a new, empty data base on a",
"separate disk or in another directory with the INSTALL program.  Each data",
"base holds 9 games of its own, with their own selections, bets, numbers",
"drawn and won/lost status; NUMIRAX works with the data base of the",
"directory in which it is started.",
"",
"INSTALL is not on the Main Menu.  Leave NUMIRAX through Main Menu item 7,",
"then start INSTALL from the operating system.  It copies the NUMIRAX",
"programs to the disk or directory you name and creates there every data",
"file the programs need, all of them empty.",
"",
"INSTALL first explains what it is going to do and asks whether you want to",
"go on.  If you are not ready, you can leave it without installing anything.",
"",
"Do NOT install a new data base on the distribution disk or in a directory",
"that holds your present game files:  the installation creates EMPTY data",
"files and overwrites any existing files of the same names."}}},
   kToMenu},
};

// Two pages: the menu of the selection program first, then the three methods other than
// permutations in more detail. The first page's 17 lines fill rows 3 to 19 and the second's 18
// lines fill rows 3 to 20. A block that starts on row 3 can hold at most 21 lines, because row 23
// is the last one it may use. The remark on source 1 describes digits derived from the seed: a
// seed of 36000.5 appears there as 360005, without the point.
const std::vector<Page> kF2 = {
  {{{1, 1, Look::kHeading, {"Menu Item 2:  `Select Numbers  (Plus:  Analyze Past Drawings)'"}},
    {3, 1, Look::kText, {
"This item starts the number selection program.  Its menu lists the games you",
"have configured and offers four methods of selecting numbers to play:",
"Permutations, Random Numbers, Frequency/Probability, and the",
"Mystery Method.  You choose a game and a method; the program then shows its",
"suggestions, and you pick out the ones you want to keep.",
"",
"The numbers you select are saved for the game.  They are not bets yet:",
"Main Menu item 3 lets you choose among them the numbers you actually bet",
"on, and record the amount bet.",
"",
"The same menu also offers the analysis of past drawings:  a statistical",
"chart, built drawing by drawing from the numbers drawn that you have",
"entered for the game.",
"",
"If you choose the permutation method, you also choose which of the up to",
"9 permutation sources set up with Main Menu item 1 supplies the digits.",
"Source 1 always holds the digits of the current random seed."}}},
   kContinue},

  {{{1, 1, Look::kHeading, {"Main Menu Item 2, `Select Numbers ...' (cont.)"}},
    {3, 1, Look::kText, {
"Random Numbers:  This method draws its suggestions from the random-number",
"generator, which starts from the random seed.  You can choose the seed on",
"the configuration menu (Main Menu item 1).  If you do not choose a seed there,",
"the program will use the seed established when the program",
"run began.  (A new seed is established each time the program is run.)",
"",
"Frequency/Probability:  This method counts how often each number has been",
"drawn in the past drawings you have entered for the game (for a one-number",
"game, how often each digit has been drawn in each position) and lists them",
"in descending or ascending order of frequency, as you choose.  The more past",
"drawings you enter, the more this method has to work with.",
"",
"Mystery Method:  This method needs no input from you; choose it, and it",
"presents its suggestions for the game.",
"",
"Whatever the method, the numbers you select and save are not yet bets.  To",
"bet on them, use Main Menu item 3, which turns saved selections into bets",
"and records the amount bet."}}},
   kToMenu},
};

// The second page explains the order that keeps a game in step, and the texts of F5 and F10 repeat
// parts of it, so a change to the rule has to be made in all three. For two drawings in a row the
// order is: save a bet, enter the numbers drawn, enter the amount won, and only then enter the
// numbers of the next drawing. A bet with amount 0 counts as a saved bet, which is how a player
// sits out a drawing without stopping the game.
const std::vector<Page> kF3 = {
  {{{1, 1, Look::kHeading, {"Menu Item 3:  `Enter Numbers Played & Amounts Bet In Each Game'"}},
    {3, 1, Look::kText, {
"This item records, game by game, the numbers you actually bet on and the",
"amount you bet.",
"",
"You can choose your bets from the selections you saved with Main Menu item",
"2, or type in numbers of your own.  Bets recorded earlier for the game can",
"be deleted, for example when one was entered by mistake.",
"",
"When you have finished, the bets and the amount bet are saved for the game.",
"The saved bets are what the auto-match (Main Menu item 4) compares with the",
"numbers drawn, so make sure that they are exactly the numbers you played.",
"",
"The amount bet is what you spent on the game for the coming drawing, all",
"bets together.  It goes into the won/lost status of the game (Main Menu",
"item 5), where it is set against the amounts won."}}},
   kContinue},

  {{{1, 1, Look::kHeading, {"`Enter Numbers Played & Amounts Bet In Each Game' (cont.)"}},
    {3, 1, Look::kText, {
"You should always save (bet on) at least one number before each drawing in each",
"game, even when you do not really bet; in that case enter 0 as the amount",
"bet.",
"",
"The programs keep every game in step, one drawing at a time:",
"",
"  -  The amount won (Main Menu item 5) can be entered for a drawing only when",
"     bets were saved for it.  Without a bet, no amount won can be entered for",
"     that drawing.",
"",
"  -  The numbers of the next drawing (Main Menu item 4) can be entered only",
"     after the amount won of the previous drawing has been entered.",
"",
"So, if a drawing passes without a saved bet, its amount won cannot be",
"entered, and then the numbers of the following drawing cannot be entered",
"either.  One saved bet, with an amount of 0 if need be, keeps the game",
"moving and its record of past drawings complete."}}},
   kToMenuBlank},
};

// The report name carries the game's number, so with nine games in a data base the names run from
// WINNERS1.DAT to WINNERS9.DAT. The text quotes these names literally; they are not built from the
// code that writes the reports and must be changed by hand if that naming changes. The 18 lines
// end on row 20, which leaves three more rows before the limit.
const std::vector<Page> kF4 = {
  {{{1, 1, Look::kHeading, {"Menu Item 4:  `Auto-Match Numbers Drawn With Numbers Played'"}},
    {3, 1, Look::kText, {
"This item offers two things for each game:  entering the latest numbers",
"drawn, and auto-matching them with the numbers you bet on.  When you choose",
"a game, the last drawing on file for it is shown first, so that you can see",
"at once whether the latest drawing has been entered already.",
"",
"-->  After a drawing takes place in ANY of the configured games, you should",
"     enter its numbers, EVEN IF YOU DID NOT BET ON ANY NUMBERS IN THE GAME.",
"     The frequency method of Main Menu item 2 works from the past drawings",
"     on file, and it can only be as good as that record is complete.",
"",
"The auto-match compares each of your bets with the numbers drawn and shows",
"the winners according to the Ways to Win configured for the game.  The",
"results are also saved in a file, the game's winners report (WINNERS1.DAT",
"for game 1, WINNERS2.DAT for game 2, and so on), which you can copy to a",
"printer.  You may repeat the auto-match, for example to see the results",
"again.",
"",
"After the auto-match, enter the amount won with Main Menu item 5."}}},
   kToMenu},
};

// States the same lock as the second page of F3, seen from the other side: the amount won of one
// drawing opens the entry of the next drawing's numbers. An amount of 0 has to be entered too,
// because it is the entry that releases the lock, not its size. The 13 lines end on row 15, so
// this page has the most room of the single-page texts that start on row 3 with one text block.
const std::vector<Page> kF5 = {
  {{{1, 1, Look::kHeading, {"Menu Item 5:  `Enter $ Won & View Overall Status For All Games'"}},
    {3, 1, Look::kText, {
"After each drawing, once its numbers have been entered and auto-matched, use",
"this item to enter the amount you won in the drawing, EVEN WHEN IT IS 0.",
"For a game with Instant Wins, you also enter what your Instant Wins paid.",
"",
"Do not skip this step:  until the amount won of a drawing has been entered,",
"the program will not permit you to enter numbers from a subsequent",
"drawing of the same game (Main Menu item 4).  An amount entered by mistake",
"can be corrected later by an increase or a decrease.",
"",
"The same item offers the status displays.  They show the last drawing, the",
"cumulative results, and each past drawing with its date, the bets, the",
"amounts bet and won, the numbers drawn, the wins and the Instant Wins,",
"together with the net balance for each game and for all games together."}}},
   kToMenu},
};

// A block has one look, so a heading in the middle of a page needs a block of its own and splits
// the text around it. On the first page the opening text takes rows 3 to 10, LOTTO stands on row
// 12 and its rules take rows 14 to 18; one more opening line would use up the empty row 11. The
// second page works the same way, with the Keno rules on rows 5 to 9 and ONE-NUMBER on row 11. In
// the One-Number game the digits run from 1 to 9, so 1111 and 9999 are the limits, but a number
// with a zero such as 2030 cannot be drawn.
const std::vector<Page> kF6 = {
  {{{1, 1, Look::kHeading, {"Menu Item 6:  `Play Sample Games:  Lotto, Keno or One-Number'"}},
    {3, 1, Look::kText, {
"This item runs drawings of the three sample games that come with NUMIRAX:",
"a Lotto game, a Keno game and a One-Number game.  You choose a game by its",
"number on the Sample Games Menu, and its drawing begins at once; press",
"Return at that menu to come back to the Main Menu.",
"",
"The sample games are for practice.  Their rules are typical of the three",
"kinds of game that NUMIRAX handles, but they are NOT intended to conform",
"to any real lottery or game."}},
    {12, 1, Look::kHeading, {"LOTTO:"}},
    {14, 1, Look::kText, {
"Each drawing gives six regular numbers and a Bonus Number, all in the range",
"01 to 60.  You bet on six numbers at a time.  A bet that matches at least",
"three of the six regular numbers wins.  The Bonus Number can replace one of",
"the numbers you bet on, but it wins only together with five additional",
"matches."}}},
   kContinue},

  {{{1, 1, Look::kHeading, {"Menu Item 6: `Play Sample Games:  Lotto, Keno or One-Number' (cont.)"}},
    {3, 1, Look::kHeading, {"KENO:"}},
    {5, 1, Look::kText, {
"Each drawing gives twenty numbers in the range 1 to 80.  You may bet on any",
"quantity of numbers from one to fifteen.  How many of them must match to win",
"depends on how many you bet on:  for example, two matches win on a bet of",
"three numbers, and five matches win on a bet of fifteen.  The sample Keno",
"game has no Bonus Number and no Instant Wins."}},
    {11, 1, Look::kHeading, {"ONE-NUMBER:"}},
    {13, 1, Look::kText, {
"Each drawing gives one winning number of four digits, each digit from 1 to",
"9, so that the winning number lies between 1111 and 9999.  You bet on a",
"number of four digits.  A bet that matches the full number wins; a bet",
"whose last digit matches the last digit drawn wins a free play.  The game",
"also has the Instant Win feature:  wins revealed on the ticket itself, which",
"have nothing to do with the drawing."}}},
   kContinue},

  {{{1, 1, Look::kHeading, {"Menu Item 6: `Play Sample Games:  Lotto, Keno or One-Number' (cont.)"}},
    {3, 1, Look::kText, {
"The drawings of the sample games are not linked to the auto-match, and",
"nothing they draw is saved.  To follow a sample game through NUMIRAX:",
"",
"  1.  Select numbers for the sample game with Main Menu item 2.",
"",
"  2.  Bet on some of them with Main Menu item 3.",
"",
"  3.  Run a drawing of the game with this item, and make a note of the",
"      numbers drawn.",
"",
"  4.  Enter the numbers you noted with Main Menu item 4, and auto-match them",
"      with your bets.",
"",
"  5.  Enter the amount won with Main Menu item 5.",
"",
"A sample drawing shows only the numbers drawn:  no amounts won are shown.",
"Decide for yourself what a win would have paid, and enter that amount (or",
"0) with Main Menu item 5."}}},
   kToMenu},
};

// Describes what run_exit_sequence does, so the two have to be changed together: a question for
// each kind of change, new games saved whatever the answer, and a last chance to stay. \"Forgotten
// at the end\" holds only once the user really quits; after a return to the menu the run still has
// its changes and the next exit asks about them again. The line that begins with ATTEMPT is 79
// characters long and starts in column 1, so it reaches the limit exactly and cannot take another
// character.
const std::vector<Page> kF7 = {
  {{{1, 1, Look::kHeading, {"Menu Item 7:  `Exit to Disk Operating System (DOS)'"}},
    {3, 1, Look::kText, {
"This item ends the program and returns you to the operating system.",
"",
"Before the program ends, it reports the changes made during this run:  a new",
"random seed, changed permutation sources, changes to the configured games,",
"and new games.  For each kind of change you are asked whether to save it in",
"the configuration file.  A change you do not save is forgotten at the end,",
"so you can try \"what-if\" configurations without losing the ones saved",
"before.  New games are always saved.",
"",
"After that you get one last chance to stay:  you can still return to the",
"Main Menu instead of leaving the program.",
"",
"Changes are saved only on the way out, so it is important that you DO NOT",
"ATTEMPT TO EXIT TO DOS FROM ANY OTHER PART OF THE PROGRAM EXCEPT THE MAIN MENU.",
"",
"Every other menu of the program offers a way back to the Main Menu, so you",
"can always come back here to leave."}}},
   kToMenuBlank},
};

// The character ranges describe what the program draws: 176 to 223 are the shades, frames and
// blocks of the PC character set, and 254 is the small square. The line under a question, for
// instance, is made of character 196. If a screen begins to use a symbol outside these ranges,
// this text needs it too. The title column is a literal and is not computed from the length: 41
// characters from column 19 end in column 59, so a new title wording needs a new column.
const std::vector<Page> kF8 = {
  {{{1, 19, Look::kTitle, {" How to Copy Screen Data to Your Printer "}},
    {3, 1, Look::kText, {
"NUMIRAX does not print by itself.  To copy a screen to your printer, hold",
"down the Shift key and press the PrtSc (Print Screen) key while the screen",
"is shown.  All 25 lines of the screen are printed, just as they appear.",
"Make sure that the printer is switched on and ready before you do so.",
"",
"Frames, lines and boxes on the screen are drawn with the console's",
"line-drawing characters (characters 176 to 223 and 254 of its character",
"set).  Some printers cannot print these characters:  they print other",
"characters in their place, or nothing at all.",
"",
"If your printer is one of them, you can use a memory-resident utility that",
"translates the line-drawing characters into characters your printer can",
"print, such as \"+\", \"-\" and \"|\".  Load the utility from the operating",
"system before you start NUMIRAX:  it stays in memory and translates every",
"screen you print while the program runs.  The instructions that come with",
"the utility tell how to load it.",
"",
"The winners report that the auto-match writes for each game is a file of",
"its own, which you can copy to your printer in the usual way."}}},
   kToMenu},
};

// The numbering runs through the suits in steps of 13: hearts 1 to 13, diamonds 14 to 26, clubs 27
// to 39, spades 40 to 52. The 5 of Clubs is therefore 26 + 5 = 31 and the Ace of Spades is 39 + 1
// = 40. The table block has no lines because its look stands for the content; rows 18 to 22 are
// left free for it, above the note on row 23. The arrow is character 24 of the PC set and has its
// own block since it is shown in a different look from the note.
const std::vector<Page> kF9 = {
  {{{1, 19, Look::kTitle, {" Using NUMIRAX for Playing-Card Games "}},
    {3, 1, Look::kText, {
"NUMIRAX can handle games that draw playing cards, as long as each drawing",
"gives one complete card of a standard 52-card deck (for example, the Ace of",
"Spades or the 5 of Clubs).  Games that draw the suits and the values of the",
"cards separately cannot be handled.",
"",
"In a playing-card game, NUMIRAX works with numbers in place of cards.  The",
"cards are numbered from 1 to 52:  hearts, diamonds, clubs, then spades, each",
"suit from Ace to King.  For example, 1 is the Ace of Hearts and 52 is",
"the King of Spades.  The table below shows the number of every card.",
"",
"When you configure a new game, you are asked whether it is a playing-card",
"game.  If it is, the program will help you later on to translate cards into",
"numbers and numbers into cards."}},
    {18, 8, Look::kCardTable, {}},
    // The arrow stands under the tens of the table.
    {23, 26, Look::kNote, {"Note that a 10 is shown as 0 "}},
    {23, 0, Look::kBright, {"\x18"}}},
   kToMenuBlank},
};

// Three pages: how prompts work, then the steps of play, which run on across the second and third
// page. The steps name main menu items by number, so a reordered menu makes them wrong without any
// error from the compiler. The rule on default answers is the one the exit questions show: at `Do
// you want to QUIT now? <Y>' the answer is Yes unless N or n is pressed. On the last page one
// sentence is spread over rows 18 and 19 in two blocks, because its halves have different looks;
// edit them together.
const std::vector<Page> kF10 = {
  {{{1, 21, Look::kTitle, {" NUMIRAX General Instructions "}},
    {3, 1, Look::kText, {
"On-screen instructions:  Whenever the program needs an entry from you, a",
"line is drawn across the screen under the prompt, and the explanation of",
"what to enter is shown below that line.",
"",
"Using the Return Key:  Unless the prompt indicates otherwise, do NOT press the",
"Return key after your answer.  Most questions take a single key, and the",
"program acts on it at once.  Where a prompt asks you to type a name, a",
"number or a date, end the entry by pressing Return.",
"",
"Default Responses:  These are included in angle brackets <> at the end of some",
"prompts, and any key but the opposite answer gives the default.  For example,",
"at the prompt `Do you want to exit? <N>' any key but Y or y answers No.",
"Where the brackets show a present setting, pressing Return keeps it.",
"",
"Upper/Lower Case:  Your responses to prompts may be in either upper or lower",
"case:  Y and y, or N and n, give the same answer.",
"",
"Refused answers:  When a key or an entry cannot be accepted, the bell sounds",
"and the prompt is asked again; where a reason is given, it is shown in red."}}},
   kContinue},

  {{{1, 1, Look::kHeading, {"General Instructions (continued):"}},
    {3, 1, Look::kText, {
"These are the normal steps for playing a real game with NUMIRAX:",
"",
"Step 1:  Configure the game (Main Menu item 1).  Describe the game once:",
"         its name, how many numbers are drawn and their range, how many",
"         numbers make up a bet, whether it has a Bonus Number or Instant",
"         Wins, and its Ways to Win.",
"",
"Step 2:  Select numbers (Main Menu item 2).  Let one of the four methods",
"         suggest numbers for the game, and save the ones you like.  The",
"         analysis of past drawings is on the same menu.",
"",
"Step 3:  Enter your bets (Main Menu item 3).  Choose the numbers you",
"         actually bet on from your selections, or type them in, and enter",
"         the amount bet.  ALWAYS save at least one bet before each drawing,",
"         with an amount of 0 if you are not really betting.",
"",
"Step 4:  Enter the numbers drawn (Main Menu item 4) as soon as the drawing",
"         has taken place, even if you did not bet, and auto-match them with",
"         your bets."}}},
   kContinue},

  {{{1, 1, Look::kHeading, {"General Instructions (continued):"}},
    {3, 1, Look::kText, {
"Step 5:  Enter what you won (Main Menu item 5), even if it is nothing, and",
"         view the status of the game and of all your games.  Until the",
"         amount won is entered, the numbers of the next drawing cannot be",
"         entered.",
"",
"Step 6:  Collect your winnings, treat yourself to something nice, and go",
"         back to Step 2 for the next drawing.  (No winnings?  Go back to",
"         Step 2 anyway, and think lucky thoughts.)",
"",
"Steps 2 to 5 are repeated for every drawing of every game you play; Step 1",
"is needed only once for each game."}},
    {18, 1, Look::kNote, {
"NUMIRAX may be copied and shared freely, as long as it is shared whole:"}},
    {19, 1, Look::kHeading, {
"its programs, its sample data base and these instructions, all unchanged."}},
    {21, 1, Look::kNote, {"  GOOD LUCK!"}}},
   kToMenu},
};
// clang-format on

const std::vector<Page>* const kHelp[] = {&kF1, &kF2, &kF3, &kF4, &kF5,
                                          &kF6, &kF7, &kF8, &kF9, &kF10};

}  // namespace

// Takes the scan code and not a character, because function keys have no character code. The ten
// codes must be consecutive, since the distance from F1 is used directly as the index: F1 gives 0
// and kF1, F3 gives 2 and kF3, F10 gives 9 and kF10. The page vectors are filled during program
// start-up, so this must not be called from the initializer of a global object in another source
// file.
void show(Console& console, int scan_code) {
  // Needed here for the bell alone; the pages are drawn through the console passed on below.
  Screen& s = console.screen();
  // Both ends belong to the valid range. The test has to come before the table is used, as a code
  // below F1 would give a negative index and one above F10 would read past the tenth entry. A key
  // without help leaves the function after the bell, with no page shown. An eleventh help key
  // would need a new entry at the end of kHelp and a higher upper limit here.
  if (scan_code < key::kScanF1 || scan_code > key::kScanF10) {
    s.bell();
    return;
  }
  // The table holds pointers to constants that live as long as the program, so nothing is copied
  // or owned here and the reference stays valid while the user reads.
  ui::show_pages(console, *kHelp[scan_code - key::kScanF1]);
}

}  // namespace nmx::help
