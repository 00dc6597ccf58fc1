#pragma once

#include "dialogue/sequencer/SequencerCommand.h"

namespace dialogue {

// Delay(seconds): finishes after that many seconds (at once when missing), keeping its
// sequence playing that long.
class DelayCommand : public SequencerCommand {
public:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    double remaining_ = 0.0;
};

} // namespace dialogue
