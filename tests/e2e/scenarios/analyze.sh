# Scenarios of N$ANALYZ, the analysis of past drawings.

# Method 5 of the number selection on a Lotto history of three drawings: the explanations skipped
# with Esc, the chart run to its end, then back to the NUMBER SELECTION MENU.
scenario_analyze_lotto_history() {
  local db
  db=$(fresh_db)
  printf ' 2  11  12  13  14  22  30 \r\n 2  5  12  13  40  41  49 \r\n 2  3  4  12  45  46  0 \r\n' \
    >"$db/NMX\$WIN7.DAT"
  start_at_main_menu "$db"
  keys 2
  wait_for "game # (1-9):"
  keys 7
  wait_for "method # (1-4):"
  keys 5
  wait_for "Press the Esc key to skip the explanations or any other key to see them:"
  keys Escape
  wait_for "Press any key to begin analysis ..."
  expect_row 1 "ANALYSIS OF PAST DRAWINGS"
  keys Space
  wait_for "There are no more numbers on file."
  expect_row 3 "║ Game: Lotto             │Drawings:  3              │ #'s Drawn:  20 "
  expect_row 9 "║ 6     │ 7      │ 1      │ 1      │ 5      │        │        │        │       ║"
  expect_row 22 "║ 162   │ 104    │ 126    │ 133    │ 112    │ 0      │ 3      │sum = an even #.║"
  expect_row 24 "Make notes or use Shift/PrtSc, then press any key for Number Selection Menu ..."
  keys Space
  wait_for "NUMBER SELECTION MENU"
  wait_for "game # (1-9):"
}
