#pragma once

#include "dialogue/sequencer/SequencerCommand.h"

namespace dialogue {

// Continue(): advances the conversation past the line, as the continue button does.
// A Continue() that runs because its line was cut short does nothing: that line has
// already ended.
class ContinueCommand : public SequencerCommand {
public:
    void Start() override;
};

} // namespace dialogue
