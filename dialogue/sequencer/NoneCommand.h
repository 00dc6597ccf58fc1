#pragma once

#include "dialogue/sequencer/SequencerCommand.h"

namespace dialogue {

// None(): does nothing and finishes at once (a placeholder in authored sequences).
class NoneCommand : public SequencerCommand {
public:
    void Start() override { Finish(); }
};

} // namespace dialogue
