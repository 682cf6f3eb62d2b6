#pragma once
#include <span>

#include "common/console/screen.h"
#include "select/selection_session.h"

namespace nmx::select {

// Draws rows 7 to 10 from the selection list, recording the column of every place, and sets the
// selection count and the next free row from what was shown.
void draw_selected_block(Screen& s, SelectionSession& session);

// Writes suggestions into the Suggested block as the methods make them: a one-number suggestion at
// its place, a group at the cursor, each followed by the red bar unless it ends a row.
class SuggestedBlock {
 public:
  SuggestedBlock(Screen& s, SelectionSession& session);
  // Suggestion k (1-based, in order) in colour fg on black.
  void show(int k, std::span<const double> values, int fg);

 private:
  Screen& s_;
  SelectionSession& session_;
  int row_;
  int col_;
  int in_row_ = 0;  // places written on the current row
};

// A whole batch in the green of ordinary text.
void show_suggestions(Screen& s, SelectionSession& session, int made);

}  // namespace nmx::select
