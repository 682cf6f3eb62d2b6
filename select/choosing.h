#pragma once
#include "common/console/console.h"
#include "common/context.h"
#include "common/data/game_record.h"
#include "select/selection_session.h"
#include "select/suggestion_method.h"

namespace nmx::select {

// The place that Space moves the highlight to from place h: the next one in block order, from
// the last place back to place 1, skipping empty and taken places. Needs a suggestion left.
int next_place(const SelectionSession& session, int h);
// Suggestion h equals one of the selections (every value, place by place).
bool already_selected(const SelectionSession& session, int h);
// Some suggestion is neither empty nor taken.
bool suggestions_left(const SelectionSession& session);

// The choosing: the highlight moves over the suggestions and Return takes the highlighted one
// into the Selected block. Ends with Esc, when the last suggestion was taken or the list is full.
void choose_suggestions(Console& c, SelectionSession& session);

// What follows the saving dialogue.
enum class ChoosingEnd {
  kExit,  // the exit question of the program
  kMenu,  // the NUMBER SELECTION MENU (a further batch could suggest nothing)
};

// Choosing, the question for more (another batch of the same method, and choosing again) and the
// saving, after the method showed its first batch.
ChoosingEnd choose_and_save(Context& context, const GameRecord& game, SelectionSession& session,
                            SuggestionMethod& method);

}  // namespace nmx::select
