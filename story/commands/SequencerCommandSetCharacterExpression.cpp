/*
 * Runs the shared SetLook for expressions, then finishes the command itself.
 */
#include "story/commands/SequencerCommandSetCharacterExpression.h"


void SequencerCommandSetCharacterExpression::Start() {
    SetLook(LookKind::Expression);
    Finish();
}
