# Scenarios of N$MATCH: entering the numbers drawn and matching them with the bets.

# match_enter_drawing DB GAME DAY MONTH YEAR NUMBERS BONUS: from the main menu to the saved drawing.
match_enter_drawing() {
  keys 4
  wait_for "for game # (1-9):"
  keys "$2"
  wait_for "action # (1 or 2):"
  keys 1
  wait_for "DAY?"
  keys "$3" Enter
  wait_for "MONTH?"
  keys "$4" Enter
  wait_for "YEAR?"
  keys "$5" Enter
  wait_for "Enter the number(s) drawn"
  keys "$6"
  wait_for "Enter the Bonus Number drawn."
  keys "$7"
  wait_for "Press Esc, or press any other key to save"
  keys x
}

# match_leave: from the exit prompt of N$MATCH back to the main menu.
match_leave() {
  wait_for "any other key to return to the NUMIRAX Main Menu:"
  keys m
  wait_for "Enter an item number (1-7):"
}

# A drawing of the sample Lotto game, typed in any order, is saved sorted with its Bonus Number.
scenario_match_enter_lotto_drawing() {
  local db
  db=$(fresh_db)
  start_at_main_menu "$db"
  match_enter_drawing "$db" 7 5 jan 9 054912334120 07
  wait_for "You have no bets on file."
  wait_for "Press any key ..."  # the keyboard is emptied just before it shows
  keys x
  match_leave
  [ "$(cat "$db/NMX\$WIN7.DAT")" = "$(printf ' 5  12  20  33  41  49  7 \r')" ] ||
    fail "NMX\$WIN7.DAT: $(od -c "$db/NMX\$WIN7.DAT")"
  [ "$(sed -n 13,14p "$db/NMX\$DRAW.DAT")" = "$(printf '5 JAN 09\r\n 5  12  20  33  41  49  7 \r')" ] ||
    fail "NMX\$DRAW.DAT: $(cat -A "$db/NMX\$DRAW.DAT")"
}

# A drawing of the sample Lotto game matched against two bets: the first wins with 3 matches, the
# second holds 2 and the Bonus Number, too few for the game's 5 extra matches.
scenario_match_lotto_against_two_bets() {
  local db
  db=$(fresh_db)
  printf '1             2 \r\n 1  2  3  5  12  20  5  7  12  30  31  32 ' >"$db/SELECT7.DAT"
  start_at_main_menu "$db"
  match_enter_drawing "$db" 7 5 jan 9 054912334120 07
  wait_for "Are the above the numbers drawn that you want to match? <Y>"
  keys Enter
  wait_for "Confirm amount bet or enter correct amount:"
  keys Enter
  wait_for "Press any key..."
  expect_row 16 "WINNER!  3 out of 6 matches."
  keys x
  wait_for "All data displayed was saved in the file WINNERS7.DAT."
  expect_row 6 "Winners:  1"
  expect_row 15 "Total Matches: 2 + Bonus 7"
  expect_row 16 "No winner."
  keys x
  match_leave
  [ "$(cat "$db/N\$DRAW7.DAT")" = "$(printf '5 JAN 09\r\n 2  2  1  0 \r')" ] ||
    fail "N\$DRAW7.DAT: $(cat -A "$db/N\$DRAW7.DAT")"
  grep -q '^"Lotto" Winners: 1 ' "$db/WINNERS7.DAT" || fail "WINNERS7.DAT: $(cat "$db/WINNERS7.DAT")"
}
