/*
 * Runs the shared SetLook for outlooks, then finishes the command itself.
 */
#include "story/commands/SequencerCommandSetCharacterOutlook.h"


void SequencerCommandSetCharacterOutlook::Start() {
    SetLook(LookKind::Outlook);
    Finish();
}
