/*
 * Marks itself finished first, then asks its sequencer, if any, to raise the continue event.
 */
#include "dialogue/sequencer/ContinueCommand.h"

#include "dialogue/sequencer/Sequencer.h"

namespace dialogue {

void ContinueCommand::Start() {
    Finish();
    if (Sequencer* sequencer = GetSequencer()) sequencer->RequestContinue(SequenceHandle());
}

} // namespace dialogue
