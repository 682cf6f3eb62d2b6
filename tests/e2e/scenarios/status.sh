# Scenarios of N$STATUS: entering the amounts won and the status charts.

# The sample Lotto game through a whole drawing: a saved selection bet on in NMX$BET, the drawing
# entered and matched in N$MATCH, the amount won entered in N$STATUS and seen on the chart and in
# the drawing results; after that N$MATCH takes the next drawing.
scenario_status_lotto_cycle() {
  local db
  db=$(fresh_db)
  printf ' 0             0 \r\n 1  2  3  5  12  20 ' >"$db/SELECT7.DAT"
  start_at_main_menu "$db"
  betting_own_numbers_question 7
  keys n
  wait_for "Press the Space Bar, the Return key, or the Esc key ..."
  keys Enter
  wait_for "Do you want to SAVE (bet on) the selected numbers shown above?"
  bet_amount_and_leave 6.00

  keys 4
  wait_for "for game # (1-9):"
  keys 7
  wait_for "action # (1 or 2):"
  keys 1
  wait_for "DAY?"
  keys 5 Enter
  wait_for "MONTH?"
  keys jan Enter
  wait_for "YEAR?"
  keys 9 Enter
  wait_for "Enter the number(s) drawn"
  keys 054912334120
  wait_for "Enter the Bonus Number drawn."
  keys 07
  wait_for "Press Esc, or press any other key to save"
  keys x
  wait_for "Are the above the numbers drawn that you want to match? <Y>"
  keys Enter
  wait_for "Confirm amount bet or enter correct amount:"
  keys Enter
  wait_for "All data displayed was saved in the file WINNERS7.DAT."
  expect_row 16 "WINNER!  3 out of 6 matches."
  keys x
  wait_for "any other key to return to the NUMIRAX Main Menu:"
  keys m
  wait_for "Enter an item number (1-7):"

  keys 5
  wait_for "Enter an item number (1-5):"
  keys 1
  wait_for "Enter a game number (or press Return to return to the Status Menu):"
  expect_row 12 "7  Lotto          5 JAN 09"
  keys 7
  wait_for "Enter the TOTAL amount won from the number(s) drawn: \$"
  keys 12.50 Enter
  wait_for "12.50             6.50"
  expect_row 12 "7  Lotto          5 JAN 09            6.00           12.50             6.50"
  keys Enter
  wait_for "Enter an item number (1-5):"
  keys 2
  wait_for "Press any other key for totals ..."
  expect_row 18 "7   │ 5 JAN 09  │ Bets: 1      │ Wins: 1    (100.00%)"
  expect_row 19 "│    1      │ \$       6.00 │ \$      12.50  │ \$       0.00 │\$       6.50 │"
  keys x
  wait_for "Shift-PrtSc &/or any key for Menu"
  expect_row 24 "Drawings: 1      │ \$       6.00 │ \$      12.50  │ \$       0.00 │\$       6.50 │"
  keys x
  wait_for "Enter an item number (1-5):"
  keys 3
  wait_for "or just press Return to return to the Status Menu:"
  keys 7
  wait_for "Press any key to continue ..."
  expect_row 7 "1  │ 5 JAN 09  │ \$         6.00 │         1 │         1 │ \$        12.50 │"
  keys x
  wait_for "or just press Return to return to the Status Menu:"
  keys Enter
  wait_for "Enter an item number (1-5):"
  keys 5
  wait_for "press any other key to return to the NUMIRAX Main Menu:"
  keys m
  wait_for "Enter an item number (1-7):"

  [ "$(sed -n 13,14p "$db/NMX\$WON.DAT")" = "$(printf '5 JAN 09\r\n 12.5  12.5  0  0  6  6  6.5 \r')" ] ||
    fail "NMX\$WON.DAT: $(cat -A "$db/NMX\$WON.DAT")"
  [ "$(head -c 21 "$db/SELECT7.DAT")" = "$(printf ' 0             0 \r\n 1')" ] ||
    fail "SELECT7.DAT: $(cat -A "$db/SELECT7.DAT")"

  # The winnings are in: N$MATCH takes the numbers of the next drawing.
  keys 4
  wait_for "for game # (1-9):"
  keys 7
  wait_for "action # (1 or 2):"
  keys 1
  wait_for "Do you want to enter the results of a more recent drawing? <N>"
  keys y
  wait_for "DAY?"
  keys Enter
  wait_for "for game # (1-9):"
  return 0
}
