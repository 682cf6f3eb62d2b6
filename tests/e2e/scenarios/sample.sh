# Scenarios of the sample games (main menu item 6).

# Each game drawn once, back to the sample games menu after each, then back to the main menu.
scenario_sample_games() {
  local db
  db=$(fresh_db)
  start_at_main_menu "$db"
  keys 6
  wait_for "Which game?"
  expect_row 2 "SAMPLE GAMES MENU"
  keys 1
  wait_for "Bonus Number:"
  expect_row 1 "SAMPLE GAME #1"
  local six='Six numbers drawn and sorted:  ( [ 1-6][0-9] ){5} [ 1-6][0-9]$'
  [[ "$(row 14)" =~ $six ]] || fail "row 14 does not show six numbers: $(row 14)"
  expect_row 19 "Press any key to return to the Game Menu ..."
  keys x
  wait_for "Which game?"
  keys 2
  wait_for "Twenty numbers drawn, sorted:"
  local ten='^ {33}( [ 1-8][0-9] ){9} [ 1-8][0-9]$'
  [[ "$(row 16)" =~ $ten ]] || fail "row 16 does not show ten numbers: $(row 16)"
  keys x
  wait_for "Which game?"
  keys 3
  wait_for "Four digits drawn:"
  local four='Four digits drawn:  [1-9]{4}$'
  [[ "$(row 15)" =~ $four ]] || fail "row 15 does not show four digits: $(row 15)"
  keys x
  wait_for "Which game?"
  keys Enter
  wait_for "Enter an item number (1-7):"
  return 0
}
